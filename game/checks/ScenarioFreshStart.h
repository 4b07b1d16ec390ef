#pragma once
// The game's process-wide state put back as a new process has it, before and after
// every scenario: several scenario files run in one process each start from a fresh
// game, whatever ran before them.
class ScenarioFreshStart {
public:
    static void Reset();
};
