// What the player sees around a level: bystanders' looks, the win's confetti, the switch
// from the rig to the end figure, the win banner.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/puzzle/Level.h"
#include "game/puzzle/PlayerController.h"
#include "tests/unit/puzzle/PuzzleSceneFixture.h"

using puzzletest::PlayScene;

namespace {
bool StartsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }
}  // namespace

// Every shipped level's bystanders wear a look of their own from the frame the level is
// made, before it first draws, and keep it.
TEST_F(PlayScene, BystandersWearTheirOwnLooksFromTheFirstFrame) {
    GameController::levelSource = nullptr;
    int seen = 0;
    for (int n = 1; n <= 12; ++n) {
        SCOPED_TRACE("level " + std::to_string(n));
        gc()->PlayLevel(n);
        ASSERT_NE(level(), nullptr);
        std::vector<std::pair<eng::SkeletonAnimation*, std::string>> looks;
        for (auto* list : {&level()->animGirls, &level()->animNvps})
            for (auto& r : *list)
                if (auto* s = r.Get()) {
                    std::string skin = s->SkinName();
                    EXPECT_TRUE(StartsWith(skin, "nc-")) << skin << ": a player's outfit, or the default";
                    looks.emplace_back(s, skin);
                }
        for (auto& r : level()->animGirls)
            if (auto* s = r.Get()) {
                const std::string skin = s->SkinName();
                EXPECT_TRUE(skin == "nc-4" || skin == "nc-5" || skin == "nc-6") << skin;
            }
        Frame(2);
        for (auto& [s, skin] : looks) EXPECT_EQ(s->SkinName(), skin) << "no switch after the first frame";
        seen += static_cast<int>(looks.size());
    }
    EXPECT_GT(seen, 0) << "the shipped levels have bystanders";
}

TEST_F(PlayScene, TheWinsConfettiStopsWhenTheNextLevelLoads) {
    Play(5);
    ASSERT_NE(gc()->particle.Get(), nullptr);
    auto emitters = gc()->particle->node()->GetComponentsInChildren<eng::ParticleSystem>(true);
    ASSERT_FALSE(emitters.empty());
    auto alive = [&] {
        int sum = 0;
        for (auto* e : emitters) sum += e->particleCount();
        return sum;
    };
    gc()->OnEndGame(true);
    Seconds(0.5);
    ASSERT_GT(alive(), 0) << "a win rains confetti";
    Play(6);
    EXPECT_EQ(alive(), 0);
    Seconds(1);
    EXPECT_EQ(alive(), 0) << "and none comes after";
}

// The rig hands over to the end figure without a moment where both show half see-through.
TEST_F(PlayScene, TheRigAndTheEndFigureNeverShowTogether) {
    Play(5);
    PlayerController* p = player();
    eng::Node* rig = p->character.Get();
    eng::SkeletonAnimation* figure = p->anim.Get();
    ASSERT_TRUE(rig && figure);
    auto rigAlpha = [&] {
        float a = 0;
        if (!rig->ActiveInHierarchy()) return a;
        for (auto* s : rig->GetComponentsInChildren<eng::SpriteRenderer>()) a = std::max(a, s->color.a);
        for (auto* s : rig->GetComponentsInChildren<eng::SkeletonAnimation>()) a = std::max(a, s->Alpha());
        return a;
    };
    auto figureAlpha = [&] { return figure->node()->ActiveInHierarchy() ? figure->Alpha() : 0.0f; };
    p->DoWin(p->GetBodyPos(), Level::GetAnimnationWin(1), true, false);
    for (int i = 0; i < 30; ++i) {
        EXPECT_FALSE(rigAlpha() > 0.02f && figureAlpha() > 0.02f)
            << "frame " << i << ": rig " << rigAlpha() << ", figure " << figureAlpha();
        Frame();
    }
    EXPECT_FLOAT_EQ(figureAlpha(), 1);
    EXPECT_FALSE(rig->ActiveSelf());
}

TEST_F(PlayScene, TheWinBannerTextKeepsClearOfTheRivets) {
    eng::Node* header = scene.FindPath("Popups/Win/Panel/Header");
    ASSERT_NE(header, nullptr);
    eng::Node* label = header->FindDeep("HeaderText");
    ASSERT_NE(label, nullptr);
    auto* text = label->GetComponent<eng::Text>();
    ASSERT_NE(text, nullptr);
    ASSERT_EQ(text->text, "LEVEL COMPLETE!");
    const float plate = header->GetComponent<eng::RectTransform>()->Size().x;
    // The plate's end caps (60 of its 400 units at each end) hold the rivets.
    EXPECT_LE(text->Layout(1).width, plate - 2 * 60 + 0.5f);
}
