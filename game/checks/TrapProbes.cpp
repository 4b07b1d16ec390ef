// What scenarios can read about the traps of the loaded level, by their index in the
// level's traps list, and about the revive offer a catch may open:
//
//   "Trap.count", "Trap:0.kind" ("Boom"), "Trap:0.armed", "Trap:0.active" (its object
//   shows), "Trap:0.x" / ".y" / ".scaleY" (where its object is, its vertical flip),
//   "Trap:0.points" / ".endX" / ".endY" (a laser's beam: its point count and last point), "Trap.lastHeld" (the last catch offered a revive), "Trap.lastKind" (the kind of the last catch), "Trap.lastHead" (the
//   head animation of its hit reaction), "Trap:0.animation" (what its skeleton plays),
//   "Player.head" (what the character's head plays), "Player.figure" (the whole-body
//   animation of a catch scene), "Revive.open"
#include "game/checks/RegisterGameChecks.h"
#include <optional>
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/EnumNames.h"
#include "engine/scenario/Probes.h"
#include "game/objects/Trap.h"
#include "game/objects/TrapLazer.h"
#include "game/puzzle/GameController.h"
#include "game/puzzle/Level.h"
#include "game/puzzle/PlayerController.h"
#include "game/results/RevivePopup.h"
#include "game/screens/UIController.h"

namespace {

using eng::ProbeValue;

Level* CurrentLevel() {
    GameController* gc = GameController::Instance;
    return gc ? gc->currentLevel() : nullptr;
}

std::optional<ProbeValue> TrapFamily(const std::string& rest) {
    size_t dot = rest.find('.');
    if (dot == std::string::npos || dot == 0) return std::nullopt;
    std::string index = rest.substr(0, dot), field = rest.substr(dot + 1);
    for (char ch : index)
        if (ch < '0' || ch > '9') return std::nullopt;
    static const char* const kFields[] = {"kind", "armed", "active", "animation", "x", "y", "scaleY", "points", "endX", "endY"};
    bool known = false;
    for (const char* f : kFields) known = known || field == f;
    if (!known) return std::nullopt;
    Level* lv = CurrentLevel();
    if (!lv || index.size() > 6) return ProbeValue{};
    size_t i = static_cast<size_t>(std::stoul(index));
    if (i >= lv->traps.size()) return ProbeValue{};
    Trap* t = lv->traps[i].Get();
    if (!t) return ProbeValue{};
    if (field == "armed") return ProbeValue(t->isActivated);
    if (field == "active") return ProbeValue(t->node()->ActiveInHierarchy());
    eng::Vec3 at = t->node()->Position();
    if (field == "x") return ProbeValue(static_cast<double>(at.x));
    if (field == "y") return ProbeValue(static_cast<double>(at.y));
    if (field == "scaleY") return ProbeValue(static_cast<double>(t->node()->LocalScale().y));
    if (field == "points" || field == "endX" || field == "endY") {
        auto* laser = dynamic_cast<TrapLazer*>(t);
        if (!laser) return ProbeValue{};
        if (field == "points") return ProbeValue(static_cast<double>(laser->targets.size()));
        if (laser->targets.empty()) return ProbeValue{};
        eng::Vec2 end = laser->targets.back();
        return ProbeValue(static_cast<double>(field == "endX" ? end.x : end.y));
    }
    if (field == "animation") {
        auto* sk = t->node()->GetComponentInChildren<eng::SkeletonAnimation>(true);
        return ProbeValue(sk ? sk->CurrentAnimationName(0) : std::string());
    }
    const char* n = eng::EnumNames<TrapType>::ToName(static_cast<int>(t->trapType));
    return ProbeValue(std::string(n ? n : "?"));
}

}  // namespace

void RegisterTrapProbes() {
    eng::Probes::Register("Trap.count", [] {
        Level* lv = CurrentLevel();
        return lv ? ProbeValue(static_cast<double>(lv->traps.size())) : ProbeValue{};
    });
    eng::Probes::Register("Trap.lastHeld", [] { return ProbeValue(Trap::Last().held); });
    eng::Probes::Register("Trap.lastHead", [] { return ProbeValue(Trap::Last().headAnimation); });
    eng::Probes::Register("Trap.lastKind", [] {
        const char* n = eng::EnumNames<TrapType>::ToName(static_cast<int>(Trap::Last().kind));
        return ProbeValue(std::string(n ? n : "?"));
    });
    eng::Probes::RegisterPrefix("Trap:", TrapFamily);
    auto skeletonOf = [](auto pick) {
        return [pick] {
            Level* lv = CurrentLevel();
            PlayerController* p = lv ? lv->player.Get() : nullptr;
            eng::SkeletonAnimation* sk = p ? pick(*p) : nullptr;
            return sk ? ProbeValue(sk->CurrentAnimationName(0)) : ProbeValue{};
        };
    };
    eng::Probes::Register("Player.head", skeletonOf([](PlayerController& p) { return p.skeletonHead.Get(); }));
    eng::Probes::Register("Player.figure", skeletonOf([](PlayerController& p) { return p.anim.Get(); }));
    eng::Probes::Register("Revive.open", [] {
        UIController* ui = UIController::Instance;
        RevivePopup* r = ui ? ui->revivePopup.Get() : nullptr;
        return ProbeValue(r && r->IsOpen());
    });
}
