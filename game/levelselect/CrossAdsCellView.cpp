/*
 * Keeps the row's starting index and, on Start, asks the bridge for the cross-promotion; without a
 * bridge the row stays as built.
 */
#include "game/levelselect/CrossAdsCellView.h"

#include "engine/core/TypeBuilder.h"
#include "game/services/Bridge.h"

GLOAM_DEFINE_COMPONENT(CrossAdsCellView)

void CrossAdsCellView::Reflect(eng::TypeBuilder<CrossAdsCellView>& t) {
    t.Field("crossAds", &CrossAdsCellView::crossAds);
}

void CrossAdsCellView::SetData(const std::vector<std::shared_ptr<Data>>&, int startingIndex) {
    dataIndex = startingIndex;
}

void CrossAdsCellView::Start() {
    // With no slot assigned, the cell's own node holds the promotion.
    if (Bridge* bridge = Bridge::Instance()) bridge->ShowCrossAds(crossAds.Get() ? crossAds.Get() : node(), 1, 0);
}
