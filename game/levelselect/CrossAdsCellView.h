#pragma once
// The footer row of the level select grid: it shows the cross-promotion in its
// container once, on its first frame.
#include <memory>
#include <vector>

#include "engine/ui/ListCell.h"

class Data;

class CrossAdsCellView : public eng::ListCell {
    GLOAM_COMPONENT_DERIVED(CrossAdsCellView, eng::ListCell)
public:
    eng::Ref<eng::Node> crossAds;  // the slot the promotion shows in

    static void Reflect(eng::TypeBuilder<CrossAdsCellView>& t);

    void SetData(const std::vector<std::shared_ptr<Data>>& data, int startingIndex);
    void Start() override;
};
