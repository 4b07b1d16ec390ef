// What scenarios can read about the shop, the gift and the store packs, and a step
// that enters a special level the way the shop's card does:
//
//   {"play_special": 2}
//   {"shop": "back"}        the phone's back key on the shop
//   {"shop": "coins"}       the coin counter's plus button
//   {"kill_at": "paid-out"} the game is killed (SIGKILL) when a purchase reaches that stage
//   {"assert": ["Shop.open == true", "Shop.look.Hand3 == \"locked\"", "Shop.interactable.Arm0 == false",
//               "Shop.bonus.Arm7 == true", "Special.2 == \"unlocked\"", "Gift.item == \"hand:4\"",
//               "Coins.flies == 1", "Menu.hand == \"Shops/ItemHandsNormal/Pirate\""]}
#include <algorithm>
#include <csignal>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/render/Camera.h"
#include "game/meta/Wallet.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scenario/Probes.h"
#include "engine/scenario/StepContext.h"
#include "engine/scenario/StepRegistry.h"
#include "game/checks/RegisterGameChecks.h"
#include "game/meta/SpecialEventController.h"
#include "game/puzzle/GameController.h"
#include "game/puzzle/Level.h"
#include "game/puzzle/PlayerController.h"
#include "game/puzzle/PlayerView.h"
#include "game/puzzle/SpecialLevels.h"
#include "game/services/StoreGrants.h"
#include "game/shop/BonusPopup.h"
#include "game/coins/CoinContainer.h"
#include "game/coins/CoinFly.h"
#include "game/hud/GamePlay.h"
#include "game/shop/GifPopup.h"
#include "game/shop/ItemArms.h"
#include "game/shop/ItemHandShop.h"
#include "game/shop/ItemSpecialLevel.h"
#include "game/shop/ItemThemeShop.h"
#include "game/menu/MainMenu.h"
#include "game/shop/OptimalChoicePopup.h"
#include "game/shop/ShopCoinPopup.h"
#include "game/shop/ShopPopup.h"
#include "game/screens/UIController.h"
#include "game/shop/UnlockRandomItem.h"
#include "game/rewards/DailyRewardController.h"

