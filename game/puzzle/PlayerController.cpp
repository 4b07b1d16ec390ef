/*
 * Runs the two-handed character of a level. Each frame Update stretches the arms from the body to
 * the attach nodes, while outside calls place the rig on its anchors, let the hands fall, change
 * the skin, turn the head, or end the level by fading the rig out and a separate figure in. The
 * arm texture goes through `normal` and isRed_, the head through folowState, and EndAnimation and
 * FadeShow set armsHidden_ opposite ways. Delayed steps hold eng::Ref handles and look them up
 * when they run, so an object gone by then is skipped.
 */
#include "game/puzzle/PlayerController.h"

#include <cmath>
#include <algorithm>
#include <memory>

#include "engine/core/Random.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/Tweens.h"
#include "game/meta/SectionSettings.h"
#include "game/puzzle/GameController.h"
#include "game/puzzle/HandController.h"
#include "game/puzzle/Node.h"
#include "game/puzzle/PuzzleFx.h"
#include "game/puzzle/PuzzleRules.h"
#include "game/puzzle/Sensor.h"
#include "game/shared/Utils.h"

GLOAM_DEFINE_COMPONENT(PlayerController)

void PlayerController::Reflect(eng::TypeBuilder<PlayerController>& t) {
    t.Field("character", &PlayerController::character)
        .Field("leftHand", &PlayerController::leftHand)
        .Field("rightHand", &PlayerController::rightHand)
        .Field("leftRender", &PlayerController::leftRender)
        .Field("rightRender", &PlayerController::rightRender)
        .Field("anim", &PlayerController::anim)
        .Field("skeletonHead", &PlayerController::skeletonHead)
        .Field("leftEdgeCollider2D", &PlayerController::leftEdgeCollider2D)
        .Field("rightEdgeCollider2D", &PlayerController::rightEdgeCollider2D)
        .Field("body", &PlayerController::body)
        .Field("nodeLeftHand", &PlayerController::nodeLeftHand)
        .Field("nodeRightHand", &PlayerController::nodeRightHand)
        .Field("read", &PlayerController::read)
        .Field("Materials", &PlayerController::Materials)
        .Field("renderBody", &PlayerController::renderBody)
        .Field("spBodys", &PlayerController::spBodys)
        .Field("eletric", &PlayerController::eletric);
}

using eng::Vec2;
using eng::Vec3;

namespace {
eng::Rigidbody2D* BodyOf(eng::Node* n) { return n ? n->GetComponent<eng::Rigidbody2D>() : nullptr; }
// The rig's arm springs (Prefabs/Character): rest length, and where they hold the body.
constexpr float kRestArm = 2.3f;
constexpr float kShoulder = 0.45f;
}  // namespace

void PlayerController::Start() {
    int skin = static_cast<int>(SectionSettings::CurrentSkinActive());
    // A skin value outside Materials leaves `normal` as it was. SetReadHand paints from `normal`
    // later, so it has to be chosen before the first stretch warning is lifted.
    if (skin >= 0 && skin < static_cast<int>(Materials.size())) normal = Materials[static_cast<size_t>(skin)];
    folowState = FolowState::Normal;
    if (auto* a = anim.Get()) a->node()->SetActive(false);
    if (auto* c = character.Get()) c->SetActive(true);
    // The arm colliders wait for the first Update, which lays their end points through DrawArm and
    // then enables them. Enabled here, they would collide with whatever shape they were loaded
    // with.
    if (auto* e = leftEdgeCollider2D.Get()) e->SetEnabled(false);
    if (auto* e = rightEdgeCollider2D.Get()) e->SetEnabled(false);
    eng::Ref<PlayerController> self(this);
    eng::Tweens::DelayedCall(
        0.5f,
        [self] {
            if (auto* p = self.Get()) p->PlayHead(p->GetHeadAnimnationName(), true);
        },
        true);
}

