/*
 * Steps scene time by hand and reads alpha and activation partway through and just past the end of
 * each fade, then checks the text helpers, which need no scene. The fade tests share a fixture
 * that resets the clock and tweens around every test, since both are static and would otherwise
 * carry over.
 */
#include "game/shared/Utils.h"

#include <gtest/gtest.h>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenManager.h"
#include "game/meta/DateTime.h"
#include "tests/unit/support/SceneFrameTest.h"

namespace {

class UtilsFadeTest : public SceneFrameTest {
protected:
    void SetUp() override {
        eng::Time::Reset();
        eng::TweenManager::Clear();
    }
    void TearDown() override {
        scene.Clear();
        eng::TweenManager::Clear();
        eng::Time::Reset();
    }
    // The three colour channels differ, so a fade that touched more than alpha would show up in a
    // comparison.
    eng::SpriteRenderer* Sprite(eng::Node* parent, const char* name, float alpha = 1) {
        auto* r = scene.CreateNode(name, parent)->AddComponent<eng::SpriteRenderer>();
        r->color = eng::Color(0.2f, 0.4f, 0.6f, alpha);
        return r;
    }
};

TEST_F(UtilsFadeTest, FadeHideFadesEverythingThenDeactivates) {
    eng::Node* trap = scene.CreateNode("trap");
    auto* body = Sprite(trap, "body");
    // Nested below body and starting at 0.5, so the fade has to reach past direct children and
    // scale from each sprite's own alpha.
    auto* blade = Sprite(body->node(), "blade", 0.5f);
    auto* face = scene.CreateNode("face", trap)->AddComponent<eng::SkeletonAnimation>();
    Utils::FadeHide(trap, 1.0f);
    Seconds(0.5);
    EXPECT_TRUE(trap->ActiveSelf()) << "visible until the fades end";
    EXPECT_GT(body->color.a, 0.0f);
    EXPECT_LT(body->color.a, 1.0f);
    EXPECT_LT(blade->color.a, 0.5f) << "from its own alpha";
    // Brings the total to 1.1 s, a few frames past the 1 s fade.
    Seconds(0.6);
    EXPECT_FALSE(trap->ActiveSelf());
    EXPECT_EQ(body->color.a, 0.0f);
    EXPECT_EQ(blade->color.a, 0.0f);
    EXPECT_EQ(face->Alpha(), 0.0f);
    EXPECT_EQ(body->color.r, 0.2f) << "the colour stays";
}

TEST_F(UtilsFadeTest, FadeHideOfANodeWithNothingToFadeStillHidesIt) {
    eng::Node* empty = scene.CreateNode("marker");
    // The child has no renderer either, so no alpha change can carry the hide: the duration alone
    // must, with the node still on at 0.4 s and off by 0.6 s.
    scene.CreateNode("child", empty);
    Utils::FadeHide(empty, 0.5f);
    Seconds(0.4);
    EXPECT_TRUE(empty->ActiveSelf());
    Seconds(0.2);
    EXPECT_FALSE(empty->ActiveSelf());
}

TEST_F(UtilsFadeTest, FadeShowActivatesAndFadesInFromZeroLeavingHiddenChildrenHidden) {
    eng::Node* star = scene.CreateNode("star");
    auto* glow = Sprite(star, "glow");
    auto* hidden = Sprite(star, "hidden");
    // Switched off by its own flag before the parent is, so showing the parent must not switch it
    // on.
    hidden->node()->SetActive(false);
    star->SetActive(false);
    Utils::FadeShow(star, 1.0f);
    EXPECT_TRUE(star->ActiveSelf());
    // No frame has run since the call: alpha must drop to 0 at once, or the sprite would flash at
    // full strength.
    EXPECT_EQ(glow->color.a, 0.0f);
    Seconds(1.05);
    EXPECT_EQ(glow->color.a, 1.0f);
    EXPECT_FALSE(hidden->node()->ActiveSelf());
}

TEST_F(UtilsFadeTest, CompletionRunsEvenWithoutOrAfterLosingTheTarget) {
    // Shared by all three fades; counting rather than flagging also catches a completion that runs
    // twice.
    int done = 0;
    Utils::FadeSpriteRenderer(nullptr, 1.0f, true, [&] { ++done; });
    EXPECT_EQ(done, 1) << "no renderer: at once";

    auto* skel = scene.CreateNode("skel")->AddComponent<eng::SkeletonAnimation>();
    skel->node()->SetActive(false);
    Utils::FadeSkeletonAnimation(skel, 1.0f, true, [&] { ++done; });
    Seconds(0.5);
    EXPECT_GT(skel->Alpha(), 0.0f);
    EXPECT_FALSE(skel->node()->ActiveSelf()) << "a skeleton fade leaves activation alone";
    // Destroyed halfway through the fade; by 1.1 s the completion must still have run exactly
    // once.
    scene.Destroy(skel->node());
    Seconds(0.6);
    EXPECT_EQ(done, 2);

    auto* sprite = Sprite(nullptr, "sprite");
    sprite->node()->SetActive(false);
    Utils::FadeSpriteRenderer(sprite, 0.5f, true, [&] { ++done; });
    EXPECT_TRUE(sprite->node()->ActiveSelf()) << "fading in shows the renderer's node";
    Seconds(0.55);
    EXPECT_EQ(done, 3);
    EXPECT_EQ(sprite->color, eng::Color(0.2f, 0.4f, 0.6f, 1.0f));
}

}  // namespace

