/*
 * Waits for a hand to touch its trigger, then pulls a bar towards an end point frame by frame. The
 * trigger only sets isMove; Update does the moving and pauses whenever the game is not live,
 * resuming from the bar's current position.
 */
#include "game/objects/FeatureRay.h"

#include "engine/core/TypeBuilder.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "game/puzzle/GameController.h"
#include "game/puzzle/PuzzleFx.h"

GLOAM_DEFINE_COMPONENT(FeatureRay)

void FeatureRay::Reflect(eng::TypeBuilder<FeatureRay>& t) {
    t.Field("thanhChan", &FeatureRay::thanhChan).Field("point0", &FeatureRay::point0).Field("point1", &FeatureRay::point1);
}

void FeatureRay::Start() {
    isMove = false;
    isOpen = false;
    if (!thanhChan || !point1)
        eng::Log::Warn("objects") << "FeatureRay on '" << node()->name << "': no bar or no point1; the ray pushes nothing";
}

void FeatureRay::OnTriggerEnter2D(eng::Collider2D* other) {
    GameController* gc = GameController::Instance;
    if (!other || !gc || !gc->IsLive() || other->node()->tag != "Hand") return;
    // Nothing clears this after Start, so the hand may leave and the bar keeps going. A further
    // touch changes only the sound, which plays again.
    isMove = true;
    PuzzleFx::PlaySound("sfx_ray");
}

void FeatureRay::Update() {
    GameController* gc = GameController::Instance;
    eng::Node* bar = thanhChan.Get();
    eng::Node* end = point1.Get();
    if (!isMove || !bar || !end || !gc || !gc->IsLive()) return;
    eng::Vec2 from = bar->Position().xy(), to = end->Position().xy();
    eng::Vec2 d = to - from;
    float len = d.Length();
    // Stops at the end point and keeps a near-zero length out of the division below.
    if (len <= 0.001f) return;
    float step = 3.0f * eng::Time::deltaTime();
    // At 0.02 s a frame the step is 0.06, so a bar 0.05 away is put exactly on the point.
    bar->SetPosition2D(len <= step ? to : from + d * (step / len));
}
