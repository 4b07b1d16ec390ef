/*
 * Drives SoundManager, and SpecialEventController on top of it, through a headless audio system
 * and a scene that is advanced frame by frame. Tests set the switches in SectionSettings, call the
 * manager, let simulated time pass and then look at the track name, the volume or the captured
 * samples. Saving a switch and telling the manager about it are separate steps, so tests of the
 * music switch do both. Time, tweens, events and the screen query are global, which is why the
 * fixture clears them before and after each test.
 */
#include "game/meta/SoundManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <set>
#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/core/AssetRoot.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/platform/Prefs.h"
#include "engine/tween/TweenManager.h"
#include "game/meta/EventDispacher.h"
#include "game/meta/EventName.h"
#include "game/meta/SectionSettings.h"
#include "game/meta/SpecialEventController.h"
#include "tests/unit/meta/MetaTestSupport.h"

namespace {

// Short synth clips stand in for the songs: the music logic only sees paths.
const std::vector<eng::SoundPath> kMenu{{"Sounds/sfx_win_a"}};
// One clip per list leaves the random pick no choice, so the name of the current track tells which
// list was used.
const std::vector<eng::SoundPath> kPlay{{"Sounds/sfx_win_b"}};
const std::vector<eng::SoundPath> kXmasMenu{{"Sounds/sfx_win_c"}};

class SoundManagerTest : public ::testing::Test {
protected:
    // Clears global state before anything is built, in case an earlier test in the same process
    // left some behind. The asset root comes from the GLOAM_ASSETS variable if that is set,
    // otherwise from the source tree, and the old root is kept for TearDown.
    void SetUp() override {
        eng::Time::Reset();
        eng::TweenManager::Clear();
        EventDispacher::Clear();
        SoundManager::SetScreenQuery(nullptr);
        savedRoot = eng::AssetRoot::Get();
        const char* env = std::getenv("GLOAM_ASSETS");
        eng::AssetRoot::Set(env ? env : GLOAM_SOURCE_DIR "/assets");
        audio.Init({.headless = true});
    }
    // The scene is emptied first, while the audio system still runs, so that audio components are
    // destroyed before what they play through. Tweens and event listeners go next, and the saved
    // asset root is put back.
    void TearDown() override {
        scene.Clear();
        eng::TweenManager::Clear();
        EventDispacher::Clear();
        SoundManager::SetScreenQuery(nullptr);
        audio.Shutdown();
        eng::AssetRoot::Set(savedRoot);
        eng::Time::Reset();
    }
    // Switches must be saved before this is called, because the frame it runs lets Start apply
    // them. Calling it twice without emptying the scene in between would make a second copy, which
    // removes itself.
    SoundManager* MakeManager() {
        auto* sm = scene.CreateNode("SoundManager")->AddComponent<SoundManager>();
        sm->listMusicMainMenu = kMenu;
        sm->listMusicGamePlay = kPlay;
        Frame();  // Start applies the switches
        return sm;
    }
    // The order matters: time moves first, the scene then reacts to it, and audio is updated last
    // with the volumes and clips which that frame set.
    void Frame(double dt = 1.0 / 60) {
        real += dt;
        eng::Time::BeginFrame(dt, real);
        scene.Frame();
        audio.Update(dt);
    }
    // Rounds instead of truncating, so a product such as 1.1 * 60 that is not exact in binary
    // cannot cost a frame.
    void Seconds(double s) {
        for (int i = 0, n = int(std::lround(s * 60)); i < n; ++i) Frame();
    }
    // Returns the highest absolute sample heard during the given span. Measuring takes simulated
    // time, so fades and clips move on while it runs.
    float Loudness(double seconds) {
        audio.StartCapture();
        Seconds(seconds);
        float peak = 0;
        for (float v : audio.TakeCapture()) peak = std::max(peak, std::fabs(v));
        return peak;
    }

