#pragma once
// Shown one second after a win: the camera zooms onto the finish, the won level is
// recorded, and the buttons come in. Next level pays 50 on a first win; the rewarded
// get-it pays 200 as a coin fly instead; level select and the beat mode pay 50; replay
// and the room pay nothing. On its levels it asks for a rating, offers the
// optimal-choice pack, or suggests the room.
#include "engine/core/Reflect.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

class Level;
class UnlockRandomItem;
class WinAdvertLayout;

class WinPopup : public eng::Component {
    GLOAM_COMPONENT(WinPopup)
public:
    static constexpr int kNextCoins = 50;
    static constexpr int kGetItCoins = 200;
    static constexpr int kSelectLevelCoins = 50;
    static constexpr int kBeatModeCoins = 50;
    static constexpr float kZoom = 1.2f;
    static constexpr float kZoomSeconds = 0.5f;
    static constexpr float kRevealSeconds = 0.25f;
    // A get-it tap whose advert never paid gives the button back after this long.
    static constexpr float kGetItRetrySeconds = 1.0f;

    eng::Ref<eng::CanvasGroup> container;
    eng::Ref<eng::Node> getItButton;
    eng::Ref<eng::Node> nextButton;
    eng::Ref<eng::Node> VamboButton;
    eng::Ref<UnlockRandomItem> _unlockRandomItem;
    eng::Ref<eng::Node> crossAds;
    eng::Ref<eng::Node> nativeAd;
    eng::Ref<eng::Text> rewardText;  // what the next button pays ("+50"), on its tag
    eng::Ref<WinAdvertLayout> layout;  // the character's band and the advert's slot
    bool checkoutSelect = false;
    bool levelIsPass = false;

    static void Reflect(eng::TypeBuilder<WinPopup>& t);

    void OnOpen();
    void OnClose();
    void OnClickNextLevel();
    void OnClickSelectLevel();
    void OnClickReplayLevel();
    void OnClickedButtonRoom();
    void OnClickGetIt();
    void OnPlayVambo();
    void NextLevel();
    bool IsOpen() const { return node()->ActiveSelf(); }
    // The number of the level this popup was opened for.
    int WonLevel() const { return wonLevel_; }
    // The buttons have all come in.
    bool Revealed() const { return revealed_; }
    // One popup at a time: while an offer or the rating request is up over the win,
    // the win panel steps aside (hidden, taking no taps) and comes back when it closes.
    void LateUpdate() override;
    bool SteppedAside() const { return aside_; }
    static bool OtherPopupUp();

    // Whether leaving forwards suggests the room now; `atLevel30` tells the first-time
    // suggestion after level 30 from the one earned coins bring.
    static bool RoomSuggestionApplies(bool getItPath, bool* atLevel30 = nullptr);

private:
    bool aside_ = false;
    void RevealButtons(int generation);
    bool TrySuggestRoom(bool getItPath);
    // What the room says when it opens in place of the next level.
    // String-table keys of the line over a room opened in place of the next level.
    static constexpr const char* kRoomSuggestionLine = "room_suggestion";
    static constexpr const char* kRoomAtLevel30Line = "room_suggestion_level_30";
    void HideCrossAds();
    void PayGetIt(int generation);
    bool Current(int generation) const { return generation == generation_ && IsOpen(); }

    int generation_ = 0;
    int wonLevel_ = 0;
    bool leaving_ = false;   // a button has led on; the others wait for the next opening
    bool paid_ = false;      // the next-level or get-it payout of this win was taken
    bool getItAsked_ = false;
    bool revealed_ = false;
    eng::Vec3 cameraBefore_{0, 0, -10};
    bool zoomed_ = false;
    bool aimed_ = false;      // the zoom has ended: the camera keeps the character in its band
    eng::Vec3 aim_{0, 0, 0};  // the world point (zoomed) put in the middle of the band
    // Where the camera stands to put aim_ in the middle of the character's band, from
    // where it stands now; false without a band.
    bool AimedCamera(eng::Vec3& out) const;
    static eng::Vec3 FigureCentre(Level& level);
    bool nextSideKnown_ = false;
    float nextSideX_ = 0;
};
