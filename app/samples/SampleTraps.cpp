// `gloamreach --sample traps`: every trap kind of the game in its idle look, named
// with its kind. A tap (or every 3 s on its own) moves the whole set on to the next
// look: catching (the trap's own catch scene), then beaten (disarmed, as a won
// level leaves it), then idle again from fresh copies. The laser traces its beam
// here as it does in play. A still after N frames shows the look of that moment.
#include <string>
#include <vector>

#include "engine/core/Log.h"

#include "app/samples/Samples.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/TypeInfo.h"
#include "engine/core/SampleRegistry.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/resources/Prefab.h"
#include "engine/resources/Resources.h"
#include "game/objects/Trap.h"
#include "game/objects/TrapLazer.h"

namespace {

struct Exhibit {
    const char* prefab;  // under Prefabs/Traps/
    const char* caption;
    float scale;
    float lift;  // from the tile's centre to where the prefab's pivot goes
};

// One of each trap kind, then the spawners and chasers that carry them.
const std::vector<Exhibit>& Exhibits() {
    static const std::vector<Exhibit> list = {
        {"Spikes", "Normal 0", 0.8f, 0}, {"Teacher", "Teacher 1", 0.55f, -0.75f}, {"Spider", "Spider 2", 0.8f, 0.4f},
        {"Father", "Father 3", 0.55f, -0.75f}, {"Security", "Sercurity 4", 0.55f, -0.75f},
        {"Police", "Police 5", 0.55f, -0.75f}, {"Spring", "Springs 6", 0.8f, -0.5f},
        {"SawBlade", "SawBlade 7", 0.55f, 0}, {"Fire", "Fire 8", 0.8f, -0.5f}, {"Laser", "Lazer 9", 0.6f, 0},
        {"Bomb", "Boom 10", 0.9f, 0}, {"Fence", "Normal2 11", 0.8f, 0}, {"Egg", "Eggs 12", 1.2f, 0},
        {"View", "View 13", 0.75f, 0.1f}, {"Police2", "Police2 14", 0.55f, -0.75f}, {"Native", "Native 15", 0.55f, -0.75f},
        {"Hive", "Hive 16", 0.8f, 0}, {"Boxing", "Boxing 17", 0.7f, 0}, {"SnowBall", "SnowBall 18", 1.4f, 0},
        {"Rival", "Enemy 19", 0.8f, 0}, {"Girl", "Girl 20", 0.55f, -0.75f}, {"Bird", "Bird 21", 0.8f, 0},
        {"EggBird", "egg-laying bird", 0.8f, 0.2f}, {"SnowBoy", "snow boy", 0.55f, -0.75f},
        {"BombConveyor", "bomb conveyor", 0.4f, -0.2f}, {"Bat", "night visitor", 0.9f, 0},
        {"Thief", "thief", 0.7f, 0}, {"Stone", "stone", 0.9f, 0},
    };
    return list;
}

constexpr int kCols = 4;
constexpr float kOrtho = 9.6f;

class TrapShowcase : public eng::Component {
    GLOAM_COMPONENT(TrapShowcase)
public:
    void Start() override { Build(); }
    void Update() override;

private:
    void Build();
    void Advance();
    std::vector<eng::Ref<Trap>> traps_;
    eng::Ref<eng::Node> set_;
    int look_ = 0;  // 0 idle, 1 catching, 2 beaten
    float clock_ = 0;
};

void TrapShowcase::Build() {
    eng::Scene* scene = node()->GetScene();
    if (!scene) return;
    if (eng::Node* old = set_.Get()) scene->Destroy(old);
    traps_.clear();
    eng::Node* set = scene->CreateNode("Traps", node());
    set_ = eng::Ref<eng::Node>(set);
    float viewW = 2 * kOrtho * eng::Screen::width() / static_cast<float>(eng::Screen::height());
    float cellW = viewW / kCols;
    int rows = static_cast<int>((Exhibits().size() + kCols - 1) / kCols);
    float cellH = (2 * kOrtho - 0.8f) / rows;
    for (size_t i = 0; i < Exhibits().size(); ++i) {
        const Exhibit& e = Exhibits()[i];
        float cx = -viewW / 2 + (static_cast<int>(i % kCols) + 0.5f) * cellW;
        float cy = kOrtho - 0.8f - (static_cast<int>(i / kCols) + 0.5f) * cellH;
        eng::Node* tile = scene->CreateNode(e.prefab, set);
        tile->SetPosition({cx, cy, 0});
        auto* card = tile->AddComponent<eng::SpriteRenderer>();
        card->sprite = "UI/white";
        card->drawMode = eng::SpriteDrawMode::Sliced;
        card->size = {cellW * 0.94f, cellH * 0.94f};
        card->color = eng::Color::FromBytes(218, 245, 254);
        card->sortingLayerName = "Background";
        auto prefab = eng::Resources::Load<eng::Prefab>(std::string("Prefabs/Traps/") + e.prefab);
        if (prefab) {
            eng::Node* n = scene->Instantiate(prefab->Root(), tile);
            n->SetLocalScale({e.scale, e.scale, 1});
            n->SetLocalPosition({0, e.lift + 0.2f, 0});
            n->SetActive(true);
            // A stone would fall out of its tile, a bomb off its conveyor.
            for (auto* b : n->GetComponentsInChildren<eng::Rigidbody2D>(true)) b->SetSimulated(false);
            for (auto* t : n->GetComponentsInChildren<Trap>(false)) traps_.push_back(eng::Ref<Trap>(t));
        }
        eng::Node* label = scene->CreateNode("Label", tile);
        label->SetLocalPosition({0, -cellH * 0.5f + 0.22f, 0});
        auto* text = label->AddComponent<eng::TextRenderer>();
        text->text = e.caption;
        text->fontSize = 0.26f;
        text->maxWidth = cellW * 0.9f;
        text->color = eng::Color::FromBytes(38, 35, 56);
        text->sortingLayerName = "Foreground";
    }
    eng::Log::Info("sample") << "traps: " << Exhibits().size() << " exhibits, " << traps_.size() << " traps";
}

void TrapShowcase::Advance() {
    look_ = (look_ + 1) % 3;
    clock_ = 0;
    if (look_ == 0) {
        Build();
        return;
    }
    for (auto& r : traps_) {
        Trap* t = r.Get();
        if (!t) continue;
        if (look_ == 1) {
            t->ActiveTrap();
            // In play the catch freezes the trap a moment later; here it keeps moving.
            t->Later(0.15f, [r] {
                if (Trap* again = r.Get()) again->Pause(false);
            });
        } else {
            t->Deactivate();
        }
    }
}

void TrapShowcase::Update() {
    clock_ += eng::Time::unscaledDeltaTime();
    if (eng::Input::GetMouseButtonDown(0) || clock_ >= 3.0f) Advance();
    if (look_ != 0) return;
    for (auto& r : traps_)
        if (auto* laser = dynamic_cast<TrapLazer*>(r.Get()); laser && laser->startpoint.Get() && laser->directionpoint.Get()) {
            eng::Vec2 from = laser->startpoint.Get()->Position().xy();
            laser->targets.assign(1, from);
            // A short beam, so it stays inside its tile.
            laser->maxLength = 1.6f;
            laser->Trace(from, laser->directionpoint.Get()->Position().xy() - from);
        }
}

GLOAM_DEFINE_COMPONENT(TrapShowcase)

void BuildTrapSheet(eng::Scene& scene) {
    eng::Node* camNode = scene.CreateNode("Main Camera");
    camNode->tag = "MainCamera";
    auto* cam = camNode->AddComponent<eng::Camera>();
    cam->orthographicSize = kOrtho;
    cam->backgroundColor = eng::Color::FromBytes(58, 63, 85);
    camNode->SetPosition({0, 0, -10});
    eng::Node* title = scene.CreateNode("Title");
    title->SetPosition({0, kOrtho - 0.4f, 0});
    auto* t = title->AddComponent<eng::TextRenderer>();
    t->text = "every trap: idle, then catching, then beaten (tap, or wait 3 s)";
    t->fontSize = 0.3f;
    t->color = eng::Color::FromBytes(255, 210, 63);
    t->sortingLayerName = "Foreground";
    scene.CreateNode("Showcase")->AddComponent<TrapShowcase>();
}

}  // namespace

namespace app {

void RegisterTrapsSample() {
    eng::TypeRegistry::Add<TrapShowcase>();
    eng::SampleRegistry::Add("traps", "every trap kind idle, catching on a tap, then beaten", BuildTrapSheet);
}

}  // namespace app
