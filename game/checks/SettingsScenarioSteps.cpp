// Scenario support for the progress store: a "settings" step that writes through
// SectionSettings by property name, a "settings_reopen" step that closes the store and
// opens it again on the same data folder (what a restart of the game does to it), a
// "settings_copy" step that leaves a copy of the store in a folder for a look with
// sqlite3 after the run (a scenario's own data folder goes when it ends), and
// "Settings.<Property>" probes that read back through the typed properties.
//
//   {"settings": {"Coin": 500, "ListHandActive": ["Normal", "Ironman"], "MusicEnable": false}}
//   {"settings_reopen": true}
//   {"settings_copy": "/tmp/look"}          -> /tmp/look/settings.sqlite
//   {"assert": ["Settings.Coin == 500", "Settings.ListHandActive == \"Normal,Ironman\""]}
#include <filesystem>
#include <functional>
#include <optional>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/EnumNames.h"
#include "engine/platform/Prefs.h"
#include "engine/scenario/Probes.h"
#include "engine/scenario/StepContext.h"
#include "engine/scenario/StepRegistry.h"
#include "game/meta/DateTime.h"
#include "game/meta/SectionSettings.h"
#include "game/puzzle/GameController.h"
#include "game/checks/RegisterGameChecks.h"

namespace {

using json = nlohmann::json;

// One table serves both the step and the probes. The setter returns false and fills the string
// when the JSON value does not fit.
struct Property {
    std::function<eng::ProbeValue()> get;
    // Left empty for a property that can only be read; SettingsStep tests for that before calling,
    // since calling an empty std::function throws.
    std::function<bool(const json&, std::string&)> set;
};

// Takes an enumerator by name or by its whole-number value, so a scenario may write either. On
// failure `out` is not written, and the message ends with the enum's own hint.
template <class E> bool ReadEnum(const json& v, E& out, std::string& err) {
    int n;
    if (v.is_string() && eng::EnumNames<E>::FromName(v.get<std::string>(), n)) {
        out = static_cast<E>(n);
        return true;
    }
    if (v.is_number_integer() && eng::EnumNames<E>::IsValue(v.get<int>())) {
        out = static_cast<E>(v.get<int>());
        return true;
    }
    err = "expected an enumerator name" + eng::EnumNames<E>::Hint();
    return false;
}

// Joins without spaces and in the list's own order, so an assert has to name the items in that
// order too. An empty list reads "".
template <class E> std::string Join(const std::vector<E>& list) {
    std::string s;
    for (const E& v : list) {
        if (!s.empty()) s += ",";
        if constexpr (std::is_enum_v<E>) {
            // A value without an enumerator has no name to give; its number is printed then, so
            // the probe still shows what is in the list.
            const char* n = eng::EnumNames<E>::ToName(static_cast<int>(v));
            s += n ? n : std::to_string(static_cast<int>(v));
        } else {
            s += std::to_string(v);
        }
    }
    return s;
}

// Both functions are plain pointers captured by value, so the lambdas can live in the static table
// with no lifetime to mind. Numbers reach the probe as double, which holds a 32-bit int exactly.
Property Int(int (*get)(), void (*set)(int)) {
    return {[get] { return eng::ProbeValue(double(get())); },
            [set](const json& v, std::string& err) {
                // The comma operator stores the message and then yields false, so the one return
                // does both. 5.0 is refused as well as "5", because the JSON library keeps a
                // number written with a point as a float.
                if (!v.is_number_integer()) return err = "expected a whole number", false;
                set(v.get<int>());
                return true;
            }};
}

Property Bool(bool (*get)(), void (*set)(bool)) {
    return {[get] { return eng::ProbeValue(get()); },
            [set](const json& v, std::string& err) {
                if (!v.is_boolean()) return err = "expected true or false", false;
                set(v.get<bool>());
                return true;
            }};
}

template <class E> Property Enum(E (*get)(), void (*set)(E)) {
    return {[get] { return eng::ProbeValue(std::string(eng::EnumNames<E>::ToName(static_cast<int>(get())))); },
            [set](const json& v, std::string& err) {
                E e;
                if (!ReadEnum(v, e, err)) return false;
                set(e);
                return true;
            }};
}

// Serves lists of enums and lists of plain ints; `if constexpr` keeps ReadEnum from being compiled
// for int. Setting replaces the whole list rather than adding to it.
template <class E> Property List(std::vector<E> (*get)(), void (*set)(const std::vector<E>&)) {
    return {[get] { return eng::ProbeValue(Join(get())); },
            [set](const json& v, std::string& err) {
                if (!v.is_array()) return err = "expected a list", false;
                // Gathered here first and handed to the setter only after the last item has
                // passed, so a bad third item leaves the stored list as it was. An empty array
                // passes and sets an empty list.
                std::vector<E> out;
                for (const json& item : v) {
                    E e{};
                    if constexpr (std::is_enum_v<E>) {
                        if (!ReadEnum(item, e, err)) return false;
                    } else {
                        if (!item.is_number_integer()) return err = "expected whole numbers", false;
                        e = item.get<int>();
                    }
                    out.push_back(e);
                }
                set(out);
                return true;
            }};
}

// Built on the first call and shared afterwards. Building it only takes the addresses of the
// SectionSettings functions; none is called until a step or probe asks. The map also sorts the
// names by key.
const std::map<std::string, Property>& Properties() {
    using S = SectionSettings;
    static const std::map<std::string, Property> table = {
        {"CurrentLevel", Int(S::CurrentLevel, S::SetCurrentLevel)},
        {"BiggestPlayLevel", Int(S::BiggestPlayLevel, S::SetBiggestPlayLevel)},
        {"LastLevel", Int(S::LastLevel, S::SetLastLevel)},
        {"Coin", Int(S::Coin, S::SetCoin)},
        {"Hint", Int(S::Hint, S::SetHint)},
        {"PowerUp", Int(S::PowerUp, S::SetPowerUp)},
        {"IsWinAll", Bool(S::IsWinAll, S::SetIsWinAll)},
        {"SoundEnable", Bool(S::SoundEnable, S::SetSoundEnable)},
        {"MusicEnable", Bool(S::MusicEnable, S::SetMusicEnable)},
        {"VibrateEnable", Bool(S::VibrateEnable, S::SetVibrateEnable)},
        {"RemoveAds", Bool(S::RemoveAds, S::SetRemoveAds)},
        {"IsBonus", Bool(S::IsBonus, S::SetIsBonus)},
        {"IsOptimalChoice", Bool(S::IsOptimalChoice, S::SetIsOptimalChoice)},
        {"FirstOpenRoom", Bool(S::FirstOpenRoom, S::SetFirstOpenRoom)},
        {"OpenRoomAtLV30", Bool(S::OpenRoomAtLV30, S::SetOpenRoomAtLV30)},
        {"IsRoomBonusItemUnlock", Bool(S::IsRoomBonusItemUnlock, S::SetIsRoomBonusItemUnlock)},
        {"RemoveAds1Day", Bool(S::RemoveAds1Day, S::SetRemoveAds1Day)},
        {"FirstOpen", Bool(S::FirstOpen, S::SetFirstOpen)},
        {"IsBuyChristmasPack", Bool(S::IsBuyChristmasPack, S::SetIsBuyChristmasPack)},
        {"IsBuyChristmasBonusPack", Bool(S::IsBuyChristmasBonusPack, S::SetIsBuyChristmasBonusPack)},
        {"OpenRoomAtLV60", Bool(S::OpenRoomAtLV60, S::SetOpenRoomAtLV60)},
        {"FirstSetupRoom", {[] { return eng::ProbeValue(S::FirstSetupRoom()); }, nullptr}},
        // The stored text; a probe must not start the room's coin clock, so an unset
        // clock reads "" here rather than through the property.
        {"RoomCoinLastClaimed",
         {[] { return eng::ProbeValue(eng::Prefs::GetString("RoomClaimCoinLastTimeKey")); },
          [](const json& v, std::string& err) {
              // A value that is no string skips the parser and becomes nullopt, so a wrong type
              // and an unreadable text share one error.
              auto t = v.is_string() ? DateTime::ParseRoundTrip(v.get<std::string>()) : std::nullopt;
              if (!t) return err = "expected a date-time like \"2026-12-23T00:00:01.0000000\"", false;
              S::SetRoomCoinLastClaimed(*t);
              return true;
          }}},
        {"CurrentHandActive", Enum(S::CurrentHandActive, S::SetCurrentHandActive)},
        {"CurrentSkinActive", Enum(S::CurrentSkinActive, S::SetCurrentSkinActive)},
        {"CurrentThemeActive", Enum(S::CurrentThemeActive, S::SetCurrentThemeActive)},
        {"CurrentVehicleActive", Enum(S::CurrentVehicleActive, S::SetCurrentVehicleActive)},
        {"ListHandActive", List(S::GetListHandActives, S::SetListHandActive)},
        {"ListSkinActives", List(S::GetListSkinActives, S::SetListSkinActives)},
        {"ThemeActive", List(S::GetThemeTypeActive, S::SetThemeActive)},
        {"ListVehicleActives", List(S::GetListVehicleActives, S::SetListVehicleActives)},
        {"ListSpecialLevelActive", List(S::GetSpecialLevelActive, S::SetListSpecialLevelActive)},
        {"ListSpecialLevelPass", List(S::GetSpecialLevelPass, S::SetListSpecialLevelPass)},
        {"ListLevelActive", List(S::GetLevelActive, S::SetListLevelActive)},
        {"ListLevelPass", List(S::GetLevelPass, S::SetListLevelPass)},
        {"ListRoomActives", List(S::GetCurrentRoomActives, S::SetListRoomActives)},
        {"ListRoomUnlocks", List(S::GetListRoomUnlocks, S::SetListRoomUnlocks)},
        {"ListLevelUnlockByAds", List(S::GetListLevelUnlockByAds, S::SetListLevelUnlockByAds)},
        {"TimeNoAds",
         {[] { return eng::ProbeValue(double(S::TimeNoAds())); },
          [](const json& v, std::string& err) {
              // Written out rather than through Int, whose get<int> would narrow a 64-bit value.
              // The probe side goes through double, exact for whole numbers up to 2 to the 53rd.
              if (!v.is_number_integer()) return err = "expected a whole number", false;
              S::SetTimeNoAds(v.get<int64_t>());
              return true;
          }}},
    };
    return table;
}

// Writes the properties one by one and stops at the first that fails, without undoing the earlier
// ones. The JSON library's default object is sorted by key, so they are applied in that order, not
// as written: with {"Hint": "x", "Coin": 5}, Coin is set to 5 before Hint fails the step.
bool SettingsStep(eng::StepContext& c, const json& step) {
    const json& values = step["settings"];
    // An empty object counts as a mistake, since the step would otherwise pass having set nothing.
    if (!values.is_object() || values.empty()) return c.Fail("\"settings\" needs an object of property: value");
    for (auto& [name, value] : values.items()) {
        auto it = Properties().find(name);
        if (it == Properties().end()) return c.Fail("\"settings\": no property named '" + name + "'");
        if (!it->second.set) return c.Fail("\"settings\": " + name + " can only be read");
        std::string err;
        if (!it->second.set(value, err)) return c.Fail("\"settings\": " + name + ": " + err);
    }
    c.Frame();
    return true;
}

bool ReopenStep(eng::StepContext& c, const json&) {
    if (!eng::Prefs::IsOpen()) return c.Fail("the settings store is not open");
    // Taken before Close, while the store can still name its file. Open wants the folder, so the
    // file name is cut off.
    std::filesystem::path dir = eng::Prefs::FilePath().parent_path();
    eng::Prefs::Close();
    if (!eng::Prefs::Open(dir)) return c.Fail("the settings store did not open again in " + dir.string());
    c.Frame();
    return true;
}

bool CopyStep(eng::StepContext& c, const json& step) {
    const json& v = step["settings_copy"];
    if (!v.is_string() || v.get<std::string>().empty())
        return c.Fail("\"settings_copy\" needs a folder to copy the store into");
    if (!eng::Prefs::IsOpen()) return c.Fail("the settings store is not open");
    std::filesystem::path from = eng::Prefs::FilePath();
    std::filesystem::path dir = v.get<std::string>();
    // One error code serves both file calls, and the copy overwrites what the folder call left. A
    // folder that could not be made therefore shows up as a failed copy; one that already exists
    // is no error.
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    // Closed for the copy, so the file holds every write and nothing half-done.
    eng::Prefs::Close();
    std::filesystem::copy_file(from, dir / from.filename(), std::filesystem::copy_options::overwrite_existing, ec);
    // Opened again before either result is judged, so a failed copy does not by itself leave the
    // game on a closed store. If both went wrong, the copy's error is the one reported.
    bool reopened = eng::Prefs::Open(from.parent_path());
    if (ec) return c.Fail("could not copy the settings store to " + dir.string() + ": " + ec.message());
    if (!reopened) return c.Fail("the settings store did not open again in " + from.parent_path().string());
    c.Frame();
    return true;
}

}  // namespace

void RegisterSettingsScenarioSteps() {
    // Each name is also the key its handler looks up in the step, so a rename has to change both.
    eng::StepRegistry::Add("settings", SettingsStep);
    eng::StepRegistry::Add("settings_reopen", ReopenStep);
    eng::StepRegistry::Add("settings_copy", CopyStep);
    eng::Probes::RegisterPrefix(
        "Settings.",
        [](const std::string& name) -> std::optional<eng::ProbeValue> {
            auto it = Properties().find(name);
            // An unknown name gives no value at all, which keeps a misspelled property apart from
            // one that reads as empty text.
            if (it == Properties().end()) return std::nullopt;
            return it->second.get();
        },
        [] {
            std::vector<std::string> names;
            for (auto& [n, p] : Properties()) names.push_back(n);
            return names;
        });
}
