#include "game/checks/SolverRun.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "engine/core/EnumNames.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/ScreenMapping.h"
#include "engine/tween/TweenManager.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/resources/Resources.h"
#include "engine/scenario/ScenarioRunner.h"
#include "engine/scenario/StepContext.h"
#include "engine/scenario/StepRegistry.h"
#include "game/checks/WrongPaths.h"
#include "game/objects/BalloonHandle.h"
#include "game/objects/BirdLayEggs.h"
#include "game/objects/CircularPath.h"
#include "game/objects/FeatureCamera.h"
#include "game/objects/FeatureOnOff.h"
#include "game/objects/FeatureRay.h"
#include "game/objects/FeatureSwith.h"
#include "game/objects/ItemPiece.h"
#include "game/objects/MoveObject.h"
#include "game/objects/Trap.h"
#include "game/objects/TrapMeteorite.h"
#include "game/puzzle/GameController.h"
#include "game/puzzle/HandController.h"
#include "game/puzzle/Items.h"
#include "game/puzzle/Level.h"
#include "game/widgets/BasePopup.h"
#include "game/puzzle/Node.h"
#include "game/puzzle/PlayerController.h"
#include "game/puzzle/PuzzleRules.h"
#include "game/screens/UIController.h"

using eng::Vec2;
using json = nlohmann::json;

namespace {

// The length of the track a peg runs along by itself (its own or one that carries it);
// 0 for a peg that stays put.
float Travel(eng::Node* n) {
    if (auto* m = n->GetComponentInParent<MoveObject>()) {
        eng::Node* a = m->pos0.Get();
        eng::Node* b = m->pos1.Get();
        if (a && b && m->speed > 0) return Vec2::Distance(a->Position().xy(), b->Position().xy());
    }
    if (auto* c = n->GetComponentInParent<CircularPath>(); c && c->target.Get() && c->speed != 0)
        return 2.0f * std::fabs(c->radius);
    return 0;
}

// The level's things in the order the level lists them, so that an index means the
// same thing in every play of it.
struct Scan {
    GameController* gc = nullptr;
    eng::Ref<Level> level;
    eng::Ref<PlayerController> player;
    eng::Ref<HandController> hands[2];
    std::vector<eng::Ref<eng::Node>> traps;
    struct Mechanism {
        eng::Ref<eng::Node> node;
        std::string kind;
        eng::Ref<eng::Component> part;
    };
    std::vector<Mechanism> mechanisms;
    std::vector<eng::Ref<Items>> items;        // collectibles that are picked up whole
    std::vector<eng::Ref<ItemPiece>> pieces;   // ... and the pieces of groups
    // The rhythm of the level's spawners that drop or throw something on a clock (an egg
    // every few seconds, a meteorite): where in it a move is made decides what it meets,
    // so states are told apart by it too. 0: nothing keeps time.
    float rhythm = 0;

    bool Alive() const { return level.Get() && player.Get() && hands[0].Get() && hands[1].Get(); }