// Lays one arm between `attach` and the body. Hand, line and edge are each optional, so
// PlaceOnNodes can draw the arms without touching the colliders. With no attach node or no body,
// everything keeps its last state.
void PlayerController::DrawArm(eng::Node* attach, HandController* hand, eng::LineRenderer* line,
                               eng::EdgeCollider2D* edge) {
    eng::Node* b = body.Get();
    if (!attach || !b) return;
    Vec2 a = attach->Position().xy();
    Vec2 bp = b->Position().xy();
    Vec2 arm = a - bp;
    // atan2 measures from the x axis while the hand points along y, hence the 90 degrees taken
    // off: an arm of (0, 2) gives 90 - 90 = 0, and one of (2, 0) gives -90. At half a unit or less
    // the direction would swing wildly with tiny moves, so the hand keeps its last rotation.
    if (hand && arm.Length() > 0.5f) {
        // The hand's up direction follows the arm, so the palm faces away from the body.
        float deg = std::atan2(arm.y, arm.x) * eng::kRad2Deg - 90.0f;
        hand->node()->SetRotation(deg);
    }
    if (line) {
        line->SetPositionCount(2);
        line->SetPosition(0, {a.x, a.y, 0});
        line->SetPosition(1, {bp.x, bp.y, 0});
    }
    if (edge) {
        eng::Node* en = edge->node();
        // The edge collider takes points in its own node's space, unlike the line above, which
        // gets world positions. Both ends are converted anew on each call because that node may
        // have moved or turned.
        const Vec2 pts[2] = {en->InverseTransformPoint(a), en->InverseTransformPoint(bp)};
        edge->SetPoints(pts, 2);
    }
}

void PlayerController::Update() {
    DrawArm(nodeLeftHand.Get(), leftHand.Get(), leftRender.Get(), leftEdgeCollider2D.Get());
    DrawArm(nodeRightHand.Get(), rightHand.Get(), rightRender.Get(), rightEdgeCollider2D.Get());
    if (auto* e = leftEdgeCollider2D.Get(); e && !e->enabled()) e->SetEnabled(true);
    if (auto* e = rightEdgeCollider2D.Get(); e && !e->enabled()) e->SetEnabled(true);
}

// Snaps the rig to the anchors its hands already refer to, so currentNode must be set first. A
// hand without an anchor stays where it is but still counts toward the body's place. Marking
// hasHand matters to HasFinishNode and GetHandInNode, which don't count an anchor without it.
void PlayerController::PlaceOnNodes() {
    HandController* hands[] = {leftHand.Get(), rightHand.Get()};
    Vec2 sum{};
    int placed = 0;
    for (HandController* h : hands) {
        if (!h) continue;
        Node* n = h->currentNode.Get();
        if (n) {
            Vec2 p = n->Position2D();
            h->node()->SetPosition({p.x, p.y, 0});
            n->hasHand = true;
        }
        // The drag point moves along with its hand and the velocity is cleared, so the hand starts
        // at rest with no distance between the two.
        if (auto* pm = h->pointMove.Get()) pm->SetPosition(h->node()->Position());
        if (auto* rb = h->GetComponent<eng::Rigidbody2D>()) rb->SetVelocity({0, 0});
        sum = sum + h->Position2D();
        ++placed;
    }
    eng::Node* b = body.Get();
    if (!b || placed == 0) return;
    Vec2 mid = sum * (1.0f / static_cast<float>(placed));
    float half = placed == 2 ? Vec2::Distance(hands[0]->Position2D(), hands[1]->Position2D()) * 0.5f : 0.0f;
    // Where the two arms' springs would hold the body: their rest length sideways and
    // down, a little lower for its weight. A guess is enough; the springs settle it.
    float rest = kRestArm;
    // Half the gap between the hands and the arm's rest length form a right triangle whose other
    // side is the drop. Hands at (-1, 3) and (1, 3) give half = 1, sqrt(5.29 - 1) = 2.07, plus
    // 0.45 = 2.52, so the body goes to about (0, 0.48). A single hand gives 2.3 + 0.45 = 2.75.
    // Hands more than about 4.56 apart hit the 0.09 floor, which keeps the root real and the drop
    // at 0.75.
    float drop = std::sqrt(std::max(rest * rest - half * half, 0.09f)) + kShoulder;
    b->SetPosition({mid.x, mid.y - drop, b->Position().z});
    b->SetRotation(0);
    if (auto* rb = BodyOf(b)) {
        rb->SetVelocity({0, 0});
        rb->SetAngularVelocity(0);
    }
    // The arms show from the very first frame, before this component's own Update.
    DrawArm(nodeLeftHand.Get(), leftHand.Get(), leftRender.Get(), nullptr);
    DrawArm(nodeRightHand.Get(), rightHand.Get(), rightRender.Get(), nullptr);
}

