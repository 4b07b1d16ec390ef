#pragma once
// Puts the services layer into the play scene: Bridge and the four managers, each on
// a node of its own, with the stand-in SDKs started for this game and dressed in the
// game's look. A fresh game in the same process starts them afresh.
namespace eng {
class Scene;
}

class ServicesScene {
public:
    static void Build(eng::Scene& scene);
    // Clears what a game that ran before in this process left (quit guards, SDK state).
    static void BeginRun();
    // Counts the games begun in this process.
    static int RunNumber() { return runNumber_; }

private:
    static inline int runNumber_ = 0;
};
