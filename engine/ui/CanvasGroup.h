#pragma once
// Fades, disables or lets input through a whole subtree at once. Groups multiply
// down the tree until one says ignoreParentGroups.
#include "engine/core/Reflect.h"

namespace eng {

class CanvasGroup : public Component {
    GLOAM_COMPONENT(CanvasGroup)
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    static void Reflect(TypeBuilder<CanvasGroup>& t);

    // What the groups above (and on) `node` make of it.
    static float EffectiveAlpha(const Node* node);
    static bool AllowsInteraction(const Node* node);
    static bool AllowsRaycasts(const Node* node);
};

}  // namespace eng
