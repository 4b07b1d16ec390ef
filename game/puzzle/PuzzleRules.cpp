/*
 * Decides latches, arm warnings, falls and screen fit from plain numbers. The functions keep no
 * state and touch no scene, so the same arguments give the same answer and the order of calls does
 * not matter. Whether a limit itself counts as inside differs between them, so `<` and `<=` matter
 * here.
 */
#include "game/puzzle/PuzzleRules.h"

using eng::Vec2;

int PuzzleRules::SelectNode(const std::vector<NodeSpot>& nodes, Vec2 dragged, Vec2 anchored, float armLength,
                            int ownNodeId, int ownIndex) {
    // The limit shrinks to the nearest node accepted so far: with nodes at 1.0 and 0.6 the second
    // wins, and on a tie the earlier index stays.
    float best = kLatchRadius;
    int taken = -1;
    for (size_t i = 0; i < nodes.size(); ++i) {
        const NodeSpot& n = nodes[i];
        float toHand = Vec2::Distance(n.position, dragged);
        if (toHand >= best) continue;
        if (Vec2::Distance(n.position, anchored) >= armLength + kAnchorSlack) continue;
        // The hand's own node still counts as taken by it, yet it may always go back.
        if (n.nodeId != ownNodeId && n.hasHand) continue;
        best = toHand;
        taken = static_cast<int>(i);
    }
    if (taken >= 0) return taken;
    // Reached only when no node was accepted; this test ignores the other hand's distance.
    if (ownIndex >= 0 && ownIndex < static_cast<int>(nodes.size()) &&
        Vec2::Distance(nodes[static_cast<size_t>(ownIndex)].position, dragged) < kOwnNodeRadius)
        return ownIndex;
    return -1;
}

// With L = 7.5, Normal ends at 6.5 and Max2 starts at 7.2; Over is never returned.
PuzzleRules::Stretch PuzzleRules::DragStretch(float d, float L) {
    if (d < L - 1) return Stretch::Normal;
    if (d < L - 0.3f) return Stretch::Max1;
    return Stretch::Max2;
}

// With L = 7.5, Normal runs through 6.8, Max1 to below 7.5, Max2 to below 8.5, then Over.
PuzzleRules::Stretch PuzzleRules::RestStretch(float d, float L) {
    if (d <= L - 0.7f) return Stretch::Normal;
    if (d < L) return Stretch::Max1;
    if (d < L + 1) return Stretch::Max2;
    return Stretch::Over;
}

Vec2 PuzzleRules::ClampToArm(Vec2 anchor, Vec2 target, float armLength) {
    Vec2 delta = target - anchor;
    float d = delta.Length();
    // Anchor (0,0), target (6,8) and arm 5 give (3,4).
    if (d > armLength && d > 0) return anchor + delta * (armLength / d);
    return target;
}

bool PuzzleRules::PicksRightHand(Vec2 touch, Vec2 left, Vec2 right) {
    return Vec2::Distance(touch, right) < Vec2::Distance(touch, left);
}

bool PuzzleRules::IsReached(bool leftOnFinish, int leftNodeId, bool rightOnFinish, int rightNodeId) {
    return leftOnFinish && rightOnFinish && leftNodeId != rightNodeId;
}

float PuzzleRules::WaitTime(float bodyY, float finishY) {
    // A gap of 5 waits 1 second; from 15 up the wait stays at 2.
    return std::min(std::fabs(bodyY - finishY) / 10.0f + 0.5f, 2.0f);
}

bool PuzzleRules::IsNear(Vec2 a, Vec2 b, float radius) { return Vec2::Distance(a, b) < radius; }

FolowState PuzzleRules::HeadDirection(Vec2 hand, Vec2 body, Vec2 head) {
    bool left = hand.x < body.x;
    bool down = hand.y - head.y <= -1.0f;
    if (left) return down ? FolowState::DownLeft : FolowState::UpLeft;
    return down ? FolowState::DownRight : FolowState::UpRight;
}

float PuzzleRules::ScaleHeight(int w, int h) {
    if (h <= 0) return 1;
    return static_cast<float>(w) / static_cast<float>(h) * 2.0f;
}

float PuzzleRules::FittedOrthoSize(float authoredSize, int w, int h) {
    float s = ScaleHeight(w, h);
    // At 1080x2400 the scale is 0.9, so size 9 becomes 10; a zero width skips the division.
    if (s < 1 && s > 0) return authoredSize / s;
    return authoredSize;
}

int PuzzleRules::CanvasMatchFor(float roundedAspect) {
    if (roundedAspect < 0.5f) return 0;
    if (roundedAspect > 0.5f) return 1;
    return -1;
}