namespace {
using eng::ProbeValue;

ShopPopup* Shop() {
    auto* ui = UIController::Instance;
    return ui ? ui->shopPopup.Get() : nullptr;
}

// "Hand3", "Arm7", "Theme8" -> the cell.
ItemShop* Cell(const std::string& name) {
    ShopPopup* s = Shop();
    if (!s) return nullptr;
    // Turns the text after the family name into an index. stoi throws on text with no leading
    // number and on one too large for int; both become -1, which `pick` refuses. "Hand3" gives 3,
    // a bare "Hand" gives -1.
    auto index = [&](size_t prefix) -> int {
        try {
            return std::stoi(name.substr(prefix));
        } catch (...) {
            return -1;
        }
    };
    // Generic because the three lists hold different cell types, returned here as their common
    // ItemShop base. An index outside the list gives null instead of reading past the end.
    auto pick = [](auto& list, int i) -> ItemShop* {
        return i >= 0 && i < static_cast<int>(list.size()) ? list[static_cast<size_t>(i)].Get() : nullptr;
    };
    // rfind with position 0 matches only at the start of the name, and the number passed to
    // `index` is the length of that prefix, so the two must be changed together.
    if (name.rfind("Hand", 0) == 0) return pick(s->listItemHands, index(4));
    if (name.rfind("Arm", 0) == 0) return pick(s->listItemSkins, index(3));
    if (name.rfind("Theme", 0) == 0) return pick(s->listItemThemes, index(5));
    return nullptr;
}

// Registers a probe for one property of any cell: what follows the prefix goes to Cell, so
// "Shop.look.Hand3" asks about "Hand3". `read` is captured by copy because the probe outlives this
// call. A name with no cell gives no value, not false.
template <class F> void CellFamily(const std::string& prefix, F read) {
    eng::Probes::RegisterPrefix(prefix, [read](const std::string& rest) -> std::optional<ProbeValue> {
        ItemShop* c = Cell(rest);
        if (!c) return std::nullopt;
        return read(*c);
    });
}

// Asks for the node's own flag, while Showing asks for the whole hierarchy, so a mark can read as
// shown while the shop around it is closed.
bool Shows(const eng::Ref<eng::Node>& n) { return n.Get() && n->ActiveSelf(); }

// Takes a pointer to the UIController member, so one template covers popups of different types. A
// missing UI or popup counts as not showing.
template <class P> bool Showing(eng::Ref<P> UIController::*field) {
    auto* ui = UIController::Instance;
    P* p = ui ? (ui->*field).Get() : nullptr;
    return p && p->node()->ActiveInHierarchy();
}

// Type 0 is a hand, a higher type an arm, and a negative type means nothing is offered: (0, 4)
// gives "hand:4", (1, 4) gives "arm:4", (-1, 4) gives "none".
std::string Offer(int type, int id) {
    if (type < 0) return "none";
    return (type == 0 ? "hand:" : "arm:") + std::to_string(id);
}

bool SpecialStep(eng::StepContext& c, const nlohmann::json& step) {
    const auto& v = step["play_special"];
    if (!v.is_number_integer()) return c.Fail("write it as {\"play_special\": 2}");
    const int id = v.get<int>();
    if (!SpecialLevels::IsListed(id)) return c.Fail("special level " + std::to_string(id) + " does not ship");
    SpecialLevels::Play(id);
    c.Frame();
    return true;
}
// The phone's back key on the shop: {"shop": "back"} (it can come before the shop's
// back button is on the screen).
// The coin counter's plus button, also where the counter is hidden (the HUD): {"shop": "coins"}.
bool ShopStep(eng::StepContext& c, const nlohmann::json& step) {
    const auto& v = step["shop"];
    auto* ui = UIController::Instance;
    if (v == "coins") {
        if (!ui || !ui->coinContainer.Get()) return c.Fail("no coin counter in this scene");
        ui->coinContainer->ShowCoinPopup();
    } else if (v == "back") {
        ShopPopup* s = Shop();
        if (!s) return c.Fail("no shop in this scene");
        s->OnExit();
    } else {
        return c.Fail("write it as {\"shop\": \"back\"} or {\"shop\": \"coins\"}");
    }
    c.Frame();
    return true;
}
// Stops the game for real (SIGKILL, as kill -9 does) the next time the store layer
// reaches a stage: {"kill_at": "taking"} or {"kill_at": "paid-out"}.
// A daily claim has its stages too: {"kill_at": "claiming"} (nothing stored yet) or
// {"kill_at": "claimed"} (the claim and its gift stored, nothing shown yet).
bool KillAtStep(eng::StepContext& c, const nlohmann::json& step) {
    const auto& v = step["kill_at"];
    // A misspelled stage has to fail here; once armed, it would match nothing and the scenario
    // would run on without the kill.
    if (v != "taking" && v != "paid-out" && v != "claiming" && v != "claimed")
        return c.Fail("write it as {\"kill_at\": \"taking\"}, \"paid-out\", \"claiming\" or \"claimed\"");
    const std::string stage = v.get<std::string>();
    // Holds its own copy of the stage name, because the hook is called after this step has
    // returned.
    auto kill = [stage](const std::string& now) {
        // SIGKILL cannot be caught, so no destructor or exit handler runs, and only what was
        // already written out by then is left for the next start.
        if (now == stage) std::raise(SIGKILL);
    };
    // The same hook goes to both sources, since the step does not sort purchase stages from claim
    // stages; whichever announces the name ends the game. A later kill_at replaces the earlier
    // one. No frame runs, as this only arms the hook.
    StoreGrants::onStage = kill;
    DailyRewardController::onStage = kill;
    return true;
}
}  // namespace

