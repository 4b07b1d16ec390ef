#pragma once
// A balloon tied to a node that floats the node away along two points (1 unit per
// second) once a hand has taken the node. When it arrives, a hand still holding the
// node is dropped; otherwise the level checks whether the character can still finish.
#include <vector>

#include "engine/core/Reflect.h"
#include "engine/physics/Rigidbody2D.h"

class Node;

class BalloonHandle : public eng::Component {
    GLOAM_COMPONENT(BalloonHandle)
public:
    eng::Ref<eng::Node> pos0, pos1;
    eng::Ref<Node> node;
    eng::Ref<eng::Rigidbody2D> rigidbody;
    int index = 0;
    bool isMove = false;
    eng::Vec2 taget;
    std::vector<eng::Vec2> Tagets;

    static void Reflect(eng::TypeBuilder<BalloonHandle>& t);

    void Awake() override;
    void Update() override;

    // A hand has taken the carried peg: from then on the balloon rises.
    bool IsLifting() const { return lifting_; }

private:
    void EndMove();
    bool lifting_ = false;
};
