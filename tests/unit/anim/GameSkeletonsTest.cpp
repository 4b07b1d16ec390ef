// The shipped skeletons against the names the game asks them for. A name that does
// not resolve would only log a line and leave a figure standing in its setup pose,
// which nobody notices until that level's ending, so every name is checked here.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonLoader.h"
#include "engine/core/AssetRoot.h"
#include "engine/resources/Resources.h"
#include "game/meta/SectionSettings.h"
#include "game/puzzle/HandController.h"
#include "game/puzzle/Level.h"

namespace {

class GameSkeletonsTest : public ::testing::Test {
protected:
    void SetUp() override {
        previous_ = eng::AssetRoot::Get();
        eng::AssetRoot::Set(std::filesystem::path(GLOAM_SOURCE_DIR) / "assets");
        eng::Resources::Clear();
    }
    void TearDown() override {
        eng::Resources::Clear();
        eng::AssetRoot::Set(previous_);
    }
    static std::shared_ptr<const eng::SkeletonData> Load(const std::string& path) {
        auto data = eng::SkeletonLoader::Load(path);
        EXPECT_TRUE(data) << path << " did not load";
        return data;
    }
    // What a skin shows in the setup pose, slot by slot.
    static std::string Look(const std::shared_ptr<const eng::SkeletonData>& data, const std::string& skin) {
        eng::Skeleton sk(data);
        if (!sk.SetSkin(skin)) return {};
        std::string look;
        for (size_t i = 0; i < sk.SlotCount(); ++i)
            if (const auto* a = sk.AttachmentOf(static_cast<int>(i))) look += a->sprite + ";";
        return look;
    }

private:
    std::filesystem::path previous_;
};

std::vector<std::string> EndNames(std::string (*name)(int)) {
    std::vector<std::string> out;
    // One past the last level gives the fallback names.
    for (int n = 1; n <= SectionSettings::TotalLevel() + 1; ++n) out.push_back(name(n));
    return out;
}

TEST_F(GameSkeletonsTest, EveryNameTheGameAsksForPlaysARealAnimation) {
    std::vector<std::string> hands;
    for (int v = 0; v <= 16; ++v) hands.push_back(HandController::GetAnimationName(static_cast<HandType>(v)));
    std::vector<std::string> figure = {"z-02-1-lose", "z-163-1-lose"};  // the trap scenes' own
    for (auto* fn : {&Level::GetAnimnationWin, &Level::GetAnimnationLose, &Level::GetAnimnationLose2})
        for (std::string& n : EndNames(fn)) figure.push_back(n);
    struct Case {
        const char* skeleton;
        std::vector<std::string> names;
        float longest;  // seconds the caller leaves it on screen; 0: any length
    } cases[] = {
        {"Skeletons/head",
         {"z-04-be", "z-04-up-left", "z-04-down-left", "z-04-up-right", "z-04-down-right", "z-lose-max3", "z-lose-max4",
          "z-roi1", "z-roi2", "z-roi3", "z-roi4", "z-01-be", "z-lose1", "z-lose2", "z-lose3"},
         0},
        {"Skeletons/figure", figure, 0},
        {"Skeletons/hand_skin", hands, 0},
        {"Skeletons/hand_highlight", {"anim"}, 0},
        {"Skeletons/node_highlight", {"anim"}, 0},
        {"Skeletons/impact", {"animation"}, 0.4f},  // the effect object is destroyed 0.4 s after it starts
        {"Skeletons/tutorial_hand", {"click", "move"}, 0},
        {"Skeletons/electric", {"animation"}, 0},
    };
    for (const Case& c : cases) {
        auto data = Load(c.skeleton);
        if (!data) continue;
        for (const std::string& name : c.names) {
            const eng::AnimationData* a = data->FindAnimation(name);
            ASSERT_TRUE(a) << c.skeleton << " has no '" << name << "'";
            EXPECT_FALSE(a->bones.empty() && a->slots.empty()) << c.skeleton << " '" << name << "' moves nothing";
            EXPECT_GT(a->duration, 0) << c.skeleton << " '" << name << "'";
            if (c.longest > 0) {
                EXPECT_LE(a->duration, c.longest) << c.skeleton << " '" << name << "' is cut off";
            }
        }
    }
}

TEST_F(GameSkeletonsTest, EndingsVaryFromLevelToLevel) {
    auto data = Load("Skeletons/figure");
    ASSERT_TRUE(data);
    struct Case {
        std::string (*name)(int);
        size_t atLeast;
    } cases[] = {{&Level::GetAnimnationWin, 4}, {&Level::GetAnimnationLose, 4}, {&Level::GetAnimnationLose2, 3}};
    std::set<const eng::AnimationData*> all;
    size_t distinct = 0;
    for (const Case& c : cases) {
        std::set<const eng::AnimationData*> used;
        const eng::AnimationData* previous = nullptr;
        for (int n = 1; n <= SectionSettings::TotalLevel(); ++n) {
            const eng::AnimationData* a = data->FindAnimation(c.name(n));
            ASSERT_TRUE(a) << c.name(n);
            EXPECT_NE(a, previous) << "levels " << n - 1 << " and " << n << " end the same way: " << c.name(n);
            previous = a;
            used.insert(a);
            all.insert(a);
        }
        EXPECT_GE(used.size(), c.atLeast) << c.name(1);
        distinct += used.size();
    }
    EXPECT_EQ(all.size(), distinct) << "a win, a loss and a drop loss never share an animation";
}

TEST_F(GameSkeletonsTest, EachSkinHasItsOwnLook) {
    // One head and figure skin per arm skin ("char-1" for the default one), plus the
    // bystanders' own looks on the figure; a skin that silently showed another's pictures
    // would be a wrong character on screen.
    std::vector<std::string> charSkins;
    for (int i = 1; i <= 12; ++i) charSkins.push_back("char-" + std::to_string(i));
    std::vector<std::string> figureSkins = charSkins;
    figureSkins.insert(figureSkins.end(), {"nc-2", "nc-3", "nc-4", "nc-5", "nc-6"});
    struct Case {
        const char* skeleton;
        std::vector<std::string> skins;
    } cases[] = {{"Skeletons/head", charSkins}, {"Skeletons/figure", figureSkins}};
    for (const Case& c : cases) {
        auto data = Load(c.skeleton);
        if (!data) continue;
        std::set<std::string> looks;
        for (const std::string& skin : c.skins) {
            std::string look = Look(data, skin);
            ASSERT_FALSE(look.empty()) << c.skeleton << " has no skin '" << skin << "'";
            EXPECT_TRUE(looks.insert(look).second) << c.skeleton << " '" << skin << "' looks like another skin";
        }
    }
}

}  // namespace
