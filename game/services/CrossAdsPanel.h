#pragma once
// The cross-promotion view: a frame that pops in with the promoted game's video and
// its name, tapped as one button. Built once by CrossAdsManager and moved from screen
// to screen; only one screen shows it at a time.
#include <functional>

#include "engine/core/Reflect.h"
#include "engine/core/Ref.h"

namespace eng {
class Node;
class Text;
class VideoImage;
}  // namespace eng

namespace TALMIRO {

class CrossAdsPanel : public eng::Component {
    GLOAM_COMPONENT(CrossAdsPanel)
public:
    eng::Ref<eng::Node> parent;
    eng::Ref<eng::Text> textGameName;
    eng::Ref<eng::Node> viewFrame;   // the frame that pops in
    eng::Ref<eng::Node> objCrossAds; // the view's content
    eng::Ref<eng::VideoImage> video;
    std::function<void()> OnClickCross;

    void ClickCrossAds() {
        if (OnClickCross) OnClickCross();
    }
    // The view's nodes under `root` (a node with a RectTransform that fills its container).
    static CrossAdsPanel* Build(eng::Node* root);
};

}  // namespace TALMIRO
