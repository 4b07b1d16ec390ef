// String tables: a key's text in the current language with English and the key itself
// behind it, placeholders, the locale's language, the tables' own check, and labels
// that follow a change of language and are measured by the text-fit lint.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "engine/core/AssetRoot.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/StringTable.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextFitLint.h"
#include "tests/unit/ui/UiTestScene.h"

namespace {

using eng::StringTable;

// Runs the string tables, and the lint that measures labels against them, on small JSON files
// written to a temporary folder. The three tables disagree on purpose: ja lacks "only_english",
// only ja has "extra", and es uses {1} where English has {0}. Asset root, loaded tables and
// current language are shared by the whole process, so the fixture swaps them in before a test and
// restores them after it. Tests that write a file again must reload, unless they call Check, which
// is given the folder.
class StringTableTest : public uitest::UiScene {
protected:
    void SetUp() override {
        uitest::UiScene::SetUp();
        oldRoot_ = eng::AssetRoot::Get();
        // The process id keeps test processes that run at the same time out of each other's
        // folder.
        root_ = std::filesystem::temp_directory_path() / ("gloam-strings-" + std::to_string(::getpid()));
        std::filesystem::create_directories(root_ / "Strings");
        Write("languages.json", R"([{"code": "en", "name": "English"}, {"code": "es", "name": "Español"},
                                    {"code": "ja", "name": "日本語"}])");
        Write("en.json", R"({"play": "PLAY", "level_n": "LEVEL {0}", "only_english": "just here"})");
        Write("es.json", R"({"play": "JUGAR AHORA MISMO", "level_n": "NIVEL {1}", "only_english": "solo"})");
        Write("ja.json", R"({"play": "プレイ", "level_n": "レベル {0}", "extra": "余分"})");
        // The files are on disk before the root moves and the tables are reloaded; the language is
        // chosen last, from the new list.
        eng::AssetRoot::Set(root_);
        StringTable::Reload();
        StringTable::SetLanguage("en");
    }
    void TearDown() override {
        StringTable::SetLanguage("en");
        // The old root must be back before the reload, or later tests would go on reading this
        // fixture's texts.
        eng::AssetRoot::Set(oldRoot_);
        StringTable::Reload();
        std::error_code ec;
        // With an error code passed in, a folder that cannot be removed does not throw out of the
        // tear-down.
        std::filesystem::remove_all(root_, ec);
        uitest::UiScene::TearDown();
    }
    // The stream is a temporary, closed at the end of the statement, so the file is complete
    // before anything reads it.
    void Write(const std::string& name, const std::string& text) { std::ofstream(root_ / "Strings" / name) << text; }

    std::filesystem::path root_, oldRoot_;
};

TEST_F(StringTableTest, TextsFallBackToEnglishThenToTheKey) {
    EXPECT_EQ(StringTable::Get("play"), "PLAY");
    ASSERT_TRUE(StringTable::SetLanguage("ja"));
    EXPECT_EQ(StringTable::Get("play"), "プレイ");
    EXPECT_EQ(StringTable::Get("only_english"), "just here") << "a key ja lacks reads in English";
    EXPECT_EQ(StringTable::Get("nowhere"), "nowhere") << "a key no table has reads as itself";
    EXPECT_EQ(StringTable::Format("level_n", {"12"}), "レベル 12");
    EXPECT_FALSE(StringTable::SetLanguage("fr"));
    EXPECT_EQ(StringTable::Current(), "ja") << "an unknown language changes nothing";
    // {2} is past the two values given and {x} is no index, so both stay as typed.
    EXPECT_EQ(StringTable::Fill("{0}/{1} {2} {x}", {"a", "b"}), "a/b {2} {x}") << "a placeholder without a value stays";
}

