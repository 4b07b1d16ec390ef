#pragma once
// One promoted game: its id (non-zero for a real entry), the address of its video,
// the address of its store page and its name. Stored in the settings store as a JSON
// object {"id", "videoUrl", "gameUrl", "gameName"}.
#include <optional>
#include <string>

namespace TALMIRO {

struct CrossAdsInfo {
    int id = 0;
    std::string videoUrl;
    std::string gameUrl;
    std::string gameName;

    std::string ToJson() const;
    // None (with `why`) when the text is not such an object.
    static std::optional<CrossAdsInfo> FromJson(const std::string& text, std::string* why = nullptr);
    bool operator==(const CrossAdsInfo&) const = default;
};

}  // namespace TALMIRO