    metatest::StoreScope store{"sound"};
    eng::AudioSystem audio;
    eng::Scene scene;
    double real = 0;
    std::filesystem::path savedRoot;
};

// LastEffect changes when a clip really starts, so it serves here as proof that the empty name,
// the missing clip and the calls with sound off were ignored.
TEST_F(SoundManagerTest, EffectsPlayByNameOnlyWithSoundOn) {
    SoundManager* sm = MakeManager();
    ASSERT_EQ(SoundManager::Instance(), sm);

    sm->PlaySoundEffect("sfx_slide");
    EXPECT_EQ(sm->LastEffect(), "sfx_slide");
    EXPECT_GT(Loudness(0.05), 0.01f);

    sm->PlaySoundEffect("");
    sm->PlaySoundEffect("sfx_not_there");  // missing clip: skipped
    EXPECT_EQ(sm->LastEffect(), "sfx_slide");

    // StopCurrentSound stops what the effects channel plays, with sound on...
    sm->PlaySoundEffect("sfx_slide");
    Frame();
    ASSERT_TRUE(sm->audioSource->isPlaying());
    sm->StopCurrentSound();
    Frame();
    EXPECT_FALSE(sm->audioSource->isPlaying());

    // ...and nothing with sound off, where nothing new plays either.
    sm->PlaySoundEffect("sfx_slide");
    Frame();
    SectionSettings::SetSoundEnable(false);
    // The switch is saved as off before this call, so the stop has no effect and the running clip
    // plays to its end.
    sm->StopCurrentSound();
    Frame();
    EXPECT_TRUE(sm->audioSource->isPlaying());
    // Gives the slide effect time to run out. Otherwise the checks for silence and for zero active
    // voices below would still catch its tail.
    Seconds(0.5);
    sm->PlaySoundEffect("sfx_button");
    sm->PlayAudioClip(eng::SoundPath{"Sounds/sfx_button"});
    EXPECT_EQ(sm->LastEffect(), "sfx_slide");
    EXPECT_EQ(Loudness(0.1), 0.0f);
    EXPECT_EQ(audio.GetMixer().ActiveVoices(), 0);
}

TEST_F(SoundManagerTest, SoundOffAtStartSilencesTheEffectsChannel) {
    SectionSettings::SetSoundEnable(false);
    SectionSettings::SetMusicEnable(false);
    SoundManager* sm = MakeManager();
    EXPECT_EQ(sm->audioSource->volume, 0.0f);
    sm->PlayBackgroundSound(kMenu);
    EXPECT_EQ(sm->CurrentTrack(), "Sounds/sfx_win_a") << "the track is chosen even with music off";
    EXPECT_EQ(sm->MusicVolume(), 0.0f);
    EXPECT_EQ(Loudness(0.2), 0.0f);

    // Start had set the channel volume to 0, so it is raised here. The saved switch follows,
    // because PlaySoundEffect consults it before playing.
    sm->OpenSoundEffect(true);
    SectionSettings::SetSoundEnable(true);
    sm->PlaySoundEffect("sfx_slide");
    EXPECT_GT(Loudness(0.05), 0.01f);
}

// A switch takes one second to fade the old track out, then changes the clip, then takes one
// second to fade in the new one. The checks stand at the middle and the end of each half.
TEST_F(SoundManagerTest, SwitchingTracksCrossFadesOverTwoSeconds) {
    SoundManager* sm = MakeManager();
    sm->PlayBackgroundSound(kMenu);  // the first track starts at once, at full volume
    EXPECT_EQ(sm->CurrentTrack(), "Sounds/sfx_win_a");
    EXPECT_TRUE(sm->IsMusicPlaying());
    EXPECT_EQ(sm->MusicVolume(), 1.0f);

    sm->PlayBackgroundSound(kPlay);
    Seconds(0.5);
    EXPECT_EQ(sm->CurrentTrack(), "Sounds/sfx_win_a");
    // Halfway through the fade a linear curve would give 0.5. The ease is quadratic and fast at
    // the start, so the volume is already (1 - 0.5) squared, or 0.25.
    EXPECT_NEAR(sm->MusicVolume(), 0.25f, 0.02f) << "fading out with the default ease";
    Seconds(0.5);
    // One extra frame, since the clip change falls exactly on the one-second mark and summed frame
    // lengths may stop just short of it.
    Frame();
    EXPECT_EQ(sm->CurrentTrack(), "Sounds/sfx_win_b");
    EXPECT_LT(sm->MusicVolume(), 0.1f);
    Seconds(0.5);
    // The same curve on the way up gives about 0.75 halfway, and the bounds leave room for the
    // extra frame.
    EXPECT_GT(sm->MusicVolume(), 0.6f);
    EXPECT_LT(sm->MusicVolume(), 0.9f);
    Seconds(0.5);
    EXPECT_EQ(sm->MusicVolume(), 1.0f);

    // Fades use real time: a modal popup at time scale 0 does not freeze them.
    eng::Time::SetTimeScale(0);
    sm->PlayBackgroundSound(kMenu);
    Seconds(2.1);
    EXPECT_EQ(sm->CurrentTrack(), "Sounds/sfx_win_a");
    EXPECT_EQ(sm->MusicVolume(), 1.0f);
    eng::Time::SetTimeScale(1);

    // An empty list changes nothing; a stopped channel starts the next track at once.
    sm->PlayBackgroundSound({});
    Frame();
    EXPECT_EQ(sm->CurrentTrack(), "Sounds/sfx_win_a");
    // The track name alone would not reveal a fade that had just begun, so the volume tween is
    // checked for as well.
    EXPECT_FALSE(eng::TweenManager::IsTweening(SoundManager::kVolumeTween));
    sm->StopBackgroundSound();
    EXPECT_EQ(sm->CurrentTrack(), "");
    sm->PlayBackgroundSound(kPlay);
    EXPECT_EQ(sm->CurrentTrack(), "Sounds/sfx_win_b");
    EXPECT_EQ(sm->MusicVolume(), 1.0f);
}

TEST_F(SoundManagerTest, EveryTrackOfTheListCanBePickedAndARepickRestartsIt) {
    const std::vector<eng::SoundPath> three{{"Sounds/sfx_win_a"}, {"Sounds/sfx_win_b"}, {"Sounds/sfx_win_c"}};
    SoundManager* sm = MakeManager();
    eng::Random::Seed(7);
    std::set<std::string> picked;
    for (int i = 0; i < 60; ++i) {
        // Stopping first makes the next track start at once. During a cross-fade CurrentTrack
        // would still name the old one, and the pick could not be seen.
        sm->StopBackgroundSound();
        sm->PlayBackgroundSound(three);
        picked.insert(sm->CurrentTrack());
    }
    EXPECT_EQ(picked.size(), 3u) << "the last track of the list is a candidate too";

    // The same list again may land on the playing track: it starts over after the fade.
    sm->StopBackgroundSound();
    sm->PlayBackgroundSound(kMenu);
    Seconds(0.6);
    // Proves that playback had really moved on. Without it, the small position checked after the
    // fade could not be told from a track that had never advanced.
    ASSERT_GT(sm->backgroundSound->time(), 0.4);
    sm->PlayBackgroundSound(kMenu);
    Seconds(1.0);
    Frame();
    EXPECT_EQ(sm->CurrentTrack(), "Sounds/sfx_win_a");
    EXPECT_LT(sm->backgroundSound->time(), 0.1);
}

TEST_F(SoundManagerTest, MusicSwitchedOffMidCrossFadeEndsSilent) {
    struct Case {
        const char* when;
        double offAfter;
    };
    // The cross-fade runs from 0 to 2 seconds with the clip change at 1.0. So 0.5 falls in the
    // fade out, 1.3 in the fade in, and 1.0 on the boundary where one tween hands over to the
    // next.
    const Case cases[] = {{"while fading out", 0.5}, {"while fading in", 1.3}, {"at the switch", 1.0}};
    for (const Case& c : cases) {
        SectionSettings::SetMusicEnable(true);
        SoundManager* sm = MakeManager();
        sm->PlayBackgroundSound(kMenu);
        sm->PlayBackgroundSound(kPlay);
        Seconds(c.offAfter);
        SectionSettings::SetMusicEnable(false);
        sm->OpenBGMusic(false);
        // Longer than any fade still pending, so a late fade in that ignored the switch would have
        // raised the volume by now.
        Seconds(3);
        EXPECT_EQ(sm->MusicVolume(), 0.0f) << c.when;
        EXPECT_EQ(sm->CurrentTrack(), "Sounds/sfx_win_b") << c.when << ": the pending switch still happens";
        EXPECT_EQ(Loudness(0.1), 0.0f) << c.when;

        // Switching back on fades up to full again.
        SectionSettings::SetMusicEnable(true);
        sm->OpenBGMusic(true);
        Seconds(1.1);
        EXPECT_EQ(sm->MusicVolume(), 1.0f) << c.when;
        // The manager of this case has to go before the next one is made, or the new copy would
        // count as a duplicate and leave.
        scene.Clear();
        eng::TweenManager::Clear();
    }
}

// Each script interrupts one fade with another request. Whatever volume the broken fade had
// reached, the end state must be full or silent according to the switch, with the track that was
// asked for last.
TEST_F(SoundManagerTest, NoCutOffFadeLeavesTheMusicHalfLoud) {
    struct Case {
        const char* what;
        std::function<void(SoundManager*)> script;
        float volume;
        const char* track;
    };
    const Case cases[] = {
        {"music off, then a screen change while it fades out",
         [this](SoundManager* sm) {
             SectionSettings::SetMusicEnable(false);
             sm->OpenBGMusic(false);
             Seconds(0.3);
             sm->PlayBackgroundSound(kPlay);
         },
         0.0f, "Sounds/sfx_win_b"},
        {"a cross-fade cut off by a stop, then the next track",
         [this](SoundManager* sm) {
             sm->PlayBackgroundSound(kPlay);
             Seconds(0.4);
             // After 0.4 seconds of fading the volume is near 0.36. The next track must start at
             // full volume instead of inheriting that.
             sm->StopBackgroundSound();
             sm->PlayBackgroundSound(kMenu);
         },
         1.0f, "Sounds/sfx_win_a"},
        {"music back on, then a first track while it fades in",
         [this](SoundManager* sm) {
             SectionSettings::SetMusicEnable(false);
             sm->OpenBGMusic(false);
             // Stopping here makes the later request a first track, which starts at once and so
             // meets the running fade in instead of a cross-fade.
             sm->StopBackgroundSound();
             Seconds(1.1);
             SectionSettings::SetMusicEnable(true);
             sm->OpenBGMusic(true);
             Seconds(0.3);
             sm->PlayBackgroundSound(kPlay);
         },
         1.0f, "Sounds/sfx_win_b"},
    };
    for (const Case& c : cases) {
        SectionSettings::SetMusicEnable(true);
        SoundManager* sm = MakeManager();
        sm->PlayBackgroundSound(kMenu);
        c.script(sm);
        // Outlasts a full two-second cross-fade, so the checks below see a settled state.
        Seconds(2.5);
        EXPECT_EQ(sm->MusicVolume(), c.volume) << c.what;
        EXPECT_EQ(sm->CurrentTrack(), c.track) << c.what;
        scene.Clear();
        eng::TweenManager::Clear();
    }
}

TEST_F(SoundManagerTest, OneManagerPerRunFoundOrMadeOnDemand) {
    // Existing merely looks, while Instance creates a manager when the scene has none. Code that
    // runs during teardown has to use the first, or it would bring one back.
    EXPECT_EQ(SoundManager::Existing(), nullptr);
    // Instance has no scene argument, so the scene has to be made current before a manager can be
    // created in it.
    scene.MakeCurrent();
    SoundManager* made = SoundManager::Instance();
    ASSERT_NE(made, nullptr) << "a scene without one gets one";
    EXPECT_EQ(made->node()->name, "SoundManager");
    EXPECT_EQ(SoundManager::Instance(), made);
    made->PlaySoundEffect("sfx_slide");
    EXPECT_EQ(made->LastEffect(), "sfx_slide") << "a made one plays effects like a placed one";

    // A second copy (a prefab placed twice) leaves and the first stays in charge.
    eng::Node* extra = scene.CreateNode("SecondSoundManager");
    extra->AddComponent<SoundManager>()->listMusicMainMenu = kXmasMenu;
    // The extra copy is gone after this frame, together with the Christmas list it was given.
    Frame();
    EXPECT_EQ(SoundManager::Instance(), made);
    EXPECT_EQ(scene.FindNode("SecondSoundManager"), nullptr);

    scene.Destroy(made->node());
    Frame();
    EXPECT_EQ(SoundManager::Existing(), nullptr) << "probes and teardown never make one";
}

TEST_F(SoundManagerTest, ChristmasThemeSwapsDecorationsAtOnceAndMusicOverTwoSeconds) {
    SoundManager* sm = MakeManager();
    // Set before the controller runs its first frame, because it starts the music of the screen
    // that this query reports.
    SoundManager::SetScreenQuery([] { return MusicScreen::MainMenu; });
    eng::Node* tree = scene.CreateNode("Tree");
    eng::Node* lamp = scene.CreateNode("Lamp");
    auto* sec = scene.CreateNode("SpecialEvent")->AddComponent<SpecialEventController>();
    sec->_objChristmas = {tree};
    sec->_objNomals = {lamp};
    // The first entry is the one that ends up in listMusicMainMenu. An empty entry is allowed.
    sec->_normalSound = {kMenu, {}, kPlay};
    sec->_christmasSound = {kXmasMenu, {}, kPlay};
    Frame();
    EXPECT_FALSE(tree->ActiveSelf());
    EXPECT_TRUE(lamp->ActiveSelf());
    EXPECT_EQ(sm->CurrentTrack(), "Sounds/sfx_win_a") << "the normal menu music, started at once";
    ASSERT_TRUE(EventDispacher::HasEvent(EventName::On_Special_Skin_Changed));

    eng::Prefs::SetInt("CurrentThemeActiveKey", 8);  // what the shop stores on equipping it
    // Decorations and music lists have changed by the time this returns, with no frame in between.
    // The music itself needs the cross-fade, so its track is checked later.
    EventDispacher::Dispatch(EventName::On_Special_Skin_Changed);
    EXPECT_TRUE(tree->ActiveSelf());
    EXPECT_FALSE(lamp->ActiveSelf());
    EXPECT_EQ(sm->listMusicMainMenu[0].path, "Sounds/sfx_win_c");
    EXPECT_EQ(sm->CurrentTrack(), "Sounds/sfx_win_a") << "the old track fades out first";
    Seconds(1.0);
    Frame();
    EXPECT_EQ(sm->CurrentTrack(), "Sounds/sfx_win_c");
    Seconds(1.0);
    EXPECT_EQ(sm->MusicVolume(), 1.0f);

    // Without a screen to follow, the lists change and the music stays.
    SoundManager::SetScreenQuery([] { return MusicScreen::None; });
    SectionSettings::SetCurrentThemeActive(ThemeType::City);
    EventDispacher::Dispatch(EventName::On_Special_Skin_Changed);
    // Long enough for a complete cross-fade, so the unchanged track shows that none was started.
    Seconds(2.1);
    EXPECT_EQ(sm->CurrentTrack(), "Sounds/sfx_win_c");
    EXPECT_EQ(sm->listMusicMainMenu[0].path, "Sounds/sfx_win_a");
    EXPECT_TRUE(lamp->ActiveSelf());

    scene.Destroy(sec->node());
    Frame();
    EXPECT_FALSE(EventDispacher::HasEvent(EventName::On_Special_Skin_Changed)) << "the listener leaves with it";
}

TEST_F(SoundManagerTest, LevelLoopSourcesStartSilentAndStopAtZero) {
    SoundManager* sm = MakeManager();
    std::vector<eng::AudioSource*> loops;
    for (const char* path : {"Sounds/sfx_win_a", "Sounds/sfx_win_b"}) {
        auto* s = scene.CreateNode(path)->AddComponent<eng::AudioSource>();
        s->SetClip(path);
        s->loop = true;
        loops.push_back(s);
    }
    sm->AssignLevelAudioSources(loops);
    sm->PlayLevelAudioSources();
    Frame();
    for (auto* s : loops) {
        EXPECT_TRUE(s->isPlaying());
        EXPECT_EQ(s->volume, 0.0f);
        // Raised by hand so that the zero volume after stopping is a real reset and not just the
        // silent start left over.
        s->SetVolume(1);  // the beat level raises the ones it wants
    }
    sm->StopLevelAudioSources();
    Frame();
    for (auto* s : loops) {
        EXPECT_FALSE(s->isPlaying());
        EXPECT_EQ(s->volume, 0.0f);
    }
}

}  // namespace

