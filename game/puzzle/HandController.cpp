/*
 * Moves one hand between resting on a node, following the finger and falling under physics.
 * MouseDown begins a drag, each MouseDrag moves the drag target and then the hand, and MouseUp
 * settles the final place before the level is told to stop. The flag isMove ties these together:
 * while it is set, FixedUpdate no longer pins the hand to currentNode and sweeps its path for
 * missed touches instead. MouseUp leaves the flag set; it is cleared when a SwithNode or Refresh
 * slide lands. Looks come from the hand type stored in SectionSettings.
 */
#include "game/puzzle/HandController.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/core/TypeBuilder.h"
#include "engine/tween/Tweens.h"
#include "game/meta/SectionSettings.h"
#include "game/puzzle/GameController.h"
#include "game/puzzle/HandSweep.h"
#include "game/puzzle/Level.h"
#include "game/puzzle/Node.h"
#include "game/puzzle/PlayerController.h"
#include "game/puzzle/PuzzleFx.h"
#include "game/puzzle/PuzzleRules.h"

GLOAM_DEFINE_COMPONENT(HandController)

void HandController::Reflect(eng::TypeBuilder<HandController>& t) {
    t.Field("HandMode", &HandController::HandMode)
        .Field("currentNode", &HandController::currentNode)
        .Field("armLength", &HandController::armLength)
        .Field("pointMove", &HandController::pointMove)
        .Field("level", &HandController::level)
        .Field("render", &HandController::render)
        .Field("skeleton", &HandController::skeleton)
        .Field("inpact", &HandController::inpact);
}

using eng::Vec2;
using eng::Vec3;

namespace {
bool LevelLive() {
    auto* gc = GameController::Instance;
    return gc && gc->IsLive();
}
// Stricter than LevelLive by the hand lock. Starting and continuing a drag need this test, while
// the StopMove in MouseUp needs only LevelLive, so a lock set during a drag does not keep the
// level from hearing of the release.
bool HandsFree() {
    auto* gc = GameController::Instance;
    return gc && gc->IsLive() && !gc->IsLockHande;
}
// Never overshoots: a target within maxStep is returned as it is. From (0,0) towards (3,4) with a
// step of 1, the length is 5 and the result (0.6, 0.8). The zero test keeps the division below
// from dividing by zero.
Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep) {
    Vec2 d = to - from;
    float len = d.Length();
    if (len <= maxStep || len == 0) return to;
    return from + d * (maxStep / len);
}
}  // namespace

void HandController::Start() {
    rigidbody = GetComponent<eng::Rigidbody2D>();
    // The rig prefab cannot name the level it will be placed in.
    if (!level.Get()) level = node()->GetComponentInParent<Level>();
    isMove = false;
    velocity = {};
    if (auto* n = currentNode.Get()) n->ShowRender(false);
    // The drag target starts under the hand, so that the first chase does not begin from wherever
    // the prefab had it.
    if (auto* p = pointMove.Get()) p->SetPosition(node()->Position());
}

// The level's answer is final when there is a level; the PlayerController above the hand is asked
// only without one. On nullptr, MouseDrag and MouseUp apply no arm limit.
HandController* HandController::OtherHand() const {
    if (auto* lv = level.Get()) return lv->OtherHand(this);
    if (auto* pc = node()->GetComponentInParent<PlayerController>()) return pc->Other(this);
    return nullptr;
}

// The lookup serves calls made before Start has filled the reference. A hand with no body counts
// as kinematic, so FixedUpdate still holds it on its node.
bool HandController::IsKinematic() const {
    auto* rb = rigidbody.Get();
    if (!rb) rb = GetComponent<eng::Rigidbody2D>();
    return rb ? rb->isKinematic() : true;
}