// Compares pointers, so a hand that is neither of this player's two gets nullptr, and LetGo then
// has no second hand to release.
HandController* PlayerController::Other(const HandController* hand) const {
    if (hand == leftHand.Get()) return rightHand.Get();
    if (hand == rightHand.Get()) return leftHand.Get();
    return nullptr;
}

void PlayerController::ChangeHandType() {
    if (auto* h = leftHand.Get()) h->ChangHandType();
    if (auto* h = rightHand.Get()) h->ChangHandType();
}

// Skin values count from 0 and the skeleton's skin names from 1: value 0 wears "char-1".
std::string PlayerController::HeadSkinFor(int skinValue) { return "char-" + std::to_string(skinValue + 1); }

// Works on what it is handed, with each part checked on its own: a value past the end of one list
// leaves that part as it was while the others still change. The heads get their skin name without
// a range check. The result says whether the arm textures were replaced, which is what lets
// ChangeBodyType clear the warning flag.
bool PlayerController::WearSkin(int skinValue, const std::vector<eng::SpritePath>& armTextures,
                                const std::vector<eng::SpritePath>& bodies, eng::LineRenderer* leftArm,
                                eng::LineRenderer* rightArm, eng::SpriteRenderer* body,
                                std::initializer_list<eng::SkeletonAnimation*> heads, eng::SpritePath& normal) {
    const int i = skinValue;
    const bool hasArms = i >= 0 && i < static_cast<int>(armTextures.size());
    if (hasArms) {
        normal = armTextures[static_cast<size_t>(i)];
        if (leftArm) leftArm->texture = normal;
        if (rightArm) rightArm->texture = normal;
    }
    if (body && i >= 0 && i < static_cast<int>(bodies.size())) body->sprite = bodies[static_cast<size_t>(i)];
    const std::string skin = HeadSkinFor(i);
    for (eng::SkeletonAnimation* s : heads) {
        if (!s) continue;
        s->SetSkin(skin);
        s->SetToSetupPose();
    }
    return hasArms;
}

void PlayerController::ChangeBodyType() {
    int i = static_cast<int>(SectionSettings::CurrentSkinActive());
    // A new skin shows at once, also over a stretch warning; the next stretch check
    // paints the warning again.
    if (WearSkin(i, Materials, spBodys, leftRender.Get(), rightRender.Get(), renderBody.Get(),
                 {skeletonHead.Get(), anim.Get()}, normal))
        *isRed_ = false;
}

void PlayerController::SetReadHand(bool active) {
    *isRed_ = active;
    // `normal` holds the texture Start or WearSkin chose last, so lifting the warning returns the
    // arms to the skin worn now, even if it was changed while the warning showed.
    const eng::SpritePath& tex = active ? read : normal;
    if (auto* l = leftRender.Get()) l->texture = tex;
    if (auto* l = rightRender.Get()) l->texture = tex;
}

// Builds the name from a fixed stem and a direction: UpLeft gives "z-04-up-left", and Normal,
// through the default, gives "z-04-be". These strings must match the animations in the head's
// skeleton.
std::string PlayerController::HeadAnimationFor(FolowState state) {
    std::string name = "z-0" + std::to_string(4);
    switch (state) {
        case FolowState::UpLeft: return name + "-up-left";
        case FolowState::DownLeft: return name + "-down-left";
        case FolowState::UpRight: return name + "-up-right";
        case FolowState::DownRight: return name + "-down-right";
        default: return name + "-be";
    }
}