void RegisterShopChecks() {
    eng::Probes::Register("Shop.open", [] {
        ShopPopup* s = Shop();
        return ProbeValue(s && s->IsShowing());
    });
    eng::Probes::Register("Shop.allowClickClose", [] {
        ShopPopup* s = Shop();
        return s ? ProbeValue(s->allowClickClose) : ProbeValue{};
    });
    eng::Probes::Register("Shop.tab", [] {
        ShopPopup* s = Shop();
        if (!s) return ProbeValue{};
        // The first shown page wins, in this order. Empty text means the shop exists but none of
        // the three is active, which differs from the empty value for no shop.
        if (Shows(s->hand)) return ProbeValue(std::string("hands"));
        if (Shows(s->skin)) return ProbeValue(std::string("arms"));
        if (Shows(s->theme)) return ProbeValue(std::string("themes"));
        return ProbeValue(std::string());
    });
    CellFamily("Shop.look.", [](ItemShop& c) {
        // Indexed by the number of CurrentLook's enumerator, so the words must stay in the enum's
        // order and a new look needs an entry here.
        const char* looks[] = {"equipped", "owned", "locked"};
        return ProbeValue(std::string(looks[static_cast<int>(c.CurrentLook())]));
    });
    CellFamily("Shop.interactable.", [](ItemShop& c) { return ProbeValue(c.button.Get() && c.button->interactable); });
    CellFamily("Shop.ads.", [](ItemShop& c) { return ProbeValue(Shows(c.ads)); });
    CellFamily("Shop.tick.", [](ItemShop& c) { return ProbeValue(Shows(c.tick)); });
    CellFamily("Shop.bonus.", [](ItemShop& c) {
        // The bonus mark is read from ItemArms, so a cell of any other type reads false rather
        // than failing.
        auto* arms = dynamic_cast<ItemArms*>(&c);
        return ProbeValue(arms && Shows(arms->bonus));
    });
    eng::Probes::RegisterPrefix("Special.", [](const std::string& rest) -> std::optional<ProbeValue> {
        ShopPopup* s = Shop();
        if (!s) return std::nullopt;
        // Matched by level id, not by place in the list as Cell does, and as text: "2" finds level
        // 2, "02" finds nothing.
        for (auto& ref : s->listItemSpecialLevels)
            if (ItemSpecialLevel* c = ref.Get(); c && std::to_string(c->level_Id) == rest) {
                // Run first so that the marks are read after a refresh, not as the shop last left
                // them. Asking this probe is therefore more than a plain read.
                c->UpdateState();
                if (Shows(c->tick)) return ProbeValue(std::string("won"));
                return ProbeValue(std::string(Shows(c->noPass) ? "unlocked" : "locked"));
            }
        return std::nullopt;
    });
    eng::Probes::Register("Gift.open", [] { return ProbeValue(Showing(&UIController::gifPopup)); });
    eng::Probes::Register("Gift.item", [] {
        auto* ui = UIController::Instance;
        GifPopup* g = ui ? ui->gifPopup.Get() : nullptr;
        return g ? ProbeValue(Offer(g->currentItemType, g->ItemId)) : ProbeValue{};
    });
    // The item the gift offered is owned now.
    eng::Probes::Register("Gift.itemOwned", [] {
        auto* ui = UIController::Instance;
        GifPopup* g = ui ? ui->gifPopup.Get() : nullptr;
        // A missing popup or an unset item is plain false, so a scenario can assert on this before
        // a gift has been offered.
        if (!g || g->currentItemType < 0) return ProbeValue(false);
        // Type and id are coded as in Offer: the same ItemId is a HandType for type 0 and a
        // SkinType otherwise, so the type picks which of the Wallet's lists to search.
        if (g->currentItemType == 0) {
            const auto l = Wallet::Hands();
            return ProbeValue(std::find(l.begin(), l.end(), static_cast<HandType>(g->ItemId)) != l.end());
        }
        const auto l = Wallet::Skins();
        return ProbeValue(std::find(l.begin(), l.end(), static_cast<SkinType>(g->ItemId)) != l.end());
    });
    eng::Probes::Register("Gift.loseButton", [] {
        auto* ui = UIController::Instance;
        GifPopup* g = ui ? ui->gifPopup.Get() : nullptr;
        return g && g->btnLoseIt.Get() ? ProbeValue(g->btnLoseIt->interactable) : ProbeValue{};
    });
    eng::Probes::Register("Gift.allowClickClose", [] {
        auto* ui = UIController::Instance;
        GifPopup* g = ui ? ui->gifPopup.Get() : nullptr;
        return g ? ProbeValue(g->allowClickClose) : ProbeValue{};
    });
    eng::Probes::Register("HUD.randomItem", [] {
        GamePlay* hud = GamePlay::Instance;
        UnlockRandomItem* o = hud ? hud->_unlockRandomItem.Get() : nullptr;
        if (!o) return ProbeValue{};
        // "hidden" comes from the node's own flag and wins over any item still held; a shown offer
        // without an item reads "none".
        return ProbeValue(o->node()->ActiveSelf() ? Offer(o->currentItemType, o->ItemId) : std::string("hidden"));
    });
    eng::Probes::Register("CoinShop.open", [] { return ProbeValue(Showing(&UIController::shopCoinPopup)); });
    eng::Probes::Register("Bonus.open", [] { return ProbeValue(Showing(&UIController::bonusPopup)); });
    eng::Probes::Register("Bonus.noAdsButton", [] {
        auto* ui = UIController::Instance;
        BonusPopup* b = ui ? ui->bonusPopup.Get() : nullptr;
        return ProbeValue(b && Shows(b->_btnNoAds));
    });
    eng::Probes::Register("Bonus.buyButton", [] {
        auto* ui = UIController::Instance;
        BonusPopup* b = ui ? ui->bonusPopup.Get() : nullptr;
        return ProbeValue(b && Shows(b->_btnBuyAllInOne));
    });
    eng::Probes::Register("Optimal.open", [] { return ProbeValue(Showing(&UIController::optimalChoicePopup)); });
    eng::Probes::Register("Coins.flies", [] { return ProbeValue(double(CoinFly::flies)); });
    eng::Probes::Register("Coins.lastCoins", [] { return ProbeValue(double(CoinFly::lastCoins)); });
    // What the two characters wear right now.
    eng::Probes::Register("Menu.hand", [] {
        auto* ui = UIController::Instance;
        // Each link from the UI to the sprite may be missing, so each is tested before the next is
        // followed, and a gap gives an empty value. Only the left hand is read.
        MainMenu* m = ui ? ui->mainMenu.Get() : nullptr;
        PlayerView* v = m ? m->playerView.Get() : nullptr;
        eng::Node* h = v ? v->leftHand.Get() : nullptr;
        auto* r = h ? h->GetComponent<eng::SpriteRenderer>() : nullptr;
        return r ? ProbeValue(r->sprite.path) : ProbeValue{};
    });
    eng::Probes::Register("Menu.arms", [] {
        auto* ui = UIController::Instance;
        MainMenu* m = ui ? ui->mainMenu.Get() : nullptr;
        PlayerView* v = m ? m->playerView.Get() : nullptr;
        return v && v->leftRender.Get() ? ProbeValue(v->leftRender->texture.path) : ProbeValue{};
    });
    eng::Probes::Register("Menu.bonusButton", [] {
        auto* ui = UIController::Instance;
        MainMenu* m = ui ? ui->mainMenu.Get() : nullptr;
        return m && m->btnBonus.Get() ? ProbeValue(m->btnBonus->node()->ActiveSelf()) : ProbeValue{};
    });
    eng::Probes::Register("Player.arms", [] {
        auto* gc = GameController::Instance;
        // Asks the character of the current level, where Menu.arms asks the one on the menu, so
        // the two can differ.
        Level* lv = gc ? gc->currentLevel() : nullptr;
        PlayerController* p = lv ? lv->player.Get() : nullptr;
        return p && p->leftRender.Get() ? ProbeValue(p->leftRender->texture.path) : ProbeValue{};
    });
    eng::Probes::Register("Player.body", [] {
        auto* gc = GameController::Instance;
        Level* lv = gc ? gc->currentLevel() : nullptr;
        PlayerController* p = lv ? lv->player.Get() : nullptr;
        return p && p->renderBody.Get() ? ProbeValue(p->renderBody->sprite.path) : ProbeValue{};
    });
    eng::Probes::Register("Theme.background", [] {
        auto* gc = GameController::Instance;
        // Only the first background is asked, so this does not tell whether the others carry the
        // same theme.
        if (!gc || gc->backgrounds.empty() || !gc->backgrounds[0].Get()) return ProbeValue{};
        return ProbeValue(gc->backgrounds[0]->sprite.path);
    });
    eng::Probes::Register("Theme.christmasDecorations", [] {
        SpecialEventController* s = SpecialEventController::Instance();
        if (!s || s->_objChristmas.empty()) return ProbeValue{};
        // The first decoration's own flag stands for all of them. An empty value means there is no
        // controller or its list is empty.
        return ProbeValue(Shows(s->_objChristmas.front()));
    });
    // The registered name and the key its handler reads from the step have to stay the same text.
    eng::StepRegistry::Add("play_special", SpecialStep);
    eng::StepRegistry::Add("shop", ShopStep);
    eng::StepRegistry::Add("kill_at", KillAtStep);
}
