/*
 * Drives the loaded level with a simulated pointer and turns what happened into a verdict.
 * ReplayHints takes one snapshot of the controller, level and hands, then for each hint path waits
 * for rest, presses, glides, releases and waits for the hand to settle, and at the end reads the
 * level's own outcome. Frames run during all of this and the level may be destroyed meanwhile, so
 * the snapshot's liveness is tested again after waits. ShippedLevels and ParseRange supply the
 * level numbers for the run modes.
 */
#include "game/checks/LevelCheck.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <regex>
#include <system_error>

#include "engine/core/AssetRoot.h"
#include "engine/core/Time.h"
#include "engine/input/ScreenMapping.h"
#include "engine/render/LineRenderer.h"
#include "engine/scenario/StepContext.h"
#include "game/puzzle/GameController.h"
#include "game/puzzle/HandController.h"
#include "game/puzzle/HandTutorial.h"
#include "game/puzzle/Level.h"
#include "game/puzzle/Node.h"
#include "game/puzzle/PlayerController.h"

using eng::Vec2;

namespace {

// Both numbers are always passed. A format with one conversion ignores the second, so callers give
// 0 for it. Text beyond 63 characters is cut.
std::string Fmt(const char* format, double a, double b) {
    char buf[64];
    std::snprintf(buf, sizeof buf, format, a, b);
    return buf;
}

std::string At(Vec2 p) { return Fmt("(%.2f, %.2f)", p.x, p.y); }

// Steps frames until `done` holds or `seconds` of game time have passed.
bool WaitFor(eng::StepContext& c, double seconds, const std::function<bool()>& done) {
    const double end = eng::Time::timeAsDouble() + seconds;
    // A second limit on the unscaled clock, which runs on while game time stands still: a wait of
    // 3 s gives up after 17 unscaled seconds, one of 20 s after 85.
    const double realEnd = eng::Time::unscaledTime() + seconds * 4 + 5;
    // The condition is tested before the clocks, so one that already holds costs no frame and one
    // met by the last frame still counts.
    while (!done()) {
        // A popup that stops the game clock would hold the level forever.
        if (eng::Time::timeAsDouble() >= end || eng::Time::unscaledTime() >= realEnd) return false;
        c.Frame();
    }
    return true;
}

struct Rig {
    GameController* gc = nullptr;
    Level* level = nullptr;
    PlayerController* player = nullptr;
    HandController* left = nullptr;
    HandController* right = nullptr;
    eng::Ref<Level> alive;  // the raw pointers above hold only while this does

    // Each link tolerates a null before it, so a missing level or player leaves the rest null and
    // the caller can say which part was absent.
    static Rig Now() {
        Rig r;
        r.gc = GameController::Instance;
        r.level = r.gc ? r.gc->currentLevel() : nullptr;
        r.alive = r.level;
        r.player = r.level ? r.level->player.Get() : nullptr;
        r.left = r.player ? r.player->leftHand.Get() : nullptr;
        r.right = r.player ? r.player->rightHand.Get() : nullptr;
        return r;
    }
    bool Complete() const { return left && right; }
    // Both hands hang on their nodes and nothing is sliding: the player may grab.
    bool Alive() const { return alive.Get() != nullptr; }
    // Alive has to come first: it stops the chain before the hand pointers are followed into a
    // destroyed level.
    bool AtRest() const {
        return Alive() && Complete() && left->IsKinematic() && right->IsKinematic() && !left->isMove && !right->isMove;
    }
    // Needs both hands, which ReplayHints has made sure of through Complete. A hand that is not
    // kinematic is reported as falling even if it still has a current node.
    std::string Hands() const {
        if (!Alive()) return "the level is gone";
        auto one = [](const char* side, HandController* h) {
            Node* n = h->currentNode.Get();
            std::string s = std::string(side) + " hand at " + At(h->Position2D());
            if (!h->IsKinematic()) return s + " falling";
            return s + (n ? " on node " + std::to_string(n->nodeId) : " on no node");
        };
        return one("left", left) + ", " + one("right", right);
    }
};

// What the level's own end sequence says happened, in words for the report.
std::string Describe(const Rig& r, const std::string& outcome) {
    if (outcome == "overstretch") return "the arms over-stretched and the character fell";
    if (outcome == "item-loss") return "reached the finish with a collectible group still out";
    if (outcome == "star-loss") return "reached the finish with a star group still out";
    if (outcome == "drop-loss" || outcome == "drop-loss2") {
        std::string s = "the character fell outside the finish area";
        // The level can be gone by the time the report is written, and then the positions are left
        // out.
        if (!r.Alive()) return s;
        if (r.player) s += ", body at " + At(r.player->GetBodyPos());
        if (r.level)
            if (eng::Node* f = r.level->finishPos.Get()) s += ", finish area at " + At(f->Position().xy());
        return s;
    }
    if (outcome.empty()) return "something other than the hands ended the level (a trap?)";
    return "the level ended with '" + outcome + "'";
}

}  // namespace

