#pragma once
// Where the reward popups (daily calendar, lucky spin) pay coins: one door, so the
// way coins travel to the counter is decided in one place.
namespace eng {
class Node;
}

class RewardPayout {
public:
    // Adds `amount` coins, shown travelling from `from` (a UI node) to the counter.
    static void Coins(int amount, eng::Node* from);
};
