/*
 * Slides a bar between two points when a hand touches the switch. OnCreated puts the bar at point0
 * in the closed state; each accepted touch sends it to the opposite point with a one-second tween.
 * isMove guards the whole slide, and the tween's completion decides whether the switch can be used
 * again.
 */
#include "game/objects/FeatureSwith.h"

#include "engine/core/TypeBuilder.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "game/puzzle/PuzzleFx.h"

GLOAM_DEFINE_COMPONENT(FeatureSwith)

void FeatureSwith::Reflect(eng::TypeBuilder<FeatureSwith>& t) {
    t.Field("render", &FeatureSwith::render)
        .Field("renderOpen", &FeatureSwith::renderOpen)
        .Field("thanhChan", &FeatureSwith::thanhChan)
        .Field("point0", &FeatureSwith::point0)
        .Field("point1", &FeatureSwith::point1)
        .Field("isOneTurn", &FeatureSwith::isOneTurn);
}

void FeatureSwith::OnCreated() {
    Feature::OnCreated();
    featureType = FeatureType::Swith;
    isMove = false;
    isOpen = false;
    Show(render, true);
    Show(renderOpen, false);
    eng::Node* bar = thanhChan.Get();
    eng::Node* p0 = point0.Get();
    if (!bar || !p0 || !point1) {
        eng::Log::Warn("objects") << "FeatureSwith on '" << node()->name << "': bar, point0 or point1 is missing; it does nothing";
        return;
    }
    // The first slide goes to point1, so the bar has to begin at point0 wherever the scene placed
    // it.
    bar->SetPosition(p0->Position());
}

void FeatureSwith::OnTriggerEnter2D(eng::Collider2D* other) {
    if (HandEnters(other) && isActivated) Swith();
}

void FeatureSwith::Swith() {
    eng::Node* bar = thanhChan.Get();
    eng::Node* p0 = point0.Get();
    eng::Node* p1 = point1.Get();
    // Touches during a slide are dropped, not queued.
    if (isMove || !bar || !p0 || !p1) return;
    isMove = true;
    PuzzleFx::PlaySound("sfx_cong_tac");
    // Chosen from the old state, so it must come before the flip: a closed switch goes to point1,
    // an open one back to point0.
    eng::Vec3 target = isOpen ? p0->Position() : p1->Position();
    isOpen = !isOpen;
    // The look changes at the touch, about a second before the bar arrives.
    Show(render, !isOpen);
    Show(renderOpen, isOpen);
    eng::Ref<FeatureSwith> self(this);
    eng::Tweens::Move(bar, target, 1.0f).OnComplete([self] {
        FeatureSwith* f = self.Get();
        if (!f) return;
        if (eng::Node* b = f->thanhChan.Get())
            if (auto* box = b->GetComponent<eng::BoxCollider2D>()) box->SetEnabled(false);
        // With isOneTurn set, isMove stays true and the guard in Swith turns away later touches.
        if (!f->isOneTurn) f->isMove = false;
    });
}

void FeatureSwith::ActiveFeature() {
    Feature::ActiveFeature();
    Show(render, false);
    Show(renderOpen, true);
}
