#pragma once
// The one cache of open fonts, by file and pixel size, shared by world labels
// (TextRasterizer) and UI text (FontLibrary), behind one lock. Starts the font
// renderer on first use; Shutdown closes every font and stops it.
//
// Text is drawn at the pixel size it shows at, so a label that scales (a popup
// coming in, a fitted size on a rect that changes) asks for many sizes over a long
// session, and every open size holds its own glyph tables (about 180 KB). Once a
// frame, past kKeepOpen, the fonts left unused longest are closed; a pointer is only
// used within the frame that opened it, so none in use is ever closed.
#include <cstddef>
#include <cstdint>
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
    // Call once a frame, after drawing: closes the fonts past kKeepOpen that this frame
    // did not use, the longest unused first. Pointers to them are invalid afterwards.
    static void EndFrame();
    static size_t OpenCount();
    static constexpr size_t kKeepOpen = 48;
};

}  // namespace eng
