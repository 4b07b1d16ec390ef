/*
 * Turns one entry into JSON text and back; the id is the one field a stored text must have.
 */
#include "game/services/CrossAdsInfo.h"

#include <nlohmann/json.hpp>

namespace TALMIRO {

std::string CrossAdsInfo::ToJson() const {
    return nlohmann::json{{"id", id}, {"videoUrl", videoUrl}, {"gameUrl", gameUrl}, {"gameName", gameName}}.dump();
}

std::optional<CrossAdsInfo> CrossAdsInfo::FromJson(const std::string& text, std::string* why) {
    // The last argument turns exceptions off, so malformed text comes back as a discarded value,
    // which the test below refuses.
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    auto fail = [why](const char* w) -> std::optional<CrossAdsInfo> {
        if (why) *why = w;
        return std::nullopt;
    };
    if (j.is_discarded() || !j.is_object()) return fail("not a JSON object");
    CrossAdsInfo info;
    auto id = j.find("id");
    if (id == j.end() || !id->is_number_integer()) return fail("no whole-number id");
    info.id = id->get<int>();
    for (auto [name, field] : {std::pair<const char*, std::string*>{"videoUrl", &info.videoUrl},
                               {"gameUrl", &info.gameUrl},
                               {"gameName", &info.gameName}}) {
        auto it = j.find(name);
        // A missing or null field keeps its empty default, while a number or a list there refuses
        // the whole object.
        if (it != j.end() && it->is_string()) *field = it->get<std::string>();
        else if (it != j.end() && !it->is_null()) return fail("a field that is not text");
    }
    return info;
}

}  // namespace TALMIRO
