// Scenario support for the room game: its coin clock, taps on the room, and probes of
// the sets, the loaded room, the character, the floor coins and the rides.
//
//   {"room": {"now": "2026-12-24T10:00:00"}}   the room's clock reads this local time
//   {"room": {"advance": 240}}                 ... and moves on by 240 seconds
//   {"room": {"lastClaim": "2026-12-24T09:56:00"}}   the stored time of the last pick-up
//   {"room": {"reload": true}}                 the popup and the shop read the store again
//   {"room": {"tap": [x, y]}}                  a press and release at room point (x, y)
//   {"room": {"tapItem": 1011}}                ... on the middle of that item's collider
//   {"room": {"swipe": [x, y, dx]}}            a quick horizontal swipe of dx pixels there
//   {"room": {"pickCoins": 3}}                 the character picks up that many floor coins
//   {"room": {"coinCheck": true}}              the room counts its coins now (as every 10 s)
//
// Probes: Room.open, Room.id, Room.locked, Room.note30, Room.note60, Room.title, Room.left,
// Room.right, Room.tab, Room.actives, Room.unlocks, Room.placed.<id>, Room.owned.<id>,
// Room.shown.<id>, Room.player, Room.playerX, Room.playerY, Room.anim, Room.skin,
// Room.coinsOnFloor, Room.christmas, Room.vehicle, Room.vehicles, Room.shopOpen,
// Room.unlockAll, Room.badge, Room.bonusWaiting, Room.spent, Room.order.<node name>,
// Room.justBehindMC.<node name>, Room.depthSorted.<node name>.
#include <optional>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Node.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scenario/Probes.h"
#include "engine/scenario/StepContext.h"
#include "engine/scenario/StepRegistry.h"
#include "engine/ui/Text.h"
#include "game/checks/RegisterGameChecks.h"
#include "game/meta/SectionSettings.h"
#include "game/rooms/Isometric2D.h"
#include "game/rooms/Room.h"
#include "game/rooms/RoomClock.h"
#include "game/rooms/RoomCoinCollision.h"
#include "game/rooms/RoomItem.h"
#include "game/rooms/RoomItemChristmas.h"
#include "game/rooms/RoomPopup.h"
#include "game/rooms/RoomPurchase.h"
#include "game/rooms/RoomRules.h"
#include "game/rooms/RoomShopPopup.h"
#include "game/screens/UIController.h"

