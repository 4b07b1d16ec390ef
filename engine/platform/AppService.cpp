#include "engine/platform/AppService.h"

#include <algorithm>

namespace eng {

namespace {
std::vector<AppServiceFactory>& Factories() {
    static std::vector<AppServiceFactory> f;
    return f;
}
}  // namespace

bool AppServiceRegistry::Add(std::string name, int order, std::function<std::unique_ptr<AppService>()> create) {
    Factories().push_back({std::move(name), order, std::move(create)});
    return true;
}

std::vector<AppServiceFactory> AppServiceRegistry::All() {
    auto all = Factories();
    std::stable_sort(all.begin(), all.end(), [](auto& a, auto& b) { return a.order < b.order; });
    return all;
}

}  // namespace eng
