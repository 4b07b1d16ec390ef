// What scenarios can read about the puzzle: the controller's play flags and progress
// mirror, the loaded level, each hand, the head and the body. Everything reads as
// null while there is no controller or no level, so a scenario that asserts too
// early is told "null" rather than a stale number.
//
//   {"assert": ["GameController.IsPlaying == true", "Hand.left.node == 0", "Player.folowState == \"Max2\""]}
#include <algorithm>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/EnumNames.h"
#include "engine/scenario/Probes.h"
#include "game/puzzle/FinishBand.h"
#include "game/puzzle/GameController.h"
#include "game/puzzle/HandController.h"
#include "game/puzzle/HandTutorial.h"
#include "game/puzzle/Level.h"
#include "game/puzzle/Node.h"
#include "game/puzzle/PlayerController.h"
#include "game/checks/RegisterGameChecks.h"

namespace {

using eng::ProbeValue;

// Looked up afresh by each probe read, because a probe is registered once while the controller it
// reads may come and go.
GameController* GC() { return GameController::Instance; }

Level* CurrentLevel() {
    GameController* gc = GC();
    return gc ? gc->currentLevel() : nullptr;
}

// Walks from the controller to its level to that level's player; a gap at any step gives null,
// which PlayerProbe and HandOf turn into a null reading or pass on.
PlayerController* Player() {
    Level* lv = CurrentLevel();
    return lv ? lv->player.Get() : nullptr;
}

// The player is tested first because both hand references live on it. A player without that hand
// also gives null.
HandController* HandOf(bool left) {
    PlayerController* p = Player();
    if (!p) return nullptr;
    return left ? p->leftHand.Get() : p->rightHand.Get();
}

// Integers, floats and sizes all go through double, so a scenario compares one kind of number
// whatever the field's own type is.
ProbeValue Num(double v) { return ProbeValue(v); }

// A node reads as its id in the level's list, no node as -1 (so "== -1" can be asserted).
ProbeValue NodeId(const Node* n) { return Num(n ? n->nodeId : -1); }

// Registers a reader under "GameController." plus the name. The lambda owns the reader and finds
// the controller at read time, so registration works before a controller exists and the reader can
// count on a live reference.
void Controller(const std::string& name, std::function<ProbeValue(GameController&)> read) {
    eng::Probes::Register("GameController." + name, [read = std::move(read)] {
        GameController* gc = GC();
        return gc ? read(*gc) : ProbeValue{};
    });
}

// Same pattern as Controller, one step deeper: the reader runs only when the controller has a
// level loaded, so it may dereference the level freely but must still check the references the
// level holds.
void LevelProbe(const std::string& name, std::function<ProbeValue(Level&)> read) {
    eng::Probes::Register("Level." + name, [read = std::move(read)] {
        Level* lv = CurrentLevel();
        return lv ? read(*lv) : ProbeValue{};
    });
}

// Needs controller, level and player all present before the reader runs. The hands are not covered
// by that check, so readers that use them test them themselves.
void PlayerProbe(const std::string& name, std::function<ProbeValue(PlayerController&)> read) {
    eng::Probes::Register("Player." + name, [read = std::move(read)] {
        PlayerController* p = Player();
        return p ? read(*p) : ProbeValue{};
    });
}

// Registers one set of names per side, so a probe added here exists for both hands, for example
// "Hand.left.reach" and "Hand.right.reach".
void HandProbes(bool left) {
    const std::string side = left ? "Hand.left." : "Hand.right.";
    auto reg = [&](const std::string& name, std::function<ProbeValue(HandController&)> read) {
        // Left and the reader are captured by value because this lambda outlives the call to
        // HandProbes. The side prefix is needed only while the name is built, so the outer capture
        // by reference is enough for it.
        eng::Probes::Register(side + name, [left, read = std::move(read)] {
            HandController* h = HandOf(left);
            return h ? read(*h) : ProbeValue{};
        });
    };
    reg("x", [](HandController& h) { return Num(h.Position2D().x); });
    reg("y", [](HandController& h) { return Num(h.Position2D().y); });
    reg("kinematic", [](HandController& h) { return ProbeValue(h.IsKinematic()); });
    // A hand that holds no node reads -1, while a missing hand reads null, so the two cases stay
    // apart in an assertion.
    reg("node", [](HandController& h) { return NodeId(h.currentNode.Get()); });
    reg("isMove", [](HandController& h) { return ProbeValue(h.isMove); });
    reg("armLength", [](HandController& h) { return Num(h.armLength); });
    // Distance to the other hand: what the stretch rules look at.
    reg("reach", [](HandController& h) -> ProbeValue {
        HandController* o = h.OtherHand();
        // Without a second hand there is no distance to give. Null keeps that apart from 0, which
        // would mean both hands are at the same point.
        if (!o) return ProbeValue{};
        return Num(eng::Vec2::Distance(h.Position2D(), o->Position2D()));
    });
}

// "Level.node:3.hasHand", "Level.node:3.focused", "Level.node:3.type"
std::optional<ProbeValue> NodeFamily(const std::string& rest) {
    // Splits at the first dot: "3.hasHand" gives index "3" and field "hasHand". A dot in first
    // place is refused because the digit loop would let an empty index through to stoul, which
    // throws on it.
    size_t dot = rest.find('.');
    if (dot == std::string::npos || dot == 0) return std::nullopt;
    std::string index = rest.substr(0, dot), field = rest.substr(dot + 1);
    // Digits only, since stoul alone would also take signs, leading spaces and trailing text;
    // "-1.type" and "3x.type" are refused here.
    for (char ch : index)
        if (ch < '0' || ch > '9') return std::nullopt;
    // Checked before the level is looked up, so a misspelt field gives nullopt at any time, while
    // a known field with nothing to read gives a null value. A new field must be added to this
    // list as well as to the branches below.
    if (field != "hasHand" && field != "focused" && field != "type" && field != "hidden") return std::nullopt;
    Level* lv = CurrentLevel();
    if (!lv) return ProbeValue{};
    size_t i = static_cast<size_t>(std::stoul(index));
    // The index is a position in listNodes, not a nodeId. With 5 nodes, 0 to 4 can be read and 5
    // gives null.
    if (i >= lv->listNodes.size()) return ProbeValue{};
    Node* n = lv->listNodes[i].Get();
    if (!n) return ProbeValue{};
    if (field == "hasHand") return ProbeValue(n->hasHand);
    if (field == "focused") return ProbeValue(n->IsFocused());
    if (field == "hidden") return ProbeValue(n->isHide);
    // Type is the last field left after the branches above. A value without a name reads "?",
    // which also avoids building a string from a null pointer.
    const char* t = eng::EnumNames<NodeType>::ToName(static_cast<int>(n->nodeType));
    return ProbeValue(std::string(t ? t : "?"));
}

}  // namespace