namespace {
using eng::ProbeValue;
using json = nlohmann::json;

// The time given out in place of the wall clock, tied to the UIController that was there when the
// step set it. The tie keeps a time set in one game from reaching the next.
struct FakeClock {
    eng::Ref<UIController> owner;
    DateTime now;
};
// One instance for the process. The clock callback captures nothing and reads this at each call,
// so "advance" takes effect without installing the callback again.
FakeClock gClock;

// Text is first parsed as it stands. A 19-character text such as "2026-12-24T10:00:00" stops at
// whole seconds, so it gets seven zero fraction digits and a second try; text that still does not
// parse gives nullopt, which the callers turn into a failed step.
std::optional<DateTime> ReadTime(const std::string& text) {
    if (auto t = DateTime::ParseRoundTrip(text)) return t;
    if (text.size() == 19) return DateTime::ParseRoundTrip(text + ".0000000");
    return std::nullopt;
}

RoomPopup* Popup() { return RoomPopup::Instance; }
// Null both when there is no popup and when the popup has no room, so callers need only one test.
Room* Current() { return RoomPopup::Instance ? RoomPopup::Instance->CurrentRoom() : nullptr; }

// {3, 7, 12} becomes "3,7,12"; an empty list becomes "".
std::string Join(const std::vector<int>& v) {
    std::ostringstream o;
    for (size_t i = 0; i < v.size(); ++i) o << (i ? "," : "") << v[i];
    return o.str();
}

// Reads the node's own switch, not its ancestors', so a button inside a hidden parent can still
// count as shown. An unset reference counts as not shown.
bool Shown(const eng::Ref<eng::Node>& r) { return r.Get() && r->ActiveSelf(); }

// A room point (the reference view's units) on the screen, as the camera shows it.
std::optional<eng::Vec2> ScreenOf(Room& room, eng::Vec2 local) {
    eng::Camera* cam = eng::Camera::main();
    eng::Node* parent = room.node()->Parent();
    if (!cam) return std::nullopt;
    // For a room without a parent the point is taken as a world point unchanged.
    eng::Vec3 world{local.x, local.y, 0};
    if (parent) {
        // Scale first, then shift: with the parent at (2, 1) and scale 0.01, the room point (300,
        // -100) lands at (5, 0). The x scale serves both axes, so this relies on a parent scaled
        // evenly and not rotated.
        const eng::Vec3 p = parent->Position();
        const float s = parent->LocalScale().x;
        world = {p.x + local.x * s, p.y + local.y * s, 0};
    }
    const eng::Vec3 sp = cam->WorldToScreenPoint(world);
    return eng::Vec2{sp.x, sp.y};
}

// The release is sent only after an accepted press; false from either one ends the calling step.
bool TapAt(eng::StepContext& c, eng::Vec2 screen) {
    if (!c.PointerDown(screen)) return false;
    return c.PointerUp();
}

bool RoomStep(eng::StepContext& c, const json& step) {
    const json& v = step["room"];
    if (!v.is_object()) return c.Fail("\"room\" takes an object: now, advance, lastClaim, reload, tap, tapItem, swipe, pickCoins, coinCheck");
    // nlohmann::json keeps object keys sorted, so the keys of one step run alphabetically and not
    // as written: "advance" comes before "now", "reload" before "tap". Actions that depend on
    // another order belong in separate steps. Each key acts at once, so a failure leaves the
    // effects of the earlier keys in place.
    for (auto it = v.begin(); it != v.end(); ++it) {
        const std::string& key = it.key();
        const json& val = it.value();
        if (key == "now") {
            auto t = val.is_string() ? ReadTime(val.get<std::string>()) : std::nullopt;
            if (!t) return c.Fail("\"now\" must be a local time like \"2026-12-24T10:00:00\"");
            // Taken again with each "now", so the time belongs to the game that is running at this
            // step.
            gClock.owner = UIController::Instance;
            gClock.now = *t;
            RoomClock::SetClock([] {
                // No controller, or a different one, means the game that set the time is over, and
                // the real time is returned.
                if (!gClock.owner.Get() || gClock.owner.Get() != UIController::Instance) return DateTime::Now();
                return gClock.now;
            });
        } else if (key == "advance") {
            if (!val.is_number()) return c.Fail("\"advance\" is a number of seconds");
            // Moves only the stored time, which the game sees through the callback that "now"
            // installs: 10:00:00 plus 240 seconds reads 10:04:00.
            gClock.now = gClock.now.AddSeconds(val.get<double>());
        } else if (key == "lastClaim") {
            auto t = val.is_string() ? ReadTime(val.get<std::string>()) : std::nullopt;
            if (!t) return c.Fail("\"lastClaim\" must be a local time like \"2026-12-24T09:56:00\"");
            // Goes to the stored settings and leaves the clock alone. With "now" at 10:00:00 and
            // this at 09:56:00, the room has 240 seconds to account for.
            SectionSettings::SetRoomCoinLastClaimed(*t);
        } else if (key == "reload") {
            // Shop and popup are each skipped when absent, without failing the step. The key alone
            // triggers this; its value is not read.
            if (RoomShopPopup* s = RoomShopPopup::Instance) s->InitData();
            if (RoomPopup* p = Popup()) p->InitializeData();
        } else if (key == "tap" || key == "swipe") {
            Room* room = Current();
            if (!room) return c.Fail("no room is loaded");
            if (!val.is_array() || val.size() < 2) return c.Fail("\"" + key + "\" takes [x, y" + (key == "swipe" ? ", dx]" : "]"));
            auto at = ScreenOf(*room, {val[0].get<float>(), val[1].get<float>()});
            if (!at) return c.Fail("no camera");
            if (key == "tap") {
                if (!TapAt(c, *at)) return false;
            } else {
                // The distance may be left out and is then 120. It is added after the conversion
                // to the screen, so it counts screen pixels and not room units.
                const float dx = val.size() > 2 ? val[2].get<float>() : 120.0f;
                // The move is split into three equal parts, at 40, 80 and 120 pixels for the
                // default, so the pointer is seen travelling instead of jumping. The chain stops
                // at the first call that is refused.
                if (!c.PointerDown(*at) || !c.PointerMove({at->x + dx / 3, at->y}) ||
                    !c.PointerMove({at->x + 2 * dx / 3, at->y}) || !c.PointerMove({at->x + dx, at->y}) || !c.PointerUp())
                    return false;
            }
        } else if (key == "tapItem") {
            Room* room = Current();
            if (!room) return c.Fail("no room is loaded");
            // A value that is not a whole number gives no item and ends in the same message as an
            // unknown id or an item without a collider.
            RoomItem* item = val.is_number_integer() ? room->FindItem(val.get<int>()) : nullptr;
            eng::Collider2D* col = item ? item->GetComponent<eng::Collider2D>() : nullptr;
            if (!col) return c.Fail("room " + std::to_string(room->ID) + " has no tappable item " + val.dump());
            // The collider's bounds are in world units already, so their middle goes straight to
            // the camera without the parent's scale and shift that ScreenOf applies.
            const eng::Rect b = col->bounds();
            eng::Camera* cam = eng::Camera::main();
            const eng::Vec3 sp = cam->WorldToScreenPoint({b.x + b.width / 2, b.y + b.height / 2, 0});
            if (!TapAt(c, {sp.x, sp.y})) return false;
        } else if (key == "pickCoins") {
            Room* room = Current();
            if (!room) return c.Fail("no room is loaded");
            int n = val.get<int>();
            // Only coins active in the scene use up the count. Asking for 3 with 2 on the floor
            // picks 2 and still passes.
            for (RoomCoinCollision* coin : room->node()->GetComponentsInChildren<RoomCoinCollision>())
                if (n > 0 && coin->node()->ActiveInHierarchy()) {
                    coin->PickUp();
                    --n;
                }
        } else if (key == "coinCheck") {
            // Without a loaded room this does nothing, whereas "pickCoins" fails the step.
            if (Room* room = Current()) room->GenerateCoinIcon();
        } else {
            return c.Fail("\"room\" does not know \"" + key + "\"");
        }
    }
    // One frame follows once all keys are applied, not one for each key.
    c.Frame();
    return true;
}

// The reader gets a reference and needs no null test of its own; without a popup the probe gives
// an empty value. The reader is captured by copy because the probe is called long after this
// function returns.
template <class F> void Reg(const std::string& name, F read) {
    eng::Probes::Register("Room." + name, [read] {
        RoomPopup* p = Popup();
        return p ? read(*p) : ProbeValue{};
    });
}

// Like Reg, but for the loaded room: the value is empty when no room is loaded, even if the popup
// exists.
template <class F> void RegRoom(const std::string& name, F read) {
    eng::Probes::Register("Room." + name, [read] {
        Room* r = Current();
        return r ? read(*r) : ProbeValue{};
    });
}

// The reader gets the text after the prefix: "Room.placed.1011" hands it "1011". The optional is
// always filled, so a name that matches nothing is answered by the reader.
template <class F> void RegPrefix(const std::string& name, F read) {
    eng::Probes::RegisterPrefix("Room." + name + ".", [read](const std::string& rest) -> std::optional<ProbeValue> {
        RoomPopup* p = Popup();
        if (!p) return ProbeValue{};
        return read(*p, rest);
    });
}

// Text that does not start with a number gives 0, so a mistyped id is looked up as item 0.
int ToInt(const std::string& s) { return std::atoi(s.c_str()); }
}  // namespace

