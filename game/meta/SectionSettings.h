#pragma once
// Every piece of progress the game keeps between runs, as typed properties over fixed
// keys of the settings store. Each call reads or writes the store at once; nothing is
// cached here. The keys and their stored forms are part of players' saves:
//
//   bool       one int, 1 true / 0 false; anything but 1 reads false
//   long       two ints under key + "_lowBits" and key + "_highBits"
//   date-time  round-trip text (see DateTime)
//   lists      see PrefsListCodec; enumeration lists hold enumerator names
//
// Text that does not decode (a hand-edited or damaged value) logs one line and reads
// as the default or an empty list; list entries that do not parse are skipped.
#include <cstdint>
#include <string>
#include <vector>

#include "game/meta/DateTime.h"
#include "game/shared/HandType.h"
#include "game/shared/SkinType.h"
#include "game/shared/ThemeType.h"
#include "game/shared/VehicleType.h"

class SectionSettings {
public:
    static constexpr int TotalLevel() { return 120; }

    // Follows BiggestPlayLevel until the first level change writes it.
    static int CurrentLevel();
    static void SetCurrentLevel(int v);
    static int BiggestPlayLevel();
    static void SetBiggestPlayLevel(int v);
    static int LastLevel();
    static void SetLastLevel(int v);
    static int Coin();
    static void SetCoin(int v);
    // The balance and a mark (an int 1 under `markKey`) in one write: both or neither.
    static void SetCoinAndMark(int v, const std::string& markKey);
    static int Hint();
    static void SetHint(int v);
    static int PowerUp();
    static void SetPowerUp(int v);

    static bool IsWinAll();
    static void SetIsWinAll(bool v);
    static bool SoundEnable();
    static void SetSoundEnable(bool v);
    static bool MusicEnable();
    static void SetMusicEnable(bool v);
    static bool VibrateEnable();
    static void SetVibrateEnable(bool v);
    static bool RemoveAds();
    static void SetRemoveAds(bool v);
    static bool RemoveAds1Day();
    static void SetRemoveAds1Day(bool v);
    static bool FirstOpen();
    static void SetFirstOpen(bool v);
    static bool IsBonus();
    static void SetIsBonus(bool v);
    static bool IsOptimalChoice();
    static void SetIsOptimalChoice(bool v);
    static bool IsBuyChristmasPack();
    static void SetIsBuyChristmasPack(bool v);
    static bool IsBuyChristmasBonusPack();
    static void SetIsBuyChristmasBonusPack(bool v);
    static bool IsRoomBonusItemUnlock();
    static void SetIsRoomBonusItemUnlock(bool v);
    static bool FirstOpenRoom();
    static void SetFirstOpenRoom(bool v);
    static bool OpenRoomAtLV30();
    static void SetOpenRoomAtLV30(bool v);
    static bool OpenRoomAtLV60();
    static void SetOpenRoomAtLV60(bool v);

    static int64_t TimeNoAds();
    static void SetTimeNoAds(int64_t v);

    // Equipped items (stored as the enumeration's value).
    static HandType CurrentHandActive();
    static void SetCurrentHandActive(HandType v);
    static SkinType CurrentSkinActive();
    static void SetCurrentSkinActive(SkinType v);
    static ThemeType CurrentThemeActive();
    static void SetCurrentThemeActive(ThemeType v);
    // Stored as the enumerator name.
    static VehicleType CurrentVehicleActive();
    static void SetCurrentVehicleActive(VehicleType v);

    // Equipped values outside the catalogue become the default and owned entries
    // outside it leave their lists, in the store, with one log line; true when any did.
    static bool RepairAppearance();

    // Owned items, in order of acquisition. Absent: one entry of value 0.
    static std::vector<HandType> GetListHandActives();
    static void SetListHandActive(const std::vector<HandType>& list);
    static std::vector<SkinType> GetListSkinActives();
    static void SetListSkinActives(const std::vector<SkinType>& list);
    static std::vector<ThemeType> GetThemeTypeActive();
    static void SetThemeActive(const std::vector<ThemeType>& list);
    // Absent: empty.
    static std::vector<VehicleType> GetListVehicleActives();
    static void SetListVehicleActives(const std::vector<VehicleType>& list);

    // Level lists (decimal text entries). Absent: the one entry 0, which matches no level.
    static std::vector<int> GetSpecialLevelActive();
    static void SetListSpecialLevelActive(const std::vector<int>& list);
    static std::vector<int> GetSpecialLevelPass();
    static void SetListSpecialLevelPass(const std::vector<int>& list);
    static std::vector<int> GetLevelActive();
    static void SetListLevelActive(const std::vector<int>& list);
    static std::vector<int> GetLevelPass();
    static void SetListLevelPass(const std::vector<int>& list);

    // Int lists. Absent: empty.
    static std::vector<int> GetListLevelUnlockByAds();
    static void SetListLevelUnlockByAds(const std::vector<int>& list);
    static std::vector<int> GetCurrentRoomActives();
    static void SetListRoomActives(const std::vector<int>& list);
    static std::vector<int> GetListRoomUnlocks();
    static void SetListRoomUnlocks(const std::vector<int>& list);
    // True until the room slots have been written once.
    static bool FirstSetupRoom();

    // The first read stores the time of that read, starting the room's coin clock.
    static DateTime RoomCoinLastClaimed();
    static void SetRoomCoinLastClaimed(const DateTime& v);

    // The stored forms, for the other classes that keep their own keys the same way.
    static bool GetBool(const std::string& key, bool defaultValue);
    static void SetBool(const std::string& key, bool value);
    static int64_t GetLong(const std::string& key, int64_t defaultValue = 0);
    static void SetLong(const std::string& key, int64_t value);
    // Absent: `absent`. Present but undecodable: empty, with a log line.
    static std::vector<std::string> GetStringList(const std::string& key, const std::vector<std::string>& absent);
    // Writes nothing (and logs) when an entry is longer than 255 characters.
    static bool SetStringList(const std::string& key, const std::vector<std::string>& list);
    static std::vector<int> GetIntList(const std::string& key);
    static void SetIntList(const std::string& key, const std::vector<int>& list);
};
