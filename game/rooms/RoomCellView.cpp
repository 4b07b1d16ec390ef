/*
 * Shows one furniture cell and handles taps on it. The cell keeps no record of being owned or
 * placed: UpdateUI and OnCellClick both ask RoomPopup by CellID. A tap places an unlocked item,
 * and otherwise takes the route of the cell's unlock type: coins, a rewarded ad or the bonus
 * screen.
 */
#include "game/rooms/RoomCellView.h"

#include "engine/core/EnumNames.h"
#include "engine/core/Node.h"
#include "engine/core/TypeBuilder.h"
#include "engine/ui/Image.h"
#include "game/rooms/RoomPopup.h"
#include "game/services/Bridge.h"
#include "game/screens/UIController.h"

GLOAM_DEFINE_COMPONENT(RoomCellView)

void RoomCellView::Reflect(eng::TypeBuilder<RoomCellView>& t) {
    t.Field("CellID", &RoomCellView::CellID)
        .Field("RoomID", &RoomCellView::RoomID)
        .Field("IsDefault", &RoomCellView::IsDefault)
        .Field("UnlockType", &RoomCellView::UnlockType)
        .Field("Group", &RoomCellView::Group)
        .Field("image", &RoomCellView::image)
        .Field("lockSprite", &RoomCellView::lockSprite)
        .Field("unlockSprite", &RoomCellView::unlockSprite)
        .Field("currentSprite", &RoomCellView::currentSprite)
        .Field("lockObj", &RoomCellView::lockObj)
        .Field("currentObj", &RoomCellView::currentObj)
        .Field("videoObj", &RoomCellView::videoObj)
        .Field("coinObj", &RoomCellView::coinObj)
        .Field("bonusObj", &RoomCellView::bonusObj);
}

namespace {
void Show(eng::Ref<eng::Node>& r, bool on) {
    if (eng::Node* n = r.Get()) n->SetActive(on);
}
}  // namespace

void RoomCellView::UpdateUI() {
    // All marks are hidden first, so each branch below turns on just what it needs and nothing
    // stays from the previous state.
    for (auto* r : {&lockObj, &currentObj, &videoObj, &coinObj, &bonusObj}) Show(*r, false);
    RoomPopup* popup = RoomPopup::Instance;
    if (!popup) return;
    eng::Image* img = image.Get();
    // Asked before IsUnlocked, so an item in use gets the current look even if it also counts as
    // unlocked.
    if (popup->IsActive(CellID)) {
        Show(currentObj, true);
        if (img) img->sprite = currentSprite;
    } else if (popup->IsUnlocked(CellID)) {
        if (img) img->sprite = unlockSprite;
    } else {
        if (img) img->sprite = lockSprite;
        // A default cell shows no lock even in this branch.
        Show(lockObj, !IsDefault);
        Show(coinObj, UnlockType == RoomUnlockType::Coin);
        Show(videoObj, UnlockType == RoomUnlockType::Video);
        Show(bonusObj, UnlockType == RoomUnlockType::Bonus);
    }
}

void RoomCellView::OnCellClick() {
    RoomPopup* popup = RoomPopup::Instance;
    // Tapping the item already in place does nothing and sends no event.
    if (!popup || popup->IsActive(CellID)) return;
    if (popup->IsUnlocked(CellID)) {
        popup->ChangeItemOfRoom(this, true);
        return;
    }
    eng::Ref<RoomCellView> self(this);
    switch (UnlockType) {
        case RoomUnlockType::Coin:
            // A purchase short of coins leads to the coin shop; other results need nothing more
            // here.
            if (popup->BuyWithCoins(this) == RoomPopup::Buy::NotEnoughCoins)
                if (UIController* ui = UIController::Instance) ui->ShowCoinShop();
            break;
        case RoomUnlockType::Video:
            if (Bridge* b = Bridge::Instance())
                b->ShowRewardedAd([self] {
                    RoomCellView* c = self.Get();
                    if (c && RoomPopup::Instance) RoomPopup::Instance->ChangeItemOfRoom(c, true);
                });
            break;
        case RoomUnlockType::Bonus:
            if (UIController* ui = UIController::Instance) ui->OpenBonus();
            break;
    }
    // Reached by every tap on a cell not yet unlocked, whatever came of it: it is also sent when
    // coins were short or the ad is still running.
    if (Bridge* b = Bridge::Instance()) {
        const char* group = eng::EnumNames<RoomGroup>::ToName(static_cast<int>(Group));
        // The name may be null for a value outside the enum, and a null pointer cannot be added to
        // a string.
        b->SendEventToFirebase(std::string("Room_Buy_") + (group ? group : "Unknown"));
    }
}
