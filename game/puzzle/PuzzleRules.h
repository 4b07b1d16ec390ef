#pragma once
// The puzzle's rules as plain arithmetic, so the thresholds that decide a latch, a
// warning or a fall can be read (and tested) in one place. The components call these
// with positions taken from the scene; all distances are 2D (x and y only).
#include <vector>

#include "engine/core/Math.h"
#include "game/puzzle/FolowState.h"

class PuzzleRules {
public:
    // Node selection while a hand is dragged.
    static constexpr float kLatchRadius = 1.2f;     // a node must be strictly nearer than this to the hand
    static constexpr float kAnchorSlack = 0.8f;     // ... and nearer than armLength + this to the other hand
    static constexpr float kOwnNodeRadius = 1.5f;   // fallback: back onto the node the hand came from
    static constexpr float kDefaultArmLength = 7.5f;
    static constexpr float kReviveArmLength = 15.0f;
    static constexpr float kWinRadius = 4.5f;
    // A let-go is judged once the body falls slower than this (units per second) ...
    static constexpr float kLandedSpeed = 1.0f;
    // ... or this long after the usual wait, whichever comes first.
    static constexpr float kMostLandingWait = 2.5f;

    struct NodeSpot {
        eng::Vec2 position;
        int nodeId = -1;
        bool hasHand = false;
    };
    // Index into `nodes` of the node the dragged hand would latch onto, or -1.
    // `ownIndex` is the index of the node the hand came from (-1: none).
    static int SelectNode(const std::vector<NodeSpot>& nodes, eng::Vec2 dragged, eng::Vec2 anchored, float armLength,
                          int ownNodeId, int ownIndex);

    enum class Stretch { Normal, Max1, Max2, Over };
    // While a hand is dragged (the drag itself keeps d within the arm length).
    static Stretch DragStretch(float distance, float armLength);
    // In the physics step while no hand is dragged; Over means the arms gave way.
    static Stretch RestStretch(float distance, float armLength);

    // The drag target: `target`, or the point armLength from `anchor` towards it.
    static eng::Vec2 ClampToArm(eng::Vec2 anchor, eng::Vec2 target, float armLength);
    // A touch picks the right hand only when strictly nearer to it (a tie is left).
    static bool PicksRightHand(eng::Vec2 touch, eng::Vec2 left, eng::Vec2 right);
    // Two hands on two different finish nodes.
    static bool IsReached(bool leftOnFinish, int leftNodeId, bool rightOnFinish, int rightNodeId);
    // Seconds to let the body fall before judging where it landed.
    static float WaitTime(float bodyY, float finishY);
    static bool IsNear(eng::Vec2 a, eng::Vec2 b, float radius);
    // Where the head looks while a hand is dragged.
    static FolowState HeadDirection(eng::Vec2 hand, eng::Vec2 body, eng::Vec2 head);

    // Screen fitting: width/height*2; below 1 the camera widens by 1/scaleheight.
    static float ScaleHeight(int widthPixels, int heightPixels);
    static float FittedOrthoSize(float authoredSize, int widthPixels, int heightPixels);
    // HUD canvas match for a rounded aspect: 0 width, 1 height, -1 keep the scene's.
    static int CanvasMatchFor(float roundedAspect);
};