    static Scan Of(GameController* gc) {
        Scan s;
        s.gc = gc;
        Level* lv = gc ? gc->currentLevel() : nullptr;
        if (!lv) return s;
        s.level = lv;
        PlayerController* p = lv->player.Get();
        s.player = p;
        if (p) {
            s.hands[0] = p->leftHand.Get();
            s.hands[1] = p->rightHand.Get();
        }
        eng::Node* root = lv->node();
        for (Trap* t : root->GetComponentsInChildren<Trap>(true)) s.traps.push_back(eng::Ref<eng::Node>(t->node()));
        for (FeatureSwith* f : root->GetComponentsInChildren<FeatureSwith>(true))
            s.mechanisms.push_back({f->node(), "switch", eng::Ref<eng::Component>(f)});
        for (FeatureOnOff* f : root->GetComponentsInChildren<FeatureOnOff>(true))
            s.mechanisms.push_back({f->node(), "switch", eng::Ref<eng::Component>(f)});
        for (FeatureRay* f : root->GetComponentsInChildren<FeatureRay>(true))
            s.mechanisms.push_back({f->node(), "ray", eng::Ref<eng::Component>(f)});
        for (FeatureCamera* f : root->GetComponentsInChildren<FeatureCamera>(true))
            s.mechanisms.push_back({f->node(), "lever", eng::Ref<eng::Component>(f)});
        for (BalloonHandle* b : root->GetComponentsInChildren<BalloonHandle>(true))
            s.mechanisms.push_back({static_cast<eng::Component*>(b)->node(), "balloon", eng::Ref<eng::Component>(b)});
        for (Items* it : root->GetComponentsInChildren<Items>(true))
            if (it->node()->GetComponentsInChildren<ItemPiece>(true).empty()) s.items.push_back(it);
        for (ItemPiece* piece : root->GetComponentsInChildren<ItemPiece>(true)) s.pieces.push_back(piece);
        if (!root->GetComponentsInChildren<BirdLayEggs>(true).empty()) s.rhythm = BirdLayEggs::kEvery;
        else if (!root->GetComponentsInChildren<TrapMeteorite>(true).empty()) s.rhythm = TrapMeteorite::kEvery;
        return s;
    }

    // One character a mechanism: its state as far as the puzzle goes.
    std::string MechanismState() const {
        std::string out;
        for (const Mechanism& m : mechanisms) {
            eng::Component* c = m.part.Get();
            char v = '-';
            if (auto* f = dynamic_cast<FeatureSwith*>(c)) v = f->isOpen ? '1' : '0';
            else if (auto* f = dynamic_cast<FeatureOnOff*>(c)) v = f->isOpen ? '1' : '0';
            else if (auto* f = dynamic_cast<FeatureRay*>(c)) v = f->isMove || f->isOpen ? '1' : '0';  // touched: it pushes its bar
            else if (auto* f = dynamic_cast<FeatureCamera*>(c)) v = f->isActivated ? '1' : '0';
            else if (auto* b = dynamic_cast<BalloonHandle*>(c)) {
                Node* held = b->node.Get();
                v = held && held->hasHand ? 'h' : '0';
            }
            out += v;
        }
        return out;
    }
    std::string Collected() const {
        std::string out;
        for (auto& r : items) out += r.Get() && !r.Get()->isActivated ? '1' : '0';
        for (auto& r : pieces) out += r.Get() && !r.Get()->isActive ? '1' : '0';
        return out;
    }
    bool Ended() const {
        if (!Alive() || !gc->IsPlaying || gc->IsEnding) return true;
        return !level.Get()->Outcome().empty();
    }
    bool AtRest() const {
        if (!Alive()) return false;
        HandController* l = hands[0].Get();
        HandController* r = hands[1].Get();
        return l->IsKinematic() && r->IsKinematic() && !l->isMove && !r->isMove && !gc->IsLockHande;
    }