// Counts the debug lines from the "sound" source: four effects are requested after the sink is
// set, but the missing clip and the one with sound off leave no line, so two remain.
TEST_F(SoundManagerTest, EveryPlayedEffectWritesADebugLineAndASilencedOneNone) {
    SoundManager* sm = MakeManager();
    std::vector<std::string> lines;
    const eng::LogLevel savedLevel = eng::Log::MinLevel();
    eng::Log::SetMinLevel(eng::LogLevel::Debug);
    eng::Log::SetSink([&](eng::LogLevel level, std::string_view source, const std::string& message) {
        if (level == eng::LogLevel::Debug && source == "sound") lines.push_back(message);
        return false;
    });
    sm->PlaySoundEffect("sfx_slide");
    sm->PlayAudioClip(eng::SoundPath{"Sounds/sfx_button"});
    sm->PlaySoundEffect("sfx_not_there");
    SectionSettings::SetSoundEnable(false);
    sm->PlaySoundEffect("sfx_slide");
    // The sink refers to the local list of lines, so it must be removed before the test ends. This
    // happens ahead of the ASSERT, which returns early on failure and would otherwise leave the
    // sink and the log level in place.
    eng::Log::SetSink(nullptr);
    eng::Log::SetMinLevel(savedLevel);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("sfx_slide"), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find("sfx_button"), std::string::npos) << lines[1];
}
