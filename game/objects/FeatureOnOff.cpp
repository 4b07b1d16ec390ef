/*
 * Flips an open flag on each accepted hand contact and redraws the switch from it. OnCreated
 * begins closed, and ShowState sets all three nodes from isOpen, so a toggle has no separate look
 * to keep in step.
 */
#include "game/objects/FeatureOnOff.h"

#include "engine/core/TypeBuilder.h"

#include "game/puzzle/PuzzleFx.h"

GLOAM_DEFINE_COMPONENT(FeatureOnOff)

void FeatureOnOff::Reflect(eng::TypeBuilder<FeatureOnOff>& t) {
    t.Field("render", &FeatureOnOff::render).Field("renderOpen", &FeatureOnOff::renderOpen).Field("blocker", &FeatureOnOff::blocker);
}

void FeatureOnOff::OnCreated() {
    Feature::OnCreated();
    featureType = FeatureType::Swith;
    isOpen = false;
    ShowState();
}

void FeatureOnOff::ShowState() {
    Show(render, !isOpen);
    Show(blocker, !isOpen);
    Show(renderOpen, isOpen);
}

void FeatureOnOff::OnTriggerEnter2D(eng::Collider2D* other) {
    if (HandEnters(other) && isActivated) Swith();
}

void FeatureOnOff::Swith() {
    // Must change before ShowState reads it. There is no wait between flips: two entries in a row
    // leave the switch closed again.
    isOpen = !isOpen;
    PuzzleFx::PlaySound("sfx_cong_tac");
    ShowState();
}

void FeatureOnOff::ActiveFeature() {
    Feature::ActiveFeature();
    Show(render, false);
    Show(renderOpen, true);
}
