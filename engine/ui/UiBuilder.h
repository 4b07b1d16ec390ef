#pragma once
// Shorthands for screens built in code (samples, tools, tests): make a node with its
// rect in one call, put an image or a label on it, or compose the usual pieces (a
// pill button with an icon and a label, a round icon button, a framed panel with a
// title ribbon) from sprites the caller names, so the engine stays free of any one
// game's art.
//
//   Node* body = UiBuilder::Panel(root, "Shop", "Shop", panelLook, {0, 1}, {1, 1}, {0, -40}, {-40, 600}, {0.5f, 1});
//   UiBuilder::PillButton(body, "Buy", buyLook, "BUY", "UI/icon_coin", {0, 0}, {240, 110});
#include <string>

#include "engine/core/Math.h"
#include "engine/ui/ImageMesh.h"
#include "engine/ui/Text.h"

namespace eng {

class Node;
class Scene;
class RectTransform;
class Image;
class Button;
class ListView;

// How a button looks: its sliced sprite, and the colours of its label.
struct ButtonLook {
    std::string sprite;
    Color labelColor = Color::White();
    Color outlineColor = Color::Black();
    float outlineWidth = 4;
    float sliceMultiplier = 1.4f;  // above 1: thinner slice borders
};

// How a panel looks: its frame, its title ribbon and the title's colours.
struct PanelLook {
    std::string frame;
    std::string ribbon;
    Color titleColor = Color::White();
    Color titleOutline = Color::Black();
    float sliceMultiplier = 1.6f;
    int titleSize = 40;
};

class UiBuilder {
public:
    // A screen to build on: a main camera clearing to `background`, a root canvas
    // (reference 1080 x 1920) and a full-screen backdrop of that colour on it, which
    // takes no taps. Returns the canvas node.
    static Node* NewScreen(Scene& scene, const std::string& canvasName, Color background);
    // A child node with a RectTransform set from anchors, anchored position, size
    // delta and pivot.
    static Node* Create(Node* parent, const std::string& name, Vec2 anchorMin, Vec2 anchorMax, Vec2 pos, Vec2 size,
                        Vec2 pivot = {0.5f, 0.5f});
    // Sets (or adds) the rect of an existing node.
    static RectTransform* Place(Node* n, Vec2 anchorMin, Vec2 anchorMax, Vec2 pos, Vec2 size,
                                Vec2 pivot = {0.5f, 0.5f});
    // A child filling its parent, inset on every side.
    static Node* Fill(Node* parent, const std::string& name, float inset = 0);
    // A child of a fixed size centred `pos` away from its parent's centre.
    static Node* At(Node* parent, const std::string& name, Vec2 pos, Vec2 size);

    // An image on the node: a sprite (or a plain colour with an empty path).
    static Image* AddImage(Node* n, const std::string& sprite, Color color = Color::White(),
                           ImageType type = ImageType::Simple);
    static Text* AddText(Node* n, const std::string& text, int size, Color color, float outlineWidth = 0,
                         Color outlineColor = Color::Black(), UiTextAnchor align = UiTextAnchor::MiddleCenter);

    // Makes `viewport` a clipped, scrolling, recycling list: a mask, a content child
    // laid out by the list, a ScrollRect along one axis and the ListView. The viewport
    // needs a Graphic (a backdrop image) to take drags between the cells.
    static ListView* AddList(Node* viewport, bool vertical = true);

    // A pill button of `size` at `pos` from the parent's centre: an optional icon on
    // the left, a one-line label that shrinks to fit rather than wrap.
    static Button* PillButton(Node* parent, const std::string& name, const ButtonLook& look, const std::string& label,
                              const std::string& icon, Vec2 pos, Vec2 size);
    // A square icon button anchored at `anchor` of its parent.
    static Button* IconButton(Node* parent, const std::string& name, const ButtonLook& look, const std::string& icon,
                              Vec2 anchor, Vec2 pos, float size);
    // A framed panel with its title on a ribbon across the top; returns the body (the
    // area below the ribbon) where the content goes.
    static Node* Panel(Node* parent, const std::string& name, const std::string& title, const PanelLook& look,
                       Vec2 anchorMin, Vec2 anchorMax, Vec2 pos, Vec2 size, Vec2 pivot);
};

}  // namespace eng
