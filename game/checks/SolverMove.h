#pragma once
// One move of a player, as the level solver plays it: wait a moment (for something that
// moves), press on one hand, drag it at a finger's pace, optionally through one spot on
// the way, to a peg or to empty air, and let go.
#include <cstdio>
#include <string>

#include "engine/core/Math.h"

struct SolverMove {
    enum class Kind { Peg, Drop };

    int hand = 0;          // 0 left, 1 right
    float wait = 0;        // seconds before the press
    Kind kind = Kind::Peg;
    int node = -1;         // the peg's node id, for Kind::Peg
    eng::Vec2 dropAt;      // where the finger lets go, for Kind::Drop
    int via = -1;          // index of the spot swept on the way (SolverWorld::Spot::index), -1 none
    std::string viaWhat;   // its kind, for the report
    eng::Vec2 viaAt;       // where it was when the move was chosen

    // "R->peg 4 via switch 0 after 1 s", for the report.
    std::string Describe() const {
        std::string s = hand == 0 ? "L" : "R";
        if (kind == Kind::Peg) {
            s += "->peg " + std::to_string(node);
        } else {
            char buf[48];
            std::snprintf(buf, sizeof buf, "->let go at (%.1f, %.1f)", dropAt.x, dropAt.y);
            s += buf;
        }
        if (via >= 0) s += " via " + viaWhat + " " + std::to_string(via);
        if (wait > 0) {
            char buf[32];
            std::snprintf(buf, sizeof buf, " after %g s", wait);
            s += buf;
        }
        return s;
    }
};
