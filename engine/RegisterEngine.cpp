/*
 * Fills the engine's process-wide registries in one pass: standard scene modules, component types,
 * resource kinds with their asset checks, scenario hooks, and the services of the main loop. Some
 * entries are added here directly through templates or lambdas; the rest come from free functions
 * that are defined beside what they register and called from here by name. The whole list runs
 * once per process, guarded by a local flag, and control goes straight down it with no branches
 * and no result to check. The order matters in the last group, where the place of a service in the
 * list decides when it is created and takes its turn in the frame.
 */
#include "engine/RegisterEngine.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/anim/SkeletonGraphicDrawer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeInfo.h"
#include "engine/input/SdlInputService.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/DistanceJoint2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/FixedJoint2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Joint2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/SpringJoint2D.h"
#include "engine/platform/AppService.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderService.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/scenario/StepRegistry.h"
#include "engine/tween/TweenModule.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/VideoImage.h"
#include "engine/ui/ListCell.h"
#include "engine/ui/ListView.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/ScrollSnap.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace eng {

void RegisterEngine() {
    static bool done = false;
    // The flag is set before any registration starts, so a nested call made from one of the
    // functions below returns at once instead of adding entries twice. It is a plain bool with no
    // lock: the first call has to finish before another thread may call this.
    if (done) return;
    done = true;

    // Modules every scene has.
    Scene::AddStandardModule<TweenModule>();

    // Component types, by the names prefabs use.
    // physics
    TypeRegistry::Add<Rigidbody2D>();
    // Add gets the type as its template argument and is passed neither a name nor an object, so a
    // new component needs its header included above and one more line in its group here.
    TypeRegistry::Add<Collider2D>();
    TypeRegistry::Add<BoxCollider2D>();
    TypeRegistry::Add<CircleCollider2D>();
    TypeRegistry::Add<EdgeCollider2D>();
    TypeRegistry::Add<PolygonCollider2D>();
    TypeRegistry::Add<Joint2D>();
    TypeRegistry::Add<DistanceJoint2D>();
    TypeRegistry::Add<FixedJoint2D>();
    TypeRegistry::Add<HingeJoint2D>();
    TypeRegistry::Add<SpringJoint2D>();
    // render
    TypeRegistry::Add<Camera>();
    TypeRegistry::Add<Renderer>();
    TypeRegistry::Add<SpriteRenderer>();
    TypeRegistry::Add<LineRenderer>();
    TypeRegistry::Add<TextRenderer>();
    TypeRegistry::Add<ParticleSystem>();
    // anim
    TypeRegistry::Add<SkeletonAnimation>();
    TypeRegistry::Add<SkeletonGraphic>();
    TypeRegistry::Add<SkeletonGraphicDrawer>();
    // audio
    TypeRegistry::Add<AudioSource>();
    // ui
    TypeRegistry::Add<RectTransform>();
    TypeRegistry::Add<Canvas>();
    TypeRegistry::Add<CanvasScaler>();
    TypeRegistry::Add<CanvasGroup>();
    TypeRegistry::Add<EventSystem>();
    TypeRegistry::Add<Graphic>();
    TypeRegistry::Add<Image>();
    TypeRegistry::Add<VideoImage>();
    TypeRegistry::Add<Text>();
    TypeRegistry::Add<RectMask>();
    TypeRegistry::Add<Selectable>();
    TypeRegistry::Add<Button>();
    TypeRegistry::Add<Toggle>();
    TypeRegistry::Add<ToggleGroup>();
    TypeRegistry::Add<ScrollRect>();
    TypeRegistry::Add<ScrollSnap>();
    TypeRegistry::Add<ListView>();
    TypeRegistry::Add<ListCell>();

    // Resource kinds and the asset checks.
    RegisterPrefabKind();
    // Being called by name, these functions are also linked in when the engine is a static
    // library; objects that registered themselves from their constructors could be dropped along
    // with an object file nothing refers to.
    RegisterSkeletonKind();
    RegisterSvgLint();
    RegisterLayerTableLint();
    RegisterAssetLintMode();

    // Scenario steps and probes.
    RegisterBuiltinSteps();
    RegisterEachStep();
    RegisterBuiltinProbes();
    RegisterUiScenarioHooks();
    // The scenario code reaches the renderer through this callback. It captures nothing, so it
    // stays valid for the life of the process; the result of SaveScreenshot goes back unchanged,
    // and the caller's own error string is passed on by address to take the message.
    StepRegistry::SetScreenshotHandler([](Scene& scene, const std::filesystem::path& file, std::string& error) {
        return RenderService::SaveScreenshot(scene, file.string(), &error);
    });
    RegisterScenarioModes();

    // Services of the main loop, created in this order: sound first, then the picture.
    RegisterAudioService();
    // A factory is registered, not an instance: each call builds a new RenderService and hands its
    // ownership to the caller as a pointer to the AppService base.
    AppServiceRegistry::Add("render", [] { return std::unique_ptr<AppService>(new RenderService()); });
    RegisterUiRenderPass();  // the canvases over the last camera's picture
    // Last, so that its BeginFrame applies the input every other service injected.
    AppServiceRegistry::Add("input", [] { return std::unique_ptr<AppService>(new SdlInputService()); });
}

}  // namespace eng
