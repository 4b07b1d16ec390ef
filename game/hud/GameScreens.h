#pragma once
// The in-level HUD built in code (level number and title on top, the level's buttons at
// the bottom, its short messages), and the layout helpers every screen builder shares.
// Element names are stable so scenarios can tap them ("ReplayButton", "HintButton", ...).
// AllScreens puts the HUD together with the other screens.
#include <string>

#include "engine/core/Math.h"
#include "engine/ui/Words.h"

namespace eng {
class Button;
class CanvasScaler;
class Image;
class Node;
class RectTransform;
class Scene;
class Text;
}  // namespace eng

class GamePlay;
class UIController;

class GameScreens {
public:
    // The HUD (bars, buttons, counters) under `hud`, its short messages under `toastRoot`.
    static void BuildHud(eng::Scene& scene, GamePlay* hud, eng::Node* toastRoot);

    // Small layout helpers (canvas units on the 1080 x 1920 reference).
    static eng::RectTransform* Rect(eng::Scene& scene, eng::Node* parent, const std::string& name, eng::Vec2 anchorMin,
                                    eng::Vec2 anchorMax, eng::Vec2 position, eng::Vec2 size,
                                    eng::Vec2 pivot = {0.5f, 0.5f});
    static eng::Image* ImageAt(eng::Scene& scene, eng::Node* parent, const std::string& name, const std::string& sprite,
                               eng::Vec2 anchor, eng::Vec2 position, eng::Vec2 size);
    static eng::Text* Label(eng::Scene& scene, eng::Node* parent, const std::string& name, const eng::Words& text,
                            int size, eng::Vec2 anchor, eng::Vec2 position, eng::Vec2 box);
    // A label in the popups' caption style: `fill` over the ink outline, never taking taps
    // itself (the button or panel under it does).
    static eng::Text* Caption(eng::Scene& scene, eng::Node* parent, const std::string& name, const eng::Words& text,
                              int size, eng::Vec2 anchor, eng::Vec2 position, eng::Vec2 box,
                              eng::Color fill = eng::Color::White(), float outline = 4);
    // A rect that fills its parent (a popup's or a screen's root).
    static eng::Node* FullScreen(eng::Scene& scene, eng::Node* parent, const std::string& name);
    // A dimmed screen over `popup` with a centred panel under a header plate; returns the panel.
    static eng::Node* PopupFrame(eng::Scene& scene, eng::Node* popup, const eng::Words& header, eng::Vec2 size);
    // A sprite button with an icon and an optional caption under the icon.
    static eng::Button* IconButton(eng::Scene& scene, eng::Node* parent, const std::string& name,
                                   const std::string& face, const std::string& icon, const eng::Words& caption,
                                   eng::Vec2 anchor, eng::Vec2 position, eng::Vec2 size);
};
