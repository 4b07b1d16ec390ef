#pragma once
// Base of the widgets the player presses (Button, Toggle): whether it is
// interactable, and how it looks while pressed or disabled: a colour tint of its
// target graphic or a sprite swap, plus a small press scale of the node.
#include "engine/core/Reflect.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandler.h"

namespace eng {



enum class SelectableTransition { None = 0, ColorTint = 1, SpriteSwap = 2 };
enum class SelectionState { Normal, Pressed, Disabled };

class Selectable : public Component, public PointerHandler {
    GLOAM_COMPONENT(Selectable)
public:
    bool interactable = true;
    SelectableTransition transition = SelectableTransition::ColorTint;
    Ref<Graphic> targetGraphic;  // default: the Graphic on the same node
    Color normalColor = Color::White();
    Color pressedColor = Color::FromBytes(200, 200, 200);
    Color disabledColor = Color::FromBytes(200, 200, 200, 128);
    SpritePath pressedSprite;
    SpritePath disabledSprite;
    float pressScale = 0.95f;  // 1: no press scale

    static void Reflect(TypeBuilder<Selectable>& t);

    Selectable() = default;
    Selectable(const Selectable& o);

    // Interactable itself, active, and not switched off by a canvas group above.
    bool IsInteractable() const;
    void SetInteractable(bool on) { interactable = on; ApplyLook(); }
    SelectionState State() const;
    Graphic* TargetGraphic() const;

    unsigned PointerEvents() const override { return kDown | kUp | kEnter | kExit; }
    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerEnter(PointerEventData& e) override;
    void OnPointerExit(PointerEventData& e) override;

    void Start() override { ApplyLook(); }
    void LateUpdate() override { ApplyLook(); }
    void OnDisable() override;

protected:
    void ApplyLook();

private:
    RuntimeOnly<bool> pointerDown_;
    RuntimeOnly<bool> pointerInside_;
    RuntimeOnly<bool> scaled_;
    RuntimeOnly<Vec3> baseScale_;
    RuntimeOnly<Vec3> pressedScale_;
    RuntimeOnly<std::string> normalSprite_;
    RuntimeOnly<bool> swapped_;
    RuntimeOnly<SelectionState> shown_;
};

}  // namespace eng

GLOAM_ENUM_NAMES(eng::SelectableTransition, {"None", 0}, {"ColorTint", 1}, {"SpriteSwap", 2})
