#pragma once
// An anchor point a hand can latch onto. Finish nodes are the goal; the marker shows
// while the node is free, the focus highlight while a dragged hand would latch here.
//
// The class is named Node, beside the engine's eng::Node (the scene-tree node it is a
// component of), because the game's design names its anchors so: levels, prefabs and
// probes all say "Node". Inside the game a bare `Node` is this component; the tree
// node is always written `eng::Node`.
#include "engine/core/Reflect.h"
#include "engine/render/SpriteRenderer.h"
#include "game/puzzle/NodeType.h"

class Node : public eng::Component {
    GLOAM_COMPONENT(Node)
public:
    NodeType nodeType = NodeType::Normal;
    bool hasHand = false;
    eng::Ref<eng::Node> skeleton;            // focus highlight object
    eng::Ref<eng::SpriteRenderer> render;    // free-node marker
    int nodeId = 0;
    bool isHide = false;

    static void Reflect(eng::TypeBuilder<Node>& t);

    void Awake() override;
    void Focus(bool isfocus);
    void ShowRender(bool isShow);
    void FadeOut(float time);
    void SetID(int id) { nodeId = id; }
    bool IsFocused() const;
    eng::Vec2 Position2D() const { return node()->Position().xy(); }
};
