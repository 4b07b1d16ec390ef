/*
 * Finds the clip for a node by walking from it up to the root and intersecting the screen boxes of
 * the enabled masks met on the way.
 */
#include "engine/ui/RectMask.h"

#include <algorithm>

#include "engine/core/TypeBuilder.h"
#include "engine/ui/RectTransform.h"

namespace eng {

GLOAM_DEFINE_COMPONENT(RectMask)

std::optional<Rect> RectMask::ClipFor(const Node* node) {
    std::optional<Rect> clip;
    for (const Node* n = node; n; n = n->Parent()) {
        const RectMask* m = n->GetComponent<RectMask>();
        if (!m || !m->enabled()) continue;
        const RectTransform* rt = n->GetComponent<RectTransform>();
        if (!rt) continue;
        Rect b = rt->ScreenBounds();
        if (!clip) {
            clip = b;
            continue;
        }
        float x0 = std::max(clip->x, b.x), y0 = std::max(clip->y, b.y);
        float x1 = std::min(clip->x + clip->width, b.x + b.width), y1 = std::min(clip->y + clip->height, b.y + b.height);
        // Boxes that miss each other give a negative span, held at 0 here: 0..10 against 20..30
        // gives width 0, not -10.
        clip = Rect{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }
    return clip;
}

}  // namespace eng
