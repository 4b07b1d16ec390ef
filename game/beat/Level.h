#pragma once
// The root of a loaded beat level: the tray of sound items and the row of singer
// slots, and the drag that carries an item from one to the other. Every loop of the
// level runs from one common start; the level raises and lowers volumes only.
#include <string>
#include <vector>

#include "engine/core/Reflect.h"

namespace VamboMusicBeat {

class BeatItemGameplay;
class BeatItemView;
class InputManager;

class Level : public eng::Component {
    GLOAM_COMPONENT(Level)
public:
    std::string title;
    std::string musicKey;  // "C major": every loop of the level keeps to it
    int tempo = 120;       // beats per minute; a 4 s cycle holds a whole number of beats
    eng::Ref<VamboMusicBeat::InputManager> _inputManager;
    std::vector<eng::Ref<BeatItemView>> _beatItemViews;
    std::vector<eng::Ref<BeatItemGameplay>> _beatItemGameplays;
    eng::Ref<BeatItemView> CurrentAloneItem;

    static void Reflect(eng::TypeBuilder<Level>& t);

    std::vector<BeatItemView*> BeatItemViews() const;
    std::vector<BeatItemGameplay*> BeatItemGameplays() const;
    BeatItemGameplay* SlotOf(const BeatItemView* view) const;
    int CountPlaced() const;

    bool IsFirstTrack(const BeatItemGameplay* beatGameplay) const;
    // CheckSound on every item for the coming loop boundary of the audio clock.
    void PlayAllEnableSound();
    void PlayAlone(BeatItemView* view);
    void DisableAllSound();
    void MuteAllSound();
    void UnMuteAllSound();
    void SwapItem();
    void MouseUpWhenShowPopup();

    // The loop cycle of the in-level screen (its RunReload / StopReload).
    void StartLoops();
    void StopLoops();
    // The short pop of a tap, when the player allows vibration.
    static void PopVibration();

    bool IsDragging() const { return _isMousePressed; }
    BeatItemView* DraggedItem() const { return _isMousePressed ? _beatItemView.Get() : nullptr; }

    void Start() override;
    void Update() override;

private:
    void Drop(bool vibrate);
    bool PopupBlocksInput() const;

    bool _isMousePressed = false;
    eng::Ref<BeatItemView> _beatItemView;
};

}  // namespace VamboMusicBeat
