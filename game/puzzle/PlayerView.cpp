/*
 * Dresses a character in the equipped skin and hands, keeps its body moving and redraws its arms
 * to match. OnEnable and Start both go through ChangeBodyType, which hands the shared skin work to
 * PlayerController::WearSkin and then sets the hand sprites. Sway touches only the body's mass;
 * Update reads the current positions each frame and fits hands and arm lines to them.
 */
#include "game/puzzle/PlayerView.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/meta/SectionSettings.h"
#include "game/puzzle/GameController.h"
#include "game/puzzle/PlayerController.h"

GLOAM_DEFINE_COMPONENT(PlayerView)

void PlayerView::Reflect(eng::TypeBuilder<PlayerView>& t) {
    // `normal` is not registered here because WearSkin fills it at run time.
    t.Field("leftHand", &PlayerView::leftHand)
        .Field("rightHand", &PlayerView::rightHand)
        .Field("leftRender", &PlayerView::leftRender)
        .Field("rightRender", &PlayerView::rightRender)
        .Field("skeletonHead", &PlayerView::skeletonHead)
        .Field("body", &PlayerView::body)
        .Field("nodeLeftHand", &PlayerView::nodeLeftHand)
        .Field("nodeRightHand", &PlayerView::nodeRightHand)
        .Field("Materials", &PlayerView::Materials)
        .Field("renderBody", &PlayerView::renderBody)
        .Field("spBodys", &PlayerView::spBodys);
}

void PlayerView::OnEnable() { ChangeBodyType(); }

void PlayerView::Start() {
    // The first OnEnable can come before the screen builder has wired the renderers
    // (the character is made active as it is made): dress it again once it is whole,
    // or the title shows the default skins after a restart.
    ChangeBodyType();
    StartRoutine(Sway());
}

eng::Routine PlayerView::Sway() {
    // A wait of zero seconds still lasts until the next frame.
    for (;;) {
        co_await eng::WaitForSeconds(eng::Random::Range(0, 2));
        // The body is looked up again after every wait, so a missing one skips that change without
        // ending the loop.
        if (auto* b = body.Get())
            if (auto* rb = b->GetComponent<eng::Rigidbody2D>()) rb->SetMass(static_cast<float>(eng::Random::Range(3, 5)));
    }
}

void PlayerView::Update() {
    eng::Node* b = body.Get();
    if (!b) return;
    auto arm = [b](eng::Node* attach, eng::Node* hand, eng::LineRenderer* line) {
        if (!attach) return;
        eng::Vec2 a = attach->Position().xy();
        eng::Vec2 d = a - b->Position().xy();
        // The hand points away from the body: an attach point straight above gives 90 - 90 = 0
        // degrees, one directly to the right gives -90. Within 0.5 units the hand keeps its last
        // rotation.
        if (hand && d.Length() > 0.5f) hand->SetRotation(std::atan2(d.y, d.x) * eng::kRad2Deg - 90.0f);
        if (line) line->SetPositions({{a.x, a.y, 0}, b->Position()});
    };
    arm(nodeLeftHand.Get(), leftHand.Get(), leftRender.Get());
    arm(nodeRightHand.Get(), rightHand.Get(), rightRender.Get());
}

void PlayerView::ChangeBodyType() {
    int i = static_cast<int>(SectionSettings::CurrentSkinActive());
    PlayerController::WearSkin(i, Materials, spBodys, leftRender.Get(), rightRender.Get(), renderBody.Get(),
                               {skeletonHead.Get()}, normal);
    // Runs whatever WearSkin returned, so a skin without an arm texture still gets its hands.
    ChangeHandType();
}

void PlayerView::ChangeHandType() {
    const std::string sprite = GameController::GetSpriteHandTypeNormal(SectionSettings::CurrentHandActive());
    for (eng::Node* h : {leftHand.Get(), rightHand.Get()})
        if (auto* r = h ? h->GetComponent<eng::SpriteRenderer>() : nullptr) r->SetSprite(sprite);
}