namespace {

TEST(UtilsText, CountersScoresAndClockText) {
    struct Row {
        int64_t n;
        const char* one;   // FormatNumber
        const char* none;  // FormatNumber1
    };
    // The unit is picked before rounding, so 999999 becomes 999.999 and prints 1000K, not 1M.
    // Shortening starts at 10000, a trailing .0 is dropped, and negatives stay plain.
    const Row rows[] = {
        {0, "0", "0"},
        {9999, "9999", "9999"},
        {10000, "10K", "10K"},
        {12345, "12.3K", "12K"},
        {12950, "13K", "13K"},  // rounds up into the next whole number
        {999999, "1000K", "1000K"},
        {2500000, "2.5M", "3M"},
        {1234567890, "1.2B", "1B"},
        {3'000'000'000'000, "3L", "3L"},
        {-50000, "-50000", "-50000"},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(Utils::FormatNumber(r.n), r.one) << r.n;
        EXPECT_EQ(Utils::FormatNumber1(r.n), r.none) << r.n;
    }

    // Pads to five digits without cutting longer scores; negatives count as 0.
    const std::pair<int, const char*> scores[] = {{0, "00000"}, {42, "00042"}, {123456, "123456"}, {-3, "00000"}};
    for (auto [n, text] : scores) EXPECT_EQ(Utils::GetStringScore(n), text) << n;
    // Minutes never roll over into hours: 3600 s is 60:00.
    const std::pair<int, const char*> clocks[] = {{0, "00:00"}, {75, "01:15"}, {3600, "60:00"}, {-5, "00:00"}};
    for (auto [s, text] : clocks) EXPECT_EQ(Utils::TimeString(s), text) << s;

    // One day and one second past the epoch: 86400 + 1 seconds, then the same in milliseconds.
    DateTime t(1970, 1, 2, 0, 0, 1);
    EXPECT_EQ(Utils::TimeStempSeconds(t), 86401);
    EXPECT_EQ(Utils::TimeStemp(t), 86401000);
    EXPECT_EQ(Utils::GetString({"a", "b"}), "a,b,");

    std::string id = Utils::GetRandomString(64);
    EXPECT_EQ(id.size(), 64u);
    EXPECT_EQ(id.find_first_not_of("0123456789abcdefghijklmnopqrstuvwxyz"), std::string::npos);
}

}  // namespace
