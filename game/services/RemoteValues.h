#pragma once
// The remote configuration keys, their defaults and the range each may take, and the
// values applied from the last activated fetch that have no manager of their own yet
// (the banner refresh time and the limit of banner closes, read by the banner
// network's adapter).
//
// Each key is read on its own: a value that is not of its kind or lies outside its
// range is refused with one line and that key takes its default; the other keys are
// not affected. An interval of 0 seconds would show a full-screen advert after every
// level, one of a billion none ever again: both are refused.
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace TALMIRO {

struct RemoteValues {
    enum class Kind { WholeNumber, Boolean, Text };
    struct Key {
        const char* name;
        const char* defaultText;
        Kind kind;
        long long min = 0, max = 0;  // whole numbers; text: max is its length
    };
    static const std::vector<Key>& Keys();
    static std::map<std::string, std::string> Defaults();

    // Construction values: what the managers keep until a fetch is activated.
    int bannerRefreshTime = 15;
    int limitUserCloseBanner = 0;
    bool applied = false;
    int refused = 0;  // values refused by the last application

    static RemoteValues& Current();
    static void Reset() { Current() = RemoteValues{}; }

    // `values[key]` read by the key's rule, or the default (with one line) when it is
    // missing (silently) or refused.
    static long long WholeNumberOf(const std::map<std::string, std::string>& values, const Key& key, int* refused);
    static bool BooleanOf(const std::map<std::string, std::string>& values, const Key& key, int* refused);
    static std::string TextOf(const std::map<std::string, std::string>& values, const Key& key, int* refused);
    static const Key& Find(const std::string& name);

    static std::optional<long long> ParseWholeNumber(const std::string& text);
    static std::optional<bool> ParseBoolean(const std::string& text);
};

}  // namespace TALMIRO
