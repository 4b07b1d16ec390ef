/*
 * Splits a payout into icons, launches them one by one and reports back when the last has landed.
 * Collect() registers a shared Payout and starts Launch(), which makes the copies and starts a
 * FlyOne() for each; every arrival goes through Land(), and FinishIfLanded() decides whether the
 * payout is over. The Payout record keeps simultaneous payouts apart, while listFlyObj and
 * coinFake cover all of them together. OnDisable() settles whatever is unfinished, so each
 * registered callback runs once.
 */
#include "game/coins/FlyViewManager.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/core/TypeBuilder.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "game/coins/ObjFly.h"

GLOAM_DEFINE_COMPONENT(FlyViewManager)

void FlyViewManager::Reflect(eng::TypeBuilder<FlyViewManager>& t) {
    t.Field("coinFlyObj", &FlyViewManager::coinFlyObj)
        .Field("storeTimeShow", &FlyViewManager::storeTimeShow)
        .Field("storeSth", &FlyViewManager::storeSth)
        .Field("targetTrans", &FlyViewManager::targetTrans)
        .Field("flyObjParent", &FlyViewManager::flyObjParent)
        .Field("storeObjParent", &FlyViewManager::storeObjParent);
}

eng::Camera* FlyViewManager::TargetCamera() const {
    if (auto* c = targetCamera_.Get()) return c;
    return eng::Camera::main();
}

void FlyViewManager::SetTargetCamera(eng::Camera* camera) { targetCamera_ = camera; }

// The values always add up to n. For 30, g is 3 and r is 6, giving seven icons of 3 and a last one
// of 9; for 5, five icons of 1; for zero or less, none.
std::vector<int> FlyViewManager::IconValues(int n) {
    std::vector<int> values;
    if (n <= 0) return values;
    if (n <= kMaxIcons) return std::vector<int>(static_cast<size_t>(n), 1);
    const int g = n / kMaxIcons, r = n - kMaxIcons * g;
    values.assign(kMaxIcons - 1, g);
    values.push_back(g + r);
    return values;
}

void FlyViewManager::Collect(int n, eng::Vec3 position, std::function<void()> callBack) {
    auto payout = std::make_shared<Payout>();
    payout->callBack = std::move(callBack);
    std::vector<int> values = IconValues(n);
    if (values.empty() || !coinFlyObj.Get() || !node()->ActiveInHierarchy()) {
        // Nothing to show: the payout is over at once.
        if (payout->callBack) payout->callBack();
        return;
    }
    coinFake += n;
    // Registered before the routine starts, because FinishIfLanded() treats a payout missing from
    // this list as already finished.
    payouts_->push_back(payout);
    StartRoutine(Launch(payout, std::move(values), position, n > kMaxIcons));
}

void FlyViewManager::CollectInCenter(int n, std::function<void()> callBack) {
    // A zero amount returns without running the callback, unlike Collect(), which calls it at once
    // for zero.
    if (n == 0) return;
    eng::Camera* cam = TargetCamera();
    eng::Vec3 centre = cam ? cam->ViewportToScreenPoint({0.5f, 0.5f, 0}) : eng::Vec3{0, 0, 0};
    Collect(n, {centre.x, centre.y, 0}, std::move(callBack));
}

void FlyViewManager::CollectFromMousePosition(int n, std::function<void()> callBack) {
    if (n == 0) return;
    eng::Vec2 p = eng::Input::mousePosition();
    Collect(n, {p.x, p.y, 0}, std::move(callBack));
}

eng::Routine FlyViewManager::Launch(std::shared_ptr<Payout> payout, std::vector<int> values, eng::Vec3 position,
                                    bool many) {
    eng::Node* parent = flyObjParent.Get() ? flyObjParent.Get() : node();
    eng::Vec2 origin{0, 0};
    if (auto* canvas = parent->GetComponentInParent<eng::Canvas>()) origin = canvas->node()->Position().xy();
    for (size_t i = 0; i < values.size(); ++i) {
        ObjFly* tmpl = coinFlyObj.Get();
        // Leaving the loop early still reaches the lines below it, so the payout finishes with the
        // icons that did leave.
        if (!tmpl) break;
        eng::Node* copy = node()->GetScene()->Instantiate(*tmpl->node(), node());
        copy->SetParent(parent);
        copy->SetActive(true);
        copy->SetPosition(position);
        eng::Vec3 local = copy->LocalPosition();
        copy->SetLocalPosition({local.x, local.y, 0});
        copy->SetLocalScale({1, 1, 1});
        ObjFly* icon = copy->GetComponent<ObjFly>();
        if (!icon) break;
        icon->origin = origin;
        listFlyObj.emplace_back(icon);
        ++payout->flying;
        // A zero-length flight holds the icon at its start until FlyOne() replaces it with the
        // real curve a frame later.
        icon->FlyTo(copy->Position(), 0, {});
        // Up to eight units the icons count from 0; a bigger payout counts from 1.
        const int index = many ? static_cast<int>(i) + 1 : static_cast<int>(i);
        StartRoutine(FlyOne(eng::Ref<ObjFly>(icon), values[i], index, payout));
        if (i + 1 < values.size()) co_await eng::WaitForSecondsRealtime(kLaunchGap);
    }
    // Without this flag a payout could finish between two launches, whenever the icons sent so far
    // had all landed and flying was back at 0.
    payout->launched = true;
    FinishIfLanded(payout);
}

