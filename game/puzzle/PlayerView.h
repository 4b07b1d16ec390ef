#pragma once
// The lighter copy of the character on the main menu: arms, skin and hands; it sways
// because its body's mass keeps changing.
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Reflect.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"

class PlayerView : public eng::Component {
    GLOAM_COMPONENT(PlayerView)
public:
    eng::Ref<eng::Node> leftHand, rightHand;
    eng::Ref<eng::LineRenderer> leftRender, rightRender;
    eng::Ref<eng::SkeletonAnimation> skeletonHead;
    eng::Ref<eng::Node> body;
    eng::Ref<eng::Node> nodeLeftHand, nodeRightHand;
    std::vector<eng::SpritePath> Materials;
    eng::Ref<eng::SpriteRenderer> renderBody;
    std::vector<eng::SpritePath> spBodys;
    eng::SpritePath normal;

    static void Reflect(eng::TypeBuilder<PlayerView>& t);

    void OnEnable() override;
    void Start() override;
    void Update() override;
    void ChangeBodyType();
    // The menu character's hands take the equipped hand skin.
    void ChangeHandType();

private:
    eng::Routine Sway();
};
