// `gloamreach --sample objects`: every collectible, switch, the ray, the security
// camera, the balloon, the ending lamp and every mover, working in a level of their
// own inside the real play scene, so the character's hands can reach each of them.
// There is one finish peg only, so the attempt is never won and the progress never
// moves; a fall or a catch replays the same showcase.
#include <memory>
#include <string>

#include "app/samples/Samples.h"
#include "engine/core/Log.h"
#include "engine/core/SampleRegistry.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/TypeInfo.h"
#include "engine/resources/Prefab.h"
#include "engine/resources/Resources.h"
#include "game/puzzle/GameController.h"
#include "game/PuzzleScene.h"
#include "game/screens/UIController.h"

namespace {

constexpr const char* kShowcase = "Prefabs/Samples/Objects";

// Enters play at the first frame, once the controller has set itself up, with every
// level load answered by the showcase.
class ObjectsBoot : public eng::Component {
    GLOAM_COMPONENT(ObjectsBoot)
public:
    void Update() override {
        GameController* gc = GameController::Instance;
        if (!gc) return;
        eng::Ref<GameController> owner(gc);
        GameController::levelSource = [owner](const std::string&) -> std::shared_ptr<eng::Prefab> {
            if (!owner.Get() || owner.Get() != GameController::Instance) return nullptr;
            return eng::Resources::Load<eng::Prefab>(kShowcase);
        };
        if (!eng::Resources::Load<eng::Prefab>(kShowcase))
            eng::Log::Error("sample") << "objects: \"" << kShowcase << "\" is missing; the level of the saved progress plays instead";
        GameController::IsPlaySpecialLevel = false;
        GameController::IsPlayAdsLevel = false;
        gc->countLose = 0;
        if (auto* ui = UIController::Instance) ui->ShowGamePlay();
        else gc->LoadLevel();
        if (eng::Scene* scene = node()->GetScene()) scene->Destroy(node());
    }
};
GLOAM_DEFINE_COMPONENT(ObjectsBoot)

void BuildObjectsSample(eng::Scene& scene) {
    PuzzleScene::Options options;
    options.level = -1;  // the boot below starts the showcase
    PuzzleScene::Build(scene, options);
    scene.CreateNode("ObjectsBoot")->AddComponent<ObjectsBoot>();
}

}  // namespace

namespace app {

void RegisterObjectsSample() {
    eng::TypeRegistry::Add<ObjectsBoot>();
    eng::SampleRegistry::Add("objects", "every collectible, mechanism and mover working, in a level of its own",
                             BuildObjectsSample);
}

}  // namespace app