    SolverWorld World() const {
        SolverWorld w;
        Level* lv = level.Get();
        for (int i = 0; i < 2; ++i) {
            HandController* h = hands[i].Get();
            w.hand[i] = h->Position2D();
            Node* n = h->currentNode.Get();
            w.held[i] = n && h->IsKinematic() ? n->nodeId : -1;
            w.armLength = h->armLength;
        }
        Vec2 finishSum{};
        int finishes = 0;
        for (auto& r : lv->listNodes) {
            Node* n = r.Get();
            if (!n || !n->node()->ActiveInHierarchy() || n->isHide) continue;
            SolverWorld::Peg p;
            p.id = n->nodeId;
            p.position = n->Position2D();
            p.finish = n->nodeType == NodeType::Finish;
            p.taken = n->hasHand;
            p.travel = Travel(n->node());
            if (p.finish) {
                finishSum = finishSum + p.position;
                ++finishes;
            }
            w.pegs.push_back(p);
        }
        if (eng::Node* f = lv->finishPos.Get()) {
            w.hasPad = true;
            w.pad = f->Position().xy();
        }
        w.goal = finishes >= 2 ? finishSum * (1.0f / static_cast<float>(finishes)) : w.pad;
        w.body = player.Get()->GetBodyPos();
        for (size_t i = 0; i < items.size(); ++i)
            if (Items* it = items[i].Get(); it && it->isActivated && it->node()->ActiveInHierarchy())
                w.spots.push_back({it->node()->Position().xy(), "item", static_cast<int>(i)});
        for (size_t i = 0; i < pieces.size(); ++i)
            if (ItemPiece* it = pieces[i].Get(); it && it->isActive && it->node()->ActiveInHierarchy())
                w.spots.push_back({it->node()->Position().xy(), "item", static_cast<int>(items.size() + i)});
        const std::string state = MechanismState();
        for (size_t i = 0; i < mechanisms.size(); ++i) {
            eng::Node* n = mechanisms[i].node.Get();
            if (!n || !n->ActiveInHierarchy()) continue;
            // A balloon is ridden by its peg; a thrown one-way switch has nothing left to give.
            if (mechanisms[i].kind == "balloon") continue;
            w.spots.push_back({n->Position().xy(), mechanisms[i].kind, static_cast<int>(i)});
        }
        w.key = "L" + std::to_string(w.held[0]) + " R" + std::to_string(w.held[1]) + " I" + Collected() + " M" + state;
        if (rhythm > 0) {
            // the two seconds of the rhythm the hands came to rest in
            const double into = std::fmod(eng::Time::unscaledTime(), static_cast<double>(rhythm));
            w.key += " T" + std::to_string(static_cast<int>(into / 2));
        }
        return w;
    }
};

struct Live {
    const SolverRun::Options* options = nullptr;
    const SolverRun::Policy* policy = nullptr;
    SolverRun::Result* out = nullptr;
};
Live gLive;

class Player {
public:
    Player(eng::StepContext& c, Scan& s, SolverRun::Result& out) : c_(c), s_(s), out_(out) {
        initial_ = s.MechanismState();
        out_.mechanismUsed.assign(s.mechanisms.size(), false);
    }

    void Frame() {
        c_.Frame();
        ++out_.frames;
        if (!s_.Alive()) return;
        const std::string now = s_.MechanismState();
        for (size_t i = 0; i < now.size() && i < initial_.size(); ++i)
            if (now[i] != initial_[i]) out_.mechanismUsed[i] = true;
    }
    // Frames until `done` or `seconds` of game time; false on the time-out.
    template <class F> bool WaitFor(double seconds, F done) {
        const double end = eng::Time::timeAsDouble() + seconds;
        const double realEnd = eng::Time::unscaledTime() + seconds * 4 + 5;
        while (!done()) {
            if (eng::Time::timeAsDouble() >= end || eng::Time::unscaledTime() >= realEnd) return false;
            Frame();
        }
        return true;
    }
    void Press(Vec2 world) {
        c_.PointerDown(eng::ScreenMapping::WorldToScreen(world));
        ++out_.frames;
    }
    void MoveTo(Vec2 world) {
        c_.PointerMove(eng::ScreenMapping::WorldToScreen(world));
        ++out_.frames;
        if (s_.Alive()) {
            const std::string now = s_.MechanismState();
            for (size_t i = 0; i < now.size() && i < initial_.size(); ++i)
                if (now[i] != initial_[i]) out_.mechanismUsed[i] = true;
        }
    }
    void Release() {
        c_.PointerUp();
        ++out_.frames;
    }
    // Glides the finger at a finger's pace to where `target` says, asked again every
    // frame so a moving peg is followed as a player's eye follows it.
    template <class F> void Glide(Vec2& finger, F target) {
        const float step = static_cast<float>(SolverRun::kGlideSpeed / 60.0);
        for (int f = 0; f < 600; ++f) {
            if (s_.Ended()) return;
            Vec2 to = target();
            Vec2 d = to - finger;
            float len = d.Length();
            if (len <= step) {
                finger = to;
                MoveTo(finger);
                return;
            }
            finger = finger + d * (step / len);
            MoveTo(finger);
        }
    }

