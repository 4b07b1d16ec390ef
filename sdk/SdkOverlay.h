#pragma once
// Where the stand-in SDKs draw what a real one would put over the game: the
// full-screen advert card, the banner and medium-rectangle strips and the store's
// confirm sheet. They share one canvas above every screen of the game, made in the
// current scene on first use. The game hands over its look (sprites, palette) so the
// stand-ins read as part of it; the SDK itself knows no art.
#include <string>

#include "engine/core/Math.h"
#include "engine/ui/UiBuilder.h"

namespace eng {
class Node;
}

namespace sdk {

struct SdkLook {
    eng::PanelLook panel{"", ""};
    eng::ButtonLook primary{""};     // Buy, the close of an earned reward
    eng::ButtonLook secondary{""};   // Cancel
    eng::ButtonLook badge{""};       // the countdown pill
    std::string closeIcon;           // the round close button's icon
    std::string closeFace;           // and its face
    std::string picture;             // the advert's picture
    std::string stripFrame;          // banner and medium-rectangle frames
    eng::Color ink = eng::Color::Black();
    eng::Color dim = eng::Color::FromBytes(0, 0, 0, 200);
    eng::Color paper = eng::Color::White();   // the advert's backdrop
    eng::Color muted = eng::Color::FromBytes(110, 110, 110);
};

class SdkOverlay {
public:
    static void SetLook(const SdkLook& look);
    static const SdkLook& Look();
    // The overlay canvas of the current scene (made on first use); nullptr without a scene.
    // Strips (banner, medium rectangle) sit on one canvas; full-screen adverts and the
    // confirm sheet on one above it.
    enum class Layer { Strips, FullScreen };
    static eng::Node* Root(Layer layer = Layer::Strips);
    // True when nobody is at the screen to decide (headless runs, tests): shown adverts
    // and confirm sheets then end as the configuration scripts them.
    static bool Scripted();
};

}  // namespace sdk
