#include "game/PuzzleScene.h"

#include <algorithm>
#include <string>

#include "engine/core/CommandLine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeBuilder.h"
#include "engine/platform/RunMode.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Prefab.h"
#include "game/meta/GameLanguage.h"
#include "game/meta/SectionSettings.h"
#include "game/meta/SoundManager.h"
#include "game/beat/BeatScreens.h"
#include "game/puzzle/BackgroundCover.h"
#include "game/puzzle/BackgroundFollow.h"
#include "game/puzzle/CameraViewportHandle.h"
#include "game/puzzle/GroundSkirt.h"
#include "game/puzzle/LevelFrame.h"
#include "game/puzzle/GameController.h"
#include "game/puzzle/SpecialLevels.h"
#include "game/services/ServicesScene.h"
#include "game/shared/ResourcesCache.h"
#include "game/hud/GameScreens.h"
#include "game/screens/AllScreens.h"
#include "game/screens/UIController.h"

namespace {

// Enters play once the scene's first-frame set-up has run, the way the main menu's
// play button would (no menu exists yet, so a plain start plays the progress).
class PuzzleBoot : public eng::Component {
    GLOAM_COMPONENT(PuzzleBoot)
public:
    int level = 0;
    int special = 0;
    void Update() override {
        eng::Scene* scene = node()->GetScene();
        if (special > 0 && GameController::Instance) {
            SpecialLevels::Play(special);
        } else if (GameController* gc = GameController::Instance) {
            // `--level N` plays N; the saved progress moves only by winning.
            if (level > 0) GameController::currentLevelID = level;
            if (auto* ui = UIController::Instance) ui->ShowGamePlay();
            else gc->LoadLevel();
            if (auto* sm = SoundManager::Existing()) sm->PlayBackgroundSound(sm->listMusicGamePlay);
        }
        if (scene) scene->Destroy(node());
    }
};
GLOAM_DEFINE_COMPONENT(PuzzleBoot)

// The background picture must cover the view whatever the screen's shape.

}  // namespace

void PuzzleScene::Register() {
    eng::RunModeRegistry::AddOption("--level", "N", "start straight in level N");
    eng::RunModeRegistry::AddOption("--special", "N", "start straight in special level N", [](const eng::CommandLine& c) {
        auto n = c.Int("--special");
        if (n && SpecialLevels::IsListed(static_cast<int>(*n))) return true;
        std::string ids;
        for (int id : SpecialLevels::Listed()) ids += (ids.empty() ? "" : ", ") + std::to_string(id);
        eng::Log::Error("app") << "--special needs the number of a special level (" << ids << "), got '"
                               << c.Value("--special").value_or("") << "'";
        return false;
    });
    eng::RunModeRegistry::AddOption("--skip-loading", "", "start at the title screen, without the loading bar");
    eng::RunModeRegistry::SetMainScene([](eng::Scene& scene, const eng::CommandLine& cmd) {
        PuzzleScene::Build(scene, PuzzleScene::FromCommandLine(cmd));
    });
}

PuzzleScene::Options PuzzleScene::FromCommandLine(const eng::CommandLine& cmd) {
    Options o;
    // Tool runs build the scene and start their own levels.
    // A recorded session opens with a scenario step instead, as its replay will.
    for (const char* tool : {"--scenario", "--check-levels", "--solve-levels", "--render-level", "--list-probes", "--record"})
        if (cmd.Has(tool)) o.level = -1;
    // Tool runs speak the stored language or English, never the machine's locale.
    o.followSystemLanguage = o.level >= 0 || (cmd.Has("--record") && !cmd.Has("--scenario"));
    if (o.level < 0) return o;
    if (cmd.Has("--skip-loading")) o.loading = false;
    if (cmd.Has("--level")) {
        auto n = cmd.Int("--level");
        if (!n || *n < 1 || *n > SectionSettings::TotalLevel()) {
            eng::Log::Error("app") << "--level needs a level number from 1 to " << SectionSettings::TotalLevel()
                                   << ", got '" << cmd.Value("--level").value_or("") << "'; playing the saved progress instead";
        } else {
            o.level = static_cast<int>(*n);
        }
    }
    if (cmd.Has("--special")) {
        auto n = cmd.Int("--special");
        if (!n || !SpecialLevels::IsListed(static_cast<int>(*n))) {
            std::string ids;
            for (int id : SpecialLevels::Listed()) ids += (ids.empty() ? "" : ", ") + std::to_string(id);
            eng::Log::Error("app") << "--special needs the number of a special level (" << ids << "), got '"
                                   << cmd.Value("--special").value_or("") << "'; playing the saved progress instead";
        } else {
            o.special = static_cast<int>(*n);
        }
    }
    return o;
}