    // Waits for the outcome once the level has ended or the hands are locked (a drop,
    // both golden pegs), and records it.
    void AwaitOutcome() {
        WaitFor(LevelCheckTimeout(), [&] {
            if (!s_.Alive()) return true;
            const std::string& o = s_.level.Get()->Outcome();
            return o == "trap" || WrongPaths::IsFinal(o);
        });
        out_.ended = true;
        out_.outcome = s_.Alive() ? s_.level.Get()->Outcome() : "gone";
        if (out_.outcome == "drop-loss2") out_.outcome = "drop-loss";
        if (out_.outcome == "trap") {
            const Trap::LastCatch& last = Trap::Last();
            const char* n = eng::EnumNames<TrapType>::ToName(static_cast<int>(last.kind));
            out_.trapKind = n ? n : "?";
            for (size_t i = 0; i < s_.traps.size(); ++i)
                if (s_.traps[i].Get() && s_.traps[i].Get() == last.trap.Get()) out_.trapIndex = static_cast<int>(i);
        } else if (out_.outcome.empty() || out_.outcome == "reached") {
            out_.outcome = "unfinished";
        }
    }
    static double LevelCheckTimeout() { return 20.0; }

    // Plays one move; false when the play is over (ended or stuck).
    bool Move(const SolverMove& m) {
        out_.played.push_back(m);
        if (m.wait > 0) {
            WaitFor(m.wait, [&] { return s_.Ended(); });
            if (s_.Ended()) {
                AwaitOutcome();
                return false;
            }
        }
        HandController* h = s_.hands[m.hand].Get();
        Vec2 finger = h->Position2D();
        Press(finger);
        if (!s_.gc->isMove || s_.gc->handControl.Get() != h) {
            if (c_.PointerIsDown()) Release();
            return Stuck("the press grabbed no hand");
        }
        if (m.via >= 0) {
            Vec2 via = m.viaAt;
            Glide(finger, [&] { return via; });
        }
        if (m.kind == SolverMove::Kind::Peg) {
            Vec2 last{};
            Glide(finger, [&] {
                for (auto& r : s_.level.Get()->listNodes)
                    if (Node* n = r.Get(); n && n->nodeId == m.node) last = n->Position2D();
                return last;
            });
        } else {
            Glide(finger, [&] { return m.dropAt; });
        }
        // The hand trails the finger by a frame or two; let it arrive before letting go.
        for (int f = 0; f < 4 && !s_.Ended(); ++f) MoveTo(finger);
        if (c_.PointerIsDown()) Release();
        if (!WaitFor(2, [&] { return s_.Ended() || s_.gc->IsLockHande || s_.AtRest(); }))
            return Stuck("the hand neither latched nor fell");
        if (s_.Ended() || s_.gc->IsLockHande) {
            AwaitOutcome();
            return false;
        }
        return true;
    }

