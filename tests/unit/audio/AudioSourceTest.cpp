/*
 * Plays clips from two sources on one node through a headless AudioSystem, where sound time moves
 * on through Update, so the expected positions and voice counts follow from the steps taken.
 */
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Node.h"

namespace eng {
namespace {

ClipPtr Loop(int64_t frames) { return std::make_shared<const AudioClip>("loop", std::vector<float>(size_t(frames) * 2, 0.2f)); }

TEST(AudioSource, PlaysLoopsTracksTimeAndStopsEverything) {
    Node node("speaker");
    auto* src = node.AddComponent<AudioSource>();
    src->SetClip(Loop(48000));
    src->Play();  // no audio system yet: silent, no crash
    EXPECT_FALSE(src->isPlaying());

    AudioSystem audio;
    audio.Init({.headless = true});
    src->loop = true;
    src->Play();
    src->PlayOneShot(Loop(4800));
    for (int i = 0; i < 90; ++i) audio.Update(1.0 / 60);  // 1.5 s: the loop wrapped once
    EXPECT_TRUE(src->isPlaying());
    // 90 steps of 1/60 s make 1.5 s; the clip is 48000 frames, or 1 s, so the position has wrapped
    // to 0.5.
    EXPECT_NEAR(src->time(), 0.5, 1e-9);
    EXPECT_EQ(audio.GetMixer().ActiveVoices(), 1) << "the one-shot ended and gave its voice back";

    LoopGroup g = audio.GetMixer().CreateGroup(0);
    auto* other = node.AddComponent<AudioSource>();
    other->SetClip(Loop(24000));
    other->PlayInGroup(g, audio.GetMixer().NextBoundary(g, 24000, audio.GetMixer().ScheduleTime()));
    audio.Update(0.5);
    EXPECT_NEAR(other->time(), 0.0, 1e-9) << "joined on the half-second grid, half a second ago";

    src->Stop();
    other->Stop();
    // Lets the stopped voices finish fading out before they are counted.
    audio.Update(0.1);
    EXPECT_FALSE(src->isPlaying());
    EXPECT_EQ(audio.GetMixer().ActiveVoices(), 0);
}

}  // namespace
}  // namespace eng
