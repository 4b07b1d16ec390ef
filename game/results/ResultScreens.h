#pragma once
// Builds the result popups in code: the win popup (reward line, get-it, next, and the
// row of replay, level select, room and beat-mode buttons) and the revive popup (the
// count-down ring, revive and no-thanks). Names scenarios tap: "GetItButton",
// "NextButton", "WinReplayButton", "WinSelectLevelButton", "WinRoomButton",
// "WinBeatButton", "ReviveButton", "NoThanks".
namespace eng {
class Node;
class Scene;
}
class RevivePopup;
class WinPopup;

class ResultScreens {
public:
    static WinPopup* BuildWin(eng::Scene& scene, eng::Node* canvas);
    static RevivePopup* BuildRevive(eng::Scene& scene, eng::Node* canvas);
};