    bool Stuck(std::string why) {
        out_.stuck = true;
        out_.stuckWhy = std::move(why);
        return false;
    }

private:
    eng::StepContext& c_;
    Scan& s_;
    SolverRun::Result& out_;
    std::string initial_;
};

// Whether anything that decides a move moves or changes by itself: the traps (their
// colliders' places and switches), the pegs and the mechanisms, sampled for a few
// seconds. Bystanders, bobbing collectibles and drifting decoration do not count.
std::string MotionSignature(const Scan& s) {
    std::string sig;
    auto add = [&sig](eng::Node* n, bool on) {
        Vec2 p = n->Position().xy();
        char buf[64];
        std::snprintf(buf, sizeof buf, "%d%ld,%ld;", on ? 1 : 0, std::lround(p.x * 20), std::lround(p.y * 20));
        sig += buf;
    };
    for (auto& t : s.traps)
        if (eng::Node* n = t.Get())
            for (eng::Collider2D* col : n->GetComponentsInChildren<eng::Collider2D>(true))
                add(col->node(), col->node()->ActiveInHierarchy() && col->enabled());
    for (auto& r : s.level.Get()->listNodes)
        if (Node* peg = r.Get()) add(peg->node(), peg->node()->ActiveInHierarchy());
    for (auto& m : s.mechanisms)
        if (eng::Node* n = m.node.Get()) add(n, n->ActiveInHierarchy());
    return sig;
}

void RunPlay(eng::StepContext& c, SolverRun::Result& out, const SolverRun::Options& options,
             const SolverRun::Policy& policy) {
    Scan s = Scan::Of(GameController::Instance);
    if (!s.Alive()) {
        out.error = "the level did not load or has no character with two hands";
        return;
    }
    out.loaded = true;
    out.designed = static_cast<int>(s.level.Get()->listLineHint.size());
    for (auto& t : s.traps) {
        Trap* trap = t.Get() ? t.Get()->GetComponent<Trap>() : nullptr;
        const char* n = trap ? eng::EnumNames<TrapType>::ToName(static_cast<int>(trap->trapType)) : nullptr;
        out.traps.push_back(n ? n : "?");
        out.trapShown.push_back(t.Get() && t.Get()->ActiveInHierarchy());
    }
    for (auto& m : s.mechanisms) out.mechanisms.push_back(m.kind);
    Player play(c, s, out);

    if (options.sampleMotion) {
        const std::string first = MotionSignature(s);
        for (int i = 0; i < 12 && !out.moving && s.Alive(); ++i) {
            for (int f = 0; f < 15; ++f) play.Frame();
            if (s.Alive() && MotionSignature(s) != first) out.moving = true;
        }
        return;
    }
    if (int w = options.without; w >= 0 && w < static_cast<int>(s.mechanisms.size()))
        if (eng::Node* n = s.mechanisms[static_cast<size_t>(w)].node.Get()) {
            std::vector<eng::Collider2D*> cols;
            n->GetComponents<eng::Collider2D>(cols);
            for (eng::Collider2D* col : cols) col->SetEnabled(false);
        }

    for (int i = 0;; ++i) {
        // The body swings for a moment after every latch; the player waits for the hands.
        if (!play.WaitFor(3, [&] { return s.Ended() || s.AtRest(); })) {
            if (s.gc->IsLockHande || s.Ended()) {
                play.AwaitOutcome();
                return;
            }
            play.Stuck("the hands never came to rest");
            return;
        }
        if (s.Ended()) {
            play.AwaitOutcome();
            return;
        }
        out.worlds.push_back(s.World());
        std::optional<SolverMove> next = policy(out.worlds.back(), i);
        if (!next) return;
        if (!play.Move(*next)) return;
    }
}

bool PlayStep(eng::StepContext& c, const json&) {
    RunPlay(c, *gLive.out, *gLive.options, *gLive.policy);
    return true;
}

// One game for many plays: the level is cleared, the physics world, the clocks, the
// input, the tweens and the random source are started afresh, and the level is loaded
// again the way the start step loads it, so every play begins as a new game's would.
struct PlaySession {
    eng::StepContext* c = nullptr;
    const std::function<void()>* body = nullptr;
    bool renewed = true;  // every play so far began in a fresh physics world
    eng::Random::State random;  // where a new game's random source stands when its level loads
};
PlaySession gSession;

bool gSpecialLevels = false;

json StartStep(const SolverRun::Options& options) {
    json start = {{"start", "level"}, {"level", options.level}, {"missing_ok", true}};
    if (gSpecialLevels) start["special"] = true;
    if (options.levelsDir) start["levels"] = options.levelsDir->string();
    return start;
}

bool Restart(eng::StepContext& c, const SolverRun::Options& options) {
    if (c.PointerIsDown()) c.PointerUp();
    if (GameController* gc = GameController::Instance) gc->ClearLevel();
    c.Frame();  // the level's objects go at the end of the frame
    eng::PhysicsWorld* world = c.scene().FindModule<eng::PhysicsWorld>();
    if (world && !world->Renew()) gSession.renewed = false;
    // The clocks, the input and the tweens start again as a new game's do; the screen
    // mapping stays, since the camera that keeps it stays too.
    eng::Time::Reset();
    eng::Input::Reset();
    eng::TweenManager::Clear();
    // A popup that was closing (the revive offer of a drop on a special level) lost the
    // delayed call that puts it away with the tweens: it would stay up and take every
    // touch of the next play.
    for (BasePopup* popup : c.scene().FindObjectsOfType<BasePopup>())
        if (!popup->IsOpen()) popup->node()->SetActive(false);
    eng::Random::Restore(gSession.random);
    // The tweens went with the globals: a fade the last play began would stay up.
    if (UIController* ui = UIController::Instance) ui->DropFadeScreen();
    c.scene().ResetFixedClock();
    std::optional<eng::StepKind> start = eng::StepRegistry::Find("start");
    return start && start->run(c, StartStep(options));
}

bool BatchStep(eng::StepContext& c, const json&) {
    gSession.c = &c;
    gSession.renewed = true;
    // Here the game stands as a new one does before its level loads.
    gSession.random = eng::Random::Save();
    (*gSession.body)();
    gSession.c = nullptr;
    return true;
}

}  // namespace

