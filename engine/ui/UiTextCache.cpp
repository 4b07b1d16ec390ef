/*
 * Keeps one texture per key and stamps it with the frame number at each Get; EndFrame advances
 * that number and destroys entries that have gone unused too long.
 */
#include "engine/ui/UiTextCache.h"

#include "engine/render/TextureCache.h"

namespace eng {

const UiTextCache::Entry& UiTextCache::Get(const std::string& key, const std::function<RgbaImage()>& make) {
    auto it = entries_.find(key);
    if (it == entries_.end()) {
        Entry e;
        RgbaImage img = make();
        // An empty picture is stored too, with a null texture, so `make` is not run again on the
        // next lookup.
        if (!img.empty()) {
            TextureCache upload(renderer_);  // only its Upload; the texture is ours
            e.texture = upload.Upload(img);
            e.width = img.width;
            e.height = img.height;
        }
        it = entries_.emplace(key, e).first;
    }
    it->second.lastUsed = frame_;
    return it->second;
}

void UiTextCache::EndFrame() {
    ++frame_;
    for (auto it = entries_.begin(); it != entries_.end();) {
        // An entry last used in frame 10 goes when frame_ reaches 311.
        if (frame_ - it->second.lastUsed > kEvictAfterFrames) {
            TextureCache::DestroyTexture(it->second.texture);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

void UiTextCache::Clear() {
    for (auto& [k, e] : entries_)
        TextureCache::DestroyTexture(e.texture);
    entries_.clear();
}

}  // namespace eng
