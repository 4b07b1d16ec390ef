/*
 * Switches a decoration between its idle, won and lost looks. OnCreated shows the idle look, and
 * the level's outcome then arrives through one of four calls. ActiveFeature and Deactivate change
 * the main looks after a delay, while ActionLose2 and ActionLoseType act at once. All four clear
 * isActivated, the first two only when their delay ends.
 */
#include "game/objects/FeatureEnd.h"

#include "engine/core/TypeBuilder.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/tween/Tweens.h"
#include "game/shared/Utils.h"

GLOAM_DEFINE_COMPONENT(FeatureEnd)

void FeatureEnd::Reflect(eng::TypeBuilder<FeatureEnd>& t) {
    t.Field("be", &FeatureEnd::be)
        .Field("lose", &FeatureEnd::lose)
        .Field("active", &FeatureEnd::active)
        .Field("lose2", &FeatureEnd::lose2)
        .Field("itemWin", &FeatureEnd::itemWin)
        .Field("itemBe", &FeatureEnd::itemBe)
        .Field("delayWin", &FeatureEnd::delayWin)
        .Field("delayLose", &FeatureEnd::delayLose)
        .Field("listLose", &FeatureEnd::listLose);
}

void FeatureEnd::OnCreated() {
    Feature::OnCreated();
    featureType = FeatureType::Ending;
    Show(be, true);
    Show(lose, false);
    Show(active, false);
    Show(lose2, false);
}

void FeatureEnd::Start() {
    for (size_t i = 0; i < listLose.size(); ++i)
        if (!listLose[i])
            eng::Log::Warn("objects") << "FeatureEnd on '" << node()->name << "': listLose[" << i
                                      << "] names nothing; that star shows nothing";
}

// The two items cross-fade immediately; the main look follows after delayWin, so both can be seen
// changing in turn when that delay is long.
void FeatureEnd::ActiveFeature() {
    if (eng::Node* n = itemBe.Get()) Utils::FadeHide(n, 0.2f);
    if (eng::Node* n = itemWin.Get()) Utils::FadeShow(n, 0.2f);
    eng::Ref<FeatureEnd> self(this);
    eng::Tweens::DelayedCall(delayWin, [self] {
        FeatureEnd* f = self.Get();
        if (!f) return;
        f->isActivated = false;
        Show(f->be, false);
        Show(f->lose, false);
        if (eng::Node* a = f->active.Get()) Utils::FadeShow(a, 0.2f);
    }).SetTarget(node());
}

void FeatureEnd::Deactivate() {
    eng::Ref<FeatureEnd> self(this);
    // Until delayLose has passed the idle look stays up and isActivated is unchanged.
    eng::Tweens::DelayedCall(delayLose, [self] {
        FeatureEnd* f = self.Get();
        if (!f) return;
        f->isActivated = false;
        Show(f->itemBe, false);
        Show(f->be, false);
        Show(f->lose, true);
        Show(f->active, false);
    }).SetTarget(node());
}

void FeatureEnd::ActionLose2() {
    isActivated = false;
    Show(itemBe, false);
    Show(be, false);
    Show(lose, false);
    Show(active, false);
    Show(lose2, true);
}

// Adds pieces on top of whatever look is showing and hides nothing.
void FeatureEnd::ActionLoseType(const std::vector<int>& indexs) {
    isActivated = false;
    for (int i : indexs) {
        // Star indexes come from the star group; one that this decoration has no piece
        // for shows nothing.
        if (i < 0 || static_cast<size_t>(i) >= listLose.size()) continue;
        Show(listLose[static_cast<size_t>(i)], true);
    }
}

const char* FeatureEnd::State() const {
    // A reference that resolves to nothing counts as not showing.
    auto on = [](const eng::Ref<eng::Node>& r) { return r.Get() && r.Get()->ActiveSelf(); };
    if (on(active)) return "active";
    if (on(lose2)) return "lose2";
    if (on(lose)) return "lose";
    // The fallback when none of the other three is on; the idle node itself is not checked.
    return "be";
}
