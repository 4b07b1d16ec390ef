// A long window session draws labels at ever new pixel sizes (popups scaling in,
// fitted sizes): every size is an open font with its own glyph tables. The cache
// closes the longest unused past its bound at the end of a frame, so the open fonts
// and the memory they hold stay flat however many sizes a session asks for.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "engine/core/AssetRoot.h"
#include "engine/render/FontCache.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextLayout.h"

namespace {

long RssKb() {
    FILE* f = std::fopen("/proc/self/status", "r");
    if (!f) return -1;
    char line[256];
    long kb = -1;
    while (std::fgets(line, sizeof line, f))
        if (std::strncmp(line, "VmRSS:", 6) == 0) std::sscanf(line + 6, "%ld", &kb);
    std::fclose(f);
    return kb;
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kRssMeans = false;  // the sanitizer keeps freed memory in quarantine
#else
constexpr bool kRssMeans = true;
#endif

class FontCacheSoak : public ::testing::Test {
protected:
    std::filesystem::path savedRoot;
    void SetUp() override {
        savedRoot = eng::AssetRoot::Get();
        eng::AssetRoot::Set(std::filesystem::path(GLOAM_SOURCE_DIR) / "assets");
        eng::FontLibrary::Reset();
        eng::FontCache::CloseAll();
        if (eng::FontLibrary::DisplayFile().empty()) GTEST_SKIP() << "no display font installed";
    }
    void TearDown() override {
        eng::FontCache::CloseAll();
        eng::AssetRoot::Set(savedRoot);
        eng::FontLibrary::Reset();
    }
    // One frame of a label drawn at `px`, in the display font and the body font.
    static void Frame(int px) {
        for (const std::string& font : {eng::FontLibrary::DisplayFile(), eng::FontLibrary::Resolve("Fonts/Body")}) {
            eng::TextStyle style;
            style.fontFile = font;
            eng::TextLayout l = eng::TextLayout::Build(
                eng::RichText::Parse("Next gift in 00:12:34", eng::Color::White(), px, false, false), style);
            ASSERT_FALSE(l.Render(style).empty()) << "at " << px << " px";
        }
        eng::FontCache::EndFrame();
    }
};

TEST_F(FontCacheSoak, OpenFontsAndMemoryStayFlatOverManySizes) {
    // Sizes from 8 to 160 px, each frame a size no frame before it used, then the same
    // walk twice more: left unbounded that is 300 open fonts, about 60 MB, held for good.
    const long start = RssKb();
    size_t most = 0;
    long afterFirst = 0;
    for (int round = 0; round < 3; ++round) {
        for (int px = 8; px < 160; ++px) {
            Frame(px);
            most = std::max(most, eng::FontCache::OpenCount());
        }
        if (round == 0) afterFirst = RssKb();
    }
    EXPECT_LE(most, eng::FontCache::kKeepOpen);
    const long first = afterFirst - start, later = RssKb() - afterFirst;
    std::printf("open fonts at most %zu; memory: %+ld KB over the first walk, %+ld KB over two more\n", most, first,
                later);
    if (kRssMeans) {
        EXPECT_LT(first, 24 * 1024) << "the first walk kept " << first << " KB";
        EXPECT_LT(later, 4 * 1024) << "two more walks kept " << later << " KB more";
    }
}

}  // namespace
