/*
 * Lays out a loaded beat level and adds the pieces its file left out. Build places the root and
 * its groups, then dresses the slots and the items and hands both their owner level. Pieces are
 * created behind a check for an existing one, so those already there are kept and a second pass
 * does not double them, while positions and sizes are set again on each pass.
 */
#include "game/beat/BeatLevelLayout.h"

#include <string>

#include "engine/anim/SkeletonGraphic.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/beat/BeatItemGameplay.h"
#include "game/beat/BeatItemView.h"
#include "game/beat/BeatSprites.h"
#include "game/beat/GameController.h"
#include "game/beat/InputManager.h"
#include "game/beat/Level.h"
#include "game/widgets/OnClick.h"

using eng::UiBuilder;
using eng::Vec2;

namespace VamboMusicBeat {

namespace {
constexpr Vec2 kCentre{0.5f, 0.5f};
// Slots are 340 apart, which leaves 20 between neighbours 320 wide.
constexpr Vec2 kSlotSize{320, 430};
// Items are 250 apart across and 240 down, leaving gaps of 40 and 30.
constexpr float kItemSize = 210;

void Place(eng::Node* n, Vec2 pos, Vec2 size) { UiBuilder::Place(n, kCentre, kCentre, pos, size); }

void DressItem(BeatItemView& v, Vec2 pos) {
    eng::Node* n = v.node();
    Place(n, pos, {kItemSize, kItemSize});
    if (!v._frameImage.Get()) {
        eng::Image* frame = UiBuilder::AddImage(n, v._frameDisableSprite.path, eng::Color::White(), eng::ImageType::Sliced);
        v._frameImage = frame;  // also what a tap and the drag pick hit
    }
    if (!v._image.Get()) {
        eng::Node* icon = UiBuilder::At(n, "Icon", {0, 0}, {kItemSize - 40, kItemSize - 40});
        eng::Image* img = UiBuilder::AddImage(icon, v._disableSprite.path);
        // The icon, lock and badge let hits through, so the frame beneath stays the one target for
        // taps and drags.
        img->raycastTarget = false;
        v._image = img;
    }
    if (!v._lockObj.Get()) {
        eng::Node* lock = UiBuilder::At(n, "Lock", {0, 0}, {kItemSize, kItemSize});
        // At alpha 140 of 255 the sheet darkens the item but still lets its icon show.
        UiBuilder::AddImage(lock, "", eng::Color::FromBytes(38, 35, 56, 140))->raycastTarget = false;
        eng::Node* glyph = UiBuilder::At(lock, "LockIcon", {0, 0}, {90, 90});
        UiBuilder::AddImage(glyph, "UI/icon_lock")->raycastTarget = false;
        v._lockObj = lock;
    }
    if (!v._adsObj.Get()) {
        // The badge centre lies 210 / 2 - 30 = 75 right of and above the item's centre; being 76
        // wide it reaches 113, or 8 past the item's edge at 105.
        eng::Node* ads = UiBuilder::At(n, "Ads", {kItemSize / 2 - 30, kItemSize / 2 - 30}, {76, 76});
        UiBuilder::AddImage(ads, "UI/icon_ads")->raycastTarget = false;
        v._adsObj = ads;
    }
    // The handler is attached together with a new button, so building again does not attach it
    // twice.
    if (!n->GetComponent<eng::Button>()) OnClick(n->AddComponent<eng::Button>(), &v, &BeatItemView::OnItemClick);
    // Prefers the source the record already names, then one on the node, then a new one. Writing
    // it back at the end is needed because the volume changes go through BeatData.
    eng::AudioSource* src = v.BeatData.audioSource.Get();
    if (!src) src = n->GetComponent<eng::AudioSource>();
    if (!src) src = n->AddComponent<eng::AudioSource>();
    src->channel = "beat";
    src->loop = true;
    // Loading a level must not start its loops; playback is begun elsewhere and the item is raised
    // once placed.
    src->playOnAwake = false;
    src->SetClip(v.BeatData.clip.path);
    v.BeatData.audioSource = src;
}

void DressSlot(BeatItemGameplay& s, Vec2 pos) {
    eng::Node* n = s.node();
    Place(n, pos, kSlotSize);
    if (!n->GetComponent<eng::Image>()) {
        // The stage the singer stands on: also what a drop onto the slot hits.
        UiBuilder::AddImage(n, "UI/Beat/stage", eng::Color::White(), eng::ImageType::Sliced);
    }
    if (!s.skeletonGraphic.Get()) {
        eng::Node* singer = UiBuilder::Create(n, "Singer", {0.5f, 0}, {0.5f, 0}, {0, 120}, {10, 10});
        singer->SetLocalScale({0.85f, 0.85f, 1});
        s.skeletonGraphic = singer->AddComponent<eng::SkeletonGraphic>();
        // Tapping the singer takes its item off.
        eng::Node* hit = UiBuilder::Create(n, "RemoveArea", {0, 0}, {1, 1}, {0, 30}, {0, -60});
        // A fully transparent image: it gives the button an area to hit without hiding the singer.
        // The area is 60 shorter than the slot, 430 - 60 = 370.
        UiBuilder::AddImage(hit, "", eng::Color{0, 0, 0, 0});
        OnClick(hit->AddComponent<eng::Button>(), &s, &BeatItemGameplay::OnItemClick);
    }
    if (!s._enableObj.Get()) {
        // Created after RemoveArea, so where the two overlap the buttons lie on top and a press on
        // them does not remove the item.
        eng::Node* buttons = UiBuilder::Create(n, "Buttons", {0, 0}, {1, 0}, {0, 60}, {0, 110});
        eng::Node* mute = UiBuilder::At(buttons, "MuteButton", {-70, 0}, {110, 110});
        UiBuilder::AddImage(mute, "UI/button_blue", eng::Color::White(), eng::ImageType::Sliced);
        eng::Node* muteIcon = UiBuilder::At(mute, "Icon", {0, 4}, {70, 70});
        s._muteButtonImage = UiBuilder::AddImage(muteIcon, BeatSprites::LevelUnmuteSprite);
        s._muteButtonImage->raycastTarget = false;
        OnClick(mute->AddComponent<eng::Button>(), &s, &BeatItemGameplay::OnMuteButtonClick);
        eng::Node* solo = UiBuilder::At(buttons, "SoloButton", {70, 0}, {110, 110});
        UiBuilder::AddImage(solo, "UI/button_orange", eng::Color::White(), eng::ImageType::Sliced);
        eng::Node* soloIcon = UiBuilder::At(solo, "Icon", {0, 4}, {70, 70});
        s._aloneButtonImage = UiBuilder::AddImage(soloIcon, BeatSprites::LevelPlayTogethorSprite);
        s._aloneButtonImage->raycastTarget = false;
        OnClick(solo->AddComponent<eng::Button>(), &s, &BeatItemGameplay::PlayOnlyButtonClick);
        s._enableObj = buttons;
        // A slot starts empty; BeatItemGameplay::UpdateUI shows the buttons once it holds a view.
        buttons->SetActive(false);
    }
}
}  // namespace

void BeatLevelLayout::Build(Level& level) {
    eng::Node* root = level.node();
    UiBuilder::Place(root, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    if (!level._inputManager.Get()) {
        InputManager* input = root->GetComponent<InputManager>();
        level._inputManager = input ? input : root->AddComponent<InputManager>();
    }
    // Both groups are stretched over the root, so positions inside them count from the same
    // centre. A level without one of these groups is accepted.
    for (eng::Node* group : {root->Find("Slots"), root->Find("Tray")})
        if (group) UiBuilder::Place(group, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    // Six singers in two rows, upper half of the screen; the tray in two rows of four below.
    auto slots = level.BeatItemGameplays();
    for (size_t i = 0; i < slots.size(); ++i) {
        // Slot 4 gives column 1, row 1, and so x = -340 + 340 = 0 and y = 480 - 470 = 10.
        const int col = static_cast<int>(i % 3), row = static_cast<int>(i / 3);
        DressSlot(*slots[i], {-340.0f + 340.0f * col, 480.0f - 470.0f * row});
        slots[i]->SetOwnerLevel(&level);
    }
    auto items = level.BeatItemViews();
    for (size_t i = 0; i < items.size(); ++i) {
        // Item 6 gives column 2, row 1, and so x = -375 + 500 = 125 and y = -420 - 240 = -660.
        const int col = static_cast<int>(i % 4), row = static_cast<int>(i / 4);
        DressItem(*items[i], {-375.0f + 250.0f * col, -420.0f - 240.0f * row});
        // Without its level an item could not see a running solo when placed, and its mute changes
        // would not reach the slots.
        items[i]->SetOwnerLevel(&level);
    }
}

}  // namespace VamboMusicBeat