std::string PlayerController::GetHeadAnimnationName() const { return HeadAnimationFor(folowState); }

void PlayerController::PlayHead(const std::string& name, bool loop) {
    if (auto* h = skeletonHead.Get()) h->SetAnimation(0, name, loop);
}

void PlayerController::HeadFolow(HandController* handmove) {
    auto* gc = GameController::Instance;
    if (!handmove || !handmove->isMove || !gc || !gc->IsLive()) return;
    eng::Node* b = body.Get();
    if (!b) return;
    // The direction is judged from the head where there is one, otherwise from the body.
    Vec2 head = skeletonHead ? skeletonHead->node()->Position().xy() : b->Position().xy();
    FolowState s = PuzzleRules::HeadDirection(handmove->Position2D(), b->Position().xy(), head);
    // An unchanged direction must leave the animation alone: setting it again on each call of a
    // drag would keep restarting the loop from its beginning. HeadBe has the same guard.
    if (s == folowState) return;
    folowState = s;
    PlayHead(GetHeadAnimnationName(), true);
}

void PlayerController::HeadBe() {
    if (folowState == FolowState::Normal) return;
    folowState = FolowState::Normal;
    PlayHead(HeadAnimationFor(FolowState::Normal), true);
}

// Releases the hands one after the other: `hand` at once, its partner after `delay`. A null `hand`
// has the first one drawn at random, and that draw is made in no other case, so passing a hand
// leaves the random sequence untouched. With `heavier`, the body's sensor and stronger gravity
// come on together with the second release, not the first. If the player is gone by then, the
// whole second step is dropped.
void PlayerController::LetGo(HandController* hand, float gravityScale, float delay, bool heavier) {
    HandController* first = hand;
    if (!first) first = eng::Random::Range(0, 1) == 0 ? leftHand.Get() : rightHand.Get();
    HandController* second = Other(first);
    if (first) first->SetRigidbodyKinematic(false, gravityScale);
    eng::Ref<PlayerController> self(this);
    eng::Ref<HandController> other(second);
    eng::Tweens::DelayedCall(
        delay,
        [self, other, gravityScale, heavier] {
            PlayerController* p = self.Get();
            if (!p) return;
            if (auto* h = other.Get()) h->SetRigidbodyKinematic(false, gravityScale);
            PuzzleFx::PlaySound("sfx_roi_xuong_dich");
            if (heavier) p->ChangeType();
        },
        true);
}

void PlayerController::SetKimanticHandDelay(HandController* hand, float g) { LetGo(hand, g, 0.2f, true); }

void PlayerController::LetGoSteady(float gravityScale) {
    // The draw that picked the first hand stays, so every later random draw is the same.
    (void)eng::Random::Range(0, 1);
    // Each rigid body of the rig is stopped before the hands are freed, so the fall starts from
    // rest instead of carrying on a swing. Both hands then go in the same call, where LetGo
    // staggers them.
    for (auto* rb : node()->GetComponentsInChildren<eng::Rigidbody2D>(true)) {
        rb->SetVelocity({0, 0});
        rb->SetAngularVelocity(0);
    }
    for (HandController* h : {leftHand.Get(), rightHand.Get()})
        if (h) h->SetRigidbodyKinematic(false, gravityScale);
    eng::Ref<PlayerController> self(this);
    eng::Tweens::DelayedCall(
        0.2f,
        [self] {
            PlayerController* p = self.Get();
            if (!p) return;
            PuzzleFx::PlaySound("sfx_roi_xuong_dich");
            p->ChangeType();
        },
        true);
}
void PlayerController::SetKimanticHandDelay2(HandController* hand, float g) { LetGo(hand, g, 0.1f, true); }
void PlayerController::SetKimanticHandDelay3(HandController* hand, float g) { LetGo(hand, g, 0.2f, false); }

