/*
 * Works out what the enabled groups on a node and above it add up to, as a product of alphas or a
 * yes/no that the first refusing group settles, with one upward walk shared by all three queries.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/TypeBuilder.h"

namespace eng {

GLOAM_DEFINE_COMPONENT(CanvasGroup)

void CanvasGroup::Reflect(TypeBuilder<CanvasGroup>& t) {
    t.Field("alpha", &CanvasGroup::alpha)
        .Field("interactable", &CanvasGroup::interactable)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
        .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
}

namespace {
// Walks from the node to the root until fn returns false. A disabled group is skipped whole, so
// its ignoreParentGroups does not stop the walk either.
template <class Fn> void ForEachGroup(const Node* node, Fn fn) {
    for (const Node* n = node; n; n = n->Parent()) {
        const CanvasGroup* g = n->GetComponent<CanvasGroup>();
        if (!g || !g->enabled()) continue;
        if (!fn(*g)) return;
        if (g->ignoreParentGroups) return;
    }
}
}  // namespace

float CanvasGroup::EffectiveAlpha(const Node* node) {
    float a = 1.0f;
    ForEachGroup(node, [&](const CanvasGroup& g) {
        // Clamped per group, so an alpha of 2 cannot undo a parent's fade: 0.5 under 0.5 gives
        // 0.25, 2 under 0.5 gives 0.5.
        a *= Mathf::Clamp01(g.alpha);
        return true;
    });
    return a;
}

bool CanvasGroup::AllowsInteraction(const Node* node) {
    bool ok = true;
    // The assignment is also the return value: the first false ends the walk, so no group higher
    // up can overwrite it with true.
    ForEachGroup(node, [&](const CanvasGroup& g) { return ok = g.interactable; });
    return ok;
}

bool CanvasGroup::AllowsRaycasts(const Node* node) {
    bool ok = true;
    ForEachGroup(node, [&](const CanvasGroup& g) { return ok = g.blocksRaycasts; });
    return ok;
}

}  // namespace eng