bool LevelCheck::ReplayHints(eng::StepContext& c, Result& out) {
    out = Result{};
    const double start = eng::Time::timeAsDouble();
    Rig rig = Rig::Now();
    if (!rig.gc) return c.Fail("no GameController in this scene");
    if (!rig.level) {
        out.what = "the level did not load (its file is missing or damaged; see the log line above)";
        return true;
    }
    // Set before the remaining checks because CheckLevels plays the wrong paths of a level that
    // loaded, even when its hints fail.
    out.loaded = true;
    if (!rig.Complete()) {
        out.what = "the level has no character with two hands";
        return true;
    }
    // A copy, so the loop and its count do not depend on the level's own list while frames run.
    const std::vector<eng::Ref<eng::LineRenderer>> paths = rig.level->listLineHint;
    if (paths.empty()) {
        out.what = "the level has no hint paths";
        return true;
    }
    // The liveness test guards the rest. IsEnding counts as ended too, since no further path can
    // be played from there.
    auto ended = [&] { return !rig.Alive() || !rig.gc->IsPlaying || rig.gc->IsEnding; };
    auto outcome = [&] { return rig.Alive() ? rig.level->Outcome() : std::string(); };

    for (size_t i = 0; i < paths.size(); ++i) {
        const std::string label = "hint path " + std::to_string(i + 1) + " of " + std::to_string(paths.size());
        eng::LineRenderer* line = paths[i].Get();
        std::vector<eng::Vec3> points = HandTutorial::GetLinePositons(line);
        if (points.size() < 2) {
            out.what = label + " has fewer than two points";
            return true;
        }
        // The body swings for a moment after every latch; the player waits for the
        // hands, not for the swing.
        if (!WaitFor(c, 3, [&] { return ended() || (rig.AtRest() && !rig.gc->IsLockHande); })) {
            out.what = "before " + label + ": the hands never came to rest (" + rig.Hands() + ")";
            return true;
        }
        if (ended()) {
            out.what = "the level ended before " + label + ": " + Describe(rig, outcome());
            return true;
        }
        Vec2 from = points.front().xy();
        // The comparison is strict, so a tie goes to the left hand.
        HandController* nearer =
            Vec2::Distance(from, rig.right->Position2D()) < Vec2::Distance(from, rig.left->Position2D()) ? rig.right
                                                                                                          : rig.left;
        float gap = Vec2::Distance(from, nearer->Position2D());
        // A hint that starts off the hand would teach the player a move the hand does not make.
        if (gap > 1.0f) {
            out.what = label + " starts at " + At(from) + ", " + Fmt("%.2f", gap, 0) + " units from the nearer hand (" +
                       rig.Hands() + ")";
            return true;
        }
        if (!c.PointerDown(eng::ScreenMapping::WorldToScreen(from))) return false;
        // The game picks the hand by itself, so its choice is compared with the one expected here.
        if (!rig.gc->isMove || rig.gc->handControl.Get() != nearer) {
            // Lifts the pointer so that the failed press does not stay down for the next step.
            c.PointerUp();
            out.what = label + ": the press at " + At(from) + " grabbed no hand";
            return true;
        }
        // Starts at 1 because the press has already put the pointer on point 0.
        for (size_t k = 1; k < points.size(); ++k) {
            Vec2 to = points[k].xy();
            double seconds = Vec2::Distance(points[k - 1].xy(), to) / kGlideSpeed;
            // 2.5 units at speed 10 take 0.25 s. Repeated points would take 0 s and are raised to
            // 1/60 s.
            if (!c.PointerGlide(eng::ScreenMapping::WorldToScreen(to), std::max(seconds, 1.0 / 60.0))) return false;
        }
        // The hand trails the finger by a frame or two; let it arrive before letting go.
        for (int f = 0; f < 4; ++f)
            if (!c.PointerMove(c.Pointer())) return false;
        if (!c.PointerUp()) return false;
        if (!WaitFor(c, 2, [&] { return ended() || rig.gc->IsLockHande || rig.AtRest(); })) {
            out.what = label + ": the hand neither latched nor fell (" + rig.Hands() + ")";
            return true;
        }
        const bool last = i + 1 == paths.size();
        // After the last path a lock or an ending is what should happen. Earlier, it means the
        // remaining paths can no longer be played.
        if (!last && (rig.gc->IsLockHande || ended())) {
            out.what = label + " ended the play early: " +
                       (outcome() == "reached" ? std::string("both hands reached the finish nodes")
                                             : "released at " + At(points.back().xy()) + " near no node (" +
                                                   rig.Hands() + ")");
            return true;
        }
    }

    // Waits for IsPlaying to drop and not merely for IsEnding, so that the end sequence has
    // settled the outcome before it is read.
    if (!WaitFor(c, kEndTimeout, [&] { return !rig.Alive() || !rig.gc->IsPlaying; })) {
        out.what = Fmt("nothing ended the level within %.0f s of the last hint path", kEndTimeout, 0) + " (" +
                   rig.Hands() + ")";
        return true;
    }
    // Judged by how the attempt ended; a win clears the loss count and a loss adds to
    // it, so a win after earlier losses reads 0 and a loss called a win would not.
    const std::string how = outcome();
    if (how == "win" && rig.gc->countLose == 0) {
        out.won = true;
        out.seconds = eng::Time::timeAsDouble() - start;
        return true;
    }
    out.what = how == "win" ? "the win sequence ran but the level was counted as lost" : Describe(rig, how);
    return true;
}

