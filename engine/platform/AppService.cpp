/*
 * Keeps the service factories in a function-local static, built on first use, in the order added;
 * All hands out a copy.
 */
#include "engine/platform/AppService.h"

namespace eng {

namespace {
std::vector<AppServiceFactory>& Factories() {
    static std::vector<AppServiceFactory> f;
    return f;
}
}  // namespace

bool AppServiceRegistry::Add(std::string name, std::function<std::unique_ptr<AppService>()> create) {
    Factories().push_back({std::move(name), std::move(create)});
    return true;
}

std::vector<AppServiceFactory> AppServiceRegistry::All() { return Factories(); }

}  // namespace eng
