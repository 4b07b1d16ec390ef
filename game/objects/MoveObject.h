#pragma once
// Walks an object back and forth between two points at a steady speed, after a short
// start delay, while the level is live. `index` is always the index of the point it is
// heading for, so a mover never steps backwards or jumps. With noRepeat it stops each
// time it turns; with isFacing it looks the way it walks (the art faces left).
#include <vector>

#include "engine/core/Reflect.h"

class MoveObject : public eng::Component {
    GLOAM_COMPONENT(MoveObject)
public:
    eng::Ref<eng::Node> pos0, pos1;
    bool isFacing = false;
    bool noRepeat = false;
    float delayStart = 0.2f;
    float speed = 1;
    int index = 0;
    bool forward = true;
    bool isMove = false;
    eng::Vec2 taget;
    std::vector<eng::Vec2> Tagets;

    static void Reflect(eng::TypeBuilder<MoveObject>& t);

    void Awake() override { InIt(); }
    void Update() override;
    void InIt();
    void StopMove() { isMove = false; }
    // Set up and ready to walk: both ends were there when it was created.
    bool HasPath() const { return Tagets.size() >= 2; }

protected:
    virtual bool DelayOnRealTime() const { return false; }
    virtual eng::Vec2 Current() const;
    virtual void Face(eng::Vec2 target);
    virtual void Place(eng::Vec2 p);
    virtual void Step(eng::Vec2 p) { Place(p); }
    // Called after a turn at either end.
    void Turned();
    void Advance();
};
