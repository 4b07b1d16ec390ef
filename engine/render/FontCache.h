#pragma once
// The one cache of open fonts, by file and pixel size, shared by world labels
// (TextRasterizer) and UI text (FontLibrary), behind one lock. Starts the font
// renderer on first use; Shutdown closes every font and stops it.
#include <string>

typedef struct _TTF_Font TTF_Font;

namespace eng {

class FontCache {
public:
    // An open font, or nullptr when the file cannot be opened (logged once under
    // `logSource`). The pixel size is clamped to 1..512.
    static TTF_Font* Open(const std::string& file, int pixelSize, const char* logSource);
    // Closes every open font (they reopen on demand); pointers handed out before are invalid.
    static void CloseAll();
    // CloseAll, then stops the font renderer.
    static void Shutdown();
};

}  // namespace eng
