/*
 * Awake turns the two marker nodes into a path and puts the balloon at its start. Update holds it
 * there until the carried peg has a hand, then moves the rigid body towards `taget` each frame
 * while the level is live. Reaching the last point leads to EndMove, which hands the result to the
 * current level.
 */
#include "game/objects/BalloonHandle.h"

#include "engine/core/TypeBuilder.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "game/puzzle/GameController.h"
#include "game/puzzle/Level.h"
#include "game/puzzle/Node.h"
#include "game/puzzle/PlayerController.h"

GLOAM_DEFINE_COMPONENT(BalloonHandle)

void BalloonHandle::Reflect(eng::TypeBuilder<BalloonHandle>& t) {
    t.Field("pos0", &BalloonHandle::pos0).Field("pos1", &BalloonHandle::pos1).Field("node", &BalloonHandle::node);
}

void BalloonHandle::Awake() {
    rigidbody = GetComponent<eng::Rigidbody2D>();
    eng::Node* a = pos0.Get();
    eng::Node* b = pos1.Get();
    // Returning here leaves isMove false, so Update stops at its first test and never reads the
    // empty Tagets.
    if (!a || !b || !rigidbody) {
        eng::Log::Warn("objects") << "BalloonHandle on '" << Component::node()->name
                                  << "': pos0, pos1 or its Rigidbody2D is missing; it stays put";
        return;
    }
    Tagets = {a->Position().xy(), b->Position().xy()};
    index = 0;
    taget = Tagets[1];
    Component::node()->SetPosition2D(Tagets[0]);
    isMove = true;
}

void BalloonHandle::Update() {
    GameController* gc = GameController::Instance;
    eng::Rigidbody2D* rb = rigidbody.Get();
    if (!isMove || !rb || !gc || !gc->IsLive()) return;
    // The balloon waits, tugging at its string, until a hand first takes its peg: a level
    // never runs out from under a player who is still looking (or watching an advert).
    if (!lifting_) {
        // The hand is needed only to set the latch: if it lets go afterwards, the balloon keeps
        // rising.
        Node* carried = node.Get();
        if (!carried || !carried->hasHand) return;
        lifting_ = true;
    }
    eng::Vec2 at = rb->position();
    if (eng::Vec2::Distance(at, taget) < 0.001f) {
        ++index;
        // With two points the first arrival makes index 1, and 1 + 1 >= 2 ends the trip. A longer
        // path would go on to its next point.
        if (index + 1 >= static_cast<int>(Tagets.size())) {
            Component::node()->SetPosition2D(Tagets.back());
            EndMove();
            return;
        }
        taget = Tagets[static_cast<size_t>(index + 1)];
    }
    eng::Vec2 d = taget - at;
    float len = d.Length();
    float step = eng::Time::deltaTime();
    // The step equals the frame time, hence 1 unit per second: with 0.5 left and a step of 0.02,
    // it covers 0.02 / 0.5 = 4% of `d`. Taking `taget` itself when len <= step prevents overshoot
    // and also a division by zero.
    rb->MovePosition(len <= step ? taget : at + d * (step / len));
}

void BalloonHandle::EndMove() {
    // Cleared before the level checks, so the trip ends once even when there is no live level to
    // tell.
    isMove = false;
    GameController* gc = GameController::Instance;
    Level* lv = gc ? gc->currentLevel() : nullptr;
    if (!lv || !gc->IsLive()) return;
    Node* carried = node.Get();
    PlayerController* p = lv->player.Get();
    HandController* hand = (carried && carried->hasHand && p) ? p->GetHandInNode(carried->nodeId) : nullptr;
    if (hand) lv->DropHand(hand);
    else lv->CheckEnd();
}
