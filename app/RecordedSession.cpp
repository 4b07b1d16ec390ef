/*
 * Brackets a played session with a recording. Open starts the recorder, writes the opening step
 * and plays it through the same "start" step a scenario uses; Close finishes the file once the
 * application has stopped running. Between the two calls the state lives in SessionRecorder, not
 * in this class.
 */
#include "app/RecordedSession.h"

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/scenario/SessionRecorder.h"
#include "engine/scenario/StepContext.h"
#include "engine/scenario/StepRegistry.h"

namespace app {

// The first match wins: "--special 3 --level 7" gives level 3 with special set, and the 7 is
// ignored.
nlohmann::json RecordedSession::OpeningStep(const eng::CommandLine& cmd) {
    if (auto n = cmd.Int("--special")) return {{"start", "level"}, {"level", *n}, {"special", true}};
    if (auto n = cmd.Int("--level")) return {{"start", "level"}, {"level", *n}};
    if (cmd.Has("--skip-loading")) return {{"start", "menu"}};
    return {{"start", "game"}};
}

bool RecordedSession::Open(eng::Application& application, eng::Scene& scene, const eng::CommandLine& cmd) {
    const std::string file = cmd.Value("--record").value_or("");
    if (file.empty()) {
        eng::Log::Error("record") << "--record needs a file to write the session to";
        return false;
    }
    std::string error;
    // From here on, each failure path has to call Cancel so that no half-opened recording stays
    // active.
    if (!eng::SessionRecorder::Begin(file, "recorded session", error)) {
        eng::Log::Error("record") << "--record " << file << ": " << error;
        return false;
    }
    const nlohmann::json opening = OpeningStep(cmd);
    auto kind = eng::StepRegistry::Find("start");
    if (!kind) {
        eng::Log::Error("record") << "this build has no \"start\" step to open a recorded session with";
        eng::SessionRecorder::Cancel();
        return false;
    }
    // The opening is added by hand, then played with the recorder muted, so that playing it does
    // not put the same start into the file again.
    eng::SessionRecorder::AddStep(opening);
    eng::SessionRecorder::SetMuted(true);
    eng::StepContext ctx(application, scene, std::filesystem::current_path());
    bool ok = kind->run(ctx, opening);
    eng::SessionRecorder::SetMuted(false);
    if (!ok) {
        eng::Log::Error("record") << "the session did not open (" << opening.dump() << "): " << ctx.Error();
        eng::SessionRecorder::Cancel();
        return false;
    }
    eng::Log::Info("record") << "recording the session into " << file;
    return true;
}

// With no active recording there is nothing to save, and that counts as success.
bool RecordedSession::Close() {
    if (!eng::SessionRecorder::Active()) return true;
    std::string error;
    if (!eng::SessionRecorder::Finish(error)) {
        eng::Log::Error("record") << error << "; the session was not saved";
        return false;
    }
    eng::Log::Info("record") << "session recorded; replay it with --scenario";
    return true;
}

}  // namespace app
