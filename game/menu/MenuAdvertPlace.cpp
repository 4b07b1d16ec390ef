/*
 * Fits the advert slot into the taller strip of the room that the character's box leaves free.
 * Each LateUpdate first lets Measure widen box_ by the latest drawn box, then Lay turns the result
 * into fractions of the room's height. A new screen version clears seen_, so pixel positions from
 * the old size never mix with the new ones.
 */
#include "game/menu/MenuAdvertPlace.h"

#include <algorithm>

#include "engine/core/TypeBuilder.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "game/puzzle/LevelFrame.h"

GLOAM_DEFINE_COMPONENT(MenuAdvertPlace)

void MenuAdvertPlace::Reflect(eng::TypeBuilder<MenuAdvertPlace>& t) {
    t.Field("room", &MenuAdvertPlace::room).Field("slot", &MenuAdvertPlace::slot).Field("character", &MenuAdvertPlace::character);
}

void MenuAdvertPlace::OnEnable() {
    seen_ = false;
    screenVersion_ = eng::Screen::version();
    Measure();
    Lay();
}

void MenuAdvertPlace::LateUpdate() {
    if (screenVersion_ != eng::Screen::version()) {
        screenVersion_ = eng::Screen::version();
        seen_ = false;
    }
    Measure();
    Lay();
}

bool MenuAdvertPlace::CharacterBox(eng::Rect& out) const {
    if (!seen_) return false;
    out = box_;
    return true;
}

void MenuAdvertPlace::Measure() {
    eng::Node* c = character.Get();
    eng::Camera* cam = eng::Camera::main();
    eng::Rect world;
    // A frame without character, camera or drawn box adds nothing, and box_ stays as it was.
    if (!c || !cam || !c->ActiveInHierarchy() || !LevelFrame::DrawnBox(c, false, world)) return;
    const eng::Rect r = LevelFrame::ScreenRectOf(*cam, world);
    if (!seen_) {
        box_ = r;
        seen_ = true;
        return;
    }
    // The union can only grow: a box from 100 to 300 joined with one from 250 to 400 gives 100 to
    // 400.
    const float x0 = std::min(box_.x, r.x), y0 = std::min(box_.y, r.y);
    const float x1 = std::max(box_.x + box_.width, r.x + r.width), y1 = std::max(box_.y + box_.height, r.y + r.height);
    box_ = {x0, y0, x1 - x0, y1 - y0};
}

void MenuAdvertPlace::Lay() {
    eng::RectTransform* roomRect = room.Get();
    eng::RectTransform* slotRect = slot.Get();
    if (!roomRect || !slotRect) return;
    const eng::Rect r = roomRect->ScreenBounds();
    float low = 0, high = 1;
    const bool shown = character.Get() && character->ActiveInHierarchy();
    if (shown && seen_ && r.height > 0) {
        const float gap = kGap * static_cast<float>(eng::Screen::height()) / 1000;
        const float top = r.y + r.height;
        const float charTop = box_.y + box_.height + gap, charBottom = box_.y - gap;
        const bool across = box_.x < r.x + r.width && box_.x + box_.width > r.x;
        if (across && charTop > r.y && charBottom < top) {
            const float above = std::max(0.0f, top - std::max(charTop, r.y));
            const float below = std::max(0.0f, std::min(charBottom, top) - r.y);
            // For a room from 400 to 1400 and a padded character from 876 to 1324, 76 is free
            // above and 476 below, so high becomes 0.476. A tie goes to the part above.
            if (above >= below) {
                low = (std::max(charTop, r.y) - r.y) / r.height;
            } else {
                high = (std::min(charBottom, top) - r.y) / r.height;
            }
        }
    }
    // Both remembered values start at -1, which no real fraction equals, so the first pass always
    // writes the anchors.
    if (low == low_ && high == high_) return;
    low_ = low;
    high_ = high;
    slotRect->anchorMin = {0, low};
    slotRect->anchorMax = {1, high};
    slotRect->pivot = {0.5f, 0.5f};
    slotRect->anchoredPosition = {0, 0};
    slotRect->sizeDelta = {0, 0};
    slotRect->ApplyLayout();
}