// Works in both directions, freeing the hands or holding them again depending on `value`. An odd
// draw starts with the right hand and an even one with the left, so 7 means right and 4 means
// left; the partner follows 0.2 seconds later. The body's sensor and gravity are left as they are,
// unlike in LetGo.
void PlayerController::SetKimantic(bool value, float gravityScale) {
    int draw = eng::Random::Range(0, 9);
    HandController* first = (draw % 2 == 1) ? rightHand.Get() : leftHand.Get();
    if (first) first->SetRigidbodyKinematic(value, gravityScale);
    eng::Ref<HandController> other(Other(first));
    eng::Tweens::DelayedCall(
        0.2f,
        [other, value, gravityScale] {
            if (auto* h = other.Get()) h->SetRigidbodyKinematic(value, gravityScale);
            PuzzleFx::PlaySound("sfx_roi_xuong_dich");
        },
        true);
}

void PlayerController::SetKimanticAll(bool value, float gravityScale) {
    PuzzleFx::PlaySound("sfx_roi_xuong_dich");
    if (auto* h = leftHand.Get()) h->SetRigidbodyKinematic(value, gravityScale);
    if (auto* h = rightHand.Get()) h->SetRigidbodyKinematic(value, gravityScale);
}

void PlayerController::ChangeArmLength(float length) {
    if (auto* h = leftHand.Get()) h->armLength = length;
    if (auto* h = rightHand.Get()) h->armLength = length;
}

// Puts the body into its falling state: its Sensor is enabled and its gravity doubled from the 1
// that RefreshType sets. RefreshType undoes exactly these two changes, so anything added here
// needs its reverse there.
void PlayerController::ChangeType() {
    eng::Node* b = body.Get();
    if (!b) return;
    if (auto* s = b->GetComponent<Sensor>()) s->enable = true;
    if (auto* rb = BodyOf(b)) rb->SetGravityScale(2);
}

void PlayerController::ChangeType2() { ChangeType(); }

void PlayerController::RefreshType() {
    eng::Node* b = body.Get();
    if (!b) return;
    if (auto* s = b->GetComponent<Sensor>()) s->enable = false;
    if (auto* rb = BodyOf(b)) rb->SetGravityScale(1);
}

bool PlayerController::HasFinishNode() const {
    HandController* l = leftHand.Get();
    HandController* r = rightHand.Get();
    Node* ln = l ? l->currentNode.Get() : nullptr;
    Node* rn = r ? r->currentNode.Get() : nullptr;
    if (!ln || !ln->hasHand) return false;
    return ln->nodeType == NodeType::Finish || (rn && rn->nodeType == NodeType::Finish);
}

bool PlayerController::hasWin(Vec2 finishPos) const {
    return PuzzleRules::IsNear(GetBodyPos(), finishPos, PuzzleRules::kWinRadius);
}

// The left hand is looked at first and wins if both are on the same anchor. An anchor not marked
// hasHand doesn't count, even if a hand's currentNode still refers to it.
HandController* PlayerController::GetHandInNode(int nodeId) const {
    for (HandController* h : {leftHand.Get(), rightHand.Get()}) {
        if (!h) continue;
        Node* n = h->currentNode.Get();
        if (n && n->nodeId == nodeId && n->hasHand) return h;
    }
    return nullptr;
}

// Without a body the component's own node stands in, so hasWin and IsNomal have a position to
// measure from in either case.
Vec2 PlayerController::GetBodyPos() const {
    eng::Node* b = body.Get();
    return b ? b->Position().xy() : node()->Position().xy();
}

void PlayerController::InPact(HandController* hand) {
    if (hand) hand->InPact();
}
void PlayerController::UnInPact(HandController* hand) {
    if (hand) hand->UnInPact();
}
void PlayerController::BodyInPact() {
    if (auto* e = eletric.Get()) e->node()->SetActive(true);
}
void PlayerController::UnBodyInPact() {
    if (auto* e = eletric.Get()) e->node()->SetActive(false);
}

