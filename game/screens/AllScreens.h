#pragma once
// Every screen of the game built into a scene and wired to one UIController: the HUD
// and its messages, the win and revive popups, the fade cover, the menus, the coin,
// reward and shop screens and the room popup. The screens' own builders and the
// layout helpers they share (GameScreens) sit below this; nothing below calls it.
namespace eng {
class Scene;
class CanvasScaler;
}  // namespace eng
class UIController;

class AllScreens {
public:
    struct Built {
        UIController* ui = nullptr;
        eng::CanvasScaler* hudScaler = nullptr;
    };
    static Built Build(eng::Scene& scene);
};
