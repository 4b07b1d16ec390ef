#pragma once
// A rival climber: once the character first moves, the rival swings hand over hand
// along its own list of pegs, one every few seconds.
#include <vector>

#include "engine/core/Reflect.h"

class HandController;
class Node;
class PlayerController;

class Enemy : public eng::Component {
    GLOAM_COMPONENT(Enemy)
public:
    eng::Ref<PlayerController> player;  // the rival's own rig
    eng::Ref<HandController> CurrentHandMove;
    std::vector<eng::Ref<Node>> Nodes;
    float waitTime = 1;
    bool active = false;
    int index = 0;

    static void Reflect(eng::TypeBuilder<Enemy>& t);
    void FixedUpdate() override;

private:
    void Climb();
};
