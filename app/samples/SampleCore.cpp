// A tiny scene of the core alone: nodes that orbit and bob with tweens and a routine,
// logging once a second, so the main loop can be watched without any other layer.
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "app/samples/Samples.h"
#include "engine/core/SampleRegistry.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"
#include "engine/tween/Tweens.h"

namespace {

class CoreHeartbeat : public eng::Component {
    GLOAM_COMPONENT(CoreHeartbeat)
public:
    void Start() override { StartRoutine(Beat()); }
    eng::Routine Beat() {
        for (;;) {
            co_await eng::WaitForSeconds(1.0);
            eng::Log::Info("sample") << "t=" << eng::Time::time() << " s, frame " << eng::Time::frameCount()
                                     << ", bob y=" << node()->Position().y;
        }
    }
};

}  // namespace

GLOAM_DEFINE_COMPONENT(CoreHeartbeat)

namespace app {

void RegisterCoreSample() {
    eng::SampleRegistry::Add("core", "tweens, a sequence and a routine on plain nodes", [](eng::Scene& scene) {
        eng::Node* bob = scene.CreateNode("Bob");
        bob->AddComponent<CoreHeartbeat>();
        eng::Tweens::MoveY(bob, 2.0f, 0.8f).SetEase(eng::Ease::InOutSine).SetLoops(-1, eng::LoopType::Yoyo);
        eng::Node* spinner = scene.CreateNode("Spinner");
        auto& seq = eng::Tweens::CreateSequence();
        seq.Append(eng::Tweens::Rotate(spinner, 360, 1.0f, eng::RotateMode::FastBeyond360).SetRelative())
            .AppendInterval(0.25f)
            .Append(eng::Tweens::Scale(spinner, 1.5f, 0.3f).SetEase(eng::Ease::OutBack))
            .Append(eng::Tweens::Scale(spinner, 1.0f, 0.3f));
        seq.SetLoops(-1).SetId("spinner");
    });
}

}  // namespace app
