/*
 * InIt copies the two end points, puts the object on the first and sets `isMove` after the delay.
 * Update then steps towards `taget`, and Advance picks the next point on arrival. Subclasses
 * change how the position is read and written through Current, Place, Step and Face, while the
 * route logic stays here.
 */
#include "game/objects/MoveObject.h"

#include "engine/core/TypeBuilder.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "game/puzzle/GameController.h"

GLOAM_DEFINE_COMPONENT(MoveObject)

void MoveObject::Reflect(eng::TypeBuilder<MoveObject>& t) {
    t.Field("pos0", &MoveObject::pos0)
        .Field("pos1", &MoveObject::pos1)
        .Field("isFacing", &MoveObject::isFacing)
        .Field("noRepeat", &MoveObject::noRepeat)
        .Field("delayStart", &MoveObject::delayStart)
        .Field("speed", &MoveObject::speed);
}

namespace {
// No controller (the beat mode, samples) never stops a mover.
bool Live() {
    GameController* gc = GameController::Instance;
    return !gc || gc->IsLive();
}

eng::Vec2 Toward(eng::Vec2 from, eng::Vec2 to, float maxStep) {
    // From (0,0) to (3,4) with a step of 1 the length is 5, so the result is (0.6, 0.8). Within
    // one step it returns the target exactly, which is what lets Update detect arrival.
    eng::Vec2 d = to - from;
    float len = d.Length();
    if (len <= maxStep || len == 0) return to;
    return from + d * (maxStep / len);
}
}  // namespace

void MoveObject::InIt() {
    Tagets.clear();
    isMove = false;
    forward = true;
    index = 0;
    eng::Node* a = pos0.Get();
    eng::Node* b = pos1.Get();
    if (!a || !b) {
        eng::Log::Warn("objects") << Type().Name() << " on '" << node()->name << "': pos0 or pos1 is missing; it stays put";
        return;
    }
    // Positions are copied, so end points parented to the mover do not shift the route as it
    // walks.
    Tagets = {a->Position().xy(), b->Position().xy()};
    index = 1;
    taget = Tagets[1];
    Place(Tagets[0]);
    eng::Ref<MoveObject> self(this);
    eng::Tweens::DelayedCall(std::max(0.0f, delayStart), [self] {
        if (auto* m = self.Get(); m && m->HasPath()) m->isMove = true;
    }, DelayOnRealTime()).SetTarget(node());
}

eng::Vec2 MoveObject::Current() const { return node()->Position().xy(); }

void MoveObject::Place(eng::Vec2 p) { node()->SetPosition2D(p); }

void MoveObject::Face(eng::Vec2 target) {
    float sx = target.x - Current().x > 0 ? -1.0f : 1.0f;
    // Replaces the whole local scale, so any other size set on the node is lost when `isFacing` is
    // on.
    node()->SetLocalScale({sx, 1, 1});
}

void MoveObject::Turned() {
    if (noRepeat) isMove = false;
}

// Reached the point it was heading for: head for the next one, turning at the ends.
void MoveObject::Advance() {
    // Needs at least two points, or the index after a turn would fall outside the list; Update
    // checks HasPath first. With two points, reaching 1 sets the index to 0 and `forward` to
    // false, and reaching 0 sets them back to 1 and true.
    int last = static_cast<int>(Tagets.size()) - 1;
    if (forward) {
        if (index < last) {
            ++index;
        } else {
            Place(Tagets[last]);
            index = last - 1;
            forward = false;
            Turned();
        }
    } else {
        if (index > 0) {
            --index;
        } else {
            Place(Tagets[0]);
            index = 1;
            forward = true;
            Turned();
        }
    }
    taget = Tagets[index];
}

void MoveObject::Update() {
    if (!isMove || !HasPath() || !Live()) return;
    if (isFacing) Face(taget);
    if (eng::Vec2::Distance(Current(), taget) < 1e-4f) Advance();
    // With `noRepeat`, Advance may just have cleared the flag. The target is already the opposite
    // end, so setting `isMove` again walks the object back.
    if (!isMove) return;
    float step = std::max(0.0f, speed) * eng::Time::deltaTime();
    Step(Toward(Current(), taget, step));
}
