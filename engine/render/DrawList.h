#pragma once
// A window's frame as a list of draws, kept from one frame to the next. The frame is
// recorded instead of drawn; comparing it with the last one tells what changed:
// nothing (the window keeps its picture and is not drawn or presented at all), or a
// few rectangles, which are drawn again from the new list, clipped to them, and
// handed to the window alone. A window whose picture does not outlive a present (a
// GPU back buffer) is drawn whole whenever anything changed. A change under a later
// draw that paints its whole box opaque (a panel over the scene) shows nowhere and
// draws nothing; a rectangle drawn again starts at the last draw that covers it.
// The picture as it stands after the draws that stay put at the start of the list
// (a title screen's backdrop under a turning glow) is kept, so a rectangle drawn
// again starts from it and draws only what follows.
//
// Every draw goes through Execute, recorded or not, so a frame drawn from the list
// has exactly the pixels of the same frame drawn straight into an offscreen target;
// clipped, each pixel inside the clip is the one the whole frame would have there.
#include <SDL2/SDL.h>

#include <cstdint>
#include <cstddef>
#include <optional>
#include <unordered_map>
#include <vector>

namespace eng {

class TextureCache;
struct SoftTexture;

class DrawList {
public:
    enum class Kind : uint8_t { Fill, World, Ui, Viewport, Scale, Clip };

    // Recording. World and Ui take triangles in target pixels (World through our
    // rasteriser where it can, Ui through SDL); Fill a rectangle (nullptr: the whole
    // viewport). Viewport, Scale and Clip are SDL's state of that name.
    // `width` x `height`: the target's pixels.
    void Begin(int width, int height);
    void AddFill(const SDL_FRect* rect, SDL_Color color, SDL_BlendMode blend);
    void AddGeometry(Kind kind, SDL_Texture* texture, const SDL_Vertex* vertices, int vertexCount, const int* indices,
                     int indexCount);
    void SetViewport(const SDL_Rect* rect);
    void SetScale(float x, float y);
    void SetClip(const SDL_Rect* rect);
    bool Recording() const { return recording_; }

    // Ends the recording and draws what changed since the last frame into the
    // target of `renderer`. `partial` false: any change
    // redraws the whole frame. Returns the rectangles drawn (empty: nothing changed).
    const std::vector<SDL_Rect>& Finish(SDL_Renderer* renderer, TextureCache& textures, bool partial);
    // The next frame is drawn whole (a new window picture, an exposed window).
    void Invalidate() { invalid_ = true; }
    size_t Size() const { return current_.size(); }

    // One draw straight into the renderer, as a recorded one is replayed.
    static void ExecuteFill(SDL_Renderer* renderer, const SDL_FRect* rect, SDL_Color color, SDL_BlendMode blend);
    static void ExecuteGeometry(Kind kind, SDL_Renderer* renderer, TextureCache& textures, SDL_Texture* texture,
                                const SDL_Vertex* vertices, int vertexCount, const int* indices, int indexCount);

private:
    struct Command {
        Kind kind;
        SDL_BlendMode blend = SDL_BLENDMODE_NONE;
        SDL_Color color{};
        bool hasRect = false;  // Fill, Viewport, Clip: rect set (else the whole)
        SDL_FRect rect{};
        SDL_Texture* texture = nullptr;
        uint64_t textureSerial = 0;
        uint32_t vertexOffset = 0, vertexCount = 0, indexOffset = 0, indexCount = 0;
        SDL_Rect bounds{};  // target pixels a draw can touch (partial frames only)
        // Target pixels the draw paints opaque whatever lay under them (partial frames
        // only; empty when none or not known).
        SDL_Rect cover{};
    };
    struct Frame {
        std::vector<Command> commands;
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;
        bool plain = true;  // no viewport and no scale: bounds are target pixels
        void clear() {
            commands.clear();
            vertices.clear();
            indices.clear();
            plain = true;
        }
        bool empty() const { return commands.empty(); }
        size_t size() const { return commands.size(); }
    };
    static bool Same(const Frame& a, const Command& x, const Frame& b, const Command& y);
    // A changed draw: its place in the list, and whether it shows or which later
    // draw covers it.
    // A changed draw: its place in its own list (the last frame's when `old`), the
    // place in the new list it sits before, and whether it shows or which later draw
    // of the new list covers it.
    struct Change {
        size_t index;
        size_t position;
        bool old;
        bool shown;
        size_t coveredBy;
    };
    // `moved`: for each draw of the last frame (and its end), its place in the new
    // list, SIZE_MAX for one that changed or went.
    void Changed(std::vector<SDL_Rect>& boxes, std::vector<Change>& changes, std::vector<size_t>& moved) const;
    // Whether the picture after the last frame's first `before` draws is the one
    // after the new frame's first `after`.
    static bool PrefixHolds(const std::vector<Change>& changes, size_t before, size_t after);
    void CaptureStart(TextureCache& textures, SDL_Renderer* renderer);
    void RestoreStart(TextureCache& textures, SDL_Renderer* renderer, const SDL_Rect& rect) const;
    void FindCovers(TextureCache& textures);
    bool Opaque(const SoftTexture& texture, uint64_t serial, const SDL_Rect& texels);
    // `captureAt`: the start picture is taken before that draw (a whole replay only).
    // `from`: the draws before it are skipped (the rectangle holds the start picture).
    void Replay(SDL_Renderer* renderer, TextureCache& textures, const SDL_Rect* dirty, size_t from = 0,
                size_t captureAt = SIZE_MAX);
    void Bound(Command& c) const;
    void AddState(Kind kind, const SDL_Rect* rect);

    Frame current_, previous_;
    bool recording_ = false;
    bool invalid_ = false;
    int width_ = 0, height_ = 0;
    // State while recording, for the bounds of the draws.
    std::optional<SDL_Rect> clip_;
    std::vector<SDL_Rect> drawn_;
    // The picture after the first startLength_ draws of the list (0: none kept), and
    // the frames drawn in part since one was last looked for, and the first change
    // that showed in them.
    std::vector<uint32_t> start_;
    size_t startLength_ = 0;
    int framesSinceKeep_ = 0;
    size_t firstLately_ = SIZE_MAX;
    // Whether a texel rectangle of a texture is opaque, by texture serial and rectangle.
    std::unordered_map<uint64_t, std::unordered_map<uint64_t, bool>> opaque_;
};

}  // namespace eng
