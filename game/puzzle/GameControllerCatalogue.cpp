// The appearance catalogue: owned and equipped skins and themes, their pictures.
#include <algorithm>

#include "engine/core/EnumNames.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "game/meta/SectionSettings.h"
#include "game/meta/Wallet.h"
#include "game/puzzle/GameController.h"
#include "game/puzzle/Level.h"
#include "game/puzzle/PlayerController.h"
#include "game/puzzle/PlayerView.h"
#include "game/puzzle/PlayEvents.h"

namespace {
// A value without a registered name becomes its decimal number, because building a std::string
// from a null pointer is undefined behaviour.
template <class E> std::string NameOf(E v) {
    const char* n = eng::EnumNames<E>::ToName(static_cast<int>(v));
    return n ? n : std::to_string(static_cast<int>(v));
}
template <class T> bool Owns(const std::vector<T>& list, T v) {
    return std::find(list.begin(), list.end(), v) != list.end();
}
// Decides whom a new look is shown on: when this is false, the two Change methods below try the
// title screen's PlayerView instead of the level's player.
bool OnLivePlayScreen() {
    auto* gc = GameController::Instance;
    PlayEvents* screens = PlayEvents::Current();
    return gc && gc->IsLive() && screens && screens->OnPlayScreen();
}
}  // namespace

// The choice is stored before any view is told, because neither refresh call is given h and so has
// to find it in SectionSettings.
void GameController::ChangeHandType(HandType h) {
    SectionSettings::SetCurrentHandActive(h);
    if (OnLivePlayScreen()) {
        // With no level or no player only the refresh is skipped; the setting above and the
        // ownership below are still recorded.
        if (Level* lv = currentLevel())
            if (auto* p = lv->player.Get()) p->ChangeHandType();
    } else if (PlayEvents* screens = PlayEvents::Current(); screens && screens->OnTitleScreen() && node()->GetScene()) {
        if (auto* view = node()->GetScene()->FindObjectOfType<PlayerView>()) view->ChangeHandType();
    }
    // Reached on every path, so equipping a hand also records it as owned, whichever screen is
    // showing.
    Wallet::OwnHand(h);
}

// Keeps the same order as ChangeHandType: store the setting, refresh whichever character is on
// screen, then record ownership.
void GameController::ChangeSkinType(SkinType skin) {
    SectionSettings::SetCurrentSkinActive(skin);
    if (OnLivePlayScreen()) {
        if (Level* lv = currentLevel())
            if (auto* p = lv->player.Get()) p->ChangeBodyType();
    } else if (PlayEvents* screens = PlayEvents::Current(); screens && screens->OnTitleScreen() && node()->GetScene()) {
        if (auto* view = node()->GetScene()->FindObjectOfType<PlayerView>()) view->ChangeBodyType();
    }
    Wallet::OwnSkin(skin);
}

// ChangeBackground takes no argument and reads the theme back from SectionSettings, so the setting
// must be written first.
void GameController::ChangThemeType(ThemeType theme) {
    SectionSettings::SetCurrentThemeActive(theme);
    ChangeBackground();
    Wallet::OwnTheme(theme);
}

// Returns the hands the wallet does not hold, in ascending enum order.
std::vector<HandType> GameController::GetListHandTypeInActive() {
    std::vector<HandType> out;
    const std::vector<HandType> owned = Wallet::Hands();
    // The bound is inclusive: with 0 and 2 owned, the result is 1 and then 3 to 15. A hand type
    // numbered above 15 would not be listed until this bound is raised.
    for (int v = 0; v <= 15; ++v)
        if (!Owns(owned, static_cast<HandType>(v))) out.push_back(static_cast<HandType>(v));
    return out;
}

std::vector<SkinType> GameController::GetListSkinTypeInActive() {
    std::vector<SkinType> out;
    const std::vector<SkinType> owned = Wallet::Skins();
    // As with the hands, the upper bound has to follow the enum when skins are added.
    for (int v = 0; v <= 11; ++v) {
        auto s = static_cast<SkinType>(v);
        // These two are left out even when they are not owned, so a caller cannot take the list as
        // the exact complement of Wallet::Skins.
        if (s == SkinType::Arms7 || s == SkinType::Arms10) continue;
        if (!Owns(owned, s)) out.push_back(s);
    }
    return out;
}

std::string GameController::GetSpriteButtonHandType(HandType h) { return "Shops/ButtonHands/" + NameOf(h); }
std::string GameController::GetSpriteGifHandType(HandType h) { return "Shops/GifHand/" + NameOf(h); }
// Built from the enum's number, unlike the hand paths, which use its name. Renumbering SkinType
// would therefore point skins at other pictures, while renaming a value would not.
std::string GameController::GetSpriteItemSkin(SkinType s) {
    return "Shops/ItemSkins/" + std::to_string(static_cast<int>(s));
}
std::string GameController::GetSpriteItemHandType(HandType h) { return "Shops/ItemHands/" + NameOf(h); }
std::string GameController::GetSpriteHandTypeNormal(HandType h) { return "Shops/ItemHandsNormal/" + NameOf(h); }
std::string GameController::GetSpriteHandTypeActive(HandType h) { return "Shops/ItemHandsActive/" + NameOf(h); }
std::string GameController::GetIconSpecialLevel(int level) { return "SpecialLevels/" + std::to_string(level); }
std::string GameController::GetIconLevel(int level) { return "IconLevels/" + std::to_string(level); }
std::string GameController::ThemePath(ThemeType t) { return "Themes/" + NameOf(t); }
std::string GameController::GetTheme() { return ThemePath(SectionSettings::CurrentThemeActive()); }

// A theme without a case of its own gets the light grey of the default branch, so a newly added
// theme still yields a usable colour.
eng::Color GameController::GetBackgroundColor(ThemeType t) {
    switch (t) {
        case ThemeType::City: return eng::Color::FromBytes(218, 245, 254);
        case ThemeType::Jungle: return eng::Color::FromBytes(215, 254, 245);
        case ThemeType::Mountain: return eng::Color::FromBytes(247, 227, 202);
        case ThemeType::SnowMountain: return eng::Color::FromBytes(237, 243, 254);
        case ThemeType::Park: return eng::Color::FromBytes(244, 239, 250);
        case ThemeType::Horror: return eng::Color::FromBytes(53, 13, 13);
        case ThemeType::Purple: return eng::Color::FromBytes(198, 199, 255);
        case ThemeType::Christmas: return eng::Color::FromBytes(255, 255, 255);
        default: return eng::Color::FromBytes(224, 224, 224);
    }
}

// Both the camera colour and the sprites derive from the stored theme, which keeps them matched. A
// missing camera or an expired background reference is passed over without stopping the rest.
void GameController::ChangeBackground() {
    if (auto* cam = eng::Camera::main()) cam->backgroundColor = GetBackgroundColor(SectionSettings::CurrentThemeActive());
    std::string theme = GetTheme();
    for (auto& r : backgrounds)
        if (auto* s = r.Get()) s->SetSprite(theme);
}
