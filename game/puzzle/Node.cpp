/*
 * Switches an anchor's highlight and marker and fades the anchor out. Either picture may be
 * missing; the calls then do nothing.
 */
#include "game/puzzle/Node.h"

#include "engine/core/TypeBuilder.h"
#include "game/shared/Utils.h"

GLOAM_DEFINE_COMPONENT(Node)

void Node::Reflect(eng::TypeBuilder<Node>& t) {
    t.Field("nodeType", &Node::nodeType)
        .Field("hasHand", &Node::hasHand)
        .Field("skeleton", &Node::skeleton)
        .Field("render", &Node::render);
}

void Node::Awake() {
    if (auto* s = skeleton.Get()) s->SetActive(false);
    isHide = false;
}

void Node::Focus(bool isfocus) {
    if (auto* s = skeleton.Get()) {
        if (s->ActiveSelf() != isfocus) s->SetActive(isfocus);
    }
}

bool Node::IsFocused() const {
    auto* s = skeleton.Get();
    return s && s->ActiveSelf();
}

void Node::ShowRender(bool isShow) {
    if (auto* r = render.Get()) r->SetEnabled(isShow);
}

// isHide is set before the fade starts, so a second call cannot begin another one. Awake clears
// it.
void Node::FadeOut(float time) {
    if (!node()->ActiveInHierarchy() || isHide) return;
    isHide = true;
    Utils::FadeHide(node(), time);
}