namespace {

json PlayDoc(const SolverRun::Options& options, const char* step, bool withStart) {
    json steps = json::array({json{{"settings", {{"BiggestPlayLevel", options.level}}}}});
    if (withStart) steps.push_back(StartStep(options));
    steps.push_back(json{{step, true}});
    // Sound changes nothing a move does, and rendering it is most of a short play's cost.
    return {{"name", "solve level " + std::to_string(options.level)},
            {"prefs", {{"SoundKey", 0}, {"MusicKey", 0}}},
            {"steps", steps}};
}

}  // namespace

bool SolverRun::InSession() { return gSession.c != nullptr; }
bool SolverRun::SessionStayedFresh() { return gSession.renewed; }

bool SolverRun::Session(const Options& options, const std::function<void()>& body) {
    gSession.body = &body;
    eng::ScenarioResult r = eng::ScenarioRunner::Run(PlayDoc(options, "solver_session", false), "solve", ".");
    gSession = {};
    return r.stepsPassed;
}

SolverRun::Result SolverRun::Play(const Options& options, const Policy& policy) {
    Result out;
    if (gSession.c) {
        if (!Restart(*gSession.c, options)) {
            out.error = gSession.c->Error().empty() ? "the level could not be loaded again" : gSession.c->Error();
            return out;
        }
        RunPlay(*gSession.c, out, options, policy);
        return out;
    }
    gLive = {&options, &policy, &out};
    eng::ScenarioResult r = eng::ScenarioRunner::Run(PlayDoc(options, "solver_play", true), "solve", ".");
    gLive = {};
    if (!r.stepsPassed && out.error.empty()) out.error = r.message;
    return out;
}

SolverRun::Result SolverRun::Replay(const Options& options, const std::vector<SolverMove>& moves) {
    return Play(options, [&moves](const SolverWorld&, int i) -> std::optional<SolverMove> {
        if (i < static_cast<int>(moves.size())) return moves[static_cast<size_t>(i)];
        return std::nullopt;
    });
}

void SolverRun::PlaySpecialLevels(bool on) { gSpecialLevels = on; }

void SolverRun::Register() {
    eng::StepRegistry::Add("solver_play", PlayStep);
    eng::StepRegistry::Add("solver_session", BatchStep);
}