void HandController::FixedUpdate() {
    Node* n = currentNode.Get();
    // Pinning on every step makes a resting hand follow a node that moves. A falling hand is left
    // to physics and a dragged one to the finger.
    if (IsKinematic() && n && !isMove && LevelLive()) {
        Vec3 p = n->node()->Position();
        node()->SetPosition({p.x, p.y, 0});
    }
    if (!isMove)
        if (auto* pm = pointMove.Get()) {
            // Keeps the idle drag target with the hand; otherwise the next drag would chase from
            // an old place.
            pm->SetPosition(node()->Position());
            if (auto* rb = pm->GetComponent<eng::Rigidbody2D>()) rb->MovePosition(node()->Position().xy());
        }
    // Where the contacts of this step will see the hand; what it crossed since the
    // last step they cannot see. Only a hand on the move sweeps: a rig put back by a
    // revive or a new level jumps, it does not travel.
    Vec2 now = Position2D();
    if (isMove && hasLastStep_ && LevelLive())
        if (auto* c = GetComponent<eng::CircleCollider2D>()) HandSweep::Touch(c, lastStep_, now);
    // Recorded on resting steps too, so the first step of a drag sweeps from where the hand
    // rested. The very first step only records, as there is no earlier place to sweep from.
    lastStep_ = now;
    hasLastStep_ = true;
}

// The sign of the x scale holds the mirroring, so only the size may change: a hand at x scale -1
// given 1.2 becomes (-1.2, 1.2, 1.2).
void HandController::SetScaleKeepingFacing(float s) {
    Vec3 cur = node()->LocalScale();
    float sign = cur.x < 0 ? -1.0f : 1.0f;
    node()->SetLocalScale({sign * s, s, s});
}

// The finger's position is not used: the hand stays where it is until the first MouseDrag, which
// keeps it from jumping when the touch lands off its centre.
void HandController::MouseDown(Vec2 /*pos*/) {
    if (!HandsFree()) return;
    if (auto* pm = pointMove.Get()) pm->SetPosition(node()->Position());
    isMove = true;
    if (auto* lv = level.Get()) lv->StartMove(this);
    if (auto* r = render.Get()) r->SetSprite(GameController::GetSpriteHandTypeActive(SectionSettings::CurrentHandActive()));
    SetScaleKeepingFacing(1.2f);
    handStart = OtherHand();
    if (auto* o = handStart.Get()) rayHand.origin = o->Position2D();
}

// The limit is measured from the partner hand's present position, so it is worked out again on
// each call.
void HandController::MouseDrag(Vec2 pos) {
    if (!isMove || !HandsFree()) return;
    HandController* other = OtherHand();
    Vec2 target = pos;
    if (other) {
        Vec2 o = other->Position2D();
        rayHand.origin = o;
        rayHand.direction = (pos - o).Normalized();
        target = PuzzleRules::ClampToArm(o, pos, armLength);
    }
    // A speed of 100 units per second, whatever the frame rate: a frame of 0.02 s allows 2 units.
    // Drag target and hand share this step.
    float step = 100.0f * eng::Time::deltaTime();
    eng::Node* pm = pointMove.Get();
    Vec2 chase = target;
    if (pm) {
        // The hand chases where the drag target is now; the target's own kinematic
        // move lands at the next physics step, so the hand trails it by one step.
        chase = pm->Position().xy();
        Vec2 next = MoveTowards(chase, target, step);
        if (auto* rb = pm->GetComponent<eng::Rigidbody2D>())
            rb->MovePosition(next);
        else
            pm->SetPosition({next.x, next.y, 0});
    }
    Vec2 handPos = MoveTowards(Position2D(), chase, step);
    node()->SetPosition({handPos.x, handPos.y, 0});
    // Told last, so that the level judges the hand's new place.
    if (auto* lv = level.Get()) lv->OnMove();
}

// The hand's transform changes immediately, which lets MouseUp ask the level about the new place
// in the same call. A drag target with a body is moved through that body instead.
void HandController::PlaceAt(Vec2 p) {
    node()->SetPosition({p.x, p.y, 0});
    if (eng::Node* pm = pointMove.Get()) {
        if (auto* rb = pm->GetComponent<eng::Rigidbody2D>())
            rb->MovePosition(p);
        else
            pm->SetPosition({p.x, p.y, 0});
    }
}

