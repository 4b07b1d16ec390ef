/*
 * Shows and hides the offline notice. OnOpen switches the node on and fades its group to full, and
 * OnClose does nothing until NetworkReachable reports a network.
 */
#include "game/menu/NoInternetPopup.h"

#include "engine/core/TypeBuilder.h"
#include "engine/platform/Platform.h"
#include "engine/tween/Tweens.h"

GLOAM_DEFINE_COMPONENT(NoInternetPopup)

void NoInternetPopup::Reflect(eng::TypeBuilder<NoInternetPopup>& t) {
    t.Field("_container", &NoInternetPopup::_container);
}

bool NoInternetPopup::NetworkReachable() {
    return eng::Platform::internetReachability() != eng::NetworkReachability::NotReachable;
}

void NoInternetPopup::OnOpen() {
    // Repeated calls while open must not start another fade.
    if (isOpen_) return;
    isOpen_ = true;
    node()->SetActive(true);
    eng::CanvasGroup* group = _container.Get();
    if (!group) return;
    // The fade can outlive the group, so each step looks it up again.
    eng::Ref<eng::CanvasGroup> ref(group);
    eng::Tweens::Value(group->alpha, 1, 0.5f, [ref](float a) {
        if (auto* g = ref.Get()) g->alpha = a;
    })
        .SetUpdate(true)
        .SetTarget(node());
}

void NoInternetPopup::OnClose() {
    if (!NetworkReachable()) return;
    isOpen_ = false;
    if (auto* g = _container.Get()) g->alpha = 0;
    node()->SetActive(false);
}