// Shared ending for win, loss and trap; the callers differ in the animation and the flip they
// pass. The figure is moved into place before SwithObject wakes it, so it can't appear at its old
// spot.
void PlayerController::EndAnimation(Vec2 position, const std::string& animation, bool loop, bool flip) {
    eng::SkeletonAnimation* a = anim.Get();
    if (a) a->node()->SetPosition({position.x, position.y, 0});
    *armsHidden_ = true;
    // The arms are line renderers, and SwithObject fades just sprites and skeletons. Left enabled,
    // they would stay fully drawn while the rest of the rig vanishes.
    if (auto* l = leftRender.Get()) l->SetEnabled(false);
    if (auto* l = rightRender.Get()) l->SetEnabled(false);
    SwithObject(0.25f, {});
    if (a && flip) {
        Vec3 s = a->node()->LocalScale();
        // Mirrors whatever scale the figure has now: an x of 1 becomes -1, with its size kept.
        a->node()->SetLocalScale({-s.x, s.y, s.z});
    }
    // By now the figure is active but transparent, so this animation is already playing when the
    // fade-in begins.
    SetAnimation(animation, loop);
}

void PlayerController::DoWin(Vec2 p, const std::string& n, bool loop, bool flip) { EndAnimation(p, n, loop, flip); }
void PlayerController::DoLose(Vec2 p, const std::string& n, bool loop, bool flip) { EndAnimation(p, n, loop, flip); }
void PlayerController::DoloseTrap(Vec2 p, const std::string& n, bool loop, bool flip) {
    EndAnimation(p, n, loop, flip);
}

void PlayerController::SwithObject(float time, std::function<void()> action) {
    // The rig fades out in the first half and the figure in over the second, so the
    // two never show at once as a see-through double.
    const float half = time * 0.5f;
    // With the 0.25 seconds EndAnimation passes, the rig is gone at 0.125 and the figure is full
    // at 0.25.
    eng::Node* c = character.Get();
    if (c) {
        for (auto* s : c->GetComponentsInChildren<eng::SpriteRenderer>()) Utils::FadeSpriteRenderer(s, half, false);
        for (auto* s : c->GetComponentsInChildren<eng::SkeletonAnimation>()) Utils::FadeSkeletonAnimation(s, half, false);
    }
    eng::SkeletonAnimation* a = anim.Get();
    // With no figure to fade in, the rig is switched off and `action` runs before this call
    // returns, so a caller can't count on it coming later.
    if (!a) {
        if (c) c->SetActive(false);
        if (action) action();
        return;
    }
    a->node()->SetActive(true);
    auto skeletons = a->node()->GetComponentsInChildren<eng::SkeletonAnimation>();
    // Each copy of `finished` shares this one counter, so the last skeleton to end its fade does
    // the closing work. With three skeletons the first two calls leave 2 and 1 and return; the
    // third reaches 0, turns the rig off and runs `action`.
    auto remaining = std::make_shared<int>(static_cast<int>(skeletons.size()));
    eng::Ref<eng::Node> rig(c);
    auto finished = [remaining, rig, action] {
        if (--*remaining > 0) return;
        if (auto* r = rig.Get()) r->SetActive(false);
        if (action) action();
    };
    std::vector<eng::Ref<eng::SkeletonAnimation>> refs;
    for (auto* s : skeletons) {
        // The figure's node is already active, so without this it would show at full strength
        // during the half in which the rig fades out.
        s->SetAlpha(0);
        refs.emplace_back(s);
    }
    eng::Tweens::DelayedCall(half, [refs, half, finished] {
        for (const auto& r : refs)
            if (auto* s = r.Get()) Utils::FadeSkeletonAnimation(s, half, true, finished);
    }).SetTarget(a->node());
}

void PlayerController::SetAnimation(const std::string& name, bool loop) {
    if (auto* a = anim.Get()) a->SetAnimation(0, name, loop);
}

bool PlayerController::IsFigureShown() const {
    auto* a = anim.Get();
    return a && a->node()->ActiveInHierarchy();
}

