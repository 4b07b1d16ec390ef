#pragma once
// Base of the level mechanisms. Those in the level's endingFeatures list are told
// the outcome: ActiveFeature on a win, Deactivate on a loss, ActionLose2 on the second
// kind of drop loss, ActionLoseType on a loss with stars missing.
#include <vector>

#include "engine/core/Reflect.h"
#include "game/puzzle/FeatureType.h"

namespace eng {
class Collider2D;
}

class Feature : public eng::Component {
    GLOAM_COMPONENT(Feature)
public:
    FeatureType featureType = FeatureType::Ending;
    bool isActivated = true;

    static void Reflect(eng::TypeBuilder<Feature>& t);

    void Awake() override { OnCreated(); }
    virtual void OnCreated() { isActivated = true; }
    virtual void ActiveFeature() { isActivated = false; }
    virtual void Deactivate() { isActivated = false; }
    virtual void ActionLose2() { isActivated = false; }
    virtual void ActionLoseType(const std::vector<int>& /*listindexs*/) { isActivated = false; }

    // A hand came in while the level is live: what every hand-operated mechanism waits for.
    static bool HandEnters(const eng::Collider2D* other);
    // Shows or hides one of the mechanism's looks; an unset look is simply skipped.
    static void Show(const eng::Ref<eng::Node>& look, bool on);
};
