// `--sample beat`: a beat level that plays itself: the items go onto the singers one
// by one, a cycle apart, then one is played alone, one muted and one taken off.
#include "app/samples/Samples.h"
#include "engine/core/SampleRegistry.h"
#include "engine/core/Scene.h"
#include "engine/ui/UiBuilder.h"
#include "game/beat/BeatAutoPlay.h"
#include "game/beat/BeatScreens.h"
#include "game/meta/SoundManager.h"

namespace app {

namespace {
void BuildBeatSample(eng::Scene& scene) {
    eng::UiBuilder::NewScreen(scene, "SampleBeatBackdrop", eng::Color::FromBytes(44, 30, 84));
    scene.CreateNode("SoundManager")->AddComponent<SoundManager>();
    VamboMusicBeat::BeatScreens::Build(scene);
    auto* play = scene.CreateNode("BeatDemo")->AddComponent<VamboMusicBeat::BeatAutoPlay>();
    using A = VamboMusicBeat::BeatAutoPlay::Action;
    play->level = 1;
    play->steps = VamboMusicBeat::BeatAutoPlay::OneByOne(5, 6, 4.0);
    play->steps.push_back({22, A::Solo, 0, 2});
    play->steps.push_back({30, A::Solo, 0, 2});
    play->steps.push_back({34, A::Mute, 0, 0});
    play->steps.push_back({38, A::Remove, 0, 4});
}
}  // namespace

void RegisterBeatSample() {
    eng::SampleRegistry::Add("beat", "a beat level whose items go onto the singers one by one", BuildBeatSample);
}

}  // namespace app
