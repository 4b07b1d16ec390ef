// `gloamreach --sample art`: every SVG under the resource root on one sheet, each
// in its own tile with its name under it and its folder as a section heading, so
// the whole art set can be checked at a glance. Headless runs fit everything on
// one screen (for --screenshot); in the window the tiles are bigger and the sheet
// scrolls with a drag or the mouse wheel.
#include <SDL2/SDL.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/core/AssetRoot.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "app/samples/Samples.h"
#include "engine/core/SampleRegistry.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeBuilder.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"

namespace {

std::atomic<int> gWheel{0};

int WheelWatch(void*, SDL_Event* e) {
    if (e->type == SDL_MOUSEWHEEL) gWheel += e->wheel.y;
    return 0;
}

// Drag or wheel scrolls the sheet vertically between its top and bottom.
class ArtSheetScroller : public eng::Component {
    GLOAM_COMPONENT(ArtSheetScroller)
public:
    float top = 0;
    float bottom = 0;

    void Start() override {
        if (SDL_WasInit(SDL_INIT_VIDEO)) {
            SDL_AddEventWatch(WheelWatch, nullptr);
            watching_ = true;
        }
    }
    void OnDestroy() override {
        if (watching_) SDL_DelEventWatch(WheelWatch, nullptr);
    }
    void Update() override {
        eng::Camera* cam = GetComponent<eng::Camera>();
        if (!cam) return;
        float y = node()->Position().y;
        eng::Vec2 mouse = eng::Input::mousePosition();
        if (eng::Input::GetMouseButton(0) && !eng::Input::GetMouseButtonDown(0))
            y -= (mouse.y - last_.y) / cam->PixelsPerUnit();
        last_ = mouse;
        y -= static_cast<float>(gWheel.exchange(0)) * cam->orthographicSize * 0.15f;
        float hi = top - cam->orthographicSize, lo = std::min(hi, bottom + cam->orthographicSize);
        y = std::clamp(y, lo, hi);
        node()->SetPosition({node()->Position().x, y, -10});
    }

private:
    eng::Vec2 last_{};
    bool watching_ = false;
};

GLOAM_DEFINE_COMPONENT(ArtSheetScroller)

struct Section {
    std::string folder;
    std::vector<std::string> paths;  // resource paths, without ".svg"
};

std::vector<Section> CollectArt() {
    std::map<std::string, std::vector<std::string>> byFolder;
    std::error_code ec;
    const auto& root = eng::AssetRoot::Get();
    for (auto it = std::filesystem::recursive_directory_iterator(root, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (it->path().extension() != ".svg") continue;
        std::filesystem::path rel = std::filesystem::relative(it->path(), root, ec);
        rel.replace_extension();
        byFolder[rel.parent_path().generic_string()].push_back(rel.generic_string());
    }
    // Numbered files in numeric order (2 before 10), the rest by name.
    auto key = [](const std::string& p) {
        std::string stem = std::filesystem::path(p).filename().string();
        bool numeric = !stem.empty() && std::all_of(stem.begin(), stem.end(), ::isdigit);
        return std::make_pair(numeric ? std::stoll(stem) : (1LL << 40), stem);
    };
    std::vector<Section> out;
    for (auto& [folder, paths] : byFolder) {
        std::sort(paths.begin(), paths.end(), [&](auto& a, auto& b) { return key(a) < key(b); });
        out.push_back({folder, paths});
    }
    return out;
}

constexpr float kHeader = 0.34f;  // section heading height, world units
constexpr float kLabel = 0.24f;   // share of a tile's height for its name

// Total height of the sheet with `cols` tiles a row over `width`.
float SheetHeight(const std::vector<Section>& sections, int cols, float width) {
    float cell = width / cols;
    float h = 0;
    for (const auto& s : sections) h += kHeader + std::ceil(s.paths.size() / static_cast<float>(cols)) * cell;
    return h;
}

void BuildArtSheet(eng::Scene& scene) {
    std::vector<Section> sections = CollectArt();
    size_t count = 0;
    for (auto& s : sections) count += s.paths.size();
    eng::Log::Info("sample") << "art sheet: " << count << " sprites in " << sections.size() << " folders";

    bool windowed = eng::Application::Instance() && !eng::Application::Instance()->Headless();
    const float ortho = 9.6f;  // 50 pixels a unit on a 960-pixel-high screen
    float viewH = 2 * ortho;
    float viewW = viewH * eng::Screen::width() / static_cast<float>(eng::Screen::height());
    float margin = 0.08f;
    float width = viewW - 2 * margin;
    int cols = 5;
    if (!windowed) {
        // The smallest number of columns (the biggest tiles) that fits the screen.
        cols = 4;
        while (cols < 40 && SheetHeight(sections, cols, width) > viewH - 2 * margin) ++cols;
    }
    float cell = width / cols;

    eng::Node* camNode = scene.CreateNode("Main Camera");
    camNode->tag = "MainCamera";
    auto* cam = camNode->AddComponent<eng::Camera>();
    cam->orthographicSize = ortho;
    cam->backgroundColor = eng::Color::FromBytes(58, 63, 85);
    float top = ortho - margin;
    camNode->SetPosition({0, 0, -10});

    eng::Node* sheet = scene.CreateNode("Sheet");
    float y = top;
    float left = -viewW * 0.5f + margin;
    for (const auto& s : sections) {
        eng::Node* heading = scene.CreateNode(s.folder.empty() ? "(root)" : s.folder, sheet);
        heading->SetPosition({left + 0.04f, y - kHeader * 0.5f, 0});
        auto* ht = heading->AddComponent<eng::TextRenderer>();
        ht->text = (s.folder.empty() ? std::string("(root)") : s.folder) + "/  (" + std::to_string(s.paths.size()) + ")";
        ht->fontSize = kHeader * 0.7f;
        ht->color = eng::Color::FromBytes(255, 210, 63);
        ht->alignment = eng::TextAnchor::Left;
        ht->maxWidth = width;
        y -= kHeader;
        for (size_t i = 0; i < s.paths.size(); ++i) {
            int col = static_cast<int>(i % cols);
            if (i > 0 && col == 0) y -= cell;
            float cx = left + (col + 0.5f) * cell, cy = y - cell * 0.5f;
            const std::string& path = s.paths[i];
            eng::Node* tile = scene.CreateNode(path, sheet);
            tile->SetPosition({cx, cy, 0});
            // A light card shows each picture's bounds and keeps white art visible.
            auto* card = tile->AddComponent<eng::SpriteRenderer>();
            card->sprite = "UI/white";
            card->drawMode = eng::SpriteDrawMode::Sliced;
            card->size = {cell * 0.94f, cell * 0.94f};
            card->color = eng::Color::FromBytes(200, 204, 214);
            card->sortingLayerName = "Background";

            float picH = cell * (1 - kLabel) * 0.88f, picW = cell * 0.86f;
            eng::Node* pic = scene.CreateNode("Picture", tile);
            auto* sr = pic->AddComponent<eng::SpriteRenderer>();
            sr->sprite = path;
            if (const eng::SvgSprite* svg = eng::SpriteLibrary::Find(path)) {
                eng::Vec2 size = svg->WorldSize();
                float scale = std::min(picW / size.x, picH / size.y);
                pic->SetLocalScale({scale, scale, 1});
                // Centre the picture in its box whatever its pivot.
                eng::Vec2 pivotOffset{(0.5f - svg->Pivot().x) * size.x * scale, (0.5f - svg->Pivot().y) * size.y * scale};
                pic->SetLocalPosition({-pivotOffset.x, cell * kLabel * 0.5f - pivotOffset.y, 0});
            }
            eng::Node* label = scene.CreateNode("Label", tile);
            label->SetLocalPosition({0, -cell * 0.5f + cell * kLabel * 0.45f, 0});
            auto* lt = label->AddComponent<eng::TextRenderer>();
            lt->text = std::filesystem::path(path).filename().string();
            lt->fontSize = cell * kLabel * 0.62f;
            lt->maxWidth = cell * 0.9f;
            lt->color = eng::Color::FromBytes(38, 35, 56);
            lt->sortingLayerName = "Foreground";
        }
        y -= cell;
    }
    auto* scroller = camNode->AddComponent<ArtSheetScroller>();
    scroller->top = top + margin;
    scroller->bottom = y - margin;
    camNode->SetPosition({0, top + margin - ortho, -10});
}

}  // namespace

namespace app {

void RegisterArtSample() { eng::SampleRegistry::Add("art", "every sprite of the art set on one sheet, named", BuildArtSheet); }

}  // namespace app
