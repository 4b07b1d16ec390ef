/*
 * Turns one item left behind into a text and a visible cue: Show sends the line Message picks to
 * the current PlayEvents, then starts an endless scale tween on each node Missed returns. The two
 * halves are independent, so with no screens registered the nodes still pulse.
 */
#include "game/puzzle/LossNotice.h"

#include "engine/core/Node.h"
#include "engine/tween/Tweens.h"
#include "game/objects/ItemCoinGroup.h"
#include "game/objects/ItemGroup.h"
#include "game/objects/ItemStarGroup.h"
#include "game/puzzle/Items.h"
#include "game/puzzle/PlayEvents.h"

namespace {
template <class List> void StillThere(const List& list, std::vector<eng::Node*>& out) {
    for (const auto& r : list)
        if (auto* piece = r.Get(); piece && piece->isActive && piece->node()->ActiveInHierarchy())
            out.push_back(piece->node());
}
}  // namespace

std::vector<eng::Node*> LossNotice::Missed(Items* missing) {
    std::vector<eng::Node*> out;
    if (!missing) return out;
    if (auto* g = dynamic_cast<ItemGroup*>(missing)) StillThere(g->listItems, out);
    else if (auto* c = dynamic_cast<ItemCoinGroup*>(missing)) StillThere(c->listCoins, out);
    else if (auto* s = dynamic_cast<ItemStarGroup*>(missing)) StillThere(s->liststars, out);
    // A group with no piece left in place, or an item of another class, falls back to its own
    // node, provided that is active in the hierarchy. The list can therefore be empty, as it is
    // for null, and Show then pulses nothing.
    if (out.empty() && missing->node()->ActiveInHierarchy()) out.push_back(missing->node());
    return out;
}

eng::Words LossNotice::Message(const Items* missing) {
    if (missing && missing->itemsType == ItemsType::StarGroup) return eng::Tr("missed_a_star");
    if (missing && missing->itemsType == ItemsType::CoinGroup) return eng::Tr("missed_a_coin");
    return eng::Tr("missed_an_item");
}

void LossNotice::Show(Items* missing) {
    if (PlayEvents* screens = PlayEvents::Current()) screens->ShowNotice(Message(missing), kSeconds);
    for (eng::Node* n : Missed(missing)) {
        eng::Vec3 s = n->LocalScale();
        // Grows by half and back, over and over, on the real clock: the level's own
        // clock may stand still under what comes next.
        eng::Tweens::Scale(n, s * 1.5f, 0.3f).SetLoops(-1, eng::LoopType::Yoyo).SetUpdate(true).SetTarget(n);
    }
}
