/*
 * Looks the skeleton up afresh on each call and starts `animationName` on track 0 with the
 * skeleton's own loop setting, so a call after changing the name plays the new one. Without a
 * skeleton it only warns.
 */
#include "game/objects/SetAnimationName.h"

#include "engine/core/TypeBuilder.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"

GLOAM_DEFINE_COMPONENT(SetAnimationName)

void SetAnimationName::Reflect(eng::TypeBuilder<SetAnimationName>& t) {
    t.Field("animationName", &SetAnimationName::animationName);
}

void SetAnimationName::SetAnimationname() {
    skeleton = GetComponent<eng::SkeletonAnimation>();
    eng::SkeletonAnimation* s = skeleton.Get();
    if (!s) {
        eng::Log::Warn("objects") << "SetAnimationName on '" << node()->name << "': no skeleton to set \""
                                  << animationName << "\" on";
        return;
    }
    s->SetAnimation(0, animationName, s->loop);
}
