#pragma once
// The one seeded random source of the game (xoshiro128** under the hood), so a run
// with a given seed is the same run on every machine. Ranges match what the game
// expects: Range(int a, int b) includes both ends; Range(float a, float b) is [a, b].
#include <cstdint>

namespace eng {

class Random {
public:
    static void Seed(uint64_t seed);
    static uint64_t CurrentSeed() { return seed_; }
    static uint32_t NextU32();
    static float Value();                       // [0, 1)
    static int Range(int minInclusive, int maxInclusive);
    static float Range(float minInclusive, float maxInclusive);
    static bool Chance(float probability) { return Value() < probability; }

    // The whole state of the source, to carry on later exactly where it stood.
    struct State {
        uint64_t seed = 1;
        uint32_t s[4] = {};
    };
    static State Save() {
        State st;
        st.seed = seed_;
        for (int i = 0; i < 4; ++i) st.s[i] = s_[i];
        return st;
    }
    static void Restore(const State& st) {
        seed_ = st.seed;
        for (int i = 0; i < 4; ++i) s_[i] = st.s[i];
    }

private:
    static inline uint64_t seed_ = 1;
    static inline uint32_t s_[4] = {0x9E3779B9u, 0x243F6A88u, 0xB7E15162u, 0x12345678u};
};

}  // namespace eng
