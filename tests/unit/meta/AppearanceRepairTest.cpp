#include <gtest/gtest.h>

#include "engine/platform/Prefs.h"
#include "game/meta/SectionSettings.h"
#include "tests/unit/meta/MetaTestSupport.h"

namespace {

// Stored equipped values and owned entries from outside the catalogue (a later
// version's skin, a hand-edited file) are put right in the store, with one line.
TEST(AppearanceRepairTest, ValuesOutsideTheCatalogueBecomeTheDefaultAndLeaveTheLists) {
    metatest::StoreScope store("appearance_repair");
    eng::Prefs::SetInt("CurrentHandDataKey", 42);
    eng::Prefs::SetInt("CurrentSkinDataKey", 3);
    eng::Prefs::SetInt("CurrentThemeActiveKey", -1);
    SectionSettings::SetStringList("ListHandTypeActiveKey", {"Normal", "Wolverine", "Pirate", "99"});
    SectionSettings::SetStringList("ListSkinActivesKey", {"Arms12"});
    SectionSettings::SetStringList("ListThemeActiveKey", {"None", "Jungle"});

    EXPECT_TRUE(SectionSettings::RepairAppearance());
    ASSERT_EQ(store.warnings.size(), 1u);
    EXPECT_NE(store.warnings[0].find("Wolverine"), std::string::npos);
    EXPECT_EQ(eng::Prefs::GetInt("CurrentHandDataKey", -5), 0);
    EXPECT_EQ(SectionSettings::CurrentSkinActive(), SkinType::Arms3);  // valid: kept
    EXPECT_EQ(SectionSettings::CurrentThemeActive(), ThemeType::None);
    EXPECT_EQ(SectionSettings::GetListHandActives(), (std::vector<HandType>{HandType::Normal, HandType::Pirate}));
    // Nothing readable left: the default skin stays owned.
    EXPECT_EQ(SectionSettings::GetListSkinActives(), (std::vector<SkinType>{SkinType::Normal}));
    EXPECT_EQ(SectionSettings::GetThemeTypeActive(), (std::vector<ThemeType>{ThemeType::None, ThemeType::Jungle}));

    // Once put right, the next start has nothing to say.
    store.warnings.clear();
    EXPECT_FALSE(SectionSettings::RepairAppearance());
    EXPECT_TRUE(store.warnings.empty());
}

TEST(AppearanceRepairTest, AFreshStoreIsLeftUntouched) {
    metatest::StoreScope store("appearance_fresh");
    EXPECT_FALSE(SectionSettings::RepairAppearance());
    EXPECT_TRUE(eng::Prefs::Keys().empty());
}

}  // namespace
