#pragma once
// Scrolls a line's texture along it while the level is live.
#include "engine/core/Reflect.h"
#include "engine/render/LineRenderer.h"

class LinkLineMove : public eng::Component {
    GLOAM_COMPONENT(LinkLineMove)
public:
    eng::Ref<eng::LineRenderer> _line;
    void Start() override { _line = GetComponent<eng::LineRenderer>(); }
    void Update() override;
};