std::vector<int> LevelCheck::ShippedLevels() {
    std::vector<int> out;
    std::error_code ec;
    const std::filesystem::path dir = eng::AssetRoot::Get() / "Levels";
    // Takes level_7.json but not level_07.json or level_0.json. At most six digits keeps stoi
    // within int.
    static const std::regex name("level_([1-9][0-9]{0,5})\\.json");
    // With the error code, a missing folder gives an empty list instead of an exception.
    for (auto it = std::filesystem::directory_iterator(dir, ec); !ec && it != std::filesystem::directory_iterator();
         it.increment(ec)) {
        std::smatch m;
        std::string file = it->path().filename().string();
        if (it->is_regular_file(ec) && std::regex_match(file, m, name)) out.push_back(std::stoi(m[1].str()));
    }
    // Directory order is unspecified, and callers are promised ascending numbers.
    std::sort(out.begin(), out.end());
    return out;
}

bool LevelCheck::ParseRange(const std::string& text, int& first, int& last) {
    static const std::regex one("([0-9]{1,6})"), range("([0-9]{1,6})-([0-9]{1,6})");
    std::smatch m;
    if (std::regex_match(text, m, one)) {
        first = last = std::stoi(m[1].str());
    } else if (std::regex_match(text, m, range)) {
        first = std::stoi(m[1].str());
        last = std::stoi(m[2].str());
    } else {
        // Text of neither form leaves first and last untouched.
        return false;
    }
    // Refuses "0" and "12-3", though both outputs are already written by then, and accepts "7-7".
    return first >= 1 && first <= last;
}