eng::Routine FlyViewManager::FlyOne(eng::Ref<ObjFly> icon, double value, int index, std::shared_ptr<Payout> payout) {
    co_await eng::NextFrame();
    ObjFly* fly = icon.Get();
    // An icon destroyed during the one-frame wait still counts as landed; otherwise flying would
    // stay above 0 and the callback would never run.
    if (!fly) {
        Land(icon, value, payout);
        co_return;
    }
    eng::Ref<FlyViewManager> self(this);
    fly->FlyTo(targetTrans, kFlightSeconds, [self, icon, value, payout] {
        if (auto* m = self.Get()) m->Land(icon, value, payout);
    }, index);
}

void FlyViewManager::Land(eng::Ref<ObjFly> icon, double value, const std::shared_ptr<Payout>& payout) {
    // Takes back this icon's share of what Collect() added: a payout of 30 lowers coinFake by 3
    // seven times and then by 9.
    coinFake -= value;
    Pulse();
    auto it = std::find(listFlyObj.begin(), listFlyObj.end(), icon);
    if (it != listFlyObj.end()) listFlyObj.erase(it);
    if (auto* fly = icon.Get()) node()->GetScene()->Destroy(fly->node());
    if (onReceive) onReceive(value);
    --payout->flying;
    FinishIfLanded(payout);
}

void FlyViewManager::FinishIfLanded(const std::shared_ptr<Payout>& payout) {
    if (!payout->launched || payout->flying > 0) return;
    auto& list = *payouts_;
    auto it = std::find(list.begin(), list.end(), payout);
    if (it == list.end()) return;  // already finished
    // The payout leaves the list and gives up its callback before the call, so a callback that
    // starts another payout or disables the manager can't make this one finish twice.
    list.erase(it);
    auto done = std::move(payout->callBack);
    payout->callBack = nullptr;
    if (done) done();
}

void FlyViewManager::Pulse() {
    eng::Text* text = storeSth.Get();
    if (!text) return;
    eng::Node* n = text->node();
    // A landing during the previous pulse restarts it from where it is.
    eng::TweenManager::KillTarget(n);
    // The second half of the pulse starts from a callback, when the text may already be gone,
    // hence the Ref.
    eng::Ref<eng::Node> ref(n);
    eng::Tweens::Scale(n, kPulseScale, kPulseSeconds)
        .SetUpdate(true)
        .SetTarget(n)
        .OnComplete([ref] {
            if (auto* t = ref.Get()) eng::Tweens::Scale(t, 1.0f, kPulseSeconds).SetUpdate(true).SetTarget(t);
        });
}

void FlyViewManager::OnDisable() {
    // The routines stop with the manager: whatever is still in the air lands at once, so
    // no payout is left waiting (and nothing that waits on one stays blocked).
    for (auto& icon : listFlyObj)
        if (auto* fly = icon.Get()) node()->GetScene()->Destroy(fly->node());
    listFlyObj.clear();
    coinFake = 0;
    // The list is emptied before any callback runs, so a callback may call Collect() or read
    // PayoutsInFlight() without disturbing this loop.
    auto pending = std::move(*payouts_);
    payouts_->clear();
    for (auto& p : pending) {
        auto done = std::move(p->callBack);
        p->callBack = nullptr;
        if (done) done();
    }
    if (auto* text = storeSth.Get()) {
        // A pulse cut off halfway would leave the text enlarged, so its tween is killed and the
        // scale put back to 1.
        eng::TweenManager::KillTarget(text->node());
        text->node()->SetLocalScale({1, 1, 1});
    }
}
