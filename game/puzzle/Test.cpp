/*
 * Builds a chain by copying a template under this node, connecting the first link to the start
 * body and each later one to the body of the link before it, then turns off collisions between the
 * links.
 */
#include "game/puzzle/Test.h"

#include "engine/core/Scene.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "game/puzzle/HandNode.h"

GLOAM_DEFINE_COMPONENT(Test)

void Test::Reflect(eng::TypeBuilder<Test>& t) {
    t.Field("temp", &Test::temp).Field("start", &Test::start).Field("lenght", &Test::lenght);
}

void Test::SetupHintStep() {
    HandNode* tmpl = temp.Get();
    eng::Scene* scene = node()->GetScene();
    if (!tmpl || !scene || lenght <= 0) return;
    eng::Rigidbody2D* previous = start.Get();
    for (int i = 0; i < lenght; ++i) {
        eng::Node* copy = scene->Instantiate(*tmpl->node(), node());
        copy->SetActive(true);
        HandNode* link = copy->GetComponent<HandNode>();
        // A copy without a HandNode is left out, and the next link connects to the last valid
        // body.
        if (!link) continue;
        link->Connect(previous);
        previous = link->body.Get();
        listNodes.push_back(link);
    }
    // Visits each pair once: three links give (0, 1), (0, 2) and (1, 2).
    for (size_t a = 0; a < listNodes.size(); ++a)
        for (size_t b = a + 1; b < listNodes.size(); ++b) {
            auto* na = listNodes[a].Get();
            auto* nb = listNodes[b].Get();
            if (!na || !nb) continue;
            for (auto* ca : na->node()->GetComponentsInChildren<eng::Collider2D>())
                for (auto* cb : nb->node()->GetComponentsInChildren<eng::Collider2D>())
                    eng::Physics2D::IgnoreCollision(ca, cb, true);
        }
}
