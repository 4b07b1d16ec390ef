/*
 * Plays a video through a VideoStream and draws its current picture as one textured quad. Update
 * adds the unscaled frame time to a clock and takes the picture due at that time; Draw hands it to
 * a streaming texture and tells the stream which size to decode at. Enabling and disabling the
 * component resumes and pauses the stream, leaving the clock alone.
 */
#include "engine/ui/VideoImage.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"
#include "engine/render/TextureCache.h"
#include "engine/render/VideoStream.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawContext.h"

namespace eng {

GLOAM_DEFINE_COMPONENT(VideoImage)

namespace {
// Starts at 1 because an owner_ of 0 means no id has been taken yet.
std::atomic<uint64_t> nextOwner{1};
}

void VideoImage::Reflect(TypeBuilder<VideoImage>& t) { t.Field("isLooping", &VideoImage::isLooping); }

void VideoImage::Play(const std::filesystem::path& file) {
    // Ends the previous stream and resets the clock, which may stand at -1 after a failure.
    Stop();
    *source_ = file;
    *stream_ = std::make_shared<VideoStream>(file, isLooping);
    // The wanted size survives Stop, so a second video starts at the size last drawn.
    if (*wantW_ > 0) (*stream_)->SetSize(*wantW_, *wantH_);
    (*stream_)->SetRunning(IsActiveAndEnabled());
}

void VideoImage::Stop() {
    stream_->reset();  // joins the decoding thread
    *frame_ = VideoFrame{};
    *clock_ = 0;
    *shown_ = 0;
    *changed_ = false;
}

bool VideoImage::IsPlaying() const { return *stream_ && !(*stream_)->Ended(); }
int64_t VideoImage::FramesDecoded() const { return *stream_ ? (*stream_)->FramesDecoded() : 0; }
bool VideoImage::Failed() const { return *stream_ && (*stream_)->Failed(); }

void VideoImage::OnEnable() {
    if (*stream_) (*stream_)->SetRunning(true);
}

void VideoImage::OnDisable() {
    if (*stream_) (*stream_)->SetRunning(false);
}

void VideoImage::OnDestroy() { Stop(); }

void VideoImage::Update() {
    VideoStream* s = stream_->get();
    if (!s) return;
    if (s->Failed() && *clock_ >= 0) {
        Log::Warn("video") << "cannot play " << source_->string() << ": " << s->Error();
        *clock_ = -1;  // said once
        return;
    }
    if (*clock_ < 0) return;
    *clock_ += Time::unscaledDeltaTime();
    if (s->TakeDue(*clock_, *frame_)) {
        ++*shown_;
        *changed_ = true;
    }
}

void VideoImage::Resize(int w, int h) {
    // Limits each side to 2..1280 and clears the lowest bit to make it even: 101 becomes 100, 1500
    // becomes 1280.
    w = std::clamp(w, 2, kMaxPixels) & ~1;
    h = std::clamp(h, 2, kMaxPixels) & ~1;
    if (w == *wantW_ && h == *wantH_) return;
    *wantW_ = w;
    *wantH_ = h;
    if (*stream_) (*stream_)->SetSize(w, h);
}

void VideoImage::Draw(UiDrawContext& ctx) {
    Color c = DrawColor();
    const RectTransform* rt = rectTransform();
    if (!rt || c.a <= 0) return;
    Rect r = rt->rect();
    const Affine2& m = node()->WorldMatrix();
    // Decode at the size the rect covers on screen, so no picture is scaled twice.
    float sx = std::sqrt(m.a * m.a + m.b * m.b), sy = std::sqrt(m.c * m.c + m.d * m.d);
    // A rect squeezed below two pixels, as in a scaling animation, keeps the last decode size.
    if (sx * r.width >= 2 && sy * r.height >= 2)
        Resize(static_cast<int>(std::lround(sx * r.width)), static_cast<int>(std::lround(sy * r.height)));
    const VideoFrame& f = *frame_;
    if (f.pixels.empty()) return;
    if (*owner_ == 0) *owner_ = nextOwner++;
    SDL_Texture* tex = ctx.textures().Stream(*owner_, f.width, f.height, f.pixels.data(), *changed_);
    *changed_ = false;
    if (!tex) return;
    UiMesh mesh;
    // v runs downwards, so the lower-left corner takes v = 1.
    mesh.AddQuad({r.x, r.y}, {r.x + r.width, r.y + r.height}, {0, 1}, {1, 0});
    ctx.DrawMesh(mesh, *node(), tex, c);
}

}  // namespace eng
