#pragma once
// A video shown in its rect, like an Image whose picture moves: decoded on a thread of
// its own (VideoStream) at the pixel size the rect has on screen, looping and without
// sound. It advances on the unscaled clock only while it is active in the scene and
// enabled: a hidden video decodes nothing and carries on where it was when it shows
// again. Until its first picture arrives it draws nothing, so whatever lies behind
// (a placeholder, the frame) shows.
//
//   auto* v = node->AddComponent<eng::VideoImage>();
//   v->Play(dataDir / "cache3.mp4");
#include <filesystem>
#include <memory>

#include "engine/render/VideoDecoder.h"
#include "engine/ui/Graphic.h"

namespace eng {

class VideoStream;

class VideoImage : public Graphic {
    GLOAM_COMPONENT_DERIVED(VideoImage, Graphic)
public:
    bool isLooping = true;

    static void Reflect(TypeBuilder<VideoImage>& t);

    void Play(const std::filesystem::path& file);
    void Stop();
    bool IsPlaying() const;
    const std::filesystem::path& Source() const { return *source_; }
    // Pictures decoded since Play, shown so far, and whether the file failed to play.
    int64_t FramesDecoded() const;
    int64_t FramesShown() const { return *shown_; }
    bool Failed() const;
    double Clock() const { return *clock_; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;
    void Draw(UiDrawContext& ctx) override;

    static constexpr int kMaxPixels = 1280;

private:
    void Resize(int w, int h);
    RuntimeOnly<std::shared_ptr<VideoStream>> stream_;
    RuntimeOnly<std::filesystem::path> source_;
    RuntimeOnly<VideoFrame> frame_;
    RuntimeOnly<double> clock_;
    RuntimeOnly<int64_t> shown_;
    RuntimeOnly<bool> changed_;
    RuntimeOnly<uint64_t> owner_;
    RuntimeOnly<int> wantW_, wantH_;
};

}  // namespace eng
