/*
 * Measures a scene's labels against their boxes in the listed languages and returns the misfits as
 * problems. Check brings the canvas layouts up to date, gathers each label's own key and its
 * mayShow keys, and lays out every language's filled-in text through Text::LayoutFor at one pixel
 * per unit. Text that fits is then searched for a last word left alone. CheckMainScene supplies
 * the scene: it starts a headless application, builds, steps once and passes the result to Check.
 */
#include "engine/ui/TextFitLint.h"

#include <cctype>
#include <cmath>
#include <cstdio>

#include "engine/core/CommandLine.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/platform/Application.h"
#include "engine/platform/RunMode.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/StringTable.h"
#include "engine/ui/Text.h"

namespace eng {

namespace {

// Half a canvas unit of slack: layouts round to whole pixels.
constexpr float kSlack = 0.5f;

// Rounds up, so a need of 200.3 in a box of 200 reads as 201 against 200 and not as two equal
// numbers.
std::string Size(float w, float h) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.0f x %.0f", std::ceil(w), std::ceil(h));
    return buf;
}

// Two letters in a row: a word a player reads, where numbers, prices and counts
// ("12", "x3", "$1.99") are shown as they are.
bool ReadsAsWords(const std::string& text) {
    // Bytes from 0x80 up count as letters, so a single kanji, three bytes in UTF-8, is enough. The
    // unsigned type keeps such bytes within the range isalpha accepts.
    int run = 0;
    for (unsigned char c : text) {
        run = std::isalpha(c) || c >= 0x80 ? run + 1 : 0;
        if (run >= 2) return true;
    }
    return false;
}

std::string LineText(const TextLayout::Line& line) {
    std::string s;
    for (const auto& piece : line.pieces) s += piece.text;
    return s;
}

// A paragraph of several words that wraps and leaves its last word alone on a line
// ("... is not built / yet."): the first of them, or "" when none does. Scripts
// written without spaces break anywhere and are left out.
std::string WidowIn(const Text& label, const std::string& text) {
    if (!label.wrap) return "";
    size_t start = 0;
    // Moving `start` to end + 1 ends the loop after the last paragraph, where `end` is the text's
    // size. An empty paragraph has no space and is skipped.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        const std::string paragraph = text.substr(start, end - start);
        start = end + 1;
        if (paragraph.find(' ') == std::string::npos) continue;
        // Each paragraph is laid out alone, so two or more lines mean it wrapped, and the last
        // line is its own.
        TextLayout l = label.LayoutFor(paragraph, 1.0f);
        if (l.lines.size() < 2) continue;
        std::string last = LineText(l.lines.back());
        while (!last.empty() && last.back() == ' ') last.pop_back();
        while (!last.empty() && last.front() == ' ') last.erase(last.begin());
        // With the outer spaces gone, an inner space means at least two words. "Tidy up / now"
        // returns "now"; "Tidy / up now" returns nothing.
        if (!last.empty() && last.find(' ') == std::string::npos) return last;
    }
    return "";
}

}  // namespace

std::vector<ResourceError> TextFitLint::Check(const Scene& scene) {
    std::vector<ResourceError> problems;
    // The boxes below are read from the rects, so the layouts must be current before the first
    // label is measured.
    Canvas::UpdateAllLayouts(scene);
    for (const Text* label : scene.FindObjectsOfType<Text>(true)) {
        // Such a label has no key to look up in the tables, so only its literal text is judged.
        if (label->key.empty() && label->mayShow.empty()) {
            if (ReadsAsWords(label->text))
                problems.push_back({"Strings/" + std::string(StringTable::kReference) + ".json", label->node()->Path(),
                                    "", "\"" + label->text + "\" is shown as it is, not from the string tables"});
            continue;
        }
        const RectTransform* rt = label->rectTransform();
        if (!rt) continue;
        const Rect box = rt->rect();
        std::vector<std::string> keys = label->mayShow;
        // The label's own key goes first, so its problems precede those of mayShow.
        if (!label->key.empty()) keys.insert(keys.begin(), label->key);
        for (const std::string& key : keys) {
            bool inReference = false;
            // The flag decides, not the returned text, since an empty string may be a real entry.
            // A key absent here is reported once, and its languages are skipped.
            StringTable::TextIn(StringTable::kReference, key, &inReference);
            if (!inReference) {
                problems.push_back({"Strings/" + std::string(StringTable::kReference) + ".json", label->node()->Path(),
                                    key, "the label shows a key no table has"});
                continue;
            }
            for (const StringTable::Language& lang : StringTable::Languages()) {
                bool found = false;
                std::string text = StringTable::TextIn(lang.code, key, &found);
                if (!found) continue;  // a key missing from one table is the table check's to report
                // The arguments the label holds now are used for mayShow keys too, so the measured
                // length depends on them.
                text = StringTable::Fill(text, label->keyArgs);
                // Canvas units at one pixel each: the box and the font size are in them.
                TextLayout l = label->LayoutFor(text, 1.0f);
                // For a wrapping label an overlong word shows up as brokeWord instead of excess
                // width, and counts as not fitting.
                const bool tooWide = !label->wrap && l.width > box.width + kSlack;
                const bool tooTall = l.height > box.height + kSlack || l.brokeWord;
                if (!tooWide && !tooTall) {
                    // Only text that fits gets here, so one text is not reported both as too long
                    // and as badly wrapped.
                    const std::string widow = WidowIn(*label, text);
                    if (!widow.empty())
                        problems.push_back({"Strings/" + lang.code + ".json", label->node()->Path(), key,
                                            "\"" + text + "\" wraps with \"" + widow + "\" alone on its last line in " +
                                                Size(box.width, box.height) + "; break it or give it room"});
                    continue;
                }
                problems.push_back({"Strings/" + lang.code + ".json", label->node()->Path(), key,
                                    "\"" + text + "\" is too long for its box: it needs " + Size(l.width, l.height) +
                                        " in " + Size(box.width, box.height) + " at size " +
                                        std::to_string(label->bestFit ? label->minSize : label->fontSize)});
            }
        }
    }
    return problems;
}

std::vector<ResourceError> TextFitLint::CheckMainScene() {
    const auto& build = RunModeRegistry::MainScene();
    if (!build) return {};
    AppConfig config;
    config.headless = true;
    Application app(config);
    // A failed start is returned as a problem, so an empty result is not mistaken for labels that
    // passed.
    if (!app.Init()) return {{"", "", "", "the headless application did not start; the labels were not checked"}};
    Scene scene;
    // The order matters: the scene is current before the builder runs, and one step passes before
    // the labels are measured.
    scene.MakeCurrent();
    build(scene, CommandLine::Current());
    app.Step(scene);
    std::vector<ResourceError> problems = Check(scene);
    // The scene is emptied while the application still exists; being declared later, it is also
    // destroyed first.
    scene.Clear();
    return problems;
}

}  // namespace eng
