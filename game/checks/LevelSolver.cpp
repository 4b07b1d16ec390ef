/*
 * Plays a level over and over from its opening to learn how it can be won and lost, then judges
 * and prints the findings. SolveHere runs a breadth-first search in which a state is the moves
 * that reach it plus the world seen there, so extending a state means replaying its moves with one
 * more added. The edges of that search give the count of winning sequences, and its losing plays
 * test what each mechanism does. Three simple players then try the same level, two of them drawing
 * moves from the Candidates generator the search uses. Gate reads the finished Report and returns
 * its complaints, which Format prints, so Solve must come first.
 */
#include "game/checks/LevelSolver.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <map>
#include <random>

#include <nlohmann/json.hpp>

#include "engine/core/AssetRoot.h"
#include "engine/core/JsonFile.h"
#include "game/checks/WrongPaths.h"
#include "game/puzzle/PuzzleRules.h"

using eng::Vec2;

namespace {

// Processor time of this process, not time on the wall: a busy machine does not eat a level's
// budget. Only differences between two calls are used.
double Cpu() { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

// Projects p on the segment and clamps to its ends. For p (1,1), a (0,0), b (4,0), t is 4/16 =
// 0.25 and the distance 1. When a and b coincide t stays 0, which avoids a division by zero and
// measures to a.
float DistanceToSegment(Vec2 p, Vec2 a, Vec2 b) {
    Vec2 ab = b - a;
    float len2 = ab.x * ab.x + ab.y * ab.y;
    float t = len2 > 0 ? std::clamp(((p.x - a.x) * ab.x + (p.y - a.y) * ab.y) / len2, 0.0f, 1.0f) : 0.0f;
    return Vec2::Distance(p, a + ab * t);
}

// Far enough from every peg that letting go there is a let-go, not a latch.
bool ClearOfPegs(const SolverWorld& w, int hand, Vec2 at) {
    for (const SolverWorld::Peg& p : w.pegs) {
        // The peg the hand already holds has a radius of its own; the 0.3 on top keeps a let-go
        // from landing right on the edge of a latch.
        float keep = p.id == w.held[hand] ? PuzzleRules::kOwnNodeRadius : PuzzleRules::kLatchRadius;
        if (Vec2::Distance(p.position, at) < keep + 0.3f) return false;
    }
    return true;
}

std::string Ended(const SolverRun::Result& r) {
    if (r.outcome == "trap") return "trap: " + r.trapKind;
    return r.outcome;
}

// Sums up one play for the report. `ended` is tested first, so a play that reached an outcome is
// never reported as stuck; `most` only fills in the text for a play that stopped with neither.
LevelSolver::Ending EndingOf(const SolverRun::Result& r, int most) {
    LevelSolver::Ending e;
    e.moves = r.played;
    e.worlds = r.worlds;
    if (r.ended) {
        e.won = r.outcome == "win";
        e.how = Ended(r);
    } else if (r.stuck) {
        e.how = "stuck: " + r.stuckWhy;
    } else {
        e.how = "gave up after " + std::to_string(most) + " moves";
    }
    return e;
}

// A side file that is missing or unreadable, or whose "rest" is absent or not a boolean, reads as
// false, so Gate then applies the hard level's limit to the random player.
bool ReadRest(const LevelSolver::Options& o) {
    const std::filesystem::path dir = o.levelsDir ? *o.levelsDir : eng::AssetRoot::Get() / "Levels";
    std::string why;
    std::optional<nlohmann::json> doc = eng::JsonFile::Read(WrongPaths::FileFor(dir, o.level), why);
    if (!doc || !doc->is_object()) return false;
    auto it = doc->find("rest");
    return it != doc->end() && it->is_boolean() && it->get<bool>();
}

// The reachable free pegs for `hand`: in range of the other hand, not its own. With
// `later`, the pegs a wait may bring in range instead: those out of range now that their
// track (or the track of the peg the other hand holds) can carry within it.
std::vector<const SolverWorld::Peg*> InReach(const SolverWorld& w, int hand, bool later = false) {
    std::vector<const SolverWorld::Peg*> out;
    const Vec2 anchor = w.hand[1 - hand];
    // The 0.05 is taken off so that a peg at the very limit of the arm is not offered as
    // reachable.
    const float reach = w.armLength + PuzzleRules::kAnchorSlack - 0.05f;
    const SolverWorld::Peg* holder = w.FindPeg(w.held[1 - hand]);
    const float carried = holder ? holder->travel : 0.0f;
    for (const SolverWorld::Peg& p : w.pegs) {
        if (p.taken || p.id == w.held[hand]) continue;
        const float d = Vec2::Distance(p.position, anchor);
        // The two modes never share a peg, so Candidates can join both lists without duplicates.
        // With a reach of 4, a travel of 1 and a holder's travel of 0.5, a peg at 3.9 is reachable
        // now, one at 5.2 only after a wait, and one at 5.5 in neither list.
        if (!later ? d < reach : d >= reach && d < reach + p.travel + carried) out.push_back(&p);
    }
    return out;
}

}  // namespace

// Builds the moves in layers: pegs and let-gos for each hand, then each of those again by way of a
// spot when `sweeps` is set, then everything again after each wait when `waits` is set. Moves
// without a wait come first, and per hand the pegs come before the let-gos, the straight-down one
// ahead of the swing; the greedy player relies on that last order.
std::vector<SolverMove> LevelSolver::Candidates(const SolverWorld& w, bool waits, bool sweeps) {
    std::vector<SolverMove> base;
    for (int h = 0; h < 2; ++h) {
        const Vec2 from = w.hand[h];
        const Vec2 anchor = w.hand[1 - h];
        std::vector<SolverMove> ends;
        for (const SolverWorld::Peg* p : InReach(w, h)) {
            SolverMove m;
            m.hand = h;
            m.kind = SolverMove::Kind::Peg;
            m.node = p->id;
            ends.push_back(m);
        }
        // Letting go: straight down off the peg, and with a swing towards the pad.
        const float side = w.hasPad && w.pad.x < from.x ? -1.0f : 1.0f;
        // Both let-go points are pulled back within the arm's length of the other hand before the
        // pegs are checked, since the clamp can move a point close to a peg. Without a pad the
        // swing goes right.
        for (Vec2 offset : {Vec2{0, -2.0f}, Vec2{2.0f * side, -0.5f}}) {
            Vec2 at = PuzzleRules::ClampToArm(anchor, from + offset, w.armLength);
            if (!ClearOfPegs(w, h, at)) continue;
            SolverMove m;
            m.hand = h;
            m.kind = SolverMove::Kind::Drop;
            m.dropAt = at;
            ends.push_back(m);
        }
        for (const SolverMove& m : ends) {
            base.push_back(m);
            if (!sweeps) continue;
            // The peg lookup is dereferenced unchecked because the id was taken from this same
            // world's pegs a few lines above.
            const Vec2 to = m.kind == SolverMove::Kind::Peg ? w.FindPeg(m.node)->position : m.dropAt;
            for (const SolverWorld::Spot& s : w.spots) {
                // Out of the hand's range, or on the straight way anyway.
                if (Vec2::Distance(s.position, anchor) > w.armLength) continue;
                // A spot within 0.8 of the straight line would be swept by the plain move already,
                // so a detour through it would only add a duplicate play.
                if (DistanceToSegment(s.position, from, to) < 0.8f) continue;
                SolverMove v = m;
                v.via = s.index;
                v.viaWhat = s.what;
                v.viaAt = s.position;
                base.push_back(v);
            }
        }
    }
    if (!waits) return base;
    // A peg out of range now may be carried in range by the time a wait is over.
    std::vector<SolverMove> later = base;
    // These pegs go into `later` only, never into `base`: without a wait they are out of range,
    // and they get no swept variants.
    for (int h = 0; h < 2; ++h)
        for (const SolverWorld::Peg* p : InReach(w, h, true)) {
            SolverMove m;
            m.hand = h;
            m.kind = SolverMove::Kind::Peg;
            m.node = p->id;
            later.push_back(m);
        }
    std::vector<SolverMove> out = base;
    // With 10 base moves and 2 pegs that may come into range, this returns 10 + 3 * 12 = 46 moves.
    // Every one of them costs a full replay in the search, so adding a wait length is expensive.
    for (float wait : {1.0f, 2.0f, 4.0f})
        for (SolverMove m : later) {
            m.wait = wait;
            out.push_back(m);
        }
    return out;
}

// Unless `fresh` asks for a new game per play, the whole solve runs inside one SolverRun session.
// The session's freshness is read inside the callback, while that session is still the current
// one, and after SolveHere, whose result would overwrite it.
LevelSolver::Report LevelSolver::Solve(const Options& o) {
    if (o.fresh) return SolveHere(o);
    Report rep;
    SolverRun::Options run;
    run.level = o.level;
    run.levelsDir = o.levelsDir;
    if (!SolverRun::Session(run, [&] {
            rep = SolveHere(o);
            rep.sessionFresh = SolverRun::SessionStayedFresh();
        }))
        if (!rep.loaded && rep.error.empty()) rep.error = "the game did not start";
    return rep;
}

// The order of the stages matters: the opening sizes the per-trap and per-mechanism lists, the
// search fills the edges and losses, and the counting and mechanism tests read them. The CPU
// budget is checked in the search alone, so the stages after it run even when it is spent.
LevelSolver::Report LevelSolver::SolveHere(const Options& o) {
    Report rep;
    const double cpu0 = Cpu();
    SolverRun::Options run;
    run.level = o.level;
    run.levelsDir = o.levelsDir;
    rep.rest = ReadRest(o);

    auto count = [&](const SolverRun::Result& r) {
        ++rep.replays;
        rep.frames += r.frames;
    };

    // The opening: what the player sees, and whether anything moves by itself.
    SolverRun::Options sample = run;
    // This play makes no move at all; it only watches whether something moves by itself, which
    // decides if waits are offered in the search.
    sample.sampleMotion = true;
    SolverRun::Result motion = SolverRun::Play(sample, [](const SolverWorld&, int) { return std::nullopt; });
    count(motion);
    SolverRun::Result opening = SolverRun::Replay(run, {});
    count(opening);
    if (!opening.loaded || opening.worlds.empty()) {
        rep.error = !opening.error.empty() ? opening.error : "the hands never came to rest at the start";
        rep.seconds = Cpu() - cpu0;
        return rep;
    }
    rep.loaded = true;
    // A balloon rises once it is ridden: waiting then is a move of its own.
    rep.moving = motion.moving || std::find(opening.mechanisms.begin(), opening.mechanisms.end(), "balloon") !=
                                      opening.mechanisms.end();
    rep.designed = opening.designed;
    rep.traps = opening.traps;
    rep.trapShown = opening.trapShown;
    // These lists run parallel to `traps` and `mechanisms` and are indexed by the same numbers in
    // Gate and Format.
    rep.trapLosses.assign(rep.traps.size(), 0);
    rep.mechanisms = opening.mechanisms;
    rep.mechanismRole.assign(rep.mechanisms.size(), "");
    // The search goes up to two moves past the designed length to find more losses, within
    // maxDepth: designed 5 with maxDepth 9 gives 7, designed 8 gives 9. The simple players stop at
    // the same number of moves.
    const int most = std::min(o.maxDepth, std::max(rep.designed, 1) + 2);

    // Breadth first over states.
    struct State {
        // Replayed from the opening whenever the state is extended or rechecked; breadth-first
        // order makes it one of the shortest found.
        std::vector<SolverMove> path;
        SolverWorld world;
        int depth = 0;
    };
    struct Edge {
        int from = 0, to = -1;  // to -1: the level ended
        bool won = false;
    };
    std::vector<State> states;
    // World key to index in `states`. Two move orders that leave the same key share one state,
    // which is what keeps the search from growing with every order of moves.
    std::map<std::string, int> seen;
    std::vector<Edge> edges;
    std::vector<std::vector<bool>> winsUsed;   // the mechanisms each winning play changed
    struct Lost {
        std::vector<SolverMove> moves;
        std::vector<bool> used;
    };
    std::vector<Lost> lossesWithMechanism;
    states.push_back({{}, opening.worlds.front(), 0});
    seen[states[0].world.key] = 0;
    std::vector<int> frontier{0};
    for (int depth = 0; depth < most && !frontier.empty() && !rep.budgetHit; ++depth) {
        std::vector<int> next;
        for (int si : frontier) {
            if (rep.budgetHit) break;
            // The moves are held in their own vector and the state is looked up by index each
            // time, because the push_back further down can reallocate `states` and leave a
            // reference dangling.
            const std::vector<SolverMove> cands = Candidates(states[static_cast<size_t>(si)].world, rep.moving);
            for (const SolverMove& m : cands) {
                // Checked before each play, so the search can overrun the budget by the length of
                // one play. The flag also ends both outer loops.
                if (Cpu() - cpu0 > o.budgetSeconds) {
                    rep.budgetHit = true;
                    break;
                }
                std::vector<SolverMove> path = states[static_cast<size_t>(si)].path;
                path.push_back(m);
                SolverRun::Result r = SolverRun::Replay(run, path);
                count(r);
                // A play that got stuck or did not load leaves no edge, so it counts neither as a
                // win nor as a loss.
                if (r.stuck || !r.loaded) continue;
                if (r.ended) {
                    const bool won = r.outcome == "win";
                    edges.push_back({si, -1, won});
                    if (won) {
                        winsUsed.push_back(r.mechanismUsed);
                        // Depth only grows, so the first win met is a shortest one; later wins
                        // still add to winsUsed and to the edges.
                        if (rep.shortest < 0) {
                            rep.shortest = depth + 1;
                            rep.shortestMoves = r.played;
                            rep.shortestWorlds = r.worlds;
                        }
                    } else {
                        // A trap of the level is counted under its own index. A trap loss without
                        // an index came from something made during play and is kept by kind, which
                        // Gate uses to excuse the hidden template it was copied from.
                        if (r.trapIndex >= 0) ++rep.trapLosses[static_cast<size_t>(r.trapIndex)];
                        else if (r.outcome == "trap") {
                            ++rep.spawnedTrapLosses;
                            if (std::find(rep.spawnedKinds.begin(), rep.spawnedKinds.end(), r.trapKind) ==
                                rep.spawnedKinds.end())
                                rep.spawnedKinds.push_back(r.trapKind);
                        }
                        // Only losses in which some mechanism changed can show that it blocks a
                        // win; at most 64 are kept.
                        if (std::find(r.mechanismUsed.begin(), r.mechanismUsed.end(), true) != r.mechanismUsed.end() &&
                            lossesWithMechanism.size() < 64)
                            lossesWithMechanism.push_back({r.played, r.mechanismUsed});
                    }
                    continue;
                }
                // There must be one world for the opening and one after each move: 3 moves need 4
                // worlds. With fewer, the last world is not the one after the last move and must
                // not become a state.
                if (r.worlds.size() < path.size() + 1) continue;
                const SolverWorld& after = r.worlds.back();
                if (after.key == states[static_cast<size_t>(si)].world.key) continue;  // nothing changed
                // For a known key emplace changes nothing and returns the old index. The edge is
                // added either way, since the count of winning sequences needs every way into a
                // state, not just the first.
                auto [it, fresh] = seen.emplace(after.key, static_cast<int>(states.size()));
                edges.push_back({si, it->second, false});
                if (fresh) {
                    states.push_back({path, after, depth + 1});
                    next.push_back(it->second);
                }
            }
        }
        // A layer cut short by the budget does not count, so Gate can take depthSearched as the
        // number of moves fully tried.
        if (!rep.budgetHit) rep.depthSearched = depth + 1;
        frontier = std::move(next);
    }
    rep.states = static_cast<long>(states.size());

    // Every state stands for the moves that reached it, played again from the start: a
    // few of them are played once more, and each must end where it did.
    for (size_t k = 1; k < states.size() && rep.rechecked < 6; k += std::max<size_t>(1, states.size() / 6)) {
        SolverRun::Result r = SolverRun::Replay(run, states[k].path);
        count(r);
        ++rep.rechecked;
        // The size is tested before back() is compared, so a replay that stopped early counts as
        // different without its last world being read.
        if (r.ended || r.worlds.size() < states[k].path.size() + 1 || r.worlds.back().key != states[k].world.key)
            ++rep.recheckDiffered;
    }

    // Sequences of at most `designed` moves that win: counted over the state graph, one
    // count per (state, moves so far).
    {
        const int d = std::max(rep.designed, 1);
        // ways[s][k] is the number of move sequences that stand in state s after exactly k moves.
        // If 2 sequences reach a state after 2 moves and one edge from it wins, that edge adds 2
        // sequences of 3 moves. As k stays below d, no win longer than the designed length is
        // counted, and edges that loop back cannot run on forever.
        std::vector<std::vector<long>> ways(states.size(), std::vector<long>(static_cast<size_t>(d + 1), 0));
        ways[0][0] = 1;
        for (int k = 0; k < d; ++k)
            for (const Edge& e : edges) {
                long w = ways[static_cast<size_t>(e.from)][static_cast<size_t>(k)];
                if (!w) continue;
                if (e.to >= 0) ways[static_cast<size_t>(e.to)][static_cast<size_t>(k + 1)] += w;
                else if (e.won) rep.winningSequences += w;
            }
    }

    // What each mechanism does: thrown on every win, or throwing it loses a play that
    // would have won without it.
    for (size_t i = 0; i < rep.mechanisms.size(); ++i) {
        // Without a single win the answer has to start as false, or every mechanism would pass as
        // being on every win.
        bool onEvery = !winsUsed.empty();
        for (const auto& used : winsUsed) onEvery = onEvery && i < used.size() && used[i];
        if (onEvery) {
            rep.mechanismRole[i] = "on every win";
            continue;
        }
        // At most 6 losses are replayed per mechanism, as these plays are outside the budget. A
        // role left empty here becomes a complaint in Gate.
        int tried = 0;
        for (const Lost& l : lossesWithMechanism) {
            if (i >= l.used.size() || !l.used[i] || tried >= 6) continue;
            ++tried;
            SolverRun::Options without = run;
            without.without = static_cast<int>(i);
            SolverRun::Result r = SolverRun::Replay(without, l.moves);
            count(r);
            if (r.ended && r.outcome == "win") {
                rep.mechanismRole[i] = "blocks a win";
                break;
            }
        }
    }

    // The greedy player: the hand further from the goal to the reachable peg nearest it,
    // and a let-go once the body hangs over the pad.
    {
        SolverRun::Result r = SolverRun::Play(run, [&](const SolverWorld& w, int i) -> std::optional<SolverMove> {
            if (i >= most) return std::nullopt;
            // With two or more golden pegs the let-go over the pad is skipped, and the player goes
            // on reaching for pegs.
            const bool goldenPegs = std::count_if(w.pegs.begin(), w.pegs.end(), [](auto& p) { return p.finish; }) >= 2;
            if (w.hasPad && !goldenPegs && std::fabs(w.body.x - w.pad.x) < 1.5f && w.body.y > w.pad.y) {
                // The hand further from the pad lets go: at distances 2 and 3 that is hand 1, and
                // a tie gives hand 0. If neither of its let-gos is clear of the pegs, the player
                // falls through to reaching.
                int h = Vec2::Distance(w.hand[0], w.pad) < Vec2::Distance(w.hand[1], w.pad) ? 1 : 0;
                for (const SolverMove& m : Candidates(w, false, false))
                    if (m.hand == h && m.kind == SolverMove::Kind::Drop) return m;
            }
            const int far = Vec2::Distance(w.hand[0], w.goal) >= Vec2::Distance(w.hand[1], w.goal) ? 0 : 1;
            for (int h : {far, 1 - far}) {
                const SolverWorld::Peg* best = nullptr;
                // The peg the hand holds is not in this list, so the hand moves on even when its
                // present peg is nearer the goal than any other. The player can swing back and
                // forth this way until the limit of moves stops it.
                for (const SolverWorld::Peg* p : InReach(w, h))
                    if (!best || Vec2::Distance(p->position, w.goal) < Vec2::Distance(best->position, w.goal)) best = p;
                if (!best) continue;
                SolverMove m;
                m.hand = h;
                m.node = best->id;
                return m;
            }
            // Neither hand has a peg in reach, so the first clear let-go is taken rather than
            // ending the play.
            for (const SolverMove& m : Candidates(w, false, false))
                if (m.kind == SolverMove::Kind::Drop) return m;
            return std::nullopt;
        });
        count(r);
        rep.greedy = EndingOf(r, most);
    }

    // The obvious move: the hand further from the goal dragged straight at it (the
    // nearest free golden peg, or the pad), latching wherever that ends near a peg.
    {
        SolverRun::Result r = SolverRun::Play(run, [&](const SolverWorld& w, int i) -> std::optional<SolverMove> {
            if (i >= most) return std::nullopt;
            const int h = Vec2::Distance(w.hand[0], w.goal) >= Vec2::Distance(w.hand[1], w.goal) ? 0 : 1;
            Vec2 target = w.goal;
            // Doubles as a marker: if it is still huge after the loop there was no free golden
            // peg, and the aim becomes a point 3 units above the pad, or stays w.goal without a
            // pad.
            float bestD = 1e9f;
            for (const SolverWorld::Peg& p : w.pegs)
                if (p.finish && !p.taken && Vec2::Distance(p.position, w.hand[h]) < bestD) {
                    bestD = Vec2::Distance(p.position, w.hand[h]);
                    target = p.position;
                }
            if (bestD > 1e8f && w.hasPad) target = w.pad + Vec2{0, 3.0f};
            const Vec2 at = PuzzleRules::ClampToArm(w.hand[1 - h], target, w.armLength);
            SolverMove m;
            m.hand = h;
            // The clamped point decides, not the target: a peg near where the arm runs out is
            // latched even if the golden peg lies far beyond it. With no such peg the hand lets go
            // there.
            for (const SolverWorld::Peg* p : InReach(w, h))
                if (Vec2::Distance(p->position, at) < PuzzleRules::kLatchRadius) {
                    m.node = p->id;
                    return m;
                }
            m.kind = SolverMove::Kind::Drop;
            m.dropAt = at;
            return m;
        });
        count(r);
        rep.direct = EndingOf(r, most);
    }

    // The random player: plausible moves, picked at random.
    std::mt19937 rng(o.randomSeed);
    // One generator runs through all the tries, so each try goes on with new numbers, while a
    // fixed randomSeed repeats the same stream of numbers on the next run.
    for (int t = 0; t < o.randomTries; ++t) {
        SolverRun::Result r = SolverRun::Play(run, [&](const SolverWorld& w, int i) -> std::optional<SolverMove> {
            if (i >= most) return std::nullopt;
            std::vector<SolverMove> c = Candidates(w, false, false);
            if (c.empty()) return std::nullopt;
            return c[std::uniform_int_distribution<size_t>(0, c.size() - 1)(rng)];
        });
        count(r);
        ++rep.randomTries;
        if (r.ended && r.outcome == "win") ++rep.randomWins;
    }
    rep.seconds = Cpu() - cpu0;
    return rep;
}

// An empty list means the level passes. Levels up to kTutorialEnd answer only for the length of
// the shortest win and, from level 4 on, for the greedy player; the later checks are not reached
// for them.
std::vector<std::string> LevelSolver::Gate(int level, const Report& r) {
    std::vector<std::string> out;
    if (!r.loaded) return {"the level did not load: " + r.error};
    if (r.shortest < 0)
        out.push_back("no win found within " + std::to_string(r.depthSearched) + " moves");
    else if (r.shortest < r.designed)
        out.push_back("a shortcut: won in " + std::to_string(r.shortest) + " moves, designed " +
                      std::to_string(r.designed));
    else if (r.shortest > r.designed)
        out.push_back("the shortest win takes " + std::to_string(r.shortest) + " moves, designed " +
                      std::to_string(r.designed));
    if (level >= 4 && r.greedy.won) out.push_back("the greedy player wins");
    if (level <= kTutorialEnd) return out;
    if (r.direct.won) out.push_back("the straight move at the goal wins");
    for (size_t i = 0; i < r.traps.size(); ++i) {
        // A trap that ended no play is excused only if it was hidden at the opening and a copy of
        // its kind, made during play, did end one. An index past the end of trapShown counts as
        // shown.
        if (r.trapLosses[i] > 0) continue;
        // A spawner's hidden template catches through the copies it makes.
        const bool template_ = i < r.trapShown.size() && !r.trapShown[i] &&
                               std::find(r.spawnedKinds.begin(), r.spawnedKinds.end(), r.traps[i]) != r.spawnedKinds.end();
        if (!template_) out.push_back("trap " + std::to_string(i) + " (" + r.traps[i] + ") ends no losing sequence");
    }
    for (size_t i = 0; i < r.mechanisms.size(); ++i)
        if (r.mechanismRole[i].empty())
            out.push_back(r.mechanisms[i] + " " + std::to_string(i) + " is neither on every win nor blocks one");
    const double most = r.rest ? kRestRandomMost : kHardRandomMost;
    // The unrounded rate is compared but whole percentages are printed: against a limit of 20, a
    // rate of 20.4 fails and reads as 20% in the message.
    if (r.RandomRate() > most) {
        char buf[96];
        std::snprintf(buf, sizeof buf, "the random player wins %.0f%% (at most %.0f%% on a %s level)", r.RandomRate(),
                      most, r.rest ? "rest" : "hard");
        out.push_back(buf);
    }
    // Every sequence up to the designed length must have been tried, or "no shortcut" and
    // the count of wins mean nothing; beyond it the search only looks for more losses.
    if (r.recheckDiffered)
        out.push_back("the same moves played twice ended differently (" + std::to_string(r.recheckDiffered) + " of " +
                      std::to_string(r.rechecked) + ")");
    // Running out of time matters only short of the designed length: with 5 designed and 3 layers
    // finished this reports "before 4 moves", with 5 finished it says nothing.
    if (r.budgetHit && r.depthSearched < r.designed)
        out.push_back("the search ran out of time before " + std::to_string(r.depthSearched + 1) + " moves");
    return out;
}

std::string LevelSolver::Format(int level, const Report& r, const std::vector<std::string>& gate) {
    char buf[512];
    if (!r.loaded) {
        std::snprintf(buf, sizeof buf, "level %d: did not load (%s)\n", level, r.error.c_str());
        return buf;
    }
    std::string shortest = r.shortest < 0 ? "none" : std::to_string(r.shortest) + " moves";
    // The text built for the greedy player is a temporary whose c_str() stays valid until this
    // whole call ends; moving it to a pointer beforehand would leave it dangling. Lists of open
    // length are appended to `s` instead of going through the fixed buffer.
    std::snprintf(buf, sizeof buf,
                  "level %d: shortest win %s (designed %d), %ld winning sequences of <= %d moves, greedy %s, random "
                  "wins %.0f%%\n",
                  level, shortest.c_str(), r.designed, r.winningSequences, r.designed,
                  r.greedy.won ? "wins" : ("loses (" + r.greedy.how + ")").c_str(), r.RandomRate());
    std::string s = buf;
    if (!r.shortestMoves.empty()) {
        s += "  shortest:";
        for (size_t i = 0; i < r.shortestMoves.size(); ++i) s += (i ? ", " : " ") + r.shortestMoves[i].Describe();
        s += "\n  solution: " + SolutionJson(r) + "\n";
    }
    s += "  straight at the goal: " + std::string(r.direct.won ? "wins" : "loses (" + r.direct.how + ")") + "\n";
    std::snprintf(buf, sizeof buf, "  searched %d moves deep%s, %ld states, %ld plays, %ld frames, %.1f s CPU%s%s%s\n",
                  r.depthSearched, r.budgetHit ? " (budget hit)" : "", r.states, r.replays, r.frames, r.seconds,
                  r.moving ? ", waits offered" : "", r.rest ? ", a rest level" : "",
                  r.sessionFresh ? "" : ", some plays in a used physics world");
    s += buf;
    if (r.recheckDiffered) {
        std::snprintf(buf, sizeof buf, "  NOT REPEATABLE: %d of %d states played again ended elsewhere\n", r.recheckDiffered,
                      r.rechecked);
        s += buf;
    }
    if (!r.traps.empty()) {
        s += "  traps:";
        for (size_t i = 0; i < r.traps.size(); ++i)
            s += " " + r.traps[i] + " (" + std::to_string(r.trapLosses[i]) + " losses)";
        if (r.spawnedTrapLosses) s += ", made during play: " + std::to_string(r.spawnedTrapLosses) + " losses";
        s += "\n";
    }
    if (!r.mechanisms.empty()) {
        s += "  mechanisms:";
        for (size_t i = 0; i < r.mechanisms.size(); ++i)
            s += " " + r.mechanisms[i] + " (" + (r.mechanismRole[i].empty() ? "idle" : r.mechanismRole[i]) + ")";
        s += "\n";
    }
    if (level >= 1) {
        if (gate.empty()) s += "  gate: passes\n";
        for (const std::string& g : gate) s += "  gate: FAILS: " + g + "\n";
    }
    return s;
}

// Pairs each move with the world seen just before it, stopping at the shorter of the two lists,
// and returns a compact JSON array with one object per move.
std::string LevelSolver::SolutionJson(const Report& r) {
    nlohmann::json out = nlohmann::json::array();
    for (size_t i = 0; i < r.shortestMoves.size() && i < r.shortestWorlds.size(); ++i) {
        const SolverMove& m = r.shortestMoves[i];
        const SolverWorld& w = r.shortestWorlds[i];
        auto pt = [](Vec2 p) {
            // Rounds to two decimals in double, so 1.23456 becomes 123 / 100 and prints as 1.23
            // without a float's trailing digits.
            return nlohmann::json::array({std::round(double(p.x) * 100) / 100, std::round(double(p.y) * 100) / 100});
        };
        nlohmann::json step = {{"from", pt(w.hand[m.hand])}, {"wait", m.wait}};
        if (m.via >= 0) step["via"] = pt(m.viaAt);
        if (m.kind == SolverMove::Kind::Peg) {
            const SolverWorld::Peg* p = w.FindPeg(m.node);
            // This is where the peg was before the move and its wait, so for a peg on a track "to"
            // is not where the hand meets it; "peg" names the target itself.
            step["to"] = pt(p ? p->position : w.hand[m.hand]);
            step["peg"] = m.node;
        } else {
            step["to"] = pt(m.dropAt);
            step["letGo"] = true;
        }
        out.push_back(step);
    }
    return out.dump();
}
