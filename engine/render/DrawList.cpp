#include "engine/render/DrawList.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/render/RenderContext.h"
#include "engine/render/SoftRasterizer.h"
#include "engine/render/TextureCache.h"

namespace eng {

namespace {

// Past this many rectangles, or this share of the picture, one rectangle around them
// all costs less than drawing the list again for each.
constexpr size_t kMaxRects = 6;
constexpr double kWholeShare = 0.6;

long Area(const SDL_Rect& r) { return static_cast<long>(r.w) * r.h; }

SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect u;
    SDL_UnionRect(&a, &b, &u);
    return u;
}

// Boxes become one where their union costs little more than the two apart (two
// apart are drawn separately, overlap and all: each one is a whole picture of its
// own); then the pair whose union grows least, until few are left.
void Merge(std::vector<SDL_Rect>& boxes) {
    for (bool merged = true; merged;) {
        merged = false;
        for (size_t i = 0; i < boxes.size() && !merged; ++i)
            for (size_t j = i + 1; j < boxes.size() && !merged; ++j) {
                const long apart = Area(boxes[i]) + Area(boxes[j]);
                if (Area(Union(boxes[i], boxes[j])) * 4 > apart * 5) continue;
                boxes[i] = Union(boxes[i], boxes[j]);
                boxes.erase(boxes.begin() + static_cast<long>(j));
                merged = true;
            }
    }
    while (boxes.size() > kMaxRects) {
        size_t bi = 0, bj = 1;
        long best = -1;
        for (size_t i = 0; i < boxes.size(); ++i)
            for (size_t j = i + 1; j < boxes.size(); ++j) {
                long grow = Area(Union(boxes[i], boxes[j])) - Area(boxes[i]) - Area(boxes[j]);
                if (best < 0 || grow < best) best = grow, bi = i, bj = j;
            }
        boxes[bi] = Union(boxes[bi], boxes[bj]);
        boxes.erase(boxes.begin() + static_cast<long>(bj));
    }
}

bool IsState(DrawList::Kind k) {
    return k == DrawList::Kind::Viewport || k == DrawList::Kind::Scale || k == DrawList::Kind::Clip;
}

bool SameColor(SDL_Color a, SDL_Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }
bool SameRect(const SDL_FRect& a, const SDL_FRect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

SDL_Rect ToRect(const SDL_FRect& f) {
    int x0 = static_cast<int>(std::floor(f.x)), y0 = static_cast<int>(std::floor(f.y));
    int x1 = static_cast<int>(std::ceil(f.x + f.w)), y1 = static_cast<int>(std::ceil(f.y + f.h));
    return {x0, y0, x1 - x0, y1 - y0};
}

// Four corners of a rectangle on the axes at full alpha, the picture on it unturned
// (u follows x alone, v y): its extent and its texture's.
bool OpaqueAxisQuad(const SDL_Vertex* p, float& x0, float& y0, float& x1, float& y1, float& u0, float& v0, float& u1,
                    float& v1) {
    for (int i = 0; i < 4; ++i)
        if (p[i].color.a != 255) return false;
    int far = -1;
    for (int i = 1; i < 4; ++i)
        if (p[i].position.x != p[0].position.x && p[i].position.y != p[0].position.y) {
            if (far >= 0) return false;
            far = i;
        }
    if (far < 0) return false;
    const SDL_Vertex &n = p[0], &f = p[far];
    bool sharesX = false, sharesY = false;  // the other two: one under each
    for (int i = 1; i < 4; ++i) {
        if (i == far) continue;
        const SDL_Vertex& c = p[i];
        if (c.position.x == n.position.x && c.position.y == f.position.y && c.tex_coord.x == n.tex_coord.x &&
            c.tex_coord.y == f.tex_coord.y)
            sharesX = true;
        else if (c.position.y == n.position.y && c.position.x == f.position.x && c.tex_coord.y == n.tex_coord.y &&
                 c.tex_coord.x == f.tex_coord.x)
            sharesY = true;
        else
            return false;
    }
    if (!sharesX || !sharesY) return false;
    x0 = std::min(n.position.x, f.position.x), x1 = std::max(n.position.x, f.position.x);
    y0 = std::min(n.position.y, f.position.y), y1 = std::max(n.position.y, f.position.y);
    u0 = std::min(n.tex_coord.x, f.tex_coord.x), u1 = std::max(n.tex_coord.x, f.tex_coord.x);
    v0 = std::min(n.tex_coord.y, f.tex_coord.y), v1 = std::max(n.tex_coord.y, f.tex_coord.y);
    return true;
}

}  // namespace

void DrawList::Begin(int width, int height) {
    std::swap(current_, previous_);
    current_.clear();
    if (width != width_ || height != height_ || invalid_) previous_.clear();  // a new picture: drawn whole
    invalid_ = false;
    width_ = width;
    height_ = height;
    clip_.reset();
    recording_ = true;
}

void DrawList::AddFill(const SDL_FRect* rect, SDL_Color color, SDL_BlendMode blend) {
    Command c{Kind::Fill};
    c.blend = blend;
    c.color = color;
    c.hasRect = rect != nullptr;
    if (rect) c.rect = *rect;
    Bound(c);
    current_.commands.push_back(c);
}

void DrawList::AddGeometry(Kind kind, SDL_Texture* texture, const SDL_Vertex* vertices, int vertexCount,
                           const int* indices, int indexCount) {
    Command c{kind};
    c.texture = texture;
    c.textureSerial = TextureCache::SerialOf(texture);
    c.vertexOffset = static_cast<uint32_t>(current_.vertices.size());
    c.vertexCount = static_cast<uint32_t>(vertexCount);
    c.indexOffset = static_cast<uint32_t>(current_.indices.size());
    c.indexCount = static_cast<uint32_t>(indexCount);
    current_.vertices.insert(current_.vertices.end(), vertices, vertices + vertexCount);
    current_.indices.insert(current_.indices.end(), indices, indices + indexCount);
    Bound(c);
    current_.commands.push_back(c);
}

void DrawList::AddState(Kind kind, const SDL_Rect* rect) {
    Command c{kind};
    c.hasRect = rect != nullptr;
    if (rect)
        c.rect = {static_cast<float>(rect->x), static_cast<float>(rect->y), static_cast<float>(rect->w),
                  static_cast<float>(rect->h)};
    current_.commands.push_back(c);
}

void DrawList::SetViewport(const SDL_Rect* rect) {
    if (rect) current_.plain = false;
    AddState(Kind::Viewport, rect);
}

void DrawList::SetScale(float x, float y) {
    Command c{Kind::Scale};
    c.rect = {x, y, 0, 0};
    if (x != 1.0f || y != 1.0f) current_.plain = false;
    current_.commands.push_back(c);
}

void DrawList::SetClip(const SDL_Rect* rect) {
    if (rect) clip_ = *rect;
    else clip_.reset();
    AddState(Kind::Clip, rect);
}

void DrawList::Bound(Command& c) const {
    SDL_Rect whole{0, 0, width_, height_};
    if (c.kind == Kind::Fill) {
        c.bounds = c.hasRect ? ToRect(c.rect) : whole;
    } else {
        const SDL_Vertex* v = current_.vertices.data() + c.vertexOffset;
        float minX = v[0].position.x, maxX = minX, minY = v[0].position.y, maxY = minY;
        for (uint32_t i = 1; i < c.vertexCount; ++i) {
            minX = std::min(minX, v[i].position.x);
            maxX = std::max(maxX, v[i].position.x);
            minY = std::min(minY, v[i].position.y);
            maxY = std::max(maxY, v[i].position.y);
        }
        // A filtered edge reaches a pixel past the triangle; two keep clear of rounding.
        constexpr float kMargin = 2;
        minX = std::clamp(minX - kMargin, -1.0f, width_ + 1.0f);
        maxX = std::clamp(maxX + kMargin, -1.0f, width_ + 1.0f);
        minY = std::clamp(minY - kMargin, -1.0f, height_ + 1.0f);
        maxY = std::clamp(maxY + kMargin, -1.0f, height_ + 1.0f);
        c.bounds = ToRect({minX, minY, maxX - minX, maxY - minY});
        if (c.kind == Kind::Ui && clip_) {
            SDL_Rect inside{};
            c.bounds = SDL_IntersectRect(&c.bounds, &*clip_, &inside) ? inside : SDL_Rect{0, 0, 0, 0};
        }
    }
    SDL_Rect onTarget{};
    c.bounds = SDL_IntersectRect(&c.bounds, &whole, &onTarget) ? onTarget : SDL_Rect{0, 0, 0, 0};
}

bool DrawList::Same(const Frame& a, const Command& x, const Frame& b, const Command& y) {
    if (x.kind != y.kind || x.blend != y.blend || !SameColor(x.color, y.color) || x.hasRect != y.hasRect ||
        !SameRect(x.rect, y.rect) || x.texture != y.texture || x.textureSerial != y.textureSerial ||
        x.vertexCount != y.vertexCount || x.indexCount != y.indexCount)
        return false;
    return std::memcmp(a.vertices.data() + x.vertexOffset, b.vertices.data() + y.vertexOffset,
                       x.vertexCount * sizeof(SDL_Vertex)) == 0 &&
           std::memcmp(a.indices.data() + x.indexOffset, b.indices.data() + y.indexOffset,
                       x.indexCount * sizeof(int)) == 0;
}

void DrawList::Changed(std::vector<SDL_Rect>& boxes, std::vector<Change>& changes,
                       std::vector<size_t>& moved) const {
    const Frame &a = previous_, &b = current_;
    moved.assign(a.size() + 1, SIZE_MAX);
    moved[a.size()] = b.size();
    // A change under a later draw that is the same in both frames and paints opaque
    // shows nowhere under it: the pixels there come from that draw on. Its box less
    // what such draws cover (the ring of a glow that shows round the card on it) is
    // what must be drawn again; `coveredBy` is the last of those draws, SIZE_MAX when
    // some of the box shows.
    auto visible = [&](const SDL_Rect& box, size_t from, const std::vector<bool>* same, std::vector<SDL_Rect>& out) {
        std::vector<SDL_Rect> pieces{box};
        size_t last = 0;
        constexpr int kRounds = 2;
        for (int round = 0; round < kRounds && !pieces.empty(); ++round) {
            std::vector<SDL_Rect> next;
            for (const SDL_Rect& p : pieces) {
                // The cover that takes the most of this piece.
                long most = 0;
                size_t best = SIZE_MAX;
                SDL_Rect in{};
                for (size_t k = from; k < b.size(); ++k) {
                    const SDL_Rect& c = b.commands[k].cover;
                    SDL_Rect i{};
                    if (c.w <= 0 || (same && !(*same)[k]) || !SDL_IntersectRect(&p, &c, &i)) continue;
                    if (Area(i) > most) most = Area(i), best = k, in = i;
                }
                // Split only for a good share: each piece is drawn again on its own.
                if (best == SIZE_MAX || (Area(in) != Area(p) && Area(in) * 4 < Area(p))) {
                    next.push_back(p);
                    continue;
                }
                last = std::max(last, best);
                const SDL_Rect parts[] = {{p.x, p.y, p.w, in.y - p.y},
                                          {p.x, in.y + in.h, p.w, p.y + p.h - (in.y + in.h)},
                                          {p.x, in.y, in.x - p.x, in.h},
                                          {in.x + in.w, in.y, p.x + p.w - (in.x + in.w), in.h}};
                for (const SDL_Rect& q : parts)
                    if (q.w > 0 && q.h > 0) next.push_back(q);
            }
            pieces.swap(next);
        }
        out.insert(out.end(), pieces.begin(), pieces.end());
        return pieces.empty() ? last : SIZE_MAX;
    };
    // `index`: where the change sits in its list; `position`: the place in the new
    // list it sits before.
    auto add = [&](const Command& c, size_t index, size_t position, bool old, const std::vector<bool>* same) {
        if (c.bounds.w <= 0 || c.bounds.h <= 0) return;
        const size_t k = visible(c.bounds, old ? position : position + 1, same, boxes);
        changes.push_back({index, position, old, k == SIZE_MAX, k});
    };
    if (a.size() == b.size()) {
        // The same draws, some moved or changed: each pair that differs.
        std::vector<bool> same(b.size());
        for (size_t i = 0; i < a.size(); ++i) {
            same[i] = Same(a, a.commands[i], b, b.commands[i]);
            // A state change moves every draw after it: the whole picture.
            if (!same[i] && IsState(b.commands[i].kind)) {
                boxes.assign(1, SDL_Rect{0, 0, width_, height_});
                return;
            }
        }
        for (size_t i = 0; i < a.size(); ++i) {
            moved[i] = i;
            if (!same[i]) {
                add(a.commands[i], i, i, true, &same);
                add(b.commands[i], i, i, false, &same);
            }
        }
        return;
    }
    // Draws came or went: the two lists are lined up again past each draw that came or
    // went (a sparkle that shows every other frame); what is left over changed. The
    // draws lined up keep their order, so a pixel no left-over draw touches is the
    // same in both frames.
    size_t head = 0;
    while (head < a.size() && head < b.size() && Same(a, a.commands[head], b, b.commands[head])) ++head;
    size_t tail = 0;
    while (tail < a.size() - head && tail < b.size() - head &&
           Same(a, a.commands[a.size() - 1 - tail], b, b.commands[b.size() - 1 - tail]))
        ++tail;
    const size_t endA = a.size() - tail, endB = b.size() - tail;
    for (size_t k = 0; k < head; ++k) moved[k] = k;
    for (size_t k = 0; k < tail; ++k) moved[endA + k] = endB + k;
    std::vector<bool> same(b.size(), true);
    // Left over: a draw, its place in its list, the place in the new list it sits
    // before, and whether it is the last frame's.
    struct Left {
        const Command* c;
        size_t index, position;
        bool old;
    };
    std::vector<Left> left;
    constexpr size_t kLookAhead = 4;
    for (size_t i = head, j = head; i < endA || j < endB;) {
        if (i < endA && j < endB && Same(a, a.commands[i], b, b.commands[j])) {
            moved[i++] = j++;
            continue;
        }
        size_t went = 0, came = 0;
        for (size_t d = 1; d <= kLookAhead && !went && j < endB && i + d < endA; ++d)
            if (Same(a, a.commands[i + d], b, b.commands[j])) went = d;
        for (size_t d = 1; d <= kLookAhead && !came && i < endA && j + d < endB; ++d)
            if (Same(a, a.commands[i], b, b.commands[j + d])) came = d;
        if (went && (!came || went <= came)) {
            for (size_t q = 0; q < went; ++q) left.push_back({&a.commands[i + q], i + q, j, true});
            i += went;
        } else if (came) {
            for (size_t q = 0; q < came; ++q) same[j + q] = false, left.push_back({&b.commands[j + q], j + q, j + q, false});
            j += came;
        } else {
            if (i < endA) left.push_back({&a.commands[i], i, j, true}), ++i;
            if (j < endB) same[j] = false, left.push_back({&b.commands[j], j, j, false}), ++j;
        }
    }
    for (const Left& l : left)
        // A clip that came or went changes the draws after it in ways their boxes miss.
        if (IsState(l.c->kind)) {
            boxes.assign(1, SDL_Rect{0, 0, width_, height_});
            return;
        }
    for (const Left& l : left) add(*l.c, l.index, l.position, l.old, &same);
}

bool DrawList::Opaque(const SoftTexture& t, uint64_t serial, const SDL_Rect& r) {
    auto& known = opaque_[serial];
    if (known.size() > 256) known.clear();
    const uint64_t key = (uint64_t(uint16_t(r.x)) << 48) | (uint64_t(uint16_t(r.y)) << 32) |
                         (uint64_t(uint16_t(r.w)) << 16) | uint64_t(uint16_t(r.h));
    if (auto it = known.find(key); it != known.end()) return it->second;
    bool opaque = r.w > 0 && r.h > 0;
    for (int y = r.y; opaque && y < r.y + r.h; ++y) {
        if (t.opaqueRows[static_cast<size_t>(y)]) continue;
        const uint32_t* row = &t.argb[static_cast<size_t>(y) * t.width];
        for (int x = r.x; opaque && x < r.x + r.w; ++x) opaque = (row[x] >> 24) == 255;
    }
    known.emplace(key, opaque);
    return opaque;
}

void DrawList::FindCovers(TextureCache& textures) {
    if (opaque_.size() > 4096) opaque_.clear();
    for (Command& c : current_.commands) {
        c.cover = {};
        if (c.kind != Kind::Ui || !c.texture || c.indexCount % 6 != 0 || c.bounds.w <= 0) continue;
        const SoftTexture* t = textures.SoftPixels(c.texture);
        if (!t || !c.textureSerial || t->width <= 0 || t->height <= 0) continue;
        const SDL_Vertex* v = current_.vertices.data() + c.vertexOffset;
        const int* idx = current_.indices.data() + c.indexOffset;
        long best = 0;
        for (uint32_t k = 0; k < c.indexCount; k += 6) {
            const int* q = idx + k;
            const int b = q[0];
            if (b < 0 || b + 3 >= static_cast<int>(c.vertexCount) || q[1] != b + 1 || q[2] != b + 2 || q[3] != b ||
                q[4] != b + 2 || q[5] != b + 3)
                continue;
            const SDL_Vertex* p = v + b;
            float x0, y0, x1, y1, u0, v0, u1, v1;
            if (!OpaqueAxisQuad(p, x0, y0, x1, y1, u0, v0, u1, v1)) continue;
            // A pixel clear of the edges; the texels it can sample, filtering included.
            const int px0 = static_cast<int>(std::ceil(x0)) + 1, px1 = static_cast<int>(std::floor(x1)) - 1;
            const int py0 = static_cast<int>(std::ceil(y0)) + 1, py1 = static_cast<int>(std::floor(y1)) - 1;
            if (px1 <= px0 || py1 <= py0) continue;
            const long area = static_cast<long>(px1 - px0) * (py1 - py0);
            if (area <= best) continue;
            if (!(u0 >= 0 && u1 <= 1 && v0 >= 0 && v1 <= 1)) continue;
            const int tx0 = std::max(0, static_cast<int>(std::floor(u0 * t->width)) - 1);
            const int tx1 = std::min(t->width, static_cast<int>(std::ceil(u1 * t->width)) + 1);
            const int ty0 = std::max(0, static_cast<int>(std::floor(v0 * t->height)) - 1);
            const int ty1 = std::min(t->height, static_cast<int>(std::ceil(v1 * t->height)) + 1);
            if (!Opaque(*t, c.textureSerial, SDL_Rect{tx0, ty0, tx1 - tx0, ty1 - ty0})) continue;
            SDL_Rect inside{px0, py0, px1 - px0, py1 - py0}, clipped{};
            if (!SDL_IntersectRect(&inside, &c.bounds, &clipped)) continue;
            c.cover = clipped;
            best = area;
        }
    }
}

const std::vector<SDL_Rect>& DrawList::Finish(SDL_Renderer* renderer, TextureCache& textures, bool partial) {
    recording_ = false;
    drawn_.clear();
    const SDL_Rect whole{0, 0, width_, height_};
    if (previous_.empty() || !partial || !current_.plain || !previous_.plain) {
        bool same = !previous_.empty() && previous_.size() == current_.size();
        for (size_t i = 0; same && i < current_.size(); ++i)
            same = Same(previous_, previous_.commands[i], current_, current_.commands[i]);
        startLength_ = 0;
        if (!same) {
            Replay(renderer, textures, nullptr);
            drawn_.push_back(whole);
        }
        return drawn_;
    }
    FindCovers(textures);
    std::vector<SDL_Rect> boxes;
    std::vector<Change> changes;
    std::vector<size_t> moved;
    Changed(boxes, changes, moved);
    if (startLength_) {
        // The kept picture ends after the same draw in the new list.
        const size_t last = startLength_ <= previous_.size() ? moved[startLength_ - 1] : SIZE_MAX;
        const size_t after = last == SIZE_MAX ? SIZE_MAX : last + 1;
        startLength_ = after != SIZE_MAX && PrefixHolds(changes, startLength_, after) ? after : 0;
    }
    // Where the first change that shows sits in the new list, lowered until every
    // hidden change before it is covered before it too.
    size_t first = SIZE_MAX;
    for (const Change& c : changes)
        if (c.shown) first = std::min(first, c.position);
    for (bool lowered = true; lowered && first != SIZE_MAX;) {
        lowered = false;
        for (const Change& c : changes)
            if (c.position < first && c.coveredBy >= first) first = c.position, lowered = true;
    }
    ++framesSinceKeep_;
    firstLately_ = std::min(firstLately_, first);
    if (boxes.empty()) return drawn_;
    Merge(boxes);
    long area = 0;
    for (const SDL_Rect& r : boxes) area += Area(r);
    if (static_cast<double>(area) >= kWholeShare * static_cast<double>(Area(whole))) {
        // Most of the picture: drawn whole, which keeps its start if it holds.
        Replay(renderer, textures, nullptr, 0, startLength_ ? startLength_ : SIZE_MAX);
        drawn_.push_back(whole);
        return drawn_;
    }
    // Every so often, when the draws that stayed put ahead of every change lately are
    // more than the picture kept: the frame is drawn whole once to keep the picture
    // they make, and from then on only what follows is drawn.
    constexpr int kFramesBetweenKeeps = 30;
    constexpr size_t kWorthKeeping = 4;
    if (framesSinceKeep_ >= kFramesBetweenKeeps) {
        const size_t keep = firstLately_;
        framesSinceKeep_ = 0;
        firstLately_ = SIZE_MAX;
        if (keep != SIZE_MAX && keep >= kWorthKeeping && keep >= startLength_ + kWorthKeeping && textures.Soft()) {
            startLength_ = keep;
            Replay(renderer, textures, nullptr, 0, keep);
            drawn_.push_back(whole);
            return drawn_;
        }
    }
    for (const SDL_Rect& r : boxes) {
        if (startLength_) RestoreStart(textures, renderer, r);
        Replay(renderer, textures, &r, startLength_);
        drawn_.push_back(r);
    }
    return drawn_;
}

bool DrawList::PrefixHolds(const std::vector<Change>& changes, size_t before, size_t after) {
    for (const Change& c : changes)
        if (c.index < (c.old ? before : after) && (c.shown || c.coveredBy >= after)) return false;
    return true;
}

void DrawList::CaptureStart(TextureCache& textures, SDL_Renderer* renderer) {
    SDL_Surface* s = textures.Soft() ? textures.Soft()->Target() : nullptr;
    if (!s || s->w != width_ || s->h != height_ || SDL_MUSTLOCK(s)) {
        startLength_ = 0;
        return;
    }
    SDL_RenderFlush(renderer);
    start_.resize(static_cast<size_t>(width_) * height_);
    for (int y = 0; y < height_; ++y)
        std::memcpy(&start_[static_cast<size_t>(y) * width_], static_cast<const uint8_t*>(s->pixels) + y * s->pitch,
                    static_cast<size_t>(width_) * 4);
}

void DrawList::RestoreStart(TextureCache& textures, SDL_Renderer* renderer, const SDL_Rect& r) const {
    SDL_Surface* s = textures.Soft()->Target();
    SDL_RenderFlush(renderer);
    for (int y = r.y; y < r.y + r.h; ++y)
        std::memcpy(static_cast<uint8_t*>(s->pixels) + y * s->pitch + r.x * 4,
                    &start_[static_cast<size_t>(y) * width_ + r.x], static_cast<size_t>(r.w) * 4);
}

void DrawList::Replay(SDL_Renderer* renderer, TextureCache& textures, const SDL_Rect* dirty, size_t from,
                      size_t captureAt) {
    SoftRasterizer* soft = textures.Soft();
    float scaleX = 1, scaleY = 1;
    SDL_RenderGetScale(renderer, &scaleX, &scaleY);
    if (soft) soft->SetClip(dirty);
    // SDL's clip: the UI's clip in force, narrowed to the rectangle being drawn.
    std::optional<SDL_Rect> uiClip;
    std::optional<SDL_Rect> applied;
    bool appliedNone = true;
    auto clipFor = [&](bool ui) {
        std::optional<SDL_Rect> want = ui ? uiClip : std::nullopt;
        if (dirty) {
            if (!want) {
                want = *dirty;
            } else {
                SDL_Rect r{};
                want = SDL_IntersectRect(&*want, dirty, &r) ? r : SDL_Rect{-10, -10, 1, 1};
            }
        }
        bool same = want ? (!appliedNone && applied && std::memcmp(&*applied, &*want, sizeof(SDL_Rect)) == 0)
                         : appliedNone;
        if (same) return;
        SDL_RenderSetClipRect(renderer, want ? &*want : nullptr);
        applied = want;
        appliedNone = !want;
    };
    SDL_RenderSetClipRect(renderer, nullptr);
    // Under the last draw that paints the whole rectangle opaque nothing shows: the
    // draws before it are skipped (their state still applies).
    for (size_t k = current_.size(); dirty && k-- > from;) {
        const SDL_Rect& c = current_.commands[k].cover;
        if (c.w > 0 && dirty->x >= c.x && dirty->y >= c.y && dirty->x + dirty->w <= c.x + c.w &&
            dirty->y + dirty->h <= c.y + c.h) {
            from = k;
            break;
        }
    }
    for (size_t index = 0; index < current_.size(); ++index) {
        if (index == captureAt) CaptureStart(textures, renderer);
        const Command& c = current_.commands[index];
        switch (c.kind) {
            case Kind::Viewport: {
                SDL_Rect r = ToRect(c.rect);
                SDL_RenderSetViewport(renderer, c.hasRect ? &r : nullptr);
                if (soft) soft->SetViewport(c.hasRect ? &r : nullptr);
                if (soft && dirty) soft->SetClip(dirty);
                break;
            }
            case Kind::Scale: SDL_RenderSetScale(renderer, c.rect.x, c.rect.y); break;
            case Kind::Clip:
                if (c.hasRect) uiClip = ToRect(c.rect);
                else uiClip.reset();
                break;
            case Kind::Fill:
            case Kind::World:
            case Kind::Ui: {
                if (index < from || (dirty && !SDL_HasIntersection(&c.bounds, dirty))) break;
                clipFor(c.kind == Kind::Ui);
                if (c.kind == Kind::Fill) {
                    ExecuteFill(renderer, c.hasRect ? &c.rect : nullptr, c.color, c.blend);
                } else {
                    ExecuteGeometry(c.kind, renderer, textures, c.texture, current_.vertices.data() + c.vertexOffset,
                                    static_cast<int>(c.vertexCount), current_.indices.data() + c.indexOffset,
                                    static_cast<int>(c.indexCount));
                }
                break;
            }
        }
    }
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_RenderSetViewport(renderer, nullptr);
    SDL_RenderSetScale(renderer, scaleX, scaleY);
    if (soft) {
        soft->SetViewport(nullptr);
        soft->SetClip(nullptr);
    }
}

void DrawList::ExecuteFill(SDL_Renderer* renderer, const SDL_FRect* rect, SDL_Color color, SDL_BlendMode blend) {
    SDL_SetRenderDrawBlendMode(renderer, blend);
    SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, color.a);
    if (rect) SDL_RenderFillRectF(renderer, rect);
    else SDL_RenderFillRect(renderer, nullptr);
}

void DrawList::ExecuteGeometry(Kind kind, SDL_Renderer* renderer, TextureCache& textures, SDL_Texture* texture,
                               const SDL_Vertex* vertices, int vertexCount, const int* indices, int indexCount) {
    if (kind == Kind::World) {
        RenderContext::DrawGeometryNow(renderer, textures, texture, vertices, vertexCount, indices, indexCount);
        return;
    }
    if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    else SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(renderer, texture, vertices, vertexCount, indices, indexCount);
}

}  // namespace eng
