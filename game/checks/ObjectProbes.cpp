// What scenarios can read about the objects placed in a level, by the node's name
// inside the loaded level:
//
//   "Item:stars.isActivated", "Item:coin2.isActive", "Feature:gate.isOpen",
//   "Feature:cam.angle", "Feature:deco.state", "Mover:cart.x", "Mover:cart.index",
//   "Mover:balloon.lifting"
//
// A name the level does not have reads as null; a field the object does not have is
// an unknown probe.
#include "game/checks/RegisterGameChecks.h"
#include <optional>
#include <string>

#include "engine/core/Node.h"
#include "engine/scenario/Probes.h"
#include "game/objects/BalloonHandle.h"
#include "game/objects/CircularPath.h"
#include "game/objects/FeatureCamera.h"
#include "game/objects/FeatureEnd.h"
#include "game/objects/FeatureOnOff.h"
#include "game/objects/FeatureRay.h"
#include "game/objects/FeatureSwith.h"
#include "game/objects/ItemPiece.h"
#include "game/objects/MoveAround.h"
#include "game/objects/MoveObject.h"
#include "game/puzzle/GameController.h"
#include "game/puzzle/Items.h"
#include "game/puzzle/Level.h"
#include "game/puzzle/Node.h"
#include "game/objects/Trap.h"

namespace {

using eng::ProbeValue;
using Result = std::optional<ProbeValue>;

// "name.field" -> the named node of the loaded level (or nullptr) and the field.
eng::Node* Split(const std::string& rest, std::string& field) {
    // Splits at the last dot, so a node name may itself contain dots: "a.b.isOpen" gives the name
    // "a.b" and the field "isOpen". With no dot, or a dot in first place, `field` stays empty,
    // which the callers' field lists then reject.
    size_t dot = rest.rfind('.');
    if (dot == std::string::npos || dot == 0) return nullptr;
    // Filled in before the level is looked up, so a caller can still tell a misspelt field from a
    // missing node when this returns nullptr.
    field = rest.substr(dot + 1);
    GameController* gc = GameController::Instance;
    Level* lv = gc ? gc->currentLevel() : nullptr;
    if (!lv) return nullptr;
    std::string name = rest.substr(0, dot);
    eng::Node* root = lv->node();
    // The root is compared first, so the level's own node can be probed by name and wins over a
    // deeper node of the same name.
    return root->name == name ? root : root->FindDeep(name);
}

// Exact, case-sensitive match against the fields a family accepts; an empty field matches none of
// the lists used here.
bool Known(const std::string& field, std::initializer_list<const char*> names) {
    for (const char* n : names)
        if (field == n) return true;
    return false;
}

Result ItemFamily(const std::string& rest) {
    std::string field;
    eng::Node* n = Split(rest, field);
    // Must come before the null check on `n`: a field outside the list gives nullopt even with no
    // level loaded, while a listed field on a missing node gives a null value.
    if (!Known(field, {"isActivated", "isActive", "shown"})) return std::nullopt;
    if (!n) return ProbeValue{};
    // Needs no component, so it answers for whichever node was named.
    if (field == "shown") return ProbeValue(n->ActiveInHierarchy());
    if (auto* it = n->GetComponent<Items>(); it && field == "isActivated") return ProbeValue(it->isActivated);
    if (auto* p = n->GetComponent<ItemPiece>(); p && field == "isActive") return ProbeValue(p->isActive);
    // A listed field whose component the node lacks ends here as null, not as nullopt.
    return ProbeValue{};
}

Result FeatureFamily(const std::string& rest) {
    std::string field;
    eng::Node* n = Split(rest, field);
    if (!Known(field, {"isActivated", "isOpen", "isMove", "angle", "state", "viewArmed", "barX", "barY"})) return std::nullopt;
    if (!n) return ProbeValue{};
    // Called only once the field is known to be barX or barY, so anything other than barX means y.
    // A bar that is not set reads as null.
    auto bar = [&](eng::Node* b) -> ProbeValue {
        if (!b) return {};
        return ProbeValue(double(field == "barX" ? b->Position().x : b->Position().y));
    };
    // Each block returns only for the fields it handles and otherwise falls through, so
    // isActivated on a switch still reaches the Feature lookup near the end. Where a node carries
    // several of these components, the earlier block answers a shared field such as isMove.
    if (auto* f = n->GetComponent<FeatureSwith>()) {
        if (field == "isOpen") return ProbeValue(f->isOpen);
        if (field == "isMove") return ProbeValue(f->isMove);
        if (field == "barX" || field == "barY") return bar(f->thanhChan.Get());
    }
    if (auto* f = n->GetComponent<FeatureOnOff>(); f && field == "isOpen") return ProbeValue(f->isOpen);
    if (auto* f = n->GetComponent<FeatureCamera>()) {
        if (field == "isMove") return ProbeValue(f->isMove);
        if (field == "angle") return ProbeValue(double(f->ViewAngle()));
        // Null when no View is set, which keeps that case apart from a view that is there but not
        // activated.
        if (field == "viewArmed") return f->View ? ProbeValue(f->View->isActivated) : ProbeValue{};
    }
    if (auto* f = n->GetComponent<FeatureEnd>(); f && field == "state") return ProbeValue(std::string(f->State()));
    if (auto* f = n->GetComponent<FeatureRay>()) {
        if (field == "isMove") return ProbeValue(f->isMove);
        if (field == "barX" || field == "barY") return bar(f->thanhChan.Get());
    }
    if (auto* b = n->GetComponent<BalloonHandle>(); b && field == "isMove") return ProbeValue(b->isMove);
    if (auto* f = n->GetComponent<Feature>(); f && field == "isActivated") return ProbeValue(f->isActivated);
    return ProbeValue{};
}

Result MoverFamily(const std::string& rest) {
    std::string field;
    eng::Node* n = Split(rest, field);
    if (!Known(field, {"x", "y", "z", "rotation", "scaleX", "index", "isMove", "forward", "spinning", "lifting"}))
        return std::nullopt;
    if (!n) return ProbeValue{};
    // The transform fields are answered before any component lookup, so they work on every named
    // node, mover or not.
    if (field == "x") return ProbeValue(double(n->Position().x));
    if (field == "y") return ProbeValue(double(n->Position().y));
    if (field == "z") return ProbeValue(double(n->Position().z));
    if (field == "rotation") return ProbeValue(double(n->LocalRotation()));
    if (field == "scaleX") return ProbeValue(double(n->LocalScale().x));
    // MoveObject is asked before BalloonHandle; on a node with both, index and isMove come from
    // MoveObject.
    if (auto* m = n->GetComponent<MoveObject>()) {
        if (field == "index") return ProbeValue(double(m->index));
        if (field == "isMove") return ProbeValue(m->isMove);
        if (field == "forward") return ProbeValue(m->forward);
    }
    if (auto* b = n->GetComponent<BalloonHandle>()) {
        if (field == "index") return ProbeValue(double(b->index));
        if (field == "isMove") return ProbeValue(b->isMove);
        if (field == "lifting") return ProbeValue(b->IsLifting());
    }
    if (auto* s = n->GetComponent<MoveAround>(); s && field == "spinning") return ProbeValue(s->IsSpinning());
    return ProbeValue{};
}

}  // namespace

// The families look the node up again on each read and keep no pointer between reads, so a probe
// follows whichever level is current.
void RegisterObjectProbes() {
    eng::Probes::RegisterPrefix("Item:", ItemFamily);
    eng::Probes::RegisterPrefix("Feature:", FeatureFamily);
    eng::Probes::RegisterPrefix("Mover:", MoverFamily);
}
