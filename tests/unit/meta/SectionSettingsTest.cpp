/*
 * Exercises the static getters and setters of SectionSettings against the key-value store behind
 * eng::Prefs. Tests either write through a setter and compare the raw stored text, or plant raw
 * values through Prefs and check what the getters make of them. Defaults, fixed key names, stored
 * forms and fallbacks are pinned down this way, since saved progress depends on all of them. The
 * tests share state through the store, which the fixture's StoreScope member opens, and its
 * warnings list shows how often a bad value was reported.
 */
#include "game/meta/SectionSettings.h"

#include <gtest/gtest.h>

#include <functional>

#include "game/meta/PrefsListCodec.h"
#include "tests/unit/meta/MetaTestSupport.h"

using eng::Prefs;

namespace {

// GoogleTest builds a new fixture object for each test, so the store member is constructed before
// a test body and destroyed after it. Tests may therefore count on starting without the keys that
// another one wrote.
class SectionSettingsTest : public ::testing::Test {
protected:
    metatest::StoreScope store{"settings"};
};

// Covers what a player without any saved data sees. RoomCoinLastClaimed is left out on purpose:
// its first read stores a time, which would break the check for an empty store at the end.
TEST_F(SectionSettingsTest, FreshInstallReadsTheDocumentedDefaultsAndWritesNothing) {
    // The reader is a std::function so that a row can hold either a getter itself or a lambda.
    // Enum and 64-bit getters need the lambda to convert their result to int.
    struct IntCase {
        const char* what;
        std::function<int()> read;
        int expected;
    };
    // The three level getters start at 1 while the counters start at 0. CurrentLevel has no fixed
    // default of its own: it takes the value of BiggestPlayLevel, which is 1 here.
    const IntCase ints[] = {
        {"BiggestPlayLevel", SectionSettings::BiggestPlayLevel, 1},
        {"CurrentLevel", SectionSettings::CurrentLevel, 1},
        {"LastLevel", SectionSettings::LastLevel, 1},
        {"Coin", SectionSettings::Coin, 0},
        {"Hint", SectionSettings::Hint, 0},
        {"PowerUp", SectionSettings::PowerUp, 0},
        {"CurrentHandActive", [] { return int(SectionSettings::CurrentHandActive()); }, 0},
        {"CurrentSkinActive", [] { return int(SectionSettings::CurrentSkinActive()); }, 0},
        {"CurrentThemeActive", [] { return int(SectionSettings::CurrentThemeActive()); }, 0},
        {"CurrentVehicleActive", [] { return int(SectionSettings::CurrentVehicleActive()); }, 0},
        {"TotalLevel", [] { return SectionSettings::TotalLevel(); }, 120},
        {"TimeNoAds", [] { return int(SectionSettings::TimeNoAds()); }, 0},
    };
    for (const IntCase& c : ints) EXPECT_EQ(c.read(), c.expected) << c.what;

    // A plain function pointer is enough here, because each row names a static getter that already
    // returns bool.
    struct BoolCase {
        const char* what;
        bool (*read)();
        bool expected;
    };
    // Defaults differ per flag: the first five rows are true and the rest false. A getter that
    // fell back to false across the board would mute a new player's game and skip the first-open
    // steps.
    const BoolCase bools[] = {
        {"SoundEnable", SectionSettings::SoundEnable, true},
        {"MusicEnable", SectionSettings::MusicEnable, true},
        {"VibrateEnable", SectionSettings::VibrateEnable, true},
        {"FirstOpen", SectionSettings::FirstOpen, true},
        {"FirstSetupRoom", SectionSettings::FirstSetupRoom, true},
        {"IsWinAll", SectionSettings::IsWinAll, false},
        {"RemoveAds", SectionSettings::RemoveAds, false},
        {"RemoveAds1Day", SectionSettings::RemoveAds1Day, false},
        {"IsBonus", SectionSettings::IsBonus, false},
        {"IsOptimalChoice", SectionSettings::IsOptimalChoice, false},
        {"IsBuyChristmasPack", SectionSettings::IsBuyChristmasPack, false},
        {"IsBuyChristmasBonusPack", SectionSettings::IsBuyChristmasBonusPack, false},
        {"IsRoomBonusItemUnlock", SectionSettings::IsRoomBonusItemUnlock, false},
        {"FirstOpenRoom", SectionSettings::FirstOpenRoom, false},
        {"OpenRoomAtLV30", SectionSettings::OpenRoomAtLV30, false},
        {"OpenRoomAtLV60", SectionSettings::OpenRoomAtLV60, false},
    };
    for (const BoolCase& c : bools) EXPECT_EQ(c.read(), c.expected) << c.what;

    // Hands, skins and themes begin with one owned item, so a list comes back with the default
    // entry even though its key is absent.
    EXPECT_EQ(SectionSettings::GetListHandActives(), std::vector<HandType>{HandType::Normal});
    EXPECT_EQ(SectionSettings::GetListSkinActives(), std::vector<SkinType>{SkinType::Normal});
    EXPECT_EQ(SectionSettings::GetThemeTypeActive(), std::vector<ThemeType>{ThemeType::None});
    // These four level lists read as one entry, 0, when their key is absent. The lists checked
    // after them read as empty instead, so the two kinds of default must not be merged.
    const std::vector<int> zero{0};
    EXPECT_EQ(SectionSettings::GetSpecialLevelActive(), zero);
    EXPECT_EQ(SectionSettings::GetSpecialLevelPass(), zero);
    EXPECT_EQ(SectionSettings::GetLevelActive(), zero);
    EXPECT_EQ(SectionSettings::GetLevelPass(), zero);
    EXPECT_TRUE(SectionSettings::GetListVehicleActives().empty());
    EXPECT_TRUE(SectionSettings::GetListLevelUnlockByAds().empty());
    EXPECT_TRUE(SectionSettings::GetCurrentRoomActives().empty());
    EXPECT_TRUE(SectionSettings::GetListRoomUnlocks().empty());

    // Has to come after all the reads above, because it proves that none of them left a key
    // behind. A default written on read would freeze that value in the save, and a later change of
    // the default would not reach the player.
    EXPECT_TRUE(Prefs::Keys().empty()) << "reading a default never writes it";
    EXPECT_TRUE(store.warnings.empty());
}

// Writes through the setters first, then looks at the raw text below the getters. A change of
// format that setter and getter shared would pass a simple round trip, but it would make existing
// saves unreadable, and this test catches it.
TEST_F(SectionSettingsTest, WritesUseTheFixedKeysAndStoredForms) {
    SectionSettings::SetListHandActive({HandType::Normal, HandType::Ironman});
    SectionSettings::SetListRoomActives({1, 256});
    // The two empty lists take different stored forms, as the rows below show: the level list
    // keeps its bar with nothing after it, while the room list has no bar at all.
    SectionSettings::SetListLevelPass({});
    SectionSettings::SetListRoomUnlocks({});
    SectionSettings::SetThemeActive({ThemeType::None, ThemeType::City});
    SectionSettings::SetListLevelActive({12, 0});
    SectionSettings::SetListVehicleActives({VehicleType::Vehicle2});
    SectionSettings::SetCurrentVehicleActive(VehicleType::Vehicle3);
    SectionSettings::SetCurrentThemeActive(ThemeType::Christmas);
    SectionSettings::SetSoundEnable(false);
    SectionSettings::SetMusicEnable(true);
    // A value above 32 bits is chosen so that both halves are non-zero: 4294967296 + 5 splits into
    // a high half of 1 and a low half of 5, stored under two keys.
    SectionSettings::SetTimeNoAds((int64_t(1) << 32) + 5);

    struct Row {
        const char* key;
        const char* stored;
    };
    // In the lists with a bar, the entries follow it joined without a separator, so 12 and 0
    // appear as 120. That text alone could also mean 1 and 20, so the part before the bar has to
    // carry the division. Enums are not uniform either: the current vehicle is stored by name, the
    // current theme by number.
    const Row rows[] = {
        {"ListHandTypeActiveKey", "AwYH|NormalIronman"},
        {"CurrentRoomDataKey", "AQEAAAAAAQAA"},
        {"ListLevelPasKey", "Aw==|"},
        {"ListRoomUnlockKey", "AQ=="},
        {"ListThemeActiveKey", "AwQE|NoneCity"},
        {"ListLevelActivesKey", "AwIB|120"},
        {"ListVehicleActivesKey", "Awg=|Vehicle2"},
        {"CurrentVehicleDataKey", "Vehicle3"},
        {"CurrentThemeActiveKey", "8"},
        {"SoundKey", "0"},
        {"MusicKey", "1"},
        {"RemoveAdsTime_lowBits", "5"},
        {"RemoveAdsTime_highBits", "1"},
    };
    // An absent key becomes the visible text <absent>, so a misspelt key fails as a readable
    // mismatch naming the row.
    for (const Row& r : rows) EXPECT_EQ(Prefs::RawText(r.key).value_or("<absent>"), r.stored) << r.key;
    // RawText gives text for integers and strings alike, so the rows above cannot tell the number
    // 0 from the string "0". The kind is checked separately because a bool stored as text reads
    // back as its default.
    EXPECT_EQ(Prefs::TypeOf("SoundKey"), Prefs::Type::Int);
    EXPECT_EQ(Prefs::TypeOf("RemoveAdsTime_highBits"), Prefs::Type::Int);

    // Reading back: order kept, an empty level list stays empty (not "0").
    EXPECT_EQ(SectionSettings::GetListHandActives(), (std::vector<HandType>{HandType::Normal, HandType::Ironman}));
    EXPECT_TRUE(SectionSettings::GetLevelPass().empty());
    EXPECT_EQ(SectionSettings::GetLevelActive(), (std::vector<int>{12, 0}));
    EXPECT_EQ(SectionSettings::TimeNoAds(), (int64_t(1) << 32) + 5);
    // Nothing here set this flag directly. Writing the room list is what turns it false, and the
    // table in the next test shows that this happens without a second key being stored.
    EXPECT_FALSE(SectionSettings::FirstSetupRoom());

    // A negative number needs its high half: -2 splits into a high half of -1 and a low half whose
    // bits mean 4294967294 when unsigned. Joined again they give -2, while the low half alone
    // would read as a large positive time.
    SectionSettings::SetTimeNoAds(-2);
    EXPECT_EQ(SectionSettings::TimeNoAds(), -2) << "negative values keep their high bits";
}

// Players' saves are read by key: a misspelt key in a setter or a getter loses that
// progress silently. Each property, on an empty store, must write exactly its own
// key(s) in the fixed form, and its getter must read that same key back.
TEST_F(SectionSettingsTest, EachPropertyKeepsItsOwnSavedKey) {
    using S = SectionSettings;
    using Stored = std::vector<std::pair<std::string, std::string>>;  // key -> text, in key order
    // One property per row: the write to perform, the full expected content of the store
    // afterwards, and a check through the getter. The loop takes its label from the first stored
    // pair, so that list must not be empty.
    struct Row {
        std::function<void()> write;
        Stored stored;
        std::function<bool()> readsBack;
    };
    // Values are picked to differ from the property's default, such as false for SoundEnable and
    // 14 for CurrentLevel. With a default value, a getter looking under the wrong key would still
    // appear to work.
    const Row rows[] = {
        {[] { S::SetCurrentLevel(14); }, {{"CurrentLevelKey", "14"}}, [] { return S::CurrentLevel() == 14; }},
        {[] { S::SetBiggestPlayLevel(15); },
         {{"BiggestPlayLevelKey", "15"}},
         [] { return S::BiggestPlayLevel() == 15; }},
        {[] { S::SetLastLevel(16); }, {{"LastLevelKey", "16"}}, [] { return S::LastLevel() == 16; }},
        {[] { S::SetCoin(1500); }, {{"CoinKey", "1500"}}, [] { return S::Coin() == 1500; }},
        {[] { S::SetHint(3); }, {{"HintKey", "3"}}, [] { return S::Hint() == 3; }},
        {[] { S::SetPowerUp(4); }, {{"PowerUpKey", "4"}}, [] { return S::PowerUp() == 4; }},
        {[] { S::SetIsWinAll(true); }, {{"WinAllKey", "1"}}, [] { return S::IsWinAll(); }},
        {[] { S::SetSoundEnable(false); }, {{"SoundKey", "0"}}, [] { return !S::SoundEnable(); }},
        {[] { S::SetMusicEnable(false); }, {{"MusicKey", "0"}}, [] { return !S::MusicEnable(); }},
        {[] { S::SetVibrateEnable(false); }, {{"VibrateKey", "0"}}, [] { return !S::VibrateEnable(); }},
        {[] { S::SetRemoveAds(true); }, {{"RemoveAdsKey", "1"}}, [] { return S::RemoveAds(); }},
        {[] { S::SetRemoveAds1Day(true); }, {{"RemoveAdsKey1Day", "1"}}, [] { return S::RemoveAds1Day(); }},
        {[] { S::SetFirstOpen(false); }, {{"FirstOpenKey", "0"}}, [] { return !S::FirstOpen(); }},
        {[] { S::SetIsBonus(true); }, {{"BonusKey", "1"}}, [] { return S::IsBonus(); }},
        {[] { S::SetIsOptimalChoice(true); }, {{"OptimalChoiceKey", "1"}}, [] { return S::IsOptimalChoice(); }},
        {[] { S::SetIsBuyChristmasPack(true); }, {{"ChristmasPackKey", "1"}}, [] { return S::IsBuyChristmasPack(); }},
        {[] { S::SetIsBuyChristmasBonusPack(true); },
         {{"ChristmasBonusPackKey", "1"}},
         [] { return S::IsBuyChristmasBonusPack(); }},
        {[] { S::SetIsRoomBonusItemUnlock(true); },
         {{"WaitingBonusRoomKey", "1"}},
         [] { return S::IsRoomBonusItemUnlock(); }},
        {[] { S::SetFirstOpenRoom(true); }, {{"FirstOpenRoomKey", "1"}}, [] { return S::FirstOpenRoom(); }},
        {[] { S::SetOpenRoomAtLV30(true); }, {{"OpenRoomAtLevel30Key", "1"}}, [] { return S::OpenRoomAtLV30(); }},
        {[] { S::SetOpenRoomAtLV60(true); }, {{"OpenRoomAtLevel60Key", "1"}}, [] { return S::OpenRoomAtLV60(); }},
        {[] { S::SetTimeNoAds((int64_t(1) << 32) + 5); },
         {{"RemoveAdsTime_highBits", "1"}, {"RemoveAdsTime_lowBits", "5"}},
         [] { return S::TimeNoAds() == (int64_t(1) << 32) + 5; }},
        {[] { S::SetCurrentHandActive(HandType::Hellboy); },
         {{"CurrentHandDataKey", "13"}},
         [] { return S::CurrentHandActive() == HandType::Hellboy; }},
        {[] { S::SetCurrentSkinActive(SkinType::Arms11); },
         {{"CurrentSkinDataKey", "11"}},
         [] { return S::CurrentSkinActive() == SkinType::Arms11; }},
        {[] { S::SetCurrentThemeActive(ThemeType::SnowMountain); },
         {{"CurrentThemeActiveKey", "4"}},
         [] { return S::CurrentThemeActive() == ThemeType::SnowMountain; }},
        {[] { S::SetCurrentVehicleActive(VehicleType::Vehicle1); },
         {{"CurrentVehicleDataKey", "Vehicle1"}},
         [] { return S::CurrentVehicleActive() == VehicleType::Vehicle1; }},
        {[] { S::SetListHandActive({HandType::Normal, HandType::Captain_America}); },
         {{"ListHandTypeActiveKey", "AwYP|NormalCaptain_America"}},
         [] { return S::GetListHandActives() == std::vector<HandType>{HandType::Normal, HandType::Captain_America}; }},
        {[] { S::SetListSkinActives({SkinType::Arms10}); },
         {{"ListSkinActivesKey", "AwY=|Arms10"}},
         [] { return S::GetListSkinActives() == std::vector<SkinType>{SkinType::Arms10}; }},
        {[] { S::SetThemeActive({ThemeType::Christmas}); },
         {{"ListThemeActiveKey", "Awk=|Christmas"}},
         [] { return S::GetThemeTypeActive() == std::vector<ThemeType>{ThemeType::Christmas}; }},
        {[] { S::SetListVehicleActives({VehicleType::Normal, VehicleType::Vehicle3}); },
         {{"ListVehicleActivesKey", "AwYI|NormalVehicle3"}},
         [] {
             return S::GetListVehicleActives() == std::vector<VehicleType>{VehicleType::Normal, VehicleType::Vehicle3};
         }},
        {[] { S::SetListSpecialLevelActive({2}); },
         {{"ListSpecialLevelActiveKey", "AwE=|2"}},
         [] { return S::GetSpecialLevelActive() == std::vector<int>{2}; }},
        {[] { S::SetListSpecialLevelPass({1, 3}); },
         {{"ListSpecialLevelPassKey", "AwEB|13"}},
         [] { return S::GetSpecialLevelPass() == std::vector<int>{1, 3}; }},
        {[] { S::SetListLevelActive({121}); },
         {{"ListLevelActivesKey", "AwM=|121"}},
         [] { return S::GetLevelActive() == std::vector<int>{121}; }},
        {[] { S::SetListLevelPass({7, 10}); },
         {{"ListLevelPasKey", "AwEC|710"}},
         [] { return S::GetLevelPass() == std::vector<int>{7, 10}; }},
        {[] { S::SetListLevelUnlockByAds({5}); },
         {{"ListLevelUnlockByAdsKey", "AQUAAAA="}},
         [] { return S::GetListLevelUnlockByAds() == std::vector<int>{5}; }},
        {[] { S::SetListRoomActives({2, 0}); },
         {{"CurrentRoomDataKey", "AQIAAAAAAAAA"}},
         [] { return S::GetCurrentRoomActives() == std::vector<int>{2, 0} && !S::FirstSetupRoom(); }},
        {[] { S::SetListRoomUnlocks({7}); },
         {{"ListRoomUnlockKey", "AQcAAAA="}},
         [] { return S::GetListRoomUnlocks() == std::vector<int>{7}; }},
        {[] { S::SetRoomCoinLastClaimed(DateTime(2026, 12, 24, 18, 30, 0)); },
         {{"RoomClaimCoinLastTimeKey", "2026-12-24T18:30:00.0000000"}},
         [] { return S::RoomCoinLastClaimed() == DateTime(2026, 12, 24, 18, 30, 0); }},
    };
    for (const Row& r : rows) {
        const std::string& what = r.stored.front().first;
        // Without this, keys from earlier rows would still be present and the comparison of the
        // whole store below would fail.
        Prefs::DeleteAll();
        r.write();
        Stored seen;
        // Collects whatever is in the store, not just the expected key, so a setter that writes an
        // extra key fails too. The order is that of Prefs::Keys, which is why the highBits pair
        // stands before lowBits in its row.
        for (const std::string& key : Prefs::Keys()) seen.emplace_back(key, Prefs::RawText(key).value_or(""));
        EXPECT_EQ(seen, r.stored) << what;
        EXPECT_TRUE(r.readsBack()) << what;
    }
    EXPECT_TRUE(store.warnings.empty());
}

// Uses SoundKey because its default is true. A false result for 0, 2 and -1 therefore shows that
// the stored number was really read and compared with 1, not tested for being non-zero and not
// replaced by the default.
TEST_F(SectionSettingsTest, BoolsReadTrueOnlyForOne) {
    const std::pair<int, bool> rows[] = {{1, true}, {0, false}, {2, false}, {-1, false}};
    for (auto [stored, expected] : rows) {
        Prefs::SetInt("SoundKey", stored);
        EXPECT_EQ(SectionSettings::SoundEnable(), expected) << stored;
    }
    Prefs::SetInt("RemoveAdsTime_lowBits", 7);  // the other half missing reads as 0
    EXPECT_EQ(SectionSettings::TimeNoAds(), 7);
}

// The fallback is worked out at each read and not copied into CurrentLevelKey. That is why the
// result moves from 5 to 9 along with BiggestPlayLevel.
TEST_F(SectionSettingsTest, CurrentLevelFollowsBiggestPlayLevelUntilWritten) {
    SectionSettings::SetBiggestPlayLevel(5);
    EXPECT_EQ(SectionSettings::CurrentLevel(), 5);
    SectionSettings::SetBiggestPlayLevel(9);
    EXPECT_EQ(SectionSettings::CurrentLevel(), 9);
    // From here on the property has a key of its own, so raising BiggestPlayLevel to 11 no longer
    // shows through and 3 stays.
    SectionSettings::SetCurrentLevel(3);
    SectionSettings::SetBiggestPlayLevel(11);
    EXPECT_EQ(SectionSettings::CurrentLevel(), 3);
}

// The one getter tested here that writes: with no stored time it takes the current one and saves
// it, so that waiting time is measured from a fixed point. If it did not save, each read would
// give a newer time and no interval could ever pass.
TEST_F(SectionSettingsTest, FirstReadOfRoomCoinClockStoresThatTime) {
    DateTime before = DateTime::Now();
    DateTime first = SectionSettings::RoomCoinLastClaimed();
    ASSERT_TRUE(Prefs::HasKey("RoomClaimCoinLastTimeKey"));
    EXPECT_EQ(Prefs::GetString("RoomClaimCoinLastTimeKey"), first.ToRoundTrip());
    // Compared in whole seconds and with greater-or-equal, because both times normally fall within
    // the same second.
    EXPECT_GE(first.ToUnixSeconds(), before.ToUnixSeconds());
    EXPECT_EQ(SectionSettings::RoomCoinLastClaimed(), first) << "later reads return the same time";

    // The last argument is an offset in minutes: 120 becomes the +02:00 at the end of the stored
    // text. The time in the property table has no offset, and its text ends after the fraction.
    DateTime claimed(2026, 1, 2, 3, 4, 5, DateTimeKind::Local, 120);
    SectionSettings::SetRoomCoinLastClaimed(claimed);
    EXPECT_EQ(Prefs::GetString("RoomClaimCoinLastTimeKey"), "2026-01-02T03:04:05.0000000+02:00");
    EXPECT_EQ(SectionSettings::RoomCoinLastClaimed(), claimed);
}

// Plants one bad value after another straight into the store, past the setters, then reads
// everything twice. The getters must give a usable value each time, while the number of warnings
// must not grow with the number of reads.
TEST_F(SectionSettingsTest, UndecodableValuesFallBackWithOneLogLine) {
    Prefs::SetString("ListHandTypeActiveKey", "not a list");
    Prefs::SetString("CurrentRoomDataKey", "AQEAAA==");
    // City is a known name and "8" the number of Christmas, so both are kept. "-0" parses as 0,
    // which is None. Volcano and 99 are dropped with a warning each, and the survivors keep their
    // order.
    Prefs::SetString("ListThemeActiveKey", *PrefsListCodec::EncodeStringList({"City", "Volcano", "99", "8", "-0"}));
    // 2147483648 is one more than a 32-bit int can hold, so it is dropped like "x4" and the empty
    // entry. The leading blank in " 7" is accepted, which leaves 4 and 7 and adds three warnings.
    Prefs::SetString("ListLevelPasKey", *PrefsListCodec::EncodeStringList({"4", "x4", "", "2147483648", " 7"}));
    Prefs::SetString("CurrentVehicleDataKey", "Rocket");
    Prefs::SetInt("CurrentHandDataKey", 42);
    Prefs::SetString("RoomClaimCoinLastTimeKey", "last tuesday");
    // Values of another kind than the property's.
    Prefs::SetString("CoinKey", "lots");
    // Read as a number this would mean off. The getter must look at the stored kind first and
    // answer with the default, true.
    Prefs::SetString("SoundKey", "0");
    Prefs::SetInt("CurrentSkinDataKey", 3);  // the right kind, as a check that it still reads
    // An integer under a list key counts as an unreadable list, the third of those in the tally
    // below.
    Prefs::SetInt("ListSkinActivesKey", 5);

    // The second pass must return the same values and add no warnings. With a single pass, a
    // warning repeated on each read would go unnoticed.
    for (int pass = 0; pass < 2; ++pass) {
        EXPECT_EQ(SectionSettings::GetListHandActives(), std::vector<HandType>{HandType::Normal})
            << "an owned list that cannot be read still owns the default item";
        EXPECT_TRUE(SectionSettings::GetCurrentRoomActives().empty());
        EXPECT_EQ(SectionSettings::GetThemeTypeActive(),
                  (std::vector<ThemeType>{ThemeType::City, ThemeType::Christmas, ThemeType::None}))
            << "unknown names and numbers outside the enumeration are skipped";
        EXPECT_EQ(SectionSettings::GetLevelPass(), (std::vector<int>{4, 7}));
        EXPECT_EQ(SectionSettings::CurrentVehicleActive(), VehicleType::Normal);
        EXPECT_EQ(SectionSettings::CurrentHandActive(), HandType::Normal);
        EXPECT_EQ(SectionSettings::Coin(), 0);
        EXPECT_TRUE(SectionSettings::SoundEnable()) << "text is not the stored form of a bool: default";
        EXPECT_EQ(SectionSettings::CurrentSkinActive(), SkinType::Arms3);
        EXPECT_EQ(SectionSettings::GetListSkinActives(), std::vector<SkinType>{SkinType::Normal});
    }
    // A clock that does not parse restarts now, and is readable from then on.
    DateTime restarted = SectionSettings::RoomCoinLastClaimed();
    // The read before this one replaced the bad text with a valid time, so this read parses it and
    // returns the same value without another warning.
    EXPECT_EQ(SectionSettings::RoomCoinLastClaimed(), restarted);

    // One line per problem however often it is read: 3 lists, 2 theme entries, 3 level
    // entries, the vehicle, the hand, the clock, the coins and the sound switch.
    EXPECT_EQ(store.warnings.size(), 13u);
    // Each message must contain the word Key, which the names of all the planted keys share, so a
    // log line can be traced back to the value that caused it.
    for (const std::string& w : store.warnings) EXPECT_NE(w.find("Key"), std::string::npos) << w;
}

// Differs from an unreadable list: these decode properly, but no entry survives the filter. Hands,
// skins and themes must still not come back empty, whereas vehicles may, as on a fresh install.
TEST_F(SectionSettingsTest, AnOwnedListOfOnlyInvalidEntriesStillOwnsTheDefaultItem) {
    Prefs::SetString("ListHandTypeActiveKey", *PrefsListCodec::EncodeStringList({"Wizard", "77"}));
    Prefs::SetString("ListSkinActivesKey", *PrefsListCodec::EncodeStringList({"-3"}));
    Prefs::SetString("ListThemeActiveKey", *PrefsListCodec::EncodeStringList({"Moon", ""}));
    Prefs::SetString("ListVehicleActivesKey", *PrefsListCodec::EncodeStringList({"Rocket"}));
    EXPECT_EQ(SectionSettings::GetListHandActives(), std::vector<HandType>{HandType::Normal});
    EXPECT_EQ(SectionSettings::GetListSkinActives(), std::vector<SkinType>{SkinType::Normal});
    EXPECT_EQ(SectionSettings::GetThemeTypeActive(), std::vector<ThemeType>{ThemeType::None});
    EXPECT_TRUE(SectionSettings::GetListVehicleActives().empty()) << "no vehicle is owned from the start";
}

// An entry that the list format cannot hold makes the whole write fail. The valid "1" beside it is
// not stored either, so the old list {3} stays complete instead of being half replaced.
TEST_F(SectionSettingsTest, OverlongEntryWritesNothing) {
    SectionSettings::SetListLevelPass({3});
    EXPECT_FALSE(SectionSettings::SetStringList("ListLevelPasKey", {"1", std::string(300, '9')}));
    EXPECT_EQ(SectionSettings::GetLevelPass(), std::vector<int>{3});
    EXPECT_EQ(store.warnings.size(), 1u);
}

// The other tests read from a store that has stayed open. This one closes and reopens it between
// writing and reading, so values that existed only in memory would be lost.
TEST_F(SectionSettingsTest, ValuesSurviveClosingAndReopeningTheStore) {
    SectionSettings::SetCoin(1500);
    SectionSettings::SetBiggestPlayLevel(37);
    SectionSettings::SetVibrateEnable(false);
    SectionSettings::SetListSkinActives({SkinType::Normal, SkinType::Arms7});
    SectionSettings::SetListRoomUnlocks({4, 8, 15});
    // Here the low half is 0 and the high half 256, so the value survives only if the high key is
    // saved as well.
    SectionSettings::SetTimeNoAds(int64_t(1) << 40);
    // This read is also a write: it stores the current time. It must come before the reopening, or
    // there would be no saved time to compare with.
    DateTime claimed = SectionSettings::RoomCoinLastClaimed();

    store.Reopen();

    EXPECT_EQ(SectionSettings::Coin(), 1500);
    // CurrentLevel was not written, so 37 comes from the reloaded BiggestPlayLevel through the
    // fallback.
    EXPECT_EQ(SectionSettings::CurrentLevel(), 37);
    EXPECT_FALSE(SectionSettings::VibrateEnable());
    EXPECT_EQ(SectionSettings::GetListSkinActives(), (std::vector<SkinType>{SkinType::Normal, SkinType::Arms7}));
    EXPECT_EQ(SectionSettings::GetListRoomUnlocks(), (std::vector<int>{4, 8, 15}));
    EXPECT_EQ(SectionSettings::TimeNoAds(), int64_t(1) << 40);
    EXPECT_EQ(SectionSettings::RoomCoinLastClaimed(), claimed);
}

}  // namespace
