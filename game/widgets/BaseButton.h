#pragma once
// The menus' button: a tap plays the click sound and bounces the button out and
// back; the click reaches the listeners when the bounce ends, and taps during the
// bounce are ignored. The bounce runs on real time (it works while the game is
// paused) and replaces the pressed look, which is switched off.
#include <string>

#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"

class BaseButton : public eng::Button {
    GLOAM_COMPONENT_DERIVED(BaseButton, eng::Button)
public:
    float percentScale = 110;
    bool isEffect = true;
    bool isSound = true;
    bool isAnimRun = false;

    static void Reflect(eng::TypeBuilder<BaseButton>& t);

    void Awake() override;
    void OnDisable() override;
    // A tap (or a scenario's tap): sound, bounce, then the listeners.
    void Click() override;

protected:
    virtual float BounceSeconds() const { return 0.1f; }
    virtual bool BounceOnRealTime() const { return true; }
    virtual const char* ClickSound() const { return "sfx_button"; }
    virtual bool KeepsTransition() const { return false; }

private:
    void Deliver();
    eng::Ref<eng::Tween> bounce_;
    eng::Vec3 restScale_{1, 1, 1};
};
