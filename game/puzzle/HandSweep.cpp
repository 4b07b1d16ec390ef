/*
 * Finds the triggers a moving circle passed over between two positions and delivers the enter
 * event that ordinary contacts would have missed. HandController::FixedUpdate calls Touch with the
 * last and the present position; Touch gets the candidates from Crossed, sorts them by distance
 * and calls OnTriggerEnter2D on the components that Listens accepts. No state is kept between
 * calls, but handlers may destroy things on the way, so Touch checks its references again after
 * each one.
 */
#include "game/puzzle/HandSweep.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/objects/FeatureRay.h"
#include "game/objects/ItemPiece.h"
#include "game/puzzle/Feature.h"
#include "game/puzzle/Items.h"

namespace {
// Below this the two end circles already cover the way between them.
constexpr float kMinSweep = 0.05f;

// A listener may sit on the collider's own node or on its body's node. The body's node is added
// only when it differs, so that no component is told twice.
std::vector<eng::Node*> ListenerNodes(const eng::Collider2D* c) {
    std::vector<eng::Node*> out{c->node()};
    if (auto* rb = c->attachedRigidbody(); rb && rb->node() != c->node()) out.push_back(rb->node());
    return out;
}
}  // namespace

// Gives 0 for null or for a collider that is not a circle, which Crossed takes as nothing to
// sweep. The larger axis counts, without its sign: radius 0.5 at scale (-1.2, 1.2) gives 0.6.
float HandSweep::Radius(const eng::Collider2D* hand) {
    auto* circle = dynamic_cast<const eng::CircleCollider2D*>(hand);
    if (!circle) return 0;
    eng::Vec3 s = hand->node()->LossyScale();
    return circle->radius() * std::max(std::fabs(s.x), std::fabs(s.y));
}

bool HandSweep::Listens(const eng::Component* c) {
    return dynamic_cast<const Items*>(c) || dynamic_cast<const ItemPiece*>(c) || dynamic_cast<const Feature*>(c) ||
           dynamic_cast<const FeatureRay*>(c);
}

std::vector<eng::Collider2D*> HandSweep::Crossed(const eng::Collider2D* hand, eng::Vec2 from, eng::Vec2 to) {
    std::vector<eng::Collider2D*> out;
    float r = Radius(hand);
    if (!hand || r <= 0 || eng::Vec2::Distance(from, to) < kMinSweep) return out;
    const int all = eng::Physics2D::kAllLayers;
    // Whatever overlaps the circle at either end is gathered to be excluded, because the contacts
    // report it and it would otherwise be touched twice.
    std::vector<eng::Collider2D*> atEnds = eng::Physics2D::OverlapCircleAll(from, r, all);
    for (eng::Collider2D* c : eng::Physics2D::OverlapCircleAll(to, r, all)) atEnds.push_back(c);
    for (eng::Collider2D* c : eng::Physics2D::OverlapCapsuleAll(from, to, r, all)) {
        if (c == hand || !c->isTrigger() || std::find(atEnds.begin(), atEnds.end(), c) != atEnds.end()) continue;
        bool heard = false;
        for (eng::Node* n : ListenerNodes(c))
            for (const auto& comp : n->Components()) heard = heard || Listens(comp.get());
        if (heard) out.push_back(c);
    }
    return out;
}

void HandSweep::Touch(eng::Collider2D* hand, eng::Vec2 from, eng::Vec2 to) {
    std::vector<eng::Collider2D*> crossed = Crossed(hand, from, to);
    if (crossed.empty()) return;
    // Nearest first, as the hand met them.
    std::vector<std::pair<float, eng::Ref<eng::Collider2D>>> order;
    // Measured from the start to the collider's node, not to its edge, so the order is approximate
    // for large shapes.
    for (eng::Collider2D* c : crossed)
        order.emplace_back(eng::Vec2::Distance(from, c->node()->Position().xy()), eng::Ref<eng::Collider2D>(c));
    std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    eng::Ref<eng::Collider2D> self(hand);
    for (auto& [d, ref] : order) {
        eng::Collider2D* c = ref.Get();
        // Checked at its turn, since an earlier handler may have removed or disabled this
        // collider, or removed the hand.
        if (!c || !self.Get() || !c->IsActiveAndEnabled()) continue;
        for (eng::Node* n : ListenerNodes(c)) {
            eng::Ref<eng::Node> nodeRef(n);
            // By index: a handler may add components or take the node away.
            for (size_t i = 0; nodeRef.Get() && i < n->Components().size(); ++i) {
                eng::Component* comp = n->Components()[i].get();
                if (comp->IsDestroyPending() || !Listens(comp)) continue;
                comp->OnTriggerEnter2D(self.Get());
                // Once the hand or the collider is gone there is nothing left to report; the same
                // test below leaves the node loop.
                if (!self.Get() || !ref.Get()) break;
            }
            if (!self.Get() || !ref.Get()) break;
        }
    }
}