void HandController::MouseUp(Vec2 pos) {
    // A finger lifted on a peg before the hand caught up with it (a quick flick and lift):
    // the hand finishes its reach to where the finger let go, within the arm, and takes
    // that peg, rather than dropping the body short of it. A lift over no peg is judged
    // where the hand is, as before.
    if (isMove && HandsFree() && LevelLive()) {
        HandController* other = OtherHand();
        const Vec2 target = other ? PuzzleRules::ClampToArm(other->Position2D(), pos, armLength) : pos;
        Level* lv = level.Get();
        if (lv && (target - Position2D()).Length() > kCatchUpSlack) {
            const Vec2 was = Position2D();
            // The reach is a trial: the hand is placed, OnMove lets the level choose again, and
            // the result is compared with the earlier choice. If no peg or the same peg is
            // selected, the hand goes back and a second OnMove brings the selection in line with
            // the old place.
            Node* before = lv->selectedNode.Get();
            PlaceAt(target);
            lv->OnMove();
            Node* after = lv->selectedNode.Get();
            if (!after || after == before) {
                PlaceAt(was);
                lv->OnMove();
            }
        }
    }
    // Outside the checks, so the grabbed look and the 1.2 scale are undone even when the level
    // ended during the drag.
    if (auto* r = render.Get()) r->SetSprite(GameController::GetSpriteHandTypeNormal(SectionSettings::CurrentHandActive()));
    SetScaleKeepingFacing(1.0f);
    if (LevelLive())
        if (auto* lv = level.Get()) lv->StopMove();
}

// Latches the hand onto target in 0.2 s. currentNode changes at once, but the old node's hasHand
// is cleared now and the new one's is set only on landing. The lambda holds references rather than
// pointers, since the hand or the node may be gone by then.
void HandController::SwithNode(Node* target, std::function<void()> callback) {
    if (!target) return;
    PuzzleFx::PlaySound("sfx_nam_vao_neo");
    if (auto* old = currentNode.Get()) old->hasHand = false;
    currentNode = target;
    eng::Ref<HandController> self(this);
    eng::Ref<Node> to(target);
    MoveTarget(target->Position2D(), 0.2f, [self, to, callback] {
        HandController* h = self.Get();
        if (!h) return;
        if (Node* n = to.Get()) n->hasHand = true;
        // Cleared before the callback runs, so the callback finds the hand at rest.
        h->isMove = false;
        if (callback) callback();
        h->Highlight();
        if (auto* r = h->render.Get())
            r->SetSprite(GameController::GetSpriteHandTypeNormal(SectionSettings::CurrentHandActive()));
        h->SetScaleKeepingFacing(1.0f);
    });
}

// A slower slide of 0.5 s with the same hasHand handover as SwithNode, but with no sound,
// highlight or sprite change, and it leaves isMove alone.
void HandController::SwithNode2(Node* target, std::function<void()> callback) {
    if (!target) return;
    if (auto* old = currentNode.Get()) old->hasHand = false;
    currentNode = target;
    eng::Ref<HandController> self(this);
    eng::Ref<Node> to(target);
    MoveTarget(target->Position2D(), 0.5f, [self, to, callback] {
        HandController* h = self.Get();
        if (!h) return;
        if (Node* n = to.Get()) n->hasHand = true;
        if (callback) callback();
        h->SetScaleKeepingFacing(1.0f);
    });
}

// An empty callback is not attached, since calling an empty std::function throws.
void HandController::MoveTarget(Vec2 target, float time, std::function<void()> callback) {
    auto& tw = eng::Tweens::Move(node(), Vec3{target.x, target.y, 0}, time);
    tw.SetEase(eng::Ease::Flash);
    if (callback) tw.OnComplete(std::move(callback));
}

