#pragma once
// The flying-coin effect: a payout bursts from a point as at most eight coin icons
// that curve into the counter's icon, launched a moment apart; the counter text pulses
// as each lands. The coins themselves are stored by whoever starts the effect
// (UIController::StartFlyViewCoin) before the first icon leaves: the icons only show
// them arriving. Everything runs on real time, so a paused game still sees its coins land.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Reflect.h"
#include "engine/ui/Text.h"

namespace eng {
class Camera;
}
class ObjFly;

class FlyViewManager : public eng::Component {
    GLOAM_COMPONENT(FlyViewManager)
public:
    using Receive = std::function<void(double)>;

    static constexpr int kMaxIcons = 8;
    static constexpr float kLaunchGap = 0.03f;    // seconds between two icons
    static constexpr float kFlightSeconds = 0.5f;
    static constexpr float kPulseScale = 1.2f;
    static constexpr float kPulseSeconds = 0.25f;  // each way

    eng::Ref<ObjFly> coinFlyObj;      // template of one icon (kept inactive)
    float storeTimeShow = 0;          // kept for the layout's sake; not consulted
    eng::Ref<eng::Text> storeSth;     // the counter text that pulses
    eng::Ref<eng::Node> targetTrans;  // where the icons fly to
    eng::Ref<eng::Node> flyObjParent; // parent of the icons while they fly
    eng::Ref<eng::Node> storeObjParent;
    std::vector<eng::Ref<ObjFly>> listFlyObj;  // icons in flight, of every payout
    double coinFake = 0;              // coin units still in flight

    static void Reflect(eng::TypeBuilder<FlyViewManager>& t);

    eng::Camera* TargetCamera() const;
    void SetTargetCamera(eng::Camera* camera);
    void SetTargetTran(eng::Node* target) { targetTrans = target; }

    // Flies `n` coin units from `position` (node space of the fly parent's canvas, that
    // is screen pixels) and calls `callBack` once this payout's icons have all landed.
    // Two payouts may fly at once; each waits for its own icons only.
    virtual void Collect(int n, eng::Vec3 position, std::function<void()> callBack);
    // From the centre of the target camera's view, or from the pointer; nothing for 0.
    void CollectInCenter(int n, std::function<void()> callBack);
    void CollectFromMousePosition(int n, std::function<void()> callBack);
    // Called as each icon lands, with the coin units it carried.
    Receive onReceive;

    // How a payout of `n` units splits into icons: one per unit up to eight, else
    // seven of n / 8 and the last with the remainder on top.
    static std::vector<int> IconValues(int n);
    int IconsInFlight() const { return static_cast<int>(listFlyObj.size()); }

    // Payouts whose icons have not all landed yet.
    int PayoutsInFlight() const { return static_cast<int>(payouts_->size()); }

    void OnDisable() override;

private:
    struct Payout {
        int flying = 0;          // icons launched and not yet landed
        bool launched = false;   // every icon has left
        std::function<void()> callBack;
    };
    eng::Routine Launch(std::shared_ptr<Payout> payout, std::vector<int> values, eng::Vec3 position, bool many);
    eng::Routine FlyOne(eng::Ref<ObjFly> icon, double value, int index, std::shared_ptr<Payout> payout);
    void Land(eng::Ref<ObjFly> icon, double value, const std::shared_ptr<Payout>& payout);
    void FinishIfLanded(const std::shared_ptr<Payout>& payout);
    void Pulse();
    eng::Ref<eng::Camera> targetCamera_;
    eng::RuntimeOnly<std::vector<std::shared_ptr<Payout>>> payouts_;
};
