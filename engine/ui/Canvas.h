#pragma once
// A screen-space canvas: the root of a UI tree, drawn over the world. Canvases draw
// in ascending sortingOrder (ties: the one enabled later on top); the pointer is ray
// cast against them topmost first.
//
// The canvas node maps canvas units to screen pixels: it sits at the screen centre
// with a uniform scale (the scale factor, from a CanvasScaler on the same node, else
// `scaleFactor`), so every UI node's world matrix gives screen pixels directly.
#include <vector>

#include "engine/core/Reflect.h"

namespace eng {

class Canvas : public Component {
    GLOAM_COMPONENT(Canvas)
public:
    int sortingOrder = 0;
    // Used when the node has no CanvasScaler.
    float scaleFactor = 1.0f;

    static void Reflect(TypeBuilder<Canvas>& t);

    Canvas();
    Canvas(const Canvas& o);

    // A canvas with no canvas above it; nested canvases are laid out as plain rects.
    bool IsRootCanvas() const;
    // Screen pixels per canvas unit, now.
    float ScaleFactor() const;
    // The canvas's own rectangle in canvas units, centred on the origin.
    Rect RootRect() const;
    Vec2 Size() const { Rect r = RootRect(); return {r.width, r.height}; }

    // Places the canvas node over the screen and lays out every node under it.
    void UpdateLayout();

    // Enabled root canvases of the scene, in draw order (bottom first). Canvases keep a
    // list of themselves while enabled, so this never searches the scene.
    static std::vector<Canvas*> RootCanvasesInDrawOrder(const Scene& scene);
    // Lays out every root canvas of the scene.
    static void UpdateAllLayouts(const Scene& scene);

    // A new canvas node at the scene root with a RectTransform and a CanvasScaler
    // (reference 1080 x 1920, matching width and height half each unless changed).
    static Canvas* Create(Scene& scene, const std::string& name, int sortingOrder = 0);

    ~Canvas() override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    uint64_t EnableOrder() const { return enableOrder_; }

private:
    uint64_t enableOrder_ = 0;
    static inline uint64_t nextEnable_ = 1;
};

}  // namespace eng
