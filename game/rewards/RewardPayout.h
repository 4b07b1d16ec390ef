#pragma once
// Where the reward popups (daily calendar, lucky spin) pay coins: one door, so the
// way coins travel to the counter is decided in one place.
namespace eng {
class Node;
}

class RewardPayout {
public:
    // Adds `amount` coins (stored first), shown travelling from `from` (a UI node) to
    // the counter when there are screens.
    static void Coins(int amount, eng::Node* from);
    // Coins stored already (with a claim or a purchase): only shown arriving.
    static void ShowStored(int amount, eng::Node* from);
};