void PlayerController::FadeShow() {
    Utils::FadeShow(character.Get(), 0.2f);
    if (auto* a = anim.Get()) Utils::FadeHide(a->node(), 0.2f);
    eng::Ref<PlayerController> self(this);
    // Takes back what EndAnimation did to the arms. The lines return in one step, so they wait
    // until three quarters of the 0.2 second fade has passed rather than standing alone before the
    // body shows.
    eng::Tweens::DelayedCall(0.15f, [self] {
        PlayerController* p = self.Get();
        if (!p) return;
        *p->armsHidden_ = false;
        if (auto* l = p->leftRender.Get()) l->SetEnabled(true);
        if (auto* l = p->rightRender.Get()) l->SetEnabled(true);
    });
}

// Joining the turn to the move makes both run over the same `duration`, with `complete` called
// once the pair is done. If either node is null nothing starts, and `complete` isn't called.
void PlayerController::MoveTowards(eng::Node* object, eng::Node* target, float duration, std::function<void()> complete) {
    if (!object || !target) return;
    auto& seq = eng::Tweens::CreateSequence();
    seq.Append(eng::Tweens::Move(object, target->Position(), duration));
    seq.Join(eng::Tweens::LocalRotate(object, target->LocalRotation(), duration));
    if (complete) seq.OnComplete(std::move(complete));
}

// Tells whether the body hangs between its hands in an easy pose: neither arm longer than 3, the
// body more than 0.3 below the hands' midpoint yet within 1 of it, and strictly between them
// sideways. Hands at (-1, 3) and (1, 3) with the body at (0, 2.1) pass: the arms are 1.35 long and
// the midpoint is 0.9 away. Hands exactly above one another fail, as no x lies strictly between
// them.
bool PlayerController::IsNomal() const {
    HandController* l = leftHand.Get();
    HandController* r = rightHand.Get();
    if (!l || !r) return false;
    Vec2 b = GetBodyPos();
    Vec2 lp = l->Position2D(), rp = r->Position2D();
    if (Vec2::Distance(lp, b) > 3 || Vec2::Distance(rp, b) > 3) return false;
    Vec2 mid = (lp + rp) * 0.5f;
    if (!(b.y < mid.y - 0.3f)) return false;
    if (Vec2::Distance(b, mid) > 1) return false;
    return b.x > std::min(lp.x, rp.x) && b.x < std::max(lp.x, rp.x);
}

// Closes the hinge's range to zero over half a second rather than at once. The limits are read
// before the tween and scaled from those values, so steps don't compound: -40 and 60 become -20
// and 30 at k = 0.5, and 0 and 0 at the end.
void PlayerController::FadeJointAngleLimits(eng::HingeJoint2D* hinge) {
    if (!hinge) return;
    hinge->SetUseLimits(true);
    eng::Ref<eng::HingeJoint2D> ref(hinge);
    float lower = hinge->lowerAngle(), upper = hinge->upperAngle();
    eng::Tweens::Value(1, 0, 0.5f, [ref, lower, upper](float k) {
        if (auto* h = ref.Get()) h->SetLimits(lower * k, upper * k);
    });
}

void PlayerController::FadeJointAngleLimits2(eng::HingeJoint2D* hinge) {
    if (!hinge) return;
    eng::Ref<eng::HingeJoint2D> ref(hinge);
    float lower = hinge->lowerAngle(), upper = hinge->upperAngle();
    eng::Tweens::Value(0, 1, 0.3f, [ref, lower, upper](float k) {
        if (auto* h = ref.Get()) h->SetLimits(lower + (-2.0f - lower) * k, upper + (2.0f - upper) * k);
    });
}

// Takes `show` before `duration`, while the Utils call takes them the other way round; a bool and
// a float convert silently, so a mix-up would still compile. For a null skeleton `action` isn't
// run. FadeSpriteRenderer follows the same rules.
void PlayerController::FadeSkeletonAnimation(eng::SkeletonAnimation* skeleton, bool show, float duration,
                                             std::function<void()> action) {
    if (!skeleton) return;
    Utils::FadeSkeletonAnimation(skeleton, duration, show, std::move(action));
}

void PlayerController::FadeSpriteRenderer(eng::SpriteRenderer* sprite, bool show, float duration,
                                          std::function<void()> action) {
    if (!sprite) return;
    Utils::FadeSpriteRenderer(sprite, duration, show, std::move(action));
}
