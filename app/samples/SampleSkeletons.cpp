// `gloamreach --sample skeletons`: every skeleton of the game playing every one of
// its animations, one tile each, named, grouped under a heading per skeleton. The
// rigs with several looks cycle their skins along the row, so the sheet shows the
// skins too. Everything loops, and each tile starts at its own phase, so a still
// (--frames N --screenshot) catches all of them mid-motion instead of at rest.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonLoader.h"
#include "engine/core/AssetRoot.h"
#include "engine/core/Log.h"
#include "app/samples/Samples.h"
#include "engine/core/SampleRegistry.h"
#include "engine/core/Scene.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"

namespace {

struct Sheet {
    std::string path;  // "Skeletons/head"
    std::shared_ptr<const eng::SkeletonData> data;
};

// One tile: an animation of a skeleton, in a skin.
struct Tile {
    const Sheet* sheet;
    const eng::AnimationData* anim;
    std::string skin;     // empty: the default skin
    std::string caption;  // the small second line
};

struct Section {
    std::string heading;
    std::vector<Tile> tiles;
};

std::vector<Sheet> CollectSkeletons() {
    std::vector<Sheet> out;
    std::error_code ec;
    std::filesystem::path dir = eng::AssetRoot::Get() / "Skeletons";
    for (auto it = std::filesystem::directory_iterator(dir, ec); !ec && it != std::filesystem::directory_iterator();
         it.increment(ec)) {
        std::string file = it->path().filename().string();
        const std::string ext = eng::SkeletonLoader::kExtension;
        if (file.size() <= ext.size() || file.compare(file.size() - ext.size(), ext.size(), ext) != 0) continue;
        std::string path = "Skeletons/" + file.substr(0, file.size() - ext.size());
        if (auto data = eng::SkeletonLoader::Load(path)) out.push_back({path, data});
    }
    std::sort(out.begin(), out.end(), [](const Sheet& a, const Sheet& b) { return a.path < b.path; });
    return out;
}

// A rig with looks or many animations gets its own section, its skins cycling along
// the tiles; the small effect rigs share one, each tile naming its skeleton.
std::vector<Section> Arrange(const std::vector<Sheet>& sheets) {
    std::vector<Section> own, small;
    Section effects{"effects and pointers", {}};
    for (const Sheet& s : sheets) {
        const eng::SkeletonData& d = *s.data;
        bool alone = d.skins.size() > 1 || d.animations.size() > 3;
        if (!alone) {
            for (const eng::AnimationData& a : d.animations)
                effects.tiles.push_back({&s, &a, {}, s.path.substr(s.path.find('/') + 1)});
            continue;
        }
        Section sec{s.path + "   (" + std::to_string(d.animations.size()) + " animations, " +
                        std::to_string(d.skins.size()) + " skins, " + std::to_string(d.aliases.size()) + " aliases)",
                    {}};
        for (size_t i = 0; i < d.animations.size(); ++i) {
            std::string skin = d.skins.size() > 1 ? d.skins[1 + i % (d.skins.size() - 1)].name : std::string();
            sec.tiles.push_back({&s, &d.animations[i], skin, skin});
        }
        own.push_back(std::move(sec));
    }
    if (!effects.tiles.empty()) own.push_back(std::move(effects));
    return own;
}

constexpr float kHeader = 0.36f;  // section heading height, world units
constexpr float kLabel = 0.26f;   // share of a tile's height for its names
constexpr int kCols = 6;

float SheetHeight(const std::vector<Section>& sections, float cellH) {
    float h = 0;
    for (const Section& s : sections) h += kHeader + std::ceil(s.tiles.size() / static_cast<float>(kCols)) * cellH;
    return h;
}

// The box the animation sweeps over its whole cycle (arms up, jumps, falls and
// bursts reach well past the setup pose), in world units at the node's scale.
eng::Rect SweptBounds(eng::SkeletonAnimation* sk, const eng::AnimationData& anim) {
    eng::Rect box = sk->Bounds();
    auto e = sk->SetAnimation(0, anim.name, true);
    if (!e) return box;
    for (int k = 0; k <= 12; ++k) {
        sk->SetTrackTime(0, anim.duration * k / 12.0f);
        eng::Rect b = sk->Bounds();
        if (b.width <= 0 || b.height <= 0) continue;
        if (box.width <= 0 || box.height <= 0) {
            box = b;
            continue;
        }
        float x0 = std::min(box.x, b.x), y0 = std::min(box.y, b.y);
        float x1 = std::max(box.x + box.width, b.x + b.width), y1 = std::max(box.y + box.height, b.y + b.height);
        box = {x0, y0, x1 - x0, y1 - y0};
    }
    return box;
}

// Scales and centres a skeleton so everything its animation shows fits `w` x `h`.
void FitTile(eng::Node* pic, eng::SkeletonAnimation* sk, const eng::AnimationData& anim, float w, float h) {
    eng::Rect b = SweptBounds(sk, anim);
    if (b.width <= 0 || b.height <= 0) return;
    float scale = std::min(w / b.width, h / b.height) * 0.92f;
    pic->SetLocalScale({scale, scale, 1});
    // Bounds are in world units at scale 1: move the box's centre onto the tile's.
    eng::Vec3 origin = pic->Position();
    eng::Vec2 off{b.x + b.width * 0.5f - origin.x, b.y + b.height * 0.5f - origin.y};
    eng::Vec3 at = pic->LocalPosition();
    pic->SetLocalPosition({at.x - off.x * scale, at.y - off.y * scale, 0});
}

void Label(eng::Scene& scene, eng::Node* tile, const std::string& text, float y, float size, eng::Color color,
           float width) {
    eng::Node* n = scene.CreateNode("Label", tile);
    n->SetLocalPosition({0, y, 0});
    auto* t = n->AddComponent<eng::TextRenderer>();
    t->text = text;
    t->fontSize = size;
    t->maxWidth = width;
    t->color = color;
    t->sortingLayerName = "Foreground";
}

void BuildSkeletonSheet(eng::Scene& scene) {
    std::vector<Sheet> sheets = CollectSkeletons();
    std::vector<Section> sections = Arrange(sheets);
    size_t total = 0;
    for (const Section& s : sections) total += s.tiles.size();
    eng::Log::Info("sample") << "skeletons: " << sheets.size() << " skeletons, " << total << " animations";

    const float ortho = 9.6f;
    float viewH = 2 * ortho;
    float viewW = viewH * eng::Screen::width() / static_cast<float>(eng::Screen::height());
    float margin = 0.08f;
    float width = viewW - 2 * margin;
    float cellW = width / kCols;
    float cellH = cellW;
    // Rows share the screen's height (never the columns its width): squeezed when the
    // sheet is long, a little taller than wide when there is room.
    float headers = kHeader * sections.size();
    float rows = (SheetHeight(sections, cellH) - headers) / cellH;
    if (rows > 0) cellH = std::min(cellW * 1.3f, (viewH - 2 * margin - headers) / rows);

    eng::Node* camNode = scene.CreateNode("Main Camera");
    camNode->tag = "MainCamera";
    auto* cam = camNode->AddComponent<eng::Camera>();
    cam->orthographicSize = ortho;
    cam->backgroundColor = eng::Color::FromBytes(58, 63, 85);
    camNode->SetPosition({0, 0, -10});

    // A still taken after this many frames shows every tile at about this share of its cycle.
    const double stillAt = 40.0 / 60.0;
    const float phases[] = {0.35f, 0.55f, 0.45f, 0.65f, 0.4f, 0.6f};
    const eng::Color ink = eng::Color::FromBytes(38, 35, 56), soft = eng::Color::FromBytes(90, 96, 128);

    eng::Node* root = scene.CreateNode("Skeletons");
    float left = -viewW * 0.5f + margin;
    float y = ortho - margin;
    int tileIndex = 0;
    for (const Section& sec : sections) {
        eng::Node* heading = scene.CreateNode(sec.heading, root);
        heading->SetPosition({left + 0.04f, y - kHeader * 0.5f, 0});
        auto* ht = heading->AddComponent<eng::TextRenderer>();
        ht->text = sec.heading;
        ht->fontSize = kHeader * 0.62f;
        ht->color = eng::Color::FromBytes(255, 210, 63);
        ht->alignment = eng::TextAnchor::Left;
        ht->maxWidth = width;
        y -= kHeader;

        for (size_t i = 0; i < sec.tiles.size(); ++i, ++tileIndex) {
            const Tile& t = sec.tiles[i];
            int col = static_cast<int>(i % kCols);
            if (i > 0 && col == 0) y -= cellH;
            eng::Node* tile = scene.CreateNode(t.sheet->path + "/" + t.anim->name, root);
            tile->SetPosition({left + (col + 0.5f) * cellW, y - cellH * 0.5f, 0});
            auto* card = tile->AddComponent<eng::SpriteRenderer>();
            card->sprite = "UI/white";
            card->drawMode = eng::SpriteDrawMode::Sliced;
            card->size = {cellW * 0.95f, cellH * 0.95f};
            card->color = eng::Color::FromBytes(206, 212, 226);
            card->sortingLayerName = "Background";

            eng::Node* pic = scene.CreateNode("Skeleton", tile);
            pic->SetLocalPosition({0, cellH * kLabel * 0.5f, 0});
            auto* sk = pic->AddComponent<eng::SkeletonAnimation>();
            sk->skeletonData = t.sheet->path;
            if (!t.skin.empty()) sk->SetSkin(t.skin);
            FitTile(pic, sk, *t.anim, cellW * 0.95f, cellH * (1 - kLabel));
            if (auto e = sk->SetAnimation(0, t.anim->name, true)) {
                double d = t.anim->duration;
                if (d > 0) {
                    double at = std::fmod(phases[tileIndex % 6] * d - stillAt, d);
                    e->SetTrackTime(at < 0 ? at + d : at);
                }
            }

            float bottom = -cellH * 0.5f;
            Label(scene, tile, t.anim->name, bottom + cellH * kLabel * (t.caption.empty() ? 0.42f : 0.62f),
                  cellH * kLabel * 0.36f, ink, cellW * 0.92f);
            if (!t.caption.empty())
                Label(scene, tile, t.caption, bottom + cellH * kLabel * 0.24f, cellH * kLabel * 0.28f, soft, cellW * 0.92f);
        }
        y -= cellH;
    }
}

}  // namespace

namespace app {

void RegisterSkeletonsSample() { eng::SampleRegistry::Add("skeletons", "every skeleton of the game playing each of its animations, named", BuildSkeletonSheet); }

}  // namespace app
