#pragma once
// A decoration that shows how the level ended: its idle look until then, its won look
// on a win, its lost look on a loss, and on a loss with stars missing the pieces of
// listLose that match the stars caught.
#include <vector>

#include "engine/core/Reflect.h"
#include "game/puzzle/Feature.h"

class FeatureEnd : public Feature {
    GLOAM_COMPONENT_DERIVED(FeatureEnd, Feature)
public:
    eng::Ref<eng::Node> be, lose, active, lose2;
    eng::Ref<eng::Node> itemWin, itemBe;
    float delayWin = 0.001f;
    float delayLose = 0.001f;
    std::vector<eng::Ref<eng::Node>> listLose;

    static void Reflect(eng::TypeBuilder<FeatureEnd>& t);

    void OnCreated() override;
    void Start() override;
    void ActiveFeature() override;
    void Deactivate() override;
    void ActionLose2() override;
    void ActionLoseType(const std::vector<int>& indexs) override;
    // Which look shows: "be", "active", "lose", "lose2" (probes and tests).
    const char* State() const;
};
