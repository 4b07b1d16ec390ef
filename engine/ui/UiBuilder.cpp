/*
 * Builds UI trees from a few small steps: Create makes a child node in its parent's scene and
 * hands it to Place for its rect, Fill and At are Create with fixed anchors, and AddImage and
 * AddText put a graphic on the result. The button, list and panel helpers chain these calls. No
 * state is kept between calls.
 */
#include "engine/ui/UiBuilder.h"

#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ListView.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace eng {

Node* UiBuilder::NewScreen(Scene& scene, const std::string& canvasName, Color background) {
    Node* cam = scene.CreateNode("Main Camera");
    cam->tag = "MainCamera";
    cam->SetPosition({0, 0, -10});
    cam->AddComponent<Camera>()->backgroundColor = background;
    Node* root = Canvas::Create(scene, canvasName, 0)->node();
    AddImage(Fill(root, "Background"), "", background)->raycastTarget = false;
    return root;
}

RectTransform* UiBuilder::Place(Node* n, Vec2 anchorMin, Vec2 anchorMax, Vec2 pos, Vec2 size, Vec2 pivot) {
    auto* rt = n->GetComponent<RectTransform>();
    // A rect that is already there is reused, so Place can be called again to move a node.
    if (!rt) rt = n->AddComponent<RectTransform>();
    rt->anchorMin = anchorMin;
    rt->anchorMax = anchorMax;
    rt->anchoredPosition = pos;
    rt->sizeDelta = size;
    rt->pivot = pivot;
    return rt;
}

Node* UiBuilder::Create(Node* parent, const std::string& name, Vec2 anchorMin, Vec2 anchorMax, Vec2 pos, Vec2 size,
                        Vec2 pivot) {
    Node* n = parent->GetScene()->CreateNode(name, parent);
    Place(n, anchorMin, anchorMax, pos, size, pivot);
    return n;
}

Node* UiBuilder::Fill(Node* parent, const std::string& name, float inset) {
    // With the anchors on the parent's corners the size is relative to the parent's, so an inset
    // of 4 asks for 8 less in each direction, which is 4 on each side.
    return Create(parent, name, {0, 0}, {1, 1}, {0, 0}, {-2 * inset, -2 * inset});
}

Node* UiBuilder::At(Node* parent, const std::string& name, Vec2 pos, Vec2 size) {
    return Create(parent, name, {0.5f, 0.5f}, {0.5f, 0.5f}, pos, size);
}

Image* UiBuilder::AddImage(Node* n, const std::string& sprite, Color color, ImageType type) {
    auto* img = n->AddComponent<Image>();
    if (!sprite.empty()) img->SetSprite(sprite);
    img->color = color;
    img->type = type;
    return img;
}

Text* UiBuilder::AddText(Node* n, const std::string& text, int size, Color color, float outlineWidth,
                         Color outlineColor, UiTextAnchor align) {
    auto* t = n->AddComponent<Text>();
    t->text = text;
    t->fontSize = size;
    t->color = color;
    t->outlineWidth = outlineWidth;
    t->outlineColor = outlineColor;
    t->alignment = align;
    return t;
}

ListView* UiBuilder::AddList(Node* viewport, bool vertical) {
    viewport->AddComponent<RectMask>();
    // The content hangs from the viewport's top edge at the viewport's width, with its pivot on
    // that edge so that added height extends downwards; it starts with no height.
    Node* content = Create(viewport, "Content", {0, 1}, {1, 1}, {0, 0}, {0, 0}, {0.5f, 1});
    auto* sr = viewport->AddComponent<ScrollRect>();
    sr->content = content->GetComponent<RectTransform>();
    sr->horizontal = !vertical;
    sr->vertical = vertical;
    auto* list = viewport->AddComponent<ListView>();
    list->scrollDirection = vertical ? ListScrollDirection::Vertical : ListScrollDirection::Horizontal;
    return list;
}

Button* UiBuilder::PillButton(Node* parent, const std::string& name, const ButtonLook& look, const std::string& label,
                              const std::string& icon, Vec2 pos, Vec2 size) {
    Node* n = At(parent, name, pos, size);
    AddImage(n, look.sprite, Color::White(), ImageType::Sliced)->pixelsPerUnitMultiplier = look.sliceMultiplier;
    auto* b = n->AddComponent<Button>();
    float iconSize = size.y * 0.56f;
    float labelLeft = 0;
    if (!icon.empty()) {
        // For a height of 110 the icon is 61.6 square and starts 19.8 from the left edge, so its
        // centre is at 50.6; labelLeft then becomes 81.4.
        Node* ic = Create(n, "Icon", {0, 0.5f}, {0, 0.5f}, {size.y * 0.18f + iconSize * 0.5f, 4}, {iconSize, iconSize});
        AddImage(ic, icon)->preserveAspect = true;
        labelLeft = size.y * 0.18f + iconSize;
    }
    if (!label.empty()) {
        // The label moves right by half of labelLeft and loses labelLeft plus 24 in width, which
        // keeps 12 free at both ends: on a 240 wide button with labelLeft 81.4 it spans 93.4 to
        // 228.
        Node* text = Create(n, "Label", {0, 0}, {1, 1}, {labelLeft * 0.5f, 4}, {-labelLeft - 24, -16});
        Text* t = AddText(text, label, static_cast<int>(size.y * 0.36f), look.labelColor, look.outlineWidth,
                          look.outlineColor);
        // One line, shrunk to fit the button rather than broken in two.
        t->wrap = false;
        t->bestFit = true;
        // The size computed above is the upper limit and half of it the lower: a height of 110
        // gives 39 and 19.
        t->maxSize = t->fontSize;
        t->minSize = t->fontSize / 2;
    }
    return b;
}

Button* UiBuilder::IconButton(Node* parent, const std::string& name, const ButtonLook& look, const std::string& icon,
                              Vec2 anchor, Vec2 pos, float size) {
    Node* n = Create(parent, name, anchor, anchor, pos, {size, size});
    AddImage(n, look.sprite, Color::White(), ImageType::Sliced)->pixelsPerUnitMultiplier = look.sliceMultiplier;
    AddImage(At(n, "Icon", {0, 3}, {size * 0.58f, size * 0.58f}), icon)->preserveAspect = true;
    return n->AddComponent<Button>();
}

Node* UiBuilder::Panel(Node* parent, const std::string& name, const std::string& title, const PanelLook& look,
                       Vec2 anchorMin, Vec2 anchorMax, Vec2 pos, Vec2 size, Vec2 pivot) {
    Node* p = Create(parent, name, anchorMin, anchorMax, pos, size, pivot);
    AddImage(p, look.frame, Color::White(), ImageType::Sliced)->pixelsPerUnitMultiplier = look.sliceMultiplier;
    // Stretched along the panel's top edge, 30 in from each side and raised by 18, so 58 of the
    // ribbon's 76 lie over the frame.
    Node* ribbon = Create(p, "Title", {0, 1}, {1, 1}, {0, 18}, {-60, 76}, {0.5f, 1});
    AddImage(ribbon, look.ribbon, Color::White(), ImageType::Sliced)->pixelsPerUnitMultiplier = look.sliceMultiplier;
    AddText(Fill(ribbon, "Text", 4), title, look.titleSize, look.titleColor, 4, look.titleOutline);
    // Taking 112 off the height and shifting down by 34 leaves 90 free above and 22 below, so the
    // body starts 32 under the ribbon's lower edge.
    return Create(p, "Body", {0, 0}, {1, 1}, {0, -34}, {-44, -112});
}

}  // namespace eng