TEST_F(StringTableTest, TheLocaleNamesTheLanguage) {
    // Country, encoding and modifier are dropped and case is ignored. In a list the first language
    // with a table wins: "fr:ja:es" passes over fr and gives ja. With no match the answer is en.
    const std::pair<const char*, const char*> cases[] = {
        {"es_ES.UTF-8", "es"}, {"ja_JP.UTF-8", "ja"}, {"es-MX", "es"}, {"JA", "ja"}, {"fr_FR.UTF-8", "en"},
        {"C", "en"},           {"POSIX", "en"},       {"", "en"},       {"fr:ja:es", "ja"}, {"de_DE@euro", "en"},
    };
    for (auto [locale, code] : cases) EXPECT_EQ(StringTable::FromLocale(locale), code) << locale;
}

TEST_F(StringTableTest, TheCheckFindsMissingKeysAndPlaceholdersThatDiffer) {
    // This is not valid JSON, but languages.json does not list it, so the expected problems leave
    // it out.
    Write("broken.json", "{");
    std::vector<std::string> lines;
    for (const auto& p : StringTable::Check(root_)) lines.push_back(p.ToString());
    // Problems come in the order of the language list. English is checked like the others, so a
    // key that only ja has is missing from en too. For level_n, {0} and {1} differ although each
    // text has one placeholder.
    const std::vector<std::string> expected = {
        "Strings/en.json: extra: missing (other tables have it)",
        "Strings/es.json: extra: missing (other tables have it)",
        "Strings/es.json: level_n: its placeholders differ from the English text's",
        "Strings/ja.json: only_english: missing (other tables have it)",
    };
    EXPECT_EQ(lines, expected);
    // es.json and ja.json are still on disk but no longer listed, so "extra" stops counting as
    // missing from English.
    Write("languages.json", R"([{"code": "en", "name": "English"}, {"code": "pt", "name": "Português"}])");
    lines.clear();
    for (const auto& p : StringTable::Check(root_)) lines.push_back(p.ToString());
    EXPECT_EQ(lines, std::vector<std::string>{"Strings/pt.json: the language is listed but has no table"});
}

TEST_F(StringTableTest, KeyedLabelsFollowTheLanguageAndTheLintMeasuresEveryOne) {
    if (eng::FontLibrary::DisplayFile().empty()) GTEST_SKIP() << "no display font installed";
    eng::Canvas* canvas = PixelCanvas();
    auto* rt = Rect(canvas->node(), "PlayLabel", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 60});
    auto* label = rt->node()->AddComponent<eng::Text>();
    label->fontSize = 40;
    label->wrap = false;
    label->SetKey("play");
    EXPECT_EQ(label->text, "PLAY");
    StringTable::SetLanguage("ja");
    // The label is refreshed by hand here, since no frame runs between the language change and the
    // check.
    label->RefreshText();
    EXPECT_EQ(label->text, "プレイ");
    // Setting plain text takes the label off its key, so the refresh below leaves "7" alone.
    label->SetText("7");
    StringTable::SetLanguage("en");
    label->RefreshText();
    EXPECT_EQ(label->text, "7") << "plain text is not overwritten by a language change";

    label->SetKey("play");
    std::vector<std::string> problems;
    for (const auto& p : eng::TextFitLint::Check(scene)) problems.push_back(p.file + " " + p.nodePath + " " + p.field);
    // The current language is English, yet the Spanish text is reported: the lint tries a keyed
    // label in every listed language.
    EXPECT_EQ(problems, std::vector<std::string>{"Strings/es.json Canvas/PlayLabel play"})
        << "only the Spanish text is wider than 200 at size 40";
    label->bestFit = true;
    label->minSize = 12;
    label->maxSize = 40;
    EXPECT_TRUE(eng::TextFitLint::Check(scene).empty()) << "best fit may shrink it to 12, where it fits";

    // Words shown as they are, not from the tables, are reported; numbers, counts and
    // prices are not.
    auto* plain = Rect(canvas->node(), "Plain", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 100}, {400, 60})->node()->AddComponent<eng::Text>();
    std::vector<std::string> shown;
    for (const char* text : {"12", "x3", "$1.99", "+50", "Play now", "プレイ"}) {
        plain->SetText(text);
        if (!eng::TextFitLint::Check(scene).empty()) shown.push_back(text);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"Play now", "プレイ"}));
    // Blank text has nothing to report, so the next problems come from mayShow alone.
    plain->SetText("");

    // Keys a label may show later are laid out too; one no table has is reported.
    plain->wrap = false;
    plain->fontSize = 40;
    // "play" is too wide in Spanish only, as before; "nowhere" is in no table and is reported
    // once, against the English file.
    plain->mayShow = {"play", "nowhere"};
    plain->rectTransform()->sizeDelta = {200, 60};
    problems.clear();
    for (const auto& p : eng::TextFitLint::Check(scene)) problems.push_back(p.file + " " + p.nodePath + " " + p.field);
    EXPECT_EQ(problems, (std::vector<std::string>{"Strings/es.json Canvas/Plain play", "Strings/en.json Canvas/Plain nowhere"}));
    plain->mayShow.clear();

    // A wrapping label whose word would be cut over two lines at the smallest size.
    label->wrap = true;
    // Equal bounds leave best fit no smaller size to fall back on, so a word wider than the box
    // has to be cut.
    label->minSize = label->maxSize = 40;
    rt->sizeDelta = {60, 200};
    problems.clear();
    for (const auto& p : eng::TextFitLint::Check(scene)) problems.push_back(p.file + " " + p.field);
    EXPECT_EQ(problems, (std::vector<std::string>{"Strings/en.json play", "Strings/es.json play"}))
        << "PLAY and JUGAR are cut at 60 wide; the Japanese breaks between any two characters";
}

