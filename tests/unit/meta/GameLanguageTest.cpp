// The game's language: a first start takes the locale's language and keeps it, a
// stored choice wins over the locale, a stored language the game lacks falls back
// to English, and tool runs never look at the locale.
#include "game/meta/GameLanguage.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "engine/core/AssetRoot.h"
#include "engine/ui/StringTable.h"
#include "tests/unit/meta/MetaTestSupport.h"

using eng::Prefs;
using eng::StringTable;

namespace {

// Sets the locale variables for one test and puts them back after.
class LocaleScope {
public:
    explicit LocaleScope(const char* lang) {
        for (const char* var : kVars) {
            const char* v = std::getenv(var);
            saved_.push_back(v ? std::optional<std::string>(v) : std::nullopt);
            unsetenv(var);
        }
        setenv("LANG", lang, 1);
    }
    ~LocaleScope() {
        for (size_t i = 0; i < std::size(kVars); ++i) {
            if (saved_[i]) setenv(kVars[i], saved_[i]->c_str(), 1);
            else unsetenv(kVars[i]);
        }
        StringTable::SetLanguage(StringTable::kReference);
    }

private:
    static constexpr const char* kVars[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
    std::vector<std::optional<std::string>> saved_;
};

class GameLanguageTest : public ::testing::Test {
protected:
    // The shipped tables: English, Spanish and Japanese.
    void SetUp() override {
        savedRoot_ = eng::AssetRoot::Get();
        eng::AssetRoot::Set(std::filesystem::path(GLOAM_SOURCE_DIR) / "assets");
        ASSERT_TRUE(StringTable::IsListed("ja") && StringTable::IsListed("es"));
    }
    void TearDown() override { eng::AssetRoot::Set(savedRoot_); }
    std::filesystem::path savedRoot_;
    metatest::StoreScope store{"language"};
};

TEST_F(GameLanguageTest, TheFirstStartFollowsTheLocaleAndKeepsIt) {
    {
        LocaleScope locale("es_ES.UTF-8");
        GameLanguage::Apply(true);
        EXPECT_EQ(StringTable::Current(), "es");
        EXPECT_EQ(Prefs::GetString(GameLanguage::kKey), "es");
    }
    LocaleScope locale("ja_JP.UTF-8");
    GameLanguage::Apply(true);
    EXPECT_EQ(StringTable::Current(), "es") << "the stored language wins over a later locale";
    ASSERT_TRUE(GameLanguage::Set("ja"));
    EXPECT_EQ(Prefs::GetString(GameLanguage::kKey), "ja");
    EXPECT_FALSE(GameLanguage::Set("xx"));
    EXPECT_EQ(Prefs::GetString(GameLanguage::kKey), "ja") << "an unknown language is not stored";
    EXPECT_EQ(GameLanguage::Next(), "en") << "the switch cycles en, es, ja and round";
}

TEST_F(GameLanguageTest, ToolRunsAndDamagedValuesSpeakEnglish) {
    LocaleScope locale("ja_JP.UTF-8");
    GameLanguage::Apply(false);
    EXPECT_EQ(StringTable::Current(), "en");
    EXPECT_FALSE(Prefs::HasKey(GameLanguage::kKey)) << "a tool run stores nothing";
    Prefs::SetString(GameLanguage::kKey, "klingon");
    GameLanguage::Apply(true);
    EXPECT_EQ(StringTable::Current(), "en");
    ASSERT_EQ(store.warnings.size(), 1u);
    EXPECT_NE(store.warnings[0].find("klingon"), std::string::npos);
}

}  // namespace
