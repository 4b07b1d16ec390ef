#pragma once
// Frames the level between the HUD's bars, as a phone game does: the main camera's
// view is zoomed out and shifted (its size and view offset, never its node) so that the
// playfield every level is built in, from the ground row and what stands on it up to the
// highest pegs, fits the part of the screen between the top bar (level and title) and
// the bottom bar (restart, hint, lightning, skip), the bar lifted by a banner included.
// The picture beyond that band (under the bars) is the same level, drawn on.
//
// The band is measured from the HUD while it shows; while it is hidden (the win, the
// menus) the last framing stays, so nothing jumps under a popup. A band that changes
// with the screen is taken at once; one that changes in play (a banner coming or
// going) is eased in over a few frames of real time.
#include "engine/core/Reflect.h"
#include "engine/render/Camera.h"

class Level;

class LevelFrame : public eng::Component {
    GLOAM_COMPONENT(LevelFrame)
public:
    // The playfield in world units: every level's pegs lie within x -5..5 and reach
    // up to 6.8 (a peg's art to about 7.3); the ground's grass is at -7.5 with a little of
    // its soil kept in sight under it.
    static constexpr float kLeft = -5.0f, kRight = 5.0f, kBottom = -8.2f, kTop = 7.4f;
    // The free band and the framing it asks for, in screen pixels from the bottom.
    struct Framing {
        float orthographicSize = 0;
        float offsetY = 0;
    };
    // `baseSize` is the camera's size without a HUD (the narrow-screen fit): the frame
    // only ever zooms out from it. A band too thin to hold anything keeps `baseSize`.
    // `top` is the playfield's top: kTop, or higher for a level whose pegs, items or
    // traps are drawn above it (up to kHighestTop).
    static Framing FitBand(float baseSize, int screenWidth, int screenHeight, float bandBottom, float bandTop,
                           float top = kTop);
    static constexpr float kHighestTop = 9.0f;
    // The world box of what a level object draws: its own pictures, or with `ownOnly`
    // false those of its children too (a group of coins, a trap's rig); false for none.
    static bool DrawnBox(eng::Node* n, bool ownOnly, eng::Rect& out);
    // The top of the loaded level's playfield: kTop, raised to the top of whatever of its
    // pegs, items and traps is drawn higher (up to `most`).
    static float ContentTop(float most = kHighestTop);
    // The top of everything of the loaded level a follow must bring into view: what it
    // draws, however high, and every peg (held ones too), with the hand on it.
    static float ReachTop();
    static constexpr float kPegReach = 0.6f;

    eng::Ref<eng::Camera> mainCamera;
    float authoredSize = 10;

    static void Reflect(eng::TypeBuilder<LevelFrame>& t);
    void LateUpdate() override;

    // The band last measured, in screen pixels from the bottom; both 0 before any.
    float BandBottom() const { return *bandBottom_; }
    float BandTop() const { return *bandTop_; }
    // Where a camera that follows the character (a special level) may stand, as a world
    // y for its node: from `lowest` (the playfield's top at the top bar) up to `highest`:
    // 0 (its ground row on the bottom bar) for a level no taller than the frame, or as
    // high as puts the top of its highest peg, item or trap at the top bar for a level
    // that climbs higher, so nothing of the playfield goes under the bars at either end.
    // False before the band has been measured: follow freely.
    bool FollowRange(const eng::Camera& cam, float& lowest, float& highest) const;
    // A world rectangle's box on the screen now, in pixels from the bottom-left.
    static eng::Rect ScreenRectOf(const eng::Camera& cam, const eng::Rect& world);

private:
    bool MeasureBand(float& bottom, float& top) const;
    eng::RuntimeOnly<float> bandBottom_;
    eng::RuntimeOnly<float> bandTop_;
    eng::RuntimeOnly<uint32_t> screenVersion_;
    eng::RuntimeOnly<bool> framed_;
    eng::RuntimeOnly<int> snapFrames_;
    eng::RuntimeOnly<eng::Ref<Level>> levelSeen_;
    eng::RuntimeOnly<float> top_;
    eng::RuntimeOnly<float> reach_;  // the top of all the level draws, however high
};