// Passing false lets the hand fall, and true takes it back from physics. The scale and sprite
// change even when there is no body.
void HandController::SetRigidbodyKinematic(bool enable, float gravityScale) {
    SetScaleKeepingFacing(1.0f);
    if (auto* r = render.Get()) r->SetSprite(GameController::GetSpriteItemHandType(SectionSettings::CurrentHandActive()));
    auto* rb = rigidbody.Get();
    if (!rb) rb = GetComponent<eng::Rigidbody2D>();
    if (!rb) return;
    // The slide tween would keep dragging a falling hand back up.
    if (!enable) eng::TweenManager::KillTarget(node());
    rb->SetKinematic(enable);
    rb->SetGravityScale(gravityScale);
    // Drops the speed left over from a fall, so the hand does not drift once it is held again.
    if (enable) rb->SetVelocity({0, 0});
}

void HandController::ChangHandType() {
    HandType type = SectionSettings::CurrentHandActive();
    if (auto* r = render.Get()) r->SetSprite(GameController::GetSpriteHandTypeNormal(type));
    if (auto* s = inpact.Get()) s->SetAnimation(0, GetAnimationName(type), true);
}

// The strings have to match animation names in the inpact skeleton's data. Hand types without a
// case share "anim".
std::string HandController::GetAnimationName(HandType handType) {
    switch (handType) {
        case HandType::Spiderman: return "tay_spiderman";
        case HandType::Batman: return "tay_bat_man";
        case HandType::Ironman: return "tay_ironman";
        case HandType::Hulk: return "tay_hulk";
        case HandType::Pirate: return "tay_cuop_bien";
        case HandType::Thanos: return "tay_thanos";
        case HandType::Teeng_Root: return "tay_groot";
        case HandType::Captain_America: return "tay_captain_america";
        case HandType::Black_Panther: return "tay_black_panther";
        case HandType::Vision: return "tay_vision";
        case HandType::Ant_Man: return "tay_antman";
        case HandType::Rocket_Raccoon: return "tay_rocket_raccoon";
        case HandType::Hellboy: return "tay_hellboy";
        case HandType::War_Machine: return "tay_war_machine";
        case HandType::Cat: return "tay_meo";
        default: return "anim";
    }
}

void HandController::Highlight() {
    auto* s = skeleton.Get();
    if (!s) return;
    s->node()->SetActive(true);
    // A highlight restarted before the last one ended would otherwise leave two listeners on the
    // skeleton.
    if (highlightListener_) s->RemoveListener(highlightListener_);
    eng::Ref<HandController> self(this);
    highlightListener_ = s->AddCompleteListener([self](eng::TrackEntry& e) {
        if (auto* h = self.Get()) h->OnComplete(e);
    });
    s->SetAnimation(0, "anim", false);
}

// Ends one highlight: the listener goes, its id returns to 0, meaning none, and the skeleton is
// hidden until Highlight shows it again.
void HandController::OnComplete(eng::TrackEntry& /*entry*/) {
    auto* s = skeleton.Get();
    if (!s) return;
    if (highlightListener_) s->RemoveListener(highlightListener_);
    highlightListener_ = 0;
    s->node()->SetActive(false);
}

// Swaps the plain sprite for the inpact skeleton; UnInPact must follow to bring the sprite back.
void HandController::InPact() {
    if (auto* r = render.Get()) r->SetEnabled(false);
    if (auto* s = inpact.Get()) s->node()->SetActive(true);
}

void HandController::UnInPact() {
    if (auto* r = render.Get()) r->SetEnabled(true);
    if (auto* s = inpact.Get()) s->node()->SetActive(false);
}

// Slides the hand back to its current node. If isMove was set it stays so until landing, which
// keeps FixedUpdate from snapping the hand there early. Without a node there is nowhere to return
// to, so the flag is just cleared.
void HandController::Refresh() {
    Node* n = currentNode.Get();
    if (!n) {
        isMove = false;
        return;
    }
    eng::Ref<HandController> self(this);
    MoveTarget(n->Position2D(), 0.5f, [self] {
        if (auto* h = self.Get()) h->isMove = false;
    });
}
