/*
 * Gives the game typed access to its saved settings on top of Prefs, which holds only numbers and
 * text. Flags are stored as 0 or 1, 64-bit values as two ints, and lists as text through
 * PrefsListCodec; nothing is cached, so each getter reads the store again. A damaged or unknown
 * value is logged once and read as a default, an empty list or a shorter list, and the getters
 * leave it in the store, except for the room coin clock. RepairAppearance is the separate step
 * that rewrites bad hand, skin and theme values.
 */
#include "game/meta/SectionSettings.h"

#include <cctype>
#include <climits>
#include <optional>

#include "engine/core/Log.h"
#include "engine/platform/Prefs.h"
#include "game/meta/PrefsListCodec.h"

using eng::Prefs;

namespace {

constexpr const char* kLog = "settings";

// Damaged values are read on every call; one line per distinct problem is enough.
void Complain(const std::string& message) { eng::Log::Once(eng::LogLevel::Warn, kLog, message); }

// A value of another kind than the property's (a number where a list belongs, say)
// cannot come from our writers; the store then answers the default, and we say so.
void CheckKind(const std::string& key, Prefs::Type expected) {
    // A missing key is ordinary, as on a first run, and passes without a complaint.
    Prefs::Type t = Prefs::TypeOf(key);
    if (t == Prefs::Type::None || t == expected) return;
    // Indexed by the numeric value of Prefs::Type, so the texts must stay in the order of that
    // enumeration.
    const char* kinds[] = {"nothing", "a whole number", "a decimal number", "text"};
    Complain(key + " holds " + kinds[static_cast<int>(t)] + ", not " + kinds[static_cast<int>(expected)] +
             "; reading the default");
}

// Only a read that came back as the default can have met another kind.
int ReadInt(const std::string& key, int defaultValue) {
    // A stored value that happens to equal the default also gets the kind check, and passes it
    // quietly.
    int v = Prefs::GetInt(key, defaultValue);
    if (v == defaultValue) CheckKind(key, Prefs::Type::Int);
    return v;
}

std::string ReadText(const std::string& key, const std::string& defaultValue = "") {
    std::string v = Prefs::GetString(key, defaultValue);
    if (v == defaultValue) CheckKind(key, Prefs::Type::String);
    return v;
}

// A decimal integer with optional surrounding spaces and sign, as the level lists and
// the numeric form of enumerators are written.
std::optional<int> ParseDecimal(const std::string& s) {
    // [i, n) is narrowed from both ends past the spaces. " -12 " gives -12, while an empty text, a
    // lone sign or "+ 5" gives nullopt.
    size_t i = 0, n = s.size();
    while (i < n && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
    while (n > i && std::isspace(static_cast<unsigned char>(s[n - 1]))) --n;
    bool negative = false;
    if (i < n && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    if (i == n) return std::nullopt;
    long long v = 0;
    for (; i < n; ++i) {
        if (s[i] < '0' || s[i] > '9') return std::nullopt;
        v = v * 10 + (s[i] - '0');
        // Stops long digit strings before `v` can overflow. The limit is one above INT_MAX so that
        // the digits of -2147483648 still get through.
        if (v > static_cast<long long>(INT_MAX) + 1) return std::nullopt;
    }
    v = negative ? -v : v;
    // Now that the sign is known, +2147483648 is turned away and -2147483648 is kept.
    if (v < INT_MIN || v > INT_MAX) return std::nullopt;
    return static_cast<int>(v);
}

template <class E> std::optional<E> ParseEnumerator(const std::string& text) {
    int v;
    // Names are tried first, then numbers, and a number counts only if the enumeration has that
    // value. The numeric path is what lets callers pass "0" as the default entry.
    if (eng::EnumNames<E>::FromName(text, v)) return static_cast<E>(v);
    if (auto n = ParseDecimal(text); n && eng::EnumNames<E>::IsValue(*n)) return static_cast<E>(*n);
    return std::nullopt;
}

template <class E> std::string EnumeratorText(E value) {
    // A value without a name is written as its number, which ParseEnumerator reads back only if
    // IsValue accepts it.
    if (const char* n = eng::EnumNames<E>::ToName(static_cast<int>(value))) return n;
    return std::to_string(static_cast<int>(value));
}

template <class E>
std::vector<E> ReadEnumList(const std::string& key, const char* typeName, const std::vector<std::string>& absent) {
    // A missing key comes back from GetStringList as `absent` and is parsed like stored text.
    // Order and duplicates are kept, and one bad entry costs only itself.
    std::vector<E> out;
    for (const std::string& entry : SectionSettings::GetStringList(key, absent)) {
        if (auto v = ParseEnumerator<E>(entry)) out.push_back(*v);
        else Complain("skipped entry '" + entry + "' of " + key + ": not a " + typeName);
    }
    // A list that owns its default item from the start keeps owning it when nothing of
    // it can be read (the line above has said why), so the default is never handed out
    // again as a reward.
    if (out.empty() && !absent.empty())
        if (auto v = ParseEnumerator<E>(absent.front())) out.push_back(*v);
    return out;
}

template <class E> void WriteEnumList(const std::string& key, const std::vector<E>& list) {
    // Owned items are saved by name where there is one, unlike the equipped hand, skin and theme,
    // which are saved as numbers. Renaming an enumerator therefore affects the saved lists, and
    // renumbering affects the equipped values.
    std::vector<std::string> names;
    names.reserve(list.size());
    for (E v : list) names.push_back(EnumeratorText(v));
    SectionSettings::SetStringList(key, names);
}

std::vector<int> ReadLevelList(const std::string& key) {
    std::vector<int> out;
    // A missing key reads as the single level 0, but a damaged list reads as empty: unlike
    // ReadEnumList, no default is put back here.
    for (const std::string& entry : SectionSettings::GetStringList(key, {"0"})) {
        if (auto v = ParseDecimal(entry)) out.push_back(*v);
        else Complain("skipped entry '" + entry + "' of " + key + ": not a level number");
    }
    return out;
}

void WriteLevelList(const std::string& key, const std::vector<int>& list) {
    // Levels are saved as decimal text in a string list, not in the int-list form, and
    // ReadLevelList expects the same.
    std::vector<std::string> entries;
    entries.reserve(list.size());
    for (int v : list) entries.push_back(std::to_string(v));
    SectionSettings::SetStringList(key, entries);
}

// An equipped item kept as the enumeration's value.
template <class E> E ReadEnumValue(const std::string& key, const char* typeName) {
    // An unknown number reads as value 0 but stays in the store, so later reads meet it again
    // until a setter or RepairAppearance replaces it.
    int v = ReadInt(key, 0);
    if (eng::EnumNames<E>::IsValue(v)) return static_cast<E>(v);
    Complain(key + " holds " + std::to_string(v) + ", not a " + typeName + "; reading " +
             EnumeratorText(static_cast<E>(0)));
    return static_cast<E>(0);
}

}  // namespace

// ---- stored forms -------------------------------------------------------------------

bool SectionSettings::GetBool(const std::string& key, bool defaultValue) {
    // Only 1 means true. A stored 2 reads as false even when the default is true, because the
    // default applies to the read, not to odd numbers.
    return ReadInt(key, defaultValue ? 1 : 0) == 1;
}
void SectionSettings::SetBool(const std::string& key, bool value) { Prefs::SetInt(key, value ? 1 : 0); }

int64_t SectionSettings::GetLong(const std::string& key, int64_t defaultValue) {
    std::string low = key + "_lowBits", high = key + "_highBits";
    // The default is used only when both halves are missing; if just one is there, the other
    // counts as 0.
    if (!Prefs::HasKey(low) && !Prefs::HasKey(high)) return defaultValue;
    // Going through uint32_t prevents sign extension: a low half stored as -1 must fill 32 bits,
    // not spill ones into the high half.
    uint64_t lo = static_cast<uint32_t>(ReadInt(low, 0));
    uint64_t hi = static_cast<uint32_t>(ReadInt(high, 0));
    return static_cast<int64_t>((hi << 32) | lo);
}
void SectionSettings::SetLong(const std::string& key, int64_t value) {
    // 5,000,000,000 splits into high 1 and low 705,032,704. Working on the unsigned form lets
    // negative values split by their bits in the same way.
    uint64_t u = static_cast<uint64_t>(value);
    // Both halves in one transaction: a crash between them would read as another value.
    Prefs::SetInts({{key + "_lowBits", static_cast<int>(static_cast<uint32_t>(u))},
                    {key + "_highBits", static_cast<int>(static_cast<uint32_t>(u >> 32))}});
}

std::vector<std::string> SectionSettings::GetStringList(const std::string& key,
                                                        const std::vector<std::string>& absent) {
    // `absent` answers for a missing key only. A list that is there but unreadable gives an empty
    // one, so a caller that needs a default item must add it, as ReadEnumList does.
    if (!Prefs::HasKey(key)) return absent;
    std::string text = Prefs::GetString(key);
    std::string why;
    if (auto list = PrefsListCodec::DecodeStringList(text, &why)) return *list;
    Complain(key + " is not a readable list (" + why + "); reading it as empty");
    return {};
}

bool SectionSettings::SetStringList(const std::string& key, const std::vector<std::string>& list) {
    auto text = PrefsListCodec::EncodeStringList(list);
    // Nothing is written in this case, so the list stored earlier stays in place.
    if (!text) {
        eng::Log::Warn(kLog) << "not writing " << key << ": an entry is longer than "
                             << PrefsListCodec::kMaxEntryLength << " characters";
        return false;
    }
    Prefs::SetString(key, *text);
    return true;
}

std::vector<int> SectionSettings::GetIntList(const std::string& key) {
    // A key that was never written is an empty list without a complaint; only unreadable text is
    // logged.
    if (!Prefs::HasKey(key)) return {};
    std::string why;
    if (auto list = PrefsListCodec::DecodeIntList(Prefs::GetString(key), &why)) return *list;
    Complain(key + " is not a readable number list (" + why + "); reading it as empty");
    return {};
}

void SectionSettings::SetIntList(const std::string& key, const std::vector<int>& list) {
    Prefs::SetString(key, PrefsListCodec::EncodeIntList(list));
}

// ---- numbers --------------------------------------------------------------------------

int SectionSettings::CurrentLevel() { return ReadInt("CurrentLevelKey", BiggestPlayLevel()); }
void SectionSettings::SetCurrentLevel(int v) { Prefs::SetInt("CurrentLevelKey", v); }
// Also the fallback of CurrentLevel, so with neither key stored both start at 1.
int SectionSettings::BiggestPlayLevel() { return ReadInt("BiggestPlayLevelKey", 1); }
void SectionSettings::SetBiggestPlayLevel(int v) { Prefs::SetInt("BiggestPlayLevelKey", v); }
int SectionSettings::LastLevel() { return ReadInt("LastLevelKey", 1); }
void SectionSettings::SetLastLevel(int v) { Prefs::SetInt("LastLevelKey", v); }
int SectionSettings::Coin() { return ReadInt("CoinKey", 0); }
void SectionSettings::SetCoin(int v) { Prefs::SetInt("CoinKey", v); }
// `v` is the new total, not an amount to add. Total and mark go into one SetInts call so that a
// crash cannot leave the coins saved without the mark. The mark is stored as 1, which GetBool
// reads as true.
void SectionSettings::SetCoinAndMark(int v, const std::string& markKey) { Prefs::SetInts({{"CoinKey", v}, {markKey, 1}}); }
int SectionSettings::Hint() { return ReadInt("HintKey", 0); }
void SectionSettings::SetHint(int v) { Prefs::SetInt("HintKey", v); }
int SectionSettings::PowerUp() { return ReadInt("PowerUpKey", 0); }
void SectionSettings::SetPowerUp(int v) { Prefs::SetInt("PowerUpKey", v); }
// Held as a 64-bit value, so the store has RemoveAdsTime_lowBits and RemoveAdsTime_highBits, and
// no entry under the plain key.
int64_t SectionSettings::TimeNoAds() { return GetLong("RemoveAdsTime", 0); }
void SectionSettings::SetTimeNoAds(int64_t v) { SetLong("RemoveAdsTime", v); }

// ---- switches and flags ---------------------------------------------------------------

#define GLOAM_BOOL_PROPERTY(Name, Key, Default)                          \
    bool SectionSettings::Name() { return GetBool(Key, Default); }       \
    void SectionSettings::Set##Name(bool v) { SetBool(Key, v); }

// Each line defines a getter and a setter that share one key, and the last argument is the answer
// while the key is missing. The key is what existing saves hold and often differs from the
// method's name, as with IsRoomBonusItemUnlock and WaitingBonusRoomKey: methods can be renamed,
// but a changed key loses the saved flag.
GLOAM_BOOL_PROPERTY(IsWinAll, "WinAllKey", false)
GLOAM_BOOL_PROPERTY(SoundEnable, "SoundKey", true)
GLOAM_BOOL_PROPERTY(MusicEnable, "MusicKey", true)
GLOAM_BOOL_PROPERTY(VibrateEnable, "VibrateKey", true)
GLOAM_BOOL_PROPERTY(RemoveAds, "RemoveAdsKey", false)
GLOAM_BOOL_PROPERTY(RemoveAds1Day, "RemoveAdsKey1Day", false)
GLOAM_BOOL_PROPERTY(FirstOpen, "FirstOpenKey", true)
GLOAM_BOOL_PROPERTY(IsBonus, "BonusKey", false)
GLOAM_BOOL_PROPERTY(IsOptimalChoice, "OptimalChoiceKey", false)
GLOAM_BOOL_PROPERTY(IsBuyChristmasPack, "ChristmasPackKey", false)
GLOAM_BOOL_PROPERTY(IsBuyChristmasBonusPack, "ChristmasBonusPackKey", false)
GLOAM_BOOL_PROPERTY(IsRoomBonusItemUnlock, "WaitingBonusRoomKey", false)
GLOAM_BOOL_PROPERTY(FirstOpenRoom, "FirstOpenRoomKey", false)
GLOAM_BOOL_PROPERTY(OpenRoomAtLV30, "OpenRoomAtLevel30Key", false)
GLOAM_BOOL_PROPERTY(OpenRoomAtLV60, "OpenRoomAtLevel60Key", false)

#undef GLOAM_BOOL_PROPERTY

// ---- appearance -----------------------------------------------------------------------

HandType SectionSettings::CurrentHandActive() { return ReadEnumValue<HandType>("CurrentHandDataKey", "HandType"); }
void SectionSettings::SetCurrentHandActive(HandType v) { Prefs::SetInt("CurrentHandDataKey", static_cast<int>(v)); }
SkinType SectionSettings::CurrentSkinActive() { return ReadEnumValue<SkinType>("CurrentSkinDataKey", "SkinType"); }
void SectionSettings::SetCurrentSkinActive(SkinType v) { Prefs::SetInt("CurrentSkinDataKey", static_cast<int>(v)); }
ThemeType SectionSettings::CurrentThemeActive() {
    return ReadEnumValue<ThemeType>("CurrentThemeActiveKey", "ThemeType");
}
void SectionSettings::SetCurrentThemeActive(ThemeType v) {
    Prefs::SetInt("CurrentThemeActiveKey", static_cast<int>(v));
}

VehicleType SectionSettings::CurrentVehicleActive() {
    // The equipped vehicle is kept as text, unlike the hand, skin and theme. A missing key gives
    // "Normal", which goes through the same parsing as a stored name.
    std::string text = ReadText("CurrentVehicleDataKey", "Normal");
    if (auto v = ParseEnumerator<VehicleType>(text)) return *v;
    Complain("CurrentVehicleDataKey holds '" + text + "', not a VehicleType; reading Normal");
    return VehicleType::Normal;
}
void SectionSettings::SetCurrentVehicleActive(VehicleType v) {
    Prefs::SetString("CurrentVehicleDataKey", EnumeratorText(v));
}

namespace {
// One equipped value: outside the catalogue it becomes the default (value 0).
template <class E> void RepairValue(const char* key, std::vector<std::string>& fixed) {
    // A missing key or one of another kind is left alone, since ReadInt already answers the
    // default for it.
    if (Prefs::TypeOf(key) != Prefs::Type::Int) return;
    int v = Prefs::GetInt(key, 0);
    if (eng::EnumNames<E>::IsValue(v)) return;
    Prefs::SetInt(key, 0);
    fixed.push_back(std::string(key) + " " + std::to_string(v) + " -> " + EnumeratorText(static_cast<E>(0)));
}
// One owned list: entries outside the catalogue are dropped, the default stays owned.
template <class E> void RepairList(const char* key, std::vector<std::string>& fixed) {
    // Only text can hold a list, and a missing key already reads as owning the default.
    if (Prefs::TypeOf(key) != Prefs::Type::String) return;
    std::vector<std::string> raw = SectionSettings::GetStringList(key, {"0"});
    std::vector<E> kept;
    std::string dropped;
    for (const std::string& entry : raw) {
        if (auto v = ParseEnumerator<E>(entry)) kept.push_back(*v);
        else dropped += (dropped.empty() ? "" : ", ") + entry;
    }
    // With nothing dropped the stored text is not touched. That includes text that cannot be
    // decoded, which arrives here as an empty list.
    if (dropped.empty()) return;
    // Value 0 is added only when no entry survived. If 99 is not in the enumeration, {"0", "99"}
    // is rewritten with the first entry alone, and {"99"} becomes a list of just value 0.
    if (kept.empty()) kept.push_back(static_cast<E>(0));
    WriteEnumList(key, kept);
    fixed.push_back(std::string(key) + " dropped " + dropped);
}
}  // namespace

bool SectionSettings::RepairAppearance() {
    // Gathers one line per changed key, so that all repairs go into a single warning; an empty
    // `fixed` means the store was not written. Vehicle keys are not covered: an unknown equipped
    // vehicle is read as Normal each time.
    std::vector<std::string> fixed;
    RepairValue<HandType>("CurrentHandDataKey", fixed);
    RepairValue<SkinType>("CurrentSkinDataKey", fixed);
    RepairValue<ThemeType>("CurrentThemeActiveKey", fixed);
    RepairList<HandType>("ListHandTypeActiveKey", fixed);
    RepairList<SkinType>("ListSkinActivesKey", fixed);
    RepairList<ThemeType>("ListThemeActiveKey", fixed);
    if (fixed.empty()) return false;
    std::string what;
    for (const std::string& f : fixed) what += (what.empty() ? "" : "; ") + f;
    eng::Log::Warn(kLog) << "stored skins and themes outside the catalogue were replaced: " << what;
    return true;
}

std::vector<HandType> SectionSettings::GetListHandActives() {
    return ReadEnumList<HandType>("ListHandTypeActiveKey", "HandType", {"0"});
}
void SectionSettings::SetListHandActive(const std::vector<HandType>& list) {
    WriteEnumList("ListHandTypeActiveKey", list);
}
std::vector<SkinType> SectionSettings::GetListSkinActives() {
    // "0" makes the first skin owned before anything has been saved; hands and themes do the same.
    return ReadEnumList<SkinType>("ListSkinActivesKey", "SkinType", {"0"});
}
void SectionSettings::SetListSkinActives(const std::vector<SkinType>& list) {
    WriteEnumList("ListSkinActivesKey", list);
}
std::vector<ThemeType> SectionSettings::GetThemeTypeActive() {
    return ReadEnumList<ThemeType>("ListThemeActiveKey", "ThemeType", {"0"});
}
void SectionSettings::SetThemeActive(const std::vector<ThemeType>& list) { WriteEnumList("ListThemeActiveKey", list); }
std::vector<VehicleType> SectionSettings::GetListVehicleActives() {
    // No vehicle is owned by default, so this list can be empty where the hand, skin and theme
    // lists fall back to value 0.
    return ReadEnumList<VehicleType>("ListVehicleActivesKey", "VehicleType", {});
}
void SectionSettings::SetListVehicleActives(const std::vector<VehicleType>& list) {
    WriteEnumList("ListVehicleActivesKey", list);
}

// ---- levels -------------------------------------------------------------------------

std::vector<int> SectionSettings::GetSpecialLevelActive() { return ReadLevelList("ListSpecialLevelActiveKey"); }
void SectionSettings::SetListSpecialLevelActive(const std::vector<int>& list) {
    WriteLevelList("ListSpecialLevelActiveKey", list);
}
std::vector<int> SectionSettings::GetSpecialLevelPass() { return ReadLevelList("ListSpecialLevelPassKey"); }
void SectionSettings::SetListSpecialLevelPass(const std::vector<int>& list) {
    WriteLevelList("ListSpecialLevelPassKey", list);
}
std::vector<int> SectionSettings::GetLevelActive() { return ReadLevelList("ListLevelActivesKey"); }
void SectionSettings::SetListLevelActive(const std::vector<int>& list) { WriteLevelList("ListLevelActivesKey", list); }
// The key's spelling is part of the saved data: under any other spelling, lists already stored
// would read as missing, that is, as level 0 only.
std::vector<int> SectionSettings::GetLevelPass() { return ReadLevelList("ListLevelPasKey"); }
void SectionSettings::SetListLevelPass(const std::vector<int>& list) { WriteLevelList("ListLevelPasKey", list); }

// ---- rooms --------------------------------------------------------------------------

std::vector<int> SectionSettings::GetListLevelUnlockByAds() { return GetIntList("ListLevelUnlockByAdsKey"); }
// The room lists and this one use the int-list form, while the level lists above use the string
// form. A key cannot be moved from one to the other without converting its text, because each
// decoder rejects the other's form.
void SectionSettings::SetListLevelUnlockByAds(const std::vector<int>& list) {
    SetIntList("ListLevelUnlockByAdsKey", list);
}
std::vector<int> SectionSettings::GetCurrentRoomActives() { return GetIntList("CurrentRoomDataKey"); }
void SectionSettings::SetListRoomActives(const std::vector<int>& list) { SetIntList("CurrentRoomDataKey", list); }
std::vector<int> SectionSettings::GetListRoomUnlocks() { return GetIntList("ListRoomUnlockKey"); }
void SectionSettings::SetListRoomUnlocks(const std::vector<int>& list) { SetIntList("ListRoomUnlockKey", list); }
// Tests for the key, not for its contents: saving even an empty list through SetListRoomActives
// ends the first setup.
bool SectionSettings::FirstSetupRoom() { return !Prefs::HasKey("CurrentRoomDataKey"); }

DateTime SectionSettings::RoomCoinLastClaimed() {
    const std::string key = "RoomClaimCoinLastTimeKey";
    // This getter can write. The first read stores the current time, so the wait for coins is
    // counted from then and later reads return the same moment.
    if (Prefs::HasKey(key)) {
        std::string text = Prefs::GetString(key);
        if (auto t = DateTime::ParseRoundTrip(text)) return *t;
        // A clock that cannot be read would restart on every read and never pay out;
        // start it afresh from now instead, as a first read does.
        Complain(key + " holds '" + text + "', not a date-time; restarting the room coin clock now");
    }
    // Local time with its offset, so the stored text still marks the same instant if the machine's
    // time zone changes later.
    DateTime now = DateTime::Now();
    Prefs::SetString(key, now.ToRoundTrip());
    return now;
}
void SectionSettings::SetRoomCoinLastClaimed(const DateTime& v) {
    // The round-trip form is the one RoomCoinLastClaimed can parse; text in another form would
    // restart the clock.
    Prefs::SetString("RoomClaimCoinLastTimeKey", v.ToRoundTrip());
}
