#include "game/objects/FeatureOnOff.h"

#include "game/puzzle/PuzzleFx.h"

GLOAM_REGISTER_COMPONENT(FeatureOnOff)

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
    isOpen = !isOpen;
    PuzzleFx::PlaySound("sfx_cong_tac");
    ShowState();
}

void FeatureOnOff::ActiveFeature() {
    Feature::ActiveFeature();
    Show(render, false);
    Show(renderOpen, true);
}
