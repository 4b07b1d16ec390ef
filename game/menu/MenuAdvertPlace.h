#pragma once
// Keeps the title screen's medium rectangle off the character. The screen keeps a room
// for the advert between the logo, the side columns and the play button, and the
// character hangs in the world in front of part of it; the slot the advert goes to is
// the taller of the two parts of the room the character leaves free, above it or below
// it (all of the room when the character is elsewhere or hidden). The character swings:
// what counts is everywhere it has been drawn since the screen last changed size, so
// the slot settles instead of following the sway.
#include "engine/core/Math.h"
#include "engine/core/Reflect.h"
#include "engine/ui/RectTransform.h"

class MenuAdvertPlace : public eng::Component {
    GLOAM_COMPONENT(MenuAdvertPlace)
public:
    // Kept between the character's drawn box and the advert, in screen pixels per
    // 1000 of the screen's height.
    static constexpr float kGap = 12;

    eng::Ref<eng::RectTransform> room;  // the slot is laid out inside it
    eng::Ref<eng::RectTransform> slot;
    eng::Ref<eng::Node> character;

    static void Reflect(eng::TypeBuilder<MenuAdvertPlace>& t);
    void OnEnable() override;
    void LateUpdate() override;
    // Where the character has been drawn on the screen since the last change of size;
    // false before it has been seen.
    bool CharacterBox(eng::Rect& out) const;

private:
    void Measure();
    void Lay();
    bool seen_ = false;
    eng::Rect box_;
    uint32_t screenVersion_ = 0;
    float low_ = -1, high_ = -1;  // the slot's place in the room, as fractions of its height
};
