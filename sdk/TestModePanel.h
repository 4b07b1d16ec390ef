#pragma once
// The advert networks' developer tools, as a panel over the game: one tab per tool
// (a mediation debugger, a test suite, an ad inspector), each listing what its network
// reports at the moment the tab is chosen, one line per item, and a Close button.
// With test mode on, a small "Ads test" button under the screen's top bar opens it.
//
// The tools are the game's: each is a label and a function giving its report, called
// on the main thread when its tab shows.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Reflect.h"
#include "engine/core/Ref.h"

namespace eng {
class Node;
class Text;
}  // namespace eng

namespace sdk {

class TestModePanel : public eng::Component {
    GLOAM_COMPONENT(TestModePanel)
public:
    struct Tool {
        std::string label;  // "MAX mediation debugger"
        std::function<std::vector<std::string>()> report;
    };
    // Opens the panel (or brings the open one to) tool `index` of `tools`.
    static TestModePanel* Open(std::vector<Tool> tools, size_t index);
    // The corner button that opens the panel; `tools` gives the tools when tapped.
    static void ShowOpener(std::function<std::vector<Tool>()> tools);
    static bool OpenerShowing();
    // The open panel of the current scene, or nullptr.
    static TestModePanel* Current();
    // The label of the tool on show ("none" without a panel) and its report's lines.
    static std::string ShowingTool();
    static std::vector<std::string> ShowingLines();

    void Select(size_t index);
    void Close();

private:
    std::vector<Tool> tools_;
    size_t index_ = 0;
    std::vector<std::string> report_;
    eng::Ref<eng::Node> lines_;
};

}  // namespace sdk