void RegisterPuzzleProbes() {
    Controller("IsPlaying", [](GameController& g) { return ProbeValue(g.IsPlaying); });
    Controller("IsEnding", [](GameController& g) { return ProbeValue(g.IsEnding); });
    Controller("IsLockHande", [](GameController& g) { return ProbeValue(g.IsLockHande); });
    Controller("isMove", [](GameController& g) { return ProbeValue(g.isMove); });
    Controller("isHint", [](GameController& g) { return ProbeValue(g.isHint); });
    Controller("countLose", [](GameController& g) { return Num(g.countLose); });
    Controller("hasLevel", [](GameController& g) { return ProbeValue(g.currentLevel() != nullptr); });
    // The hand the current touch drives: "left", "right" or "" for none.
    Controller("handControl", [](GameController& g) -> ProbeValue {
        HandController* h = g.handControl.Get();
        if (!h) return ProbeValue(std::string());
        return ProbeValue(std::string(h->HandMode == HandMode::Left ? "left" : "right"));
    });
    // Where the current touch began, in world units.
    Controller("startPos.x", [](GameController& g) { return Num(g.startPos.x); });
    Controller("startPos.y", [](GameController& g) { return Num(g.startPos.y); });
    // The progress mirror is static, so it reads even before a controller exists.
    eng::Probes::Register("GameController.currentLevelID", [] { return Num(GameController::currentLevelID); });
    eng::Probes::Register("GameController.currentAdsLevelId", [] { return Num(GameController::currentAdsLevelId); });
    eng::Probes::Register("GameController.currentSpecialLevelId",
                          [] { return Num(GameController::currentSpecialLevelId); });
    eng::Probes::Register("GameController.IsPlaySpecialLevel", [] { return ProbeValue(GameController::IsPlaySpecialLevel); });
    eng::Probes::Register("GameController.IsPlayAdsLevel", [] { return ProbeValue(GameController::IsPlayAdsLevel); });
    eng::Probes::Register("GameController.missingLevelLoads", [] { return Num(GameController::missingLevelLoads); });

    LevelProbe("selectedNode", [](Level& l) { return NodeId(l.selectedNode.Get()); });
    LevelProbe("IsMoving", [](Level& l) { return ProbeValue(l.IsMoving); });
    LevelProbe("outcome", [](Level& l) { return ProbeValue(l.Outcome()); });
    // The item icon's picture now, and the one it takes once the level's items are in.
    LevelProbe("itemIcon", [](Level& l) {
        auto* sp = l.spItems.Get();
        return sp ? ProbeValue(sp->sprite.path) : ProbeValue{};
    });
    LevelProbe("itemIconDone", [](Level& l) { return ProbeValue(l.spItemActive.path); });
    LevelProbe("strTitle", [](Level& l) { return ProbeValue(l.strTitle); });
    LevelProbe("nTutorial", [](Level& l) { return Num(l.nTutorial); });
    LevelProbe("nodes", [](Level& l) { return Num(static_cast<double>(l.listNodes.size())); });
    LevelProbe("finishNodes", [](Level& l) { return Num(static_cast<double>(l.listNodeFinish.size())); });
    // The finish pad's band: where a landing wins, as drawn (world x).
    for (const char* side : {"padLeft", "padRight"})
        LevelProbe(side, [side](Level& l) -> ProbeValue {
            eng::Node* f = l.finishPos.Get();
            FinishBand* band = f ? f->GetComponent<FinishBand>() : nullptr;
            if (!band) return ProbeValue{};
            return Num(std::string(side) == "padLeft" ? band->Left() : band->Right());
        });
    // Index in listLineHint of the hint path on screen, -1 when none shows.
    LevelProbe("hintShown", [](Level& l) -> ProbeValue {
        HandTutorial* t = l.handTutorial.Get();
        eng::LineRenderer* shown = t ? t->ShownLine() : nullptr;
        for (size_t i = 0; shown && i < l.listLineHint.size(); ++i)
            if (l.listLineHint[i].Get() == shown) return Num(static_cast<double>(i));
        return Num(-1);
    });
    LevelProbe("hintMoving", [](Level& l) -> ProbeValue {
        HandTutorial* t = l.handTutorial.Get();
        return ProbeValue(t && t->IsMove);
    });
    eng::Probes::RegisterPrefix("Level.node:", NodeFamily);

    HandProbes(true);
    HandProbes(false);

    PlayerProbe("folowState", [](PlayerController& p) -> ProbeValue {
        const char* n = eng::EnumNames<FolowState>::ToName(static_cast<int>(p.folowState));
        return ProbeValue(std::string(n ? n : "?"));
    });
    PlayerProbe("body.x", [](PlayerController& p) { return Num(p.GetBodyPos().x); });
    PlayerProbe("body.y", [](PlayerController& p) { return Num(p.GetBodyPos().y); });
    // How far the body hangs below the lower of its hands (negative: above it).
    PlayerProbe("belowHands", [](PlayerController& p) -> ProbeValue {
        HandController* l = p.leftHand.Get();
        HandController* r = p.rightHand.Get();
        if (!l || !r) return ProbeValue{};
        return Num(std::min(l->Position2D().y, r->Position2D().y) - p.GetBodyPos().y);
    });
    // The arms wear the red stretch-warning texture.
    PlayerProbe("armsRed", [](PlayerController& p) { return ProbeValue(p.IsReadHand()); });
    PlayerProbe("figureShown", [](PlayerController& p) { return ProbeValue(p.IsFigureShown()); });
}
