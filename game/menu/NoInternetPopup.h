#pragma once
// The notice shown while the device is offline. It cannot be dismissed while the
// network is away; the network watch closes it when the network is back.
#include "engine/core/Reflect.h"
#include "engine/ui/CanvasGroup.h"

class NoInternetPopup : public eng::Component {
    GLOAM_COMPONENT(NoInternetPopup)
public:
    eng::Ref<eng::CanvasGroup> _container;

    static void Reflect(eng::TypeBuilder<NoInternetPopup>& t);

    bool IsOpen() const { return isOpen_; }
    void OnOpen();
    void OnClose();
    static bool NetworkReachable();

private:
    bool isOpen_ = false;
};
