#include <gtest/gtest.h>

#include <set>

#include "engine/core/Random.h"
#include "game/meta/SectionSettings.h"
#include "game/puzzle/GameController.h"
#include "game/shop/RandomItemPick.h"
#include "tests/unit/meta/MetaTestSupport.h"

namespace {

class RandomItemPickTest : public ::testing::Test {
protected:
    metatest::StoreScope store{"random_item_pick"};
};

// Arms7 and Arms10 come only with the packs: no random offer ever names them, even
// when they are the only skins left; with nothing left there is no offer.
TEST_F(RandomItemPickTest, OffersOnlyMissingItemsAndNeverThePackSkins) {
    struct Case {
        std::vector<HandType> hands;
        std::vector<SkinType> skins;
        std::set<std::string> allowed;
    };
    std::vector<HandType> allHands;
    for (int v = 0; v <= 15; ++v) allHands.push_back(static_cast<HandType>(v));
    std::vector<SkinType> allButPack;
    for (int v = 0; v <= 11; ++v)
        if (v != 7 && v != 10) allButPack.push_back(static_cast<SkinType>(v));
    std::vector<SkinType> allButPackAndThree = allButPack;
    std::erase(allButPackAndThree, SkinType::Arms3);
    const Case cases[] = {
        {allHands, allButPack, {"none"}},
        {allHands, allButPackAndThree, {"arm:3"}},
        {{HandType::Normal, HandType::Cat}, allButPack, {}},  // any hand but Normal and Cat
    };
    for (const Case& c : cases) {
        SectionSettings::SetListHandActive(c.hands);
        SectionSettings::SetListSkinActives(c.skins);
        eng::Random::Seed(7);
        for (int i = 0; i < 200; ++i) {
            RandomItemPick p = RandomItemPick::Roll();
            std::string got = p.currentItemType < 0 ? "none"
                              : p.currentItemType == 0 ? "hand:" + std::to_string(p.ItemId)
                                                       : "arm:" + std::to_string(p.ItemId);
            SCOPED_TRACE(got);
            if (!c.allowed.empty()) {
                EXPECT_TRUE(c.allowed.count(got)) << got;
                continue;
            }
            ASSERT_EQ(p.currentItemType, 0);
            EXPECT_NE(p.ItemId, 0);
            EXPECT_NE(p.ItemId, 15);
            EXPECT_EQ(p.icon, GameController::GetSpriteButtonHandType(static_cast<HandType>(p.ItemId)));
        }
    }
    // From a fresh install, over many rolls: both kinds come up, never a pack skin.
    SectionSettings::SetListHandActive({HandType::Normal});
    SectionSettings::SetListSkinActives({SkinType::Normal});
    std::set<int> kinds;
    for (int i = 0; i < 400; ++i) {
        RandomItemPick p = RandomItemPick::Roll();
        kinds.insert(p.currentItemType);
        if (p.currentItemType == 1) {
            EXPECT_NE(p.ItemId, 7);
            EXPECT_NE(p.ItemId, 10);
            EXPECT_EQ(p.icon, "Shops/ItemSkins/" + std::to_string(p.ItemId));
        }
    }
    EXPECT_EQ(kinds, (std::set<int>{0, 1}));
}

}  // namespace
