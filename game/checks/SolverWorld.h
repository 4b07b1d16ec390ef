#pragma once
// What the level solver sees of a level while both hands rest: where the hands are and
// what they hold, the pegs, what a sweep of a hand can touch on its way (collectibles,
// switches, rays, balloons), the pad, and the state that decides what can still happen
// (the pegs held, what was collected, the switches). Plain data, read off the scene.
#include <string>
#include <vector>

#include "engine/core/Math.h"

struct SolverWorld {
    struct Peg {
        int id = -1;
        eng::Vec2 position;
        bool finish = false;  // a golden peg
        bool taken = false;   // a hand holds it
        float travel = 0;     // how far it runs along its track (a peg that moves by itself)
    };
    // Something a hand can sweep through on its way to a peg.
    struct Spot {
        eng::Vec2 position;
        std::string what;  // "item", "switch", "ray", "balloon", "lever"
        int index = -1;    // into the level's list of such things, stable between runs
    };

    eng::Vec2 hand[2];      // 0 left, 1 right
    int held[2] = {-1, -1}; // node ids the hands hold
    float armLength = 7.5f;
    std::vector<Peg> pegs;
    std::vector<Spot> spots;
    bool hasPad = false;
    eng::Vec2 pad;
    eng::Vec2 body;
    // Where the golden pegs are (their middle), or the pad when there are none.
    eng::Vec2 goal;
    // The pegs held, the pieces collected, the switches thrown: two runs that agree on
    // this are the same puzzle from here on.
    std::string key;

    const Peg* FindPeg(int id) const {
        for (const Peg& p : pegs)
            if (p.id == id) return &p;
        return nullptr;
    }
};