void RegisterRoomChecks() {
    eng::StepRegistry::Add("room", RoomStep);
    Reg("open", [](RoomPopup& p) { return ProbeValue(p.IsOpen()); });
    // 0 stands for no loaded room; the value is empty only when there is no popup.
    Reg("id", [](RoomPopup& p) { return ProbeValue(double(p.CurrentRoom() ? p.CurrentRoom()->ID : 0)); });
    Reg("note30", [](RoomPopup& p) { return ProbeValue(Shown(p.unlockLv30)); });
    Reg("note60", [](RoomPopup& p) { return ProbeValue(Shown(p.unlockLv60)); });
    Reg("title", [](RoomPopup& p) { return ProbeValue(p.roomTittleText.Get() ? p.roomTittleText->text : ""); });
    Reg("left", [](RoomPopup& p) { return ProbeValue(Shown(p.leftButton)); });
    Reg("right", [](RoomPopup& p) { return ProbeValue(Shown(p.rightButton)); });
    Reg("tab", [](RoomPopup& p) {
        // The first shown tab wins, in the order 1, 2, 3; 0 means none is shown.
        return ProbeValue(double(Shown(p.room1Tab) ? 1 : Shown(p.room2Tab) ? 2 : Shown(p.room3Tab) ? 3 : 0));
    });
    Reg("actives", [](RoomPopup& p) { return ProbeValue(Join(p.ListRoomActives)); });
    Reg("unlocks", [](RoomPopup& p) { return ProbeValue(Join(p.ListRoomUnlocks)); });
    Reg("unlockAll", [](RoomPopup& p) { return ProbeValue(p.IsUnlockAll()); });
    Reg("badge", [](RoomPopup& p) { return ProbeValue(Shown(p.btnNotification)); });
    // This probe and the next two do not use the popup they are given, yet through Reg they are
    // empty while no popup exists.
    Reg("shopOpen", [](RoomPopup&) { return ProbeValue(RoomShopPopup::Instance && RoomShopPopup::Instance->IsOpen()); });
    Reg("bonusWaiting", [](RoomPopup&) { return ProbeValue(SectionSettings::IsRoomBonusItemUnlock()); });
    Reg("spent", [](RoomPopup&) { return ProbeValue(double(RoomPurchase::spentThisRun)); });
    Reg("vehicle", [](RoomPopup&) {
        RoomShopPopup* s = RoomShopPopup::Instance;
        const ShopData* d = s ? s->CurrentVehicleData() : nullptr;
        // No shop, no current vehicle and a value without a name all end as "".
        const char* n = d ? eng::EnumNames<VehicleType>::ToName(static_cast<int>(d->VehicleID)) : nullptr;
        return ProbeValue(std::string(n ? n : ""));
    });
    Reg("vehicles", [](RoomPopup&) {
        RoomShopPopup* s = RoomShopPopup::Instance;
        std::string out;
        if (s)
            for (VehicleType v : s->ListVehicleActives) {
                // A value without a name becomes "?", so the number of entries still matches the
                // list.
                const char* n = eng::EnumNames<VehicleType>::ToName(static_cast<int>(v));
                out += (out.empty() ? "" : ",") + std::string(n ? n : "?");
            }
        return ProbeValue(out);
    });
    RegRoom("locked", [](Room& r) { return ProbeValue(r.IsLocked()); });
    RegRoom("player", [](Room& r) { return ProbeValue(std::string(RoomPlayerStateName(r.playerState()))); });
    RegRoom("playerX", [](Room& r) { return ProbeValue(double(r.MC() ? r.MC()->LocalPosition().x : 0)); });
    RegRoom("playerY", [](Room& r) { return ProbeValue(double(r.MC() ? r.MC()->LocalPosition().y : 0)); });
    // Track 0 only; an animation on another track does not appear here.
    RegRoom("anim", [](Room& r) { return ProbeValue(r.Player.Get() ? r.Player->CurrentAnimationName(0) : ""); });
    RegRoom("skin", [](Room& r) { return ProbeValue(r.Player.Get() ? r.Player->SkinName() : ""); });
    RegRoom("coinsOnFloor", [](Room& r) { return ProbeValue(double(r.CoinsOnFloor())); });
    RegRoom("christmas", [](Room& r) {
        auto* x = r.node()->GetComponentInChildren<RoomItemChristmas>(true);
        return ProbeValue(x && x->Shown());
    });
    RegPrefix("placed", [](RoomPopup& p, const std::string& id) { return ProbeValue(p.IsActive(ToInt(id))); });
    RegPrefix("owned", [](RoomPopup& p, const std::string& id) { return ProbeValue(p.IsUnlocked(ToInt(id))); });
    RegPrefix("shown", [](RoomPopup& p, const std::string& id) {
        Room* r = p.CurrentRoom();
        // Looks in the loaded room alone, so an item of another room reads false here whatever
        // "placed" and "owned" say.
        RoomItem* it = r ? r->FindItem(ToInt(id)) : nullptr;
        return ProbeValue(it && it->IsShown());
    });
    RegPrefix("justBehindMC", [](RoomPopup& p, const std::string& name) {
        Room* r = p.CurrentRoom();
        eng::Node* n = r ? r->node()->FindDeep(name) : nullptr;
        eng::Renderer* rd = n ? n->GetComponent<eng::Renderer>() : nullptr;
        // Exactly one step below the character: with the character at 50, only 49 passes, not 48.
        // A missing node or renderer reads false.
        return ProbeValue(rd && r->Player.Get() && rd->sortingOrder == r->Player->sortingOrder - 1);
    });
    RegPrefix("depthSorted", [](RoomPopup& p, const std::string& name) {
        Room* r = p.CurrentRoom();
        eng::Node* n = r ? r->node()->FindDeep(name) : nullptr;
        eng::Renderer* rd = n ? n->GetComponent<eng::Renderer>() : nullptr;
        Isometric2D* iso = n ? n->GetComponent<Isometric2D>() : nullptr;
        // Works the order out again from the node's world height and its offset, and compares it
        // with the one in use. A node without Isometric2D reads false.
        return ProbeValue(rd && iso && rd->sortingOrder == RoomRules::SortingOrder(n->Position().y, iso->offset));
    });
    RegPrefix("order", [](RoomPopup& p, const std::string& name) {
        Room* r = p.CurrentRoom();
        eng::Node* n = r ? r->node()->FindDeep(name) : nullptr;
        eng::Renderer* rd = n ? n->GetComponent<eng::Renderer>() : nullptr;
        // Empty rather than 0 when there is no such node or renderer, because 0 is a sorting order
        // a renderer can have.
        return rd ? ProbeValue(double(rd->sortingOrder)) : ProbeValue{};
    });
}