TEST_F(StringTableTest, TheLintReportsAWrapThatLeavesTheLastWordAlone) {
    if (eng::FontLibrary::DisplayFile().empty()) GTEST_SKIP() << "no display font installed";
    eng::Canvas* canvas = PixelCanvas();
    auto* rt = Rect(canvas->node(), "Sentence", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {4000, 400});
    auto* label = rt->node()->AddComponent<eng::Text>();
    label->fontSize = 40;
    label->wrap = true;
    // This replaces the fixture's English table, so "play" and "come_back" are its only keys until
    // the next set-up.
    Write("en.json", R"({"play": "PLAY", "come_back": "Come back every day for a bigger gift!"})");
    StringTable::Reload();
    label->mayShow = {"come_back"};
    // Counts only this one finding in the English file; anything else the lint says about the
    // label is ignored.
    auto alone = [&] {
        for (const auto& p : eng::TextFitLint::Check(scene))
            if (p.file == "Strings/en.json" && p.what.find("alone on its last line") != std::string::npos) return true;
        return false;
    };
    // The width of the sentence on one line at scale 1, which the 4000 wide box leaves unwrapped.
    const float whole = label->LayoutFor(eng::StringTable::TextIn("en", "come_back"), 1.0f).width;
    EXPECT_FALSE(alone()) << "on one line nothing is alone";
    // Narrowing the box a little at a time: first "gift!" goes down alone, and that
    // is reported; narrower still "bigger gift!" go down together, which is not.
    std::vector<bool> seen;
    // Starts 2 under the full width, so the first step already wraps. Only changes of the answer
    // are stored: true, true, false, false becomes {true, false}, whatever number of steps each
    // stage lasts.
    for (float w = whole - 2; w > whole * 0.55f; w -= 4) {
        rt->sizeDelta = {w, 400};
        bool now = alone();
        if (seen.empty() || seen.back() != now) seen.push_back(now);
    }
    // Stops the test here if the answer never changed, since seen[1] would then be out of range.
    ASSERT_GE(seen.size(), 2u);
    EXPECT_TRUE(seen[0]) << "the first wrap strands the last word";
    EXPECT_FALSE(seen[1]) << "two words on the last line are fine";
}

}  // namespace