void PuzzleScene::Build(eng::Scene& scene, const Options& options) {
    GameLanguage::Apply(options.followSystemLanguage);
    // Camera: authored for portrait screens at least half as wide as high; narrower
    // screens widen the view (CameraViewportHandle).
    eng::Node* camNode = scene.CreateNode("Main Camera");
    camNode->tag = "MainCamera";
    camNode->SetPosition({0, 0, -10});
    auto* cam = camNode->AddComponent<eng::Camera>();
    cam->orthographicSize = kOrthoSize;
    cam->backgroundColor = GameController::GetBackgroundColor(SectionSettings::CurrentThemeActive());
    auto* fit = camNode->AddComponent<CameraViewportHandle>();
    fit->mainCamera = cam;
    // ... and the level is framed between the HUD's bars.
    auto* frame = camNode->AddComponent<LevelFrame>();
    frame->mainCamera = cam;
    frame->authoredSize = kOrthoSize;

    eng::Node* confetti = nullptr;
    if (auto prefab = ResourcesCache::Load<eng::Prefab>("Prefabs/WinConfetti"))
        confetti = scene.Instantiate(prefab->Root(), camNode);
    if (confetti) confetti->SetLocalPosition({0, 0, 10});

    eng::Node* bgNode = scene.CreateNode("Background");
    auto* bg = bgNode->AddComponent<eng::SpriteRenderer>();
    bg->sortingLayerName = "Background";
    bg->sortingOrder = -100;
    bgNode->AddComponent<BackgroundCover>();
    bgNode->AddComponent<BackgroundFollow>();
    // A window wider or taller than a phone shows the theme's picture, enlarged and
    // dimmed, beyond the play area.
    cam->marginBackdrop = bg;
    cam->marginTint = eng::Color::FromBytes(20, 18, 36, 110);

    eng::Node* levels = scene.CreateNode("Levels");
    // A framed view may be wider than a level's ground strip: the ground carries on.
    levels->AddComponent<GroundSkirt>();
    eng::Node* itemAnchor = scene.CreateNode("ItemAnchor");
    itemAnchor->SetPosition({4.3f, 6.9f, 0});

    auto* sound = scene.CreateNode("SoundManager")->AddComponent<SoundManager>();
    sound->listMusicGamePlay = {"Music/play_1", "Music/play_2"};
    sound->listMusicMainMenu = {"Music/menu_1", "Music/menu_2"};
    sound->listMusicSelectLevel = {"Music/select_1", "Music/select_2"};
    sound->shopPopup = "Sounds/sfx_GIFT_POPUP";
    sound->bonusPopup = "Sounds/sfx_GIFT_POPUP";
    sound->bonusCollect = "Sounds/sfx_coin_purchase";

    ServicesScene::Build(scene);
    AllScreens::Built screens = AllScreens::Build(scene);
    VamboMusicBeat::BeatScreens::Build(scene);
    eng::Node* gcNode = scene.CreateNode("GameController");
    auto* gc = gcNode->AddComponent<GameController>();
    gc->_canvasScaler = screens.hudScaler;
    gc->backgrounds = {bg};
    gc->itemPos = itemAnchor;
    gc->levelParent = levels;
    if (confetti) gc->particle = confetti->GetComponent<eng::ParticleSystem>();

    // A plain start goes through the loading bar and the title screen; `--level N`
    // enters play at once; tool runs start what they need themselves.
    if (options.level == 0 && options.special == 0)
        screens.ui->boot = options.loading ? UIController::Boot::Loading : UIController::Boot::Menu;
    if (options.special > 0 || options.level > 0) {
        auto* boot = scene.CreateNode("Boot")->AddComponent<PuzzleBoot>();
        boot->level = options.level;
        boot->special = options.special;
    }
}
