#pragma once
// The play scene: the main camera with its screen fit and the win confetti, the theme
// background, the game controller with its level parent, and the screens (HUD, win
// and revive popups, fade). A plain start and `--level N` build it; scenario and
// level-check runs build it too but start their own levels.
namespace eng {
class Scene;
class CommandLine;
}  // namespace eng

class PuzzleScene {
public:
    struct Options {
        // The level to enter at once: 0 plays the player's progress, -1 starts nothing.
        int level = 0;
        // A plain start opens with the loading bar, then the title screen.
        bool loading = true;
        // A special level to enter at once (`--special N`), 0 for none.
        int special = 0;
        // A player's start: the first one takes the system's language.
        bool followSystemLanguage = false;
    };

    static void Build(eng::Scene& scene, const Options& options);
    // The options a command line asks for (`--level N`; tool modes start nothing).
    static Options FromCommandLine(const eng::CommandLine& cmd);
    // Makes this scene what a plain start shows, with its command-line options.
    static void Register();

    // Authored view: 20 world units tall, centred on the origin.
    static constexpr float kOrthoSize = 10.0f;
};
