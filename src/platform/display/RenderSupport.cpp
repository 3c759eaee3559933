/*
 * Turns display objects into SDL draws. renderChild sets matrix and blend mode, and
 * renderWithEffects chooses between drawing directly, under a clip rectangle, or through an
 * offscreen picture kept in the object's OffscreenCache. Geometry then gathers in a batch of
 * triangles, goes out as a plain copy or fill on the software renderer, or is appended to a frame
 * list while _record is set, for replay() to send. Pending triangles rely on SDL's current clip
 * and target, so they must be sent before either changes.
 */
#include "platform/display/RenderSupport.hpp"

#include "platform/core/Log.hpp"
#include "platform/display/DisplayObject.hpp"
#include "platform/display/GlowFilter.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/Renderer.hpp"

#include <algorithm>
#include <cmath>
#include <functional>

namespace platform {

// The composite of a masked, filtered or cached object and what it was made from.
struct DisplayObject::OffscreenCache {
    std::shared_ptr<Texture> texture;
    // The matrix the picture was made through: without its whole-pixel translation normally, the
    // full one when `clipped` is set.
    Matrix matrix;
    // The picture's pixel rectangle in the space that `matrix` leads to, so its origin counts in
    // target pixels only when `clipped` is set.
    int x = 0, y = 0, w = 0, h = 0;
    uint64_t revision = ~0ull;
    // Serves only as an identity to compare with the current mask; the cache does not own it. The
    // revision beside it tells whether the same mask has changed.
    const DisplayObject* mask = nullptr;
    uint64_t maskRevision = 0;
    Matrix maskMatrix;
    const GlowFilter* filter = nullptr;
    uint64_t filterRevision = 0;
    bool clipped = false;
};

namespace {

uint8_t toByte(float v) {
    const float c = v <= 0 ? 0.0f : (v >= 1 ? 1.0f : v);
    return uint8_t(std::lround(c * 255.0f));
}

// Targets hold colour already multiplied by alpha (that is what blending onto a transparent
// target gives); bitmaps keep straight alpha.
void unpremultiply(BitmapData& bmp) {
    uint32_t* p = bmp.pixels();
    const size_t n = size_t(bmp.width()) * size_t(bmp.height());
    for (size_t i = 0; i < n; ++i) {
        const uint32_t c = p[i];
        const uint32_t a = c >> 24;
        if (a == 255) continue;
        // Alpha 0 would divide by zero below, and such a pixel has no colour to recover.
        if (a == 0) { p[i] = 0; continue; }
        // Adding a / 2 rounds to nearest: channel 64 at alpha 128 gives (16320 + 64) / 128 = 128.
        // The cap matters when rounding left a channel above its alpha, since a result over 255
        // would spill into the next channel.
        auto un = [a](uint32_t ch) { return std::min<uint32_t>(255, (ch * 255 + a / 2) / a); };
        p[i] = (a << 24) | (un((c >> 16) & 255) << 16) | (un((c >> 8) & 255) << 8) | un(c & 255);
    }
    bmp.markChanged();
}

// Scales the alpha of bmp by the alpha of the mask, whose colours do not count. Both must have the
// same size, because one index runs through both. Two alphas of 128 give (16384 + 127) / 255 = 64.
void multiplyAlpha(BitmapData& bmp, const BitmapData& mask) {
    uint32_t* p = bmp.pixels();
    const uint32_t* m = mask.pixels();
    const size_t n = size_t(bmp.width()) * size_t(bmp.height());
    for (size_t i = 0; i < n; ++i) {
        const uint32_t a = ((p[i] >> 24) * (m[i] >> 24) + 127) / 255;
        p[i] = a == 0 ? 0 : ((a << 24) | (p[i] & 0x00FFFFFFu));
    }
    bmp.markChanged();
}

// Averages along rows or columns with a running sum, so the cost per pixel does not grow with the
// window. Positions outside the bitmap count as zero because the divisor stays the full window:
// edges fade out. A window of 0 or 1 changes nothing.
void boxBlur(std::vector<float>& a, int w, int h, int window, bool horizontal) {
    if (window <= 1) return;
    std::vector<float> out(a.size());
    // An even window reaches one further back than forward: 4 covers i-2 to i+1, 5 covers i-2 to
    // i+2.
    const int before = window / 2, after = window - 1 - before;
    const int lines = horizontal ? h : w, len = horizontal ? w : h;
    for (int l = 0; l < lines; ++l) {
        auto at = [&](int i) -> float& { return horizontal ? a[size_t(l) * w + i] : a[size_t(i) * w + l]; };
        double sum = 0;
        // Fills the sum for position 0; the part of the window before the line's start adds
        // nothing.
        for (int i = -before; i <= after; ++i)
            if (i >= 0 && i < len) sum += at(i);
        for (int i = 0; i < len; ++i) {
            (horizontal ? out[size_t(l) * w + i] : out[size_t(i) * w + l]) = float(sum / window);
            // Moves the window on by one. With window 4 at i = 5 it covers 3 to 6, so 3 leaves and
            // 7 enters. Both are read from the input, which is why results go to a separate
            // buffer.
            const int leave = i - before, enter = i + after + 1;
            if (leave >= 0 && leave < len) sum -= at(leave);
            if (enter >= 0 && enter < len) sum += at(enter);
        }
    }
    a.swap(out);
}

// Spreads the bitmap's alpha by blurring it and lays the result, in the filter's colour,
// underneath the picture. The bitmap does not grow, so the caller must have left room around the
// content for the glow to spread into.
void applyGlow(BitmapData& bmp, const GlowFilter& f) {
    const int w = bmp.width(), h = bmp.height();
    std::vector<float> a(size_t(w) * size_t(h));
    uint32_t* p = bmp.pixels();
    for (size_t i = 0; i < a.size(); ++i) a[i] = float(p[i] >> 24) / 255.0f;
    // At least one round runs, even for a quality of 0. Coverage stays in floats between rounds,
    // so repeated blurring does not round to bytes.
    for (int q = 0; q < std::max(1, f.quality()); ++q) {
        boxBlur(a, w, h, int(std::lround(f.blurX())), true);
        boxBlur(a, w, h, int(std::lround(f.blurY())), false);
    }
    const float gr = float((f.color() >> 16) & 255), gg = float((f.color() >> 8) & 255), gb = float(f.color() & 255);
    for (size_t i = 0; i < a.size(); ++i) {
        // Strength is applied before the cap and alpha after it: coverage 0.4 at strength 3 is
        // capped to 1, and a filter alpha of 0.5 then makes it 0.5.
        const float g = std::min(1.0f, a[i] * f.strength()) * std::clamp(f.alpha(), 0.0f, 1.0f);
        const uint32_t c = p[i];
        const float sa = float(c >> 24) / 255.0f;
        // The picture lies over the glow. An opaque pixel keeps its colour, as 1 - sa is 0; an
        // empty pixel with g = 0.5 gets alpha 0.5 and the pure glow colour.
        const float oa = sa + g * (1 - sa);
        // mix divides by oa, so a pixel with neither picture nor glow has to be settled first.
        if (oa <= 0) { p[i] = 0; continue; }
        auto mix = [&](float src, float glow) { return (src * sa + glow * g * (1 - sa)) / oa; };
        const uint32_t r = uint32_t(std::lround(mix(float((c >> 16) & 255), gr)));
        const uint32_t gch = uint32_t(std::lround(mix(float((c >> 8) & 255), gg)));
        const uint32_t b = uint32_t(std::lround(mix(float(c & 255), gb)));
        p[i] = (uint32_t(toByte(oa)) << 24) | (std::min(255u, r) << 16) | (std::min(255u, gch) << 8) | std::min(255u, b);
    }
    bmp.markChanged();
}

// Applies multiplier and brightness as one gain per channel, then stretches the result around the
// middle value 0.5 by the contrast. With gain 0.5 and contrast 2, input 255 gives 0.5, stored as
// 128, and input 0 gives -0.5, clamped to 0. Alpha is left as it was.
void applyColorAdjustment(BitmapData& bmp, const DisplayObject& object) {
    const uint32_t m = object.colorMultiplier();
    const float gain[3] = {float((m >> 16) & 255) / 255.0f * object.brightness(),
                           float((m >> 8) & 255) / 255.0f * object.brightness(), float(m & 255) / 255.0f * object.brightness()};
    const float contrast = object.contrast();
    // One table per channel: 256 entries instead of arithmetic per pixel.
    uint8_t table[3][256];
    for (int ch = 0; ch < 3; ++ch)
        for (int v = 0; v < 256; ++v) table[ch][v] = toByte((float(v) / 255.0f * gain[ch] - 0.5f) * contrast + 0.5f);
    uint32_t* p = bmp.pixels();
    const size_t n = size_t(bmp.width()) * size_t(bmp.height());
    for (size_t i = 0; i < n; ++i) {
        const uint32_t c = p[i];
        // A contrast below 1 lifts black: at 0.5, input 0 becomes 64. Skipping empty pixels keeps
        // colour out of them.
        if ((c >> 24) == 0) continue;
        p[i] = (c & 0xFF000000u) | (uint32_t(table[0][(c >> 16) & 255]) << 16) |
               (uint32_t(table[1][(c >> 8) & 255]) << 8) | table[2][c & 255];
    }
    bmp.markChanged();
}

// SDL's software triangle filler overflows its fixed-point sums when a textured triangle is large
// on screen for the size of its texture (a 760 x 590 picture stretched over 1280 x 720 crashes it).
// Such triangles are cut into four at their edge midpoints until they are small enough; the cut is
// exact for the affine mapping, so nothing changes on screen.
void splitLargeTriangles(std::vector<SDL_Vertex>& vertices, std::vector<int>& indices, int textureSide) {
    // Half of a 1280 x 720 rectangle has a doubled area of 921600; times a texture side of 760
    // that is about 7.0e8, so it is cut. Each quarter comes to about 1.75e8 and stays whole.
    constexpr double LIMIT = 4.0e8;  // doubled screen area x texture side; 8.6e8 already fails
    auto needsSplit = [&](int a, int b, int c) {
        const SDL_FPoint A = vertices[std::size_t(a)].position, B = vertices[std::size_t(b)].position,
                         C = vertices[std::size_t(c)].position;
        const double area2 = std::fabs(double(B.x - A.x) * (C.y - A.y) - double(C.x - A.x) * (B.y - A.y));
        return area2 * textureSide > LIMIT;
    };
    bool any = false;
    for (std::size_t i = 0; i + 2 < indices.size() && !any; i += 3) any = needsSplit(indices[i], indices[i + 1], indices[i + 2]);
    if (!any) return;
    auto mid = [&](int a, int b) {
        // Both vertices are copied, not referenced: the push_back below may move the vector's
        // storage.
        const SDL_Vertex A = vertices[std::size_t(a)], B = vertices[std::size_t(b)];
        SDL_Vertex m;
        m.position = SDL_FPoint{(A.position.x + B.position.x) / 2, (A.position.y + B.position.y) / 2};
        m.tex_coord = SDL_FPoint{(A.tex_coord.x + B.tex_coord.x) / 2, (A.tex_coord.y + B.tex_coord.y) / 2};
        m.color = SDL_Color{uint8_t((A.color.r + B.color.r) / 2), uint8_t((A.color.g + B.color.g) / 2),
                            uint8_t((A.color.b + B.color.b) / 2), uint8_t((A.color.a + B.color.a) / 2)};
        vertices.push_back(m);
        return int(vertices.size()) - 1;
    };
    std::vector<int> out;
    out.reserve(indices.size() * 4);
    // Recurses until a piece is small enough or eight levels deep, which bounds the output at 4^8
    // = 65536 triangles for one input triangle. A std::function is used because the lambda calls
    // itself by name.
    std::function<void(int, int, int, int)> add = [&](int a, int b, int c, int depth) {
        if (depth >= 8 || !needsSplit(a, b, c)) {
            out.insert(out.end(), {a, b, c});
            return;
        }
        const int ab = mid(a, b), bc = mid(b, c), ca = mid(c, a);
        // Three pieces keep one old corner each and the fourth joins the midpoints; the turning
        // direction of the original is kept in all four.
        add(a, ab, ca, depth + 1);
        add(ab, b, bc, depth + 1);
        add(ca, bc, c, depth + 1);
        add(ab, bc, ca, depth + 1);
    };
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) add(indices[i], indices[i + 1], indices[i + 2], 0);
    indices.swap(out);
}

} // namespace

RenderSupport::RenderSupport(Renderer& renderer) : _renderer(renderer) {
    _targetRect = SDL_Rect{0, 0, renderer.width(), renderer.height()};
}

// Modes without a case of their own, Normal and Auto among them, use ordinary alpha blending.
SDL_BlendMode RenderSupport::sdlBlend() const {
    switch (_blendMode) {
    case BlendMode::Add: return SDL_BLENDMODE_ADD;
    case BlendMode::Multiply: return SDL_BLENDMODE_MUL;
    case BlendMode::None: return SDL_BLENDMODE_NONE;
    default: return SDL_BLENDMODE_BLEND;
    }
}

// Joins the open batch when the state matches, else starts a new one. Pending triangles go out
// before _state is overwritten, because sendTriangles draws with _state. _drawCalls counts batches
// opened, also while recording, since keep() comes through here too.
void RenderSupport::beginDraw(const BatchState& s) {
    if (s == _state && _batchOpen) return;
    sendTriangles();
    _state = s;
    _batchOpen = true;
    ++_drawCalls;
}

// Sends a recorded frame, gathering neighbouring triangle draws of one state into single SDL calls
// again. With `damage`, draws that miss that rectangle are left out and the others are clipped to
// it. Returns the number of batches opened, by the same rule beginDraw uses, not the number of SDL
// calls.
int RenderSupport::replay(const FrameList& list, const SDL_Rect* damage) {
    flush();
    SDL_Renderer* r = _renderer.sdlRenderer();
    int calls = 0;
    bool open = false;
    BatchState current;
    std::optional<SDL_Rect> clip;
    // Matches the empty `clip` above: the comparison in the loop relies on `clip` telling what SDL
    // has set.
    SDL_RenderSetClipRect(r, nullptr);
    _sent.clear();
    _sentIndices.clear();
    // Draws what has gathered, with `current` as its state and under SDL's present clip. It must
    // therefore run before either of them changes.
    auto sendBatch = [&] {
        if (_sent.empty()) return;
        if (current.texture) {
            SDL_SetTextureBlendMode(current.texture, current.blend);
            _renderer.setTextureScaleMode(current.texture, current.scale);
        } else {
            SDL_SetRenderDrawBlendMode(r, current.blend);
        }
        if (SDL_RenderGeometry(r, current.texture, _sent.data(), int(_sent.size()), _sentIndices.data(),
                               int(_sentIndices.size())) != 0)
            Log::warn(std::string("RenderSupport: draw failed: ") + SDL_GetError());
        _sent.clear();
        _sentIndices.clear();
    };
    for (const DrawItem& item : list.items) {
        if (item.hidden) continue;
        std::optional<SDL_Rect> want;
        if (item.clipped) want = item.clip;
        if (damage) {
            // keep() has already cut the bounds to what was visible, so a draw with empty bounds
            // meets no damage and is skipped here.
            if (!SDL_HasIntersection(&item.bounds, damage)) continue;
            // The draw's own clip and the damage both apply: a clip spanning 0 to 100 and damage
            // spanning 50 to 150 leave 50 to 100. No overlap means nothing to draw.
            SDL_Rect both = *damage;
            if (want && !SDL_IntersectRect(&*want, damage, &both)) continue;
            want = both;
        }
        const bool sameClip = want.has_value() == clip.has_value() &&
                              (!want || (want->x == clip->x && want->y == clip->y && want->w == clip->w && want->h == clip->h));
        // The triangles gathered so far belong under the old clip, so they leave first.
        if (!sameClip) {
            sendBatch();
            clip = want;
            // A draw under a clip of its own opens a new call where it was recorded (newBatch).
            SDL_RenderSetClipRect(r, clip ? &*clip : nullptr);
        }
        const BatchState state{item.texture, item.blend, item.scale};
        // newBatch keeps the batch borders of the recording, even between two draws of equal
        // state.
        if (!open || item.newBatch || !(state == current)) {
            sendBatch();
            current = state;
            open = true;
            ++calls;
        }
        switch (item.kind) {
        case DrawItem::Kind::Triangles:
            for (uint32_t k = 0; k < item.vertexCount; ++k) {
                // Vertices were recorded one per index, with none shared, so the indices simply
                // count up.
                _sentIndices.push_back(int(_sent.size()));
                _sent.push_back(list.vertices[item.firstVertex + k]);
            }
            break;
        case DrawItem::Kind::Fill:
            // A fill is sent at once, so the triangles recorded before it must go first to stay
            // beneath it.
            sendBatch();
            SDL_SetRenderDrawBlendMode(r, item.sentBlend);
            SDL_SetRenderDrawColor(r, item.r, item.g, item.b, item.a);
            SDL_RenderFillRectF(r, &item.dst);
            break;
        case DrawItem::Kind::Copy: {
            sendBatch();
            // SDL keeps blend mode, scale mode, colour and alpha on the texture itself, so a copy
            // sets all four afresh instead of inheriting those of an earlier draw.
            SDL_SetTextureBlendMode(item.copied, item.sentBlend);
            _renderer.setTextureScaleMode(item.copied, SDL_ScaleModeNearest);
            SDL_SetTextureColorMod(item.copied, item.r, item.g, item.b);
            SDL_SetTextureAlphaMod(item.copied, item.a);
            const int failed = item.flip == SDL_FLIP_NONE
                                   ? SDL_RenderCopyF(r, item.copied, &item.src, &item.dst)
                                   : SDL_RenderCopyExF(r, item.copied, &item.src, &item.dst, 0.0, nullptr,
                                                       SDL_RendererFlip(item.flip));
            if (failed != 0) Log::warn(std::string("RenderSupport: copy failed: ") + SDL_GetError());
            break;
        }
        }
    }
    sendBatch();
    SDL_RenderSetClipRect(r, nullptr);
    return calls;
}

// Sends the pending triangles and closes the batch, so that the next draw opens a new one even
// with an equal state. Needed before the clip or the render target changes.
void RenderSupport::flush() {
    sendTriangles();
    _batchOpen = false;
}

// Sends the pending triangles but leaves the batch open, unlike flush(): later draws of the same
// state still count as one call. The lists are emptied after a failed draw too, so it is logged
// and not tried again.
void RenderSupport::sendTriangles() {
    if (_indices.empty()) return;
    SDL_Renderer* r = _renderer.sdlRenderer();
    if (_state.texture) {
        SDL_SetTextureBlendMode(_state.texture, _state.blend);
        _renderer.setTextureScaleMode(_state.texture, _state.scale);
        int tw = 0, th = 0;
        // The larger side of the texture decides whether triangles are cut; untextured batches are
        // sent uncut.
        if (SDL_QueryTexture(_state.texture, nullptr, nullptr, &tw, &th) == 0)
            splitLargeTriangles(_vertices, _indices, std::max(tw, th));
    } else {
        SDL_SetRenderDrawBlendMode(r, _state.blend);
    }
    // Every triangle gets corners of its own. SDL's software renderer takes two triangles that
    // share two corners and cover an upright rectangle for a plain copy of the texture between
    // two of those corners, whatever way the texture lies on them: a picture turned by a right
    // angle would come out unturned and squashed. Unshared corners are drawn as the triangles
    // they are, by every renderer.
    _sent.clear();
    _sentIndices.clear();
    for (const int i : _indices) {
        _sentIndices.push_back(int(_sent.size()));
        _sent.push_back(_vertices[std::size_t(i)]);
    }
    if (SDL_RenderGeometry(r, _state.texture, _sent.data(), int(_sent.size()), _sentIndices.data(),
                           int(_sentIndices.size())) != 0)
        Log::warn(std::string("RenderSupport: draw failed: ") + SDL_GetError());
    _vertices.clear();
    _indices.clear();
}

void RenderSupport::drawTriangles(const Texture* texture, const Vertex* vertices, int numVertices, const int* indices,
                                  int numIndices, TextureSmoothing smoothing) {
    triangles(texture, vertices, numVertices, indices, numIndices, smoothing, nullptr);
}

// Completes a draw with the current state and clip and appends it to the recorded list; _record
// must be set.
void RenderSupport::keep(DrawItem item, const BatchState& state) {
    // Has to be worked out before beginDraw, which overwrites both _batchOpen and _state.
    item.newBatch = !(_batchOpen && state == _state);
    beginDraw(state);
    item.texture = state.texture;
    item.blend = state.blend;
    item.scale = state.scale;
    if (_clip) {
        item.clipped = true;
        item.clip = *_clip;
    }
    const SDL_Rect visible = visibleRect();
    SDL_Rect inside{0, 0, 0, 0};
    if (!SDL_IntersectRect(&item.bounds, &visible, &inside)) inside = SDL_Rect{0, 0, 0, 0};
    // Bounds and cover are cut to the visible part: a draw must not claim to touch or hide pixels
    // that its clip keeps it from reaching.
    item.bounds = inside;
    SDL_Rect covered{0, 0, 0, 0};
    if (item.cover.w > 0 && item.cover.h > 0 && !SDL_IntersectRect(&item.cover, &visible, &covered))
        covered = SDL_Rect{0, 0, 0, 0};
    item.cover = covered;
    _record->items.push_back(std::move(item));
}

// The common path for triangles, recorded or drawn now. Positions go through _matrix and texture
// coordinates from the picture to its root texture, so draws of pictures on one atlas can share a
// batch. `cover` only matters while recording.
void RenderSupport::triangles(const Texture* texture, const Vertex* vertices, int numVertices, const int* indices,
                              int numIndices, TextureSmoothing smoothing, const SDL_Rect* cover) {
    if (numVertices <= 0 || numIndices <= 0) return;
    BatchState s;
    if (texture) {
        s.texture = _renderer.sdlTexture(texture->root());
        if (!s.texture) return;
    }
    s.blend = sdlBlend();
    s.scale = (_forceSmoothing || smoothing != TextureSmoothing::None) ? SDL_ScaleModeLinear : SDL_ScaleModeNearest;
    // Every corner is checked before anything is stored, so a bad one drops the draw whole and
    // leaves no half of it in the batch.
    for (int i = 0; i < numVertices; ++i) {
        const Point p = _matrix.transformPoint(vertices[i].position);
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) return;  // nothing sensible to draw
    }
    auto corner = [&](const Vertex& v) {
        const Point p = _matrix.transformPoint(v.position);
        const Point uv = texture ? texture->rootUv(v.uv.x, v.uv.y) : Point();
        SDL_Vertex sv;
        sv.position = SDL_FPoint{p.x, p.y};
        sv.color = SDL_Color{uint8_t((v.color >> 16) & 255), uint8_t((v.color >> 8) & 255), uint8_t(v.color & 255),
                             toByte(v.alpha)};
        sv.tex_coord = SDL_FPoint{uv.x, uv.y};
        return sv;
    };
    if (_record) {
        std::vector<SDL_Vertex> local;
        local.reserve(size_t(numVertices));
        for (int i = 0; i < numVertices; ++i) local.push_back(corner(vertices[i]));
        // A copy, because cutting large triangles rewrites the index list. The cutting happens
        // here since replay() sends recorded vertices as they are.
        std::vector<int> order(indices, indices + numIndices);
        int tw = 0, th = 0;
        if (s.texture && SDL_QueryTexture(s.texture, nullptr, nullptr, &tw, &th) == 0)
            splitLargeTriangles(local, order, std::max(tw, th));
        DrawItem item;
        item.kind = DrawItem::Kind::Triangles;
        if (texture) {
            item.owner = texture->root().rootPtr();
            item.revision = texture->root().sourceRevision();
        }
        item.firstVertex = uint32_t(_record->vertices.size());
        // The bounds are taken over the vertices the indices name, so an unused vertex does not
        // widen them.
        float x0 = local[0].position.x, x1 = x0, y0 = local[0].position.y, y1 = y0;
        for (const int i : order) {
            const SDL_Vertex& v = local[size_t(i)];
            _record->vertices.push_back(v);
            x0 = std::min(x0, v.position.x);
            x1 = std::max(x1, v.position.x);
            y0 = std::min(y0, v.position.y);
            y1 = std::max(y1, v.position.y);
        }
        item.vertexCount = uint32_t(order.size());
        // A pixel more on every side than the corners reach.
        const double bx0 = std::floor(x0) - 1, by0 = std::floor(y0) - 1, bx1 = std::ceil(x1) + 1, by1 = std::ceil(y1) + 1;
        // Conversion to int needs values in range, so a draw reaching further is given the whole
        // target as its bounds. Corners from 10.3 to 20.6 give 9 to 22, a width of 13.
        if (bx0 > -1e8 && by0 > -1e8 && bx1 < 1e8 && by1 < 1e8)
            item.bounds = SDL_Rect{int(bx0), int(by0), int(bx1 - bx0), int(by1 - by0)};
        else
            item.bounds = _targetRect;
        if (cover) item.cover = *cover;
        keep(std::move(item), s);
        return;
    }
    beginDraw(s);
    // Read after beginDraw, which may have sent and emptied the lists. Indices are shifted past
    // the vertices already waiting: with 4 of them, 0, 1, 2 become 4, 5, 6.
    const int base = int(_vertices.size());
    for (int i = 0; i < numVertices; ++i) _vertices.push_back(corner(vertices[i]));
    for (int i = 0; i < numIndices; ++i) _indices.push_back(base + indices[i]);
}

// Draws the quad as a fill or a copy when the result is a plain upright rectangle. False means
// nothing was drawn and the caller must use triangles; true means the quad is dealt with, also
// when it covers no pixel or its texture cannot be had.
bool RenderSupport::drawUprightQuad(const Texture* texture, const Vertex corners[4], TextureSmoothing smoothing) {
    const Vertex& c0 = corners[0];
    // Alphas are compared as the bytes SDL receives, so differences too small to show do not force
    // triangles.
    for (int i = 1; i < 4; ++i)
        if (corners[i].color != c0.color || toByte(corners[i].alpha) != toByte(c0.alpha)) return false;
    Point p[4];
    for (int i = 0; i < 4; ++i) {
        p[i] = _matrix.transformPoint(corners[i].position);
        if (!std::isfinite(p[i].x) || !std::isfinite(p[i].y)) return false;
    }
    if (p[0].y != p[1].y || p[2].y != p[3].y || p[0].x != p[2].x || p[1].x != p[3].x) return false;
    // The pixels whose centres lie inside, as the triangle filler would cover them.
    const float left = std::min(p[0].x, p[1].x), right = std::max(p[0].x, p[1].x);
    const float top = std::min(p[0].y, p[2].y), bottom = std::max(p[0].y, p[2].y);
    // Pixel 10 has its centre at 10.5. A left edge at 10.4 gives ceil(9.9) = 10 and includes it;
    // one at 10.6 gives ceil(10.1) = 11 and leaves it out. The right edge follows the same rule,
    // so quads sharing an edge neither overlap nor leave a gap.
    const float x0 = std::ceil(left - 0.5f), x1 = std::ceil(right - 0.5f);
    const float y0 = std::ceil(top - 0.5f), y1 = std::ceil(bottom - 0.5f);
    BatchState s;
    s.blend = sdlBlend();
    s.scale = (_forceSmoothing || smoothing != TextureSmoothing::None) ? SDL_ScaleModeLinear : SDL_ScaleModeNearest;
    const uint8_t red = uint8_t((c0.color >> 16) & 255), green = uint8_t((c0.color >> 8) & 255),
                  blue = uint8_t(c0.color & 255), alpha = toByte(c0.alpha);
    SDL_Renderer* r = _renderer.sdlRenderer();
    // The quad's pixel rectangle in its colour, as a draw of the recorded frame.
    auto rectItem = [&](DrawItem::Kind kind, const SDL_FRect& dst) {
        DrawItem item;
        item.kind = kind;
        item.r = red;
        item.g = green;
        item.b = blue;
        item.a = alpha;
        item.dst = dst;
        item.bounds = SDL_Rect{int(x0), int(y0), int(x1 - x0), int(y1 - y0)};
        return item;
    };
    if (!texture) {
        if (x1 <= x0 || y1 <= y0) return true;
        const SDL_FRect dst{x0, y0, x1 - x0, y1 - y0};
        // An opaque colour blended normally covers what lies below: the plain fill is the same.
        const SDL_BlendMode sent = s.blend == SDL_BLENDMODE_BLEND && alpha == 255 ? SDL_BLENDMODE_NONE : s.blend;
        if (_record) {
            DrawItem item = rectItem(DrawItem::Kind::Fill, dst);
            item.sentBlend = sent;
            // Only a fill that replaces what is beneath counts as cover; a translucent one still
            // needs the pixels below.
            if (sent == SDL_BLENDMODE_NONE) item.cover = item.bounds;
            keep(std::move(item), s);
            return true;
        }
        beginDraw(s);
        // beginDraw returns without sending when the state matches the open batch, so the waiting
        // triangles are pushed out here, before the fill goes to SDL directly.
        sendTriangles();
        SDL_SetRenderDrawBlendMode(r, sent);
        SDL_SetRenderDrawColor(r, red, green, blue, alpha);
        SDL_RenderFillRectF(r, &dst);
        return true;
    }
    Point uv[4];
    for (int i = 0; i < 4; ++i) uv[i] = texture->rootUv(corners[i].uv.x, corners[i].uv.y);
    // The texture must lie straight on the rectangle, its edges on whole texels.
    if (uv[0].y != uv[1].y || uv[2].y != uv[3].y || uv[0].x != uv[2].x || uv[1].x != uv[3].x) return false;
    const Texture& root = texture->root();
    if (!root.hasSource()) return false;
    const float tw = root.region().width, th = root.region().height;
    float u0 = uv[0].x * tw, u1 = uv[1].x * tw, v0 = uv[0].y * th, v1 = uv[2].y * th;
    // Accepts a coordinate within 0.001 of a whole texel and snaps it there, which absorbs float
    // error: 31.9996 becomes 32, while 31.5 is refused and the quad stays triangles.
    auto whole = [](float& v) {
        const float n = std::round(v);
        if (std::fabs(v - n) > 1e-3f) return false;
        v = n;
        return true;
    };
    if (!whole(u0) || !whole(u1) || !whole(v0) || !whole(v1) || u0 == u1 || v0 == v1) return false;
    if (x1 <= x0 || y1 <= y0) return true;
    s.texture = _renderer.sdlTexture(texture->root());
    if (!s.texture) return true;
    // The source rectangle has a positive size whichever way the coordinates run; the direction
    // goes into `flip`.
    const SDL_Rect src{int(std::min(u0, u1)), int(std::min(v0, v1)), int(std::fabs(u1 - u0)), int(std::fabs(v1 - v0))};
    const SDL_FRect dst{x0, y0, x1 - x0, y1 - y0};
    int flip = SDL_FLIP_NONE;
    // Mirroring on screen and mirroring in the texture cancel out, so a flip is needed when just
    // one of them applies.
    if ((p[1].x < p[0].x) != (u1 < u0)) flip |= SDL_FLIP_HORIZONTAL;
    if ((p[2].y < p[0].y) != (v1 < v0)) flip |= SDL_FLIP_VERTICAL;
    if (_record) {
        DrawItem item = rectItem(DrawItem::Kind::Copy, dst);
        item.owner = root.rootPtr();
        item.revision = root.sourceRevision();
        item.copied = s.texture;
        item.src = src;
        item.flip = flip;
        // Compared here, while the bounds still are the full destination: keep() cuts them to the
        // visible part, and a clipped copy would then look scaled.
        const bool scaled = src.w != item.bounds.w || src.h != item.bounds.h;
        // A picture that is opaque where it is copied replaces what lies below: copied without
        // blending it comes out the same.
        const bool replaces = s.blend == SDL_BLENDMODE_NONE ||
                              (s.blend == SDL_BLENDMODE_BLEND && alpha == 255 && _renderer.opaqueRegion(root, src));
        item.sentBlend = replaces ? SDL_BLENDMODE_NONE : s.blend;
        if (replaces) item.cover = item.bounds;
        item.clipSensitive = scaled || flip != SDL_FLIP_NONE;
        keep(std::move(item), s);
        return true;
    }
    beginDraw(s);
    // As for a fill, the waiting triangles lie below this copy and have to be drawn first.
    sendTriangles();
    SDL_SetTextureBlendMode(s.texture, s.blend);
    // Software triangles always sample the nearest texel; copies do the same, so that a picture
    // looks alike whichever way it is drawn.
    _renderer.setTextureScaleMode(s.texture, SDL_ScaleModeNearest);
    SDL_SetTextureColorMod(s.texture, red, green, blue);
    SDL_SetTextureAlphaMod(s.texture, alpha);
    const int failed = flip == SDL_FLIP_NONE
                           ? SDL_RenderCopyF(r, s.texture, &src, &dst)
                           : SDL_RenderCopyExF(r, s.texture, &src, &dst, 0.0, nullptr, SDL_RendererFlip(flip));
    if (failed != 0) Log::warn(std::string("RenderSupport: copy failed: ") + SDL_GetError());
    return true;
}

void RenderSupport::drawQuad(const Texture* texture, const Vertex corners[4], TextureSmoothing smoothing) {
    // On the software renderer an upright rectangle in one colour is a copy or a fill, many times
    // cheaper than two triangles; turned, skewed and shaded quads stay triangles.
    if (_renderer.software() && drawUprightQuad(texture, corners, smoothing)) return;
    // Other renderers get triangles. Upright textured quads are first moved onto whole pixels, and
    // `corners` then points at the local copy, which lives until the end of this call.
    Vertex placed[4];
    const bool onPixels = !_renderer.software() && texture && placeOnPixels(*texture, corners, smoothing, placed);
    if (onPixels) corners = placed;
    // Corners run top-left, top-right, bottom-left, bottom-right, so the two triangles share the
    // diagonal from 1 to 2.
    static const int QUAD[6] = {0, 1, 2, 1, 3, 2};
    std::optional<SDL_Rect> cover;
    // Add and Multiply mix in what lies below even for an opaque picture, so no cover is worked
    // out for them.
    if (_record && (_blendMode == BlendMode::Normal || _blendMode == BlendMode::Auto || _blendMode == BlendMode::None))
        cover = opaqueCover(texture, corners, onPixels);
    triangles(texture, corners, 4, QUAD, 6, smoothing, cover ? &*cover : nullptr);
}

// Fills `placed` with corners moved to whole pixels and texture coordinates drawn inwards.
// Positions are given back in local coordinates, since triangles() applies _matrix again. When it
// returns false, `placed` is untouched and the quad is drawn as it came.
bool RenderSupport::placeOnPixels(const Texture& texture, const Vertex corners[4], TextureSmoothing smoothing,
                                  Vertex placed[4]) const {
    // Rules out rotation and skew, and zero scales too, for which the inverse used below would not
    // exist.
    if (_matrix.b != 0 || _matrix.c != 0 || _matrix.a == 0 || _matrix.d == 0) return false;
    Point p[4];
    for (int i = 0; i < 4; ++i) {
        p[i] = _matrix.transformPoint(corners[i].position);
        if (!std::isfinite(p[i].x) || !std::isfinite(p[i].y) || std::fabs(p[i].x) > 1e7f || std::fabs(p[i].y) > 1e7f)
            return false;
    }
    if (p[0].y != p[1].y || p[2].y != p[3].y || p[0].x != p[2].x || p[1].x != p[3].x) return false;
    const Matrix back = _matrix.inverted();
    const bool linear = _forceSmoothing || smoothing != TextureSmoothing::None;
    // Half a texel inside the picture's own rectangle of the texture: a filtered edge pixel
    // blends texels of the picture only, never its neighbours on the atlas or the transparent
    // margin around it.
    const Texture& root = texture.root();
    // No inset is needed when the picture is as wide as its root, as no neighbour lies beside it.
    // A picture 50 texels wide on an atlas gets 0.01, so 0..1 becomes 0.01..0.99. At one texel the
    // inset would be 0.5 and leave no width.
    const float du = linear && texture.nativeWidth() < root.nativeWidth() && texture.nativeWidth() > 1
                         ? 0.5f / texture.nativeWidth()
                         : 0.0f;
    const float dv = linear && texture.nativeHeight() < root.nativeHeight() && texture.nativeHeight() > 1
                         ? 0.5f / texture.nativeHeight()
                         : 0.0f;
    float u0 = corners[0].uv.x, u1 = u0, v0 = corners[0].uv.y, v1 = v0;
    for (int i = 1; i < 4; ++i) {
        u0 = std::min(u0, corners[i].uv.x);
        u1 = std::max(u1, corners[i].uv.x);
        v0 = std::min(v0, corners[i].uv.y);
        v1 = std::max(v1, corners[i].uv.y);
    }
    for (int i = 0; i < 4; ++i) {
        placed[i] = corners[i];
        // The quad's edges on whole pixels (those whose centres it covers, as the software
        // renderer fills them): neighbouring pictures meet without a seam and a
        // picture drawn at its size maps texels to pixels one to one.
        placed[i].position = back.transformPoint(Point{std::ceil(p[i].x - 0.5f), std::ceil(p[i].y - 0.5f)});
        // Corners are matched by value against the smallest and largest coordinate, so mirrored
        // pictures are drawn inwards too. A range no wider than two insets is left alone, or its
        // ends would meet or cross.
        if (u1 - u0 > 2 * du) placed[i].uv.x = corners[i].uv.x == u0 ? u0 + du : (corners[i].uv.x == u1 ? u1 - du : corners[i].uv.x);
        if (v1 - v0 > 2 * dv) placed[i].uv.y = corners[i].uv.y == v0 ? v0 + dv : (corners[i].uv.y == v1 ? v1 - dv : corners[i].uv.y);
    }
    return true;
}

// Finds the pixels this quad is sure to overwrite completely, for the recorded frame. It errs on
// the small side: a case it cannot settle gives nullopt, which merely means that nothing is
// claimed as hidden.
std::optional<SDL_Rect> RenderSupport::opaqueCover(const Texture* texture, const Vertex corners[4], bool onPixels) const {
    for (int i = 0; i < 4; ++i)
        if (corners[i].color != corners[0].color || toByte(corners[i].alpha) != 255) return std::nullopt;
    Point p[4];
    for (int i = 0; i < 4; ++i) p[i] = _matrix.transformPoint(corners[i].position);
    if (p[0].y != p[1].y || p[2].y != p[3].y || p[0].x != p[2].x || p[1].x != p[3].x) return std::nullopt;
    const float left = std::min(p[0].x, p[1].x), right = std::max(p[0].x, p[1].x);
    const float top = std::min(p[0].y, p[2].y), bottom = std::max(p[0].y, p[2].y);
    // Written as a negated conjunction so that NaN, which fails each comparison, is turned away
    // along with values too large for int.
    if (!(left > -1e8f && right < 1e8f && top > -1e8f && bottom < 1e8f)) return std::nullopt;
    // Filtering blends the edge pixels with the texels around the picture: those are left out
    // (unless the quad was placed to sample its own texels only).
    const int inset = texture && !onPixels ? 1 : 0;
    // With edges at 10 and 20, a filtered quad covers 11 to 19 for sure, an untextured or placed
    // one 10 to 20.
    const int x0 = int(std::ceil(left - 0.5f)) + inset, x1 = int(std::ceil(right - 0.5f)) - inset;
    const int y0 = int(std::ceil(top - 0.5f)) + inset, y1 = int(std::ceil(bottom - 0.5f)) - inset;
    if (x1 <= x0 || y1 <= y0) return std::nullopt;
    if (texture) {
        const Texture& root = texture->root();
        if (!root.hasSource()) return std::nullopt;
        Point uv[4];
        for (int i = 0; i < 4; ++i) uv[i] = texture->rootUv(corners[i].uv.x, corners[i].uv.y);
        const float tw = root.region().width, th = root.region().height;
        const float u0 = std::min(uv[0].x, uv[3].x) * tw, u1 = std::max(uv[0].x, uv[3].x) * tw;
        const float v0 = std::min(uv[0].y, uv[3].y) * th, v1 = std::max(uv[0].y, uv[3].y) * th;
        // Every texel the quad may sample, a texel to spare on each side unless it was placed.
        const int spare = onPixels ? 0 : 1;
        // The 0.001 keeps float error from pulling in another texel: 31.9996 counts as 32, not 31.
        // The range is then held within the texture, as the spare texel could step outside it.
        const int tx0 = std::max(0, int(std::floor(u0 + 1e-3f)) - spare), ty0 = std::max(0, int(std::floor(v0 + 1e-3f)) - spare);
        const int tx1 = std::min(int(tw), int(std::ceil(u1 - 1e-3f)) + spare), ty1 = std::min(int(th), int(std::ceil(v1 - 1e-3f)) + spare);
        if (tx1 <= tx0 || ty1 <= ty0) return std::nullopt;
        if (!_renderer.opaqueRegion(root, SDL_Rect{tx0, ty0, tx1 - tx0, ty1 - ty0})) return std::nullopt;
    }
    return SDL_Rect{x0, y0, x1 - x0, y1 - y0};
}

void RenderSupport::drawTexture(const Texture& texture, const Rectangle& rect, uint32_t color, float alpha,
                                TextureSmoothing smoothing) {
    const Vertex v[4] = {{{rect.x, rect.y}, {0, 0}, color, alpha},
                         {{rect.right(), rect.y}, {1, 0}, color, alpha},
                         {{rect.x, rect.bottom()}, {0, 1}, color, alpha},
                         {{rect.right(), rect.bottom()}, {1, 1}, color, alpha}};
    drawQuad(&texture, v, smoothing);
}

// Draws one child under the present matrix and blend mode, and restores both for its siblings. A
// mask is skipped here because it shows only through the object it masks. The child's own alpha is
// not multiplied in yet: its render() does that, or renderComposite when it places the picture.
void RenderSupport::renderChild(DisplayObject& child, float parentAlpha) {
    if (!child.visible() || child.alpha() <= 0.0f || child.isMask()) return;
    const Matrix saved = _matrix;
    const BlendMode savedBlend = _blendMode;
    // The child's transform applies first, then that of its parents. Auto leaves the inherited
    // blend mode in place.
    _matrix = child.transformationMatrix().then(saved);
    if (child.blendMode() != BlendMode::Auto) _blendMode = child.blendMode();
    renderWithEffects(child, parentAlpha);
    _matrix = saved;
    _blendMode = savedBlend;
}

SDL_Rect RenderSupport::visibleRect() const { return _clip ? *_clip : _targetRect; }

// Replaces the clip rather than narrowing it, so a caller nesting clips intersects them itself.
// The flush comes first because waiting triangles belong under the old clip.
void RenderSupport::setClip(const std::optional<SDL_Rect>& clip) {
    flush();
    _clip = clip;
    // A recorded draw keeps its clip and sets it when it is sent.
    if (!_record) SDL_RenderSetClipRect(_renderer.sdlRenderer(), _clip ? &*_clip : nullptr);
}

// Chooses the cheapest way that gives the right picture: SDL's clip for an upright clip rectangle,
// an offscreen picture for masks, filters, caching and colour adjustment, and a direct draw
// otherwise.
void RenderSupport::renderWithEffects(DisplayObject& child, float parentAlpha) {
    const bool composite = child.mask() || child.filter() || child.cacheAsBitmap() || child.hasColorAdjustment();
    const auto& clip = child.clipRect();
    // SDL clips to upright rectangles only; under rotation or skew the clip rectangle is drawn as
    // a mask instead.
    const bool upright = _matrix.b == 0 && _matrix.c == 0;
    if (clip && upright) {
        // The pixels whose centres lie inside, as a mask of the same rectangle covers them.
        const Rectangle d = _matrix.transformRect(*clip);
        if (!std::isfinite(d.x) || !std::isfinite(d.y) || !std::isfinite(d.width) || !std::isfinite(d.height)) return;
        const SDL_Rect outer = visibleRect();
        // The limits are worked out in double and cut to the outer clip before turning into int,
        // so a huge clip rectangle cannot overflow. Nested clips can therefore only shrink.
        const double x0 = std::max<double>(std::ceil(d.x - 0.5f), outer.x);
        const double y0 = std::max<double>(std::ceil(d.y - 0.5f), outer.y);
        const double x1 = std::min<double>(std::ceil(d.right() - 0.5f), double(outer.x) + outer.w);
        const double y1 = std::min<double>(std::ceil(d.bottom() - 0.5f), double(outer.y) + outer.h);
        if (x1 <= x0 || y1 <= y0) {
            ++_culled;
            return;
        }
        const std::optional<SDL_Rect> saved = _clip;
        setClip(SDL_Rect{int(x0), int(y0), int(x1 - x0), int(y1 - y0)});
        // The last argument is false because SDL's clip already does the cutting; a mask of the
        // same rectangle would be wasted work.
        if (composite) renderComposite(child, parentAlpha, false);
        else child.render(*this, parentAlpha);
        setClip(saved);
        return;
    }
    if (composite || clip) {
        renderComposite(child, parentAlpha, clip.has_value());
        return;
    }
    if (!child.isContainer()) {
        // Leaves whose bounds miss what is visible of the target are not drawn. A node without
        // bounds of its own (an empty rectangle at its origin) is always drawn.
        const Rectangle local = child.getBounds(&child);
        if (local.width > 0 || local.height > 0) {
            const Rectangle d = _matrix.transformRect(local);
            const SDL_Rect v = visibleRect();
            // Strict comparisons: a leaf that just touches the edge of the visible part is still
            // drawn.
            if (d.right() < float(v.x) || d.bottom() < float(v.y) || d.x > float(v.x + v.w) || d.y > float(v.y + v.h)) {
                ++_culled;
                return;
            }
        }
    }
    child.render(*this, parentAlpha);
}

// Draws the object through `matrix` into a transparent target of its own and reads it back with
// straight alpha. With ownEffects false, mask, filter and clip of the object itself are left out;
// renderComposite depends on that, as it would otherwise be called again for the same object
// without end.
std::shared_ptr<BitmapData> RenderSupport::renderToBitmap(DisplayObject& object, const Matrix& matrix, int width,
                                                          int height, bool ownEffects) {
    width = std::max(1, width);
    height = std::max(1, height);
    if (width > MAX_BITMAP_SIDE || height > MAX_BITMAP_SIDE) {
        Log::error("RenderSupport: a " + std::to_string(width) + "x" + std::to_string(height) +
                   " bitmap is larger than " + std::to_string(MAX_BITMAP_SIDE) + " on a side; drawn clipped");
        width = std::min(width, MAX_BITMAP_SIDE);
        height = std::min(height, MAX_BITMAP_SIDE);
    }
    // Waiting triangles belong to the present target and must reach it before the switch.
    flush();
    // An offscreen picture is made now, whatever the target's draws wait for.
    FrameList* const recording = _record;
    _record = nullptr;
    // Puts the recording back on every way out, the early return after a failed target included.
    struct Resume {
        RenderSupport& support;
        FrameList* list;
        ~Resume() { support._record = list; }
    } resume{*this, recording};
    SDL_Renderer* r = _renderer.sdlRenderer();
    auto bmp = BitmapData::make(width, height);
    // Calls nest when an object inside the picture needs a picture of its own, so the earlier
    // target is remembered instead of assuming the screen.
    SDL_Texture* previous = SDL_GetRenderTarget(r);
    SDL_Texture* target = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!target || SDL_SetRenderTarget(r, target) != 0) {
        Log::error("RenderSupport: cannot draw into a " + std::to_string(width) + "x" + std::to_string(height) +
                   " bitmap: " + SDL_GetError());
        if (target) SDL_DestroyTexture(target);
        return bmp;
    }
    const std::optional<SDL_Rect> savedClip = _clip;
    // The clip is in pixels of the outer target and means nothing in this one.
    _clip.reset();
    SDL_RenderSetClipRect(r, nullptr);
    SDL_SetRenderDrawColor(r, 0, 0, 0, 0);
    SDL_RenderClear(r);

    const Matrix savedMatrix = _matrix;
    const BlendMode savedBlend = _blendMode;
    const SDL_Rect savedRect = _targetRect;
    const float savedAlpha = object._alpha;
    _matrix = matrix;
    _blendMode = BlendMode::Normal;
    // Culling and clipping inside this call measure against the bitmap, not the screen.
    _targetRect = SDL_Rect{0, 0, width, height};
    // The picture is made at full opacity because the caller applies the object's alpha; otherwise
    // an alpha of 0.5 would count twice and give 0.25.
    object._alpha = 1.0f;
    if (ownEffects) renderWithEffects(object, 1.0f);
    else object.render(*this, 1.0f);
    object._alpha = savedAlpha;
    // Triangles still waiting are not in the target yet, so this must precede reading the pixels
    // and switching back.
    flush();
    if (SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ARGB8888, bmp->pixels(), bmp->pitchBytes()) != 0)
        Log::error(std::string("RenderSupport: cannot read the bitmap back: ") + SDL_GetError());
    _matrix = savedMatrix;
    _blendMode = savedBlend;
    _targetRect = savedRect;
    SDL_SetRenderTarget(r, previous);
    SDL_DestroyTexture(target);
    // Switching targets forgets the clip rectangle.
    _clip = savedClip;
    // While recording, SDL's clip stays off, since each recorded draw carries its own.
    SDL_RenderSetClipRect(r, _clip && !recording ? &*_clip : nullptr);
    unpremultiply(*bmp);
    return bmp;
}

// Draws the object through a cached picture: works out which pixels are needed, remakes the
// picture if something it depends on changed, and places it as one textured quad. clipAsMask is
// set when the clip rectangle is turned or skewed and has to be cut out of the pixels.
void RenderSupport::renderComposite(DisplayObject& child, float parentAlpha, bool clipAsMask) {
    const Matrix m = _matrix;
    const auto& mask = child.mask();
    const auto& filter = child.filter();
    if (!std::isfinite(m.tx) || !std::isfinite(m.ty) || std::fabs(m.tx) > 1e8f || std::fabs(m.ty) > 1e8f) return;
    // The picture is made through the matrix without its whole-pixel translation and placed by
    // it, so that an object that only moves keeps its picture.
    const float ix = std::floor(m.tx), iy = std::floor(m.ty);
    Matrix fractional = m;
    fractional.tx -= ix;
    fractional.ty -= iy;
    const Rectangle local = child.getBounds(&child);
    Rectangle device = fractional.transformRect(local);
    if (!std::isfinite(device.x) || !std::isfinite(device.y) || !std::isfinite(device.width) ||
        !std::isfinite(device.height))
        return;
    Matrix maskMatrix;
    // A mask in the display tree is brought into the child's space by way of the tree; one without
    // a parent is taken to lie in that space already.
    if (mask) maskMatrix = mask->parent() ? mask->getTransformationMatrix(&child) : mask->transformationMatrix();
    if (filter) _renderer.noteFilter(filter);
    if (mask && !mask->parent()) _renderer.noteLooseMask(mask);
    // Nothing outside the mask, or the clip rectangle drawn as one, shows: the picture covers only
    // the part of the object inside it (with two pixels to spare for a soft edge). Both lie in the
    // object's space, so the picture still survives whole-pixel moves.
    auto limitTo = [&](const Rectangle& inObject) {
        const Rectangle d = fractional.transformRect(inObject);
        if (!std::isfinite(d.x) || !std::isfinite(d.y) || !std::isfinite(d.width) || !std::isfinite(d.height)) return;
        device = device.intersection(Rectangle(d.x - 2.0f, d.y - 2.0f, d.width + 4.0f, d.height + 4.0f));
    };
    if (mask) limitTo(maskMatrix.transformRect(mask->getBounds(mask.get())));
    if (clipAsMask) limitTo(*child.clipRect());
    // Tested before the filter's margins are added, which would give an empty area a size again.
    if ((mask || clipAsMask) && device.isEmpty()) return;
    // The margins come after the limits, so the glow around a masked shape has room beyond the
    // mask.
    if (filter) {
        device.x -= float(filter->marginX());
        device.y -= float(filter->marginY());
        device.width += 2.0f * float(filter->marginX());
        device.height += 2.0f * float(filter->marginY());
    }
    // Rounded outwards to whole pixels. fx0 and fy0 count from the split-off translation, x0 and
    // y0 in target pixels.
    int fx0 = int(std::floor(device.x)), fy0 = int(std::floor(device.y));
    int w = int(std::ceil(device.right())) - fx0, h = int(std::ceil(device.bottom())) - fy0;
    int x0 = fx0 + int(ix), y0 = fy0 + int(iy);
    // A picture far larger than the target is made of its visible part only (and made again
    // as it moves).
    const double targetArea = double(_targetRect.w) * double(_targetRect.h);
    // On a 1280 x 720 target the limit is 4 x 921600 = 3686400 pixels; 2560 x 1440 is exactly that
    // and still made whole.
    const bool clipped = w > MAX_BITMAP_SIDE || h > MAX_BITMAP_SIDE || double(w) * double(h) > 4.0 * targetArea;
    Matrix key = fractional;
    if (clipped) {
        const int cx0 = std::max(x0, _targetRect.x), cy0 = std::max(y0, _targetRect.y);
        const int cx1 = std::min(x0 + w, _targetRect.x + _targetRect.w);
        const int cy1 = std::min(y0 + h, _targetRect.y + _targetRect.h);
        x0 = cx0;
        y0 = cy0;
        w = cx1 - cx0;
        h = cy1 - cy0;
        fx0 = x0;
        fy0 = y0;
        // The visible part depends on where the object is, so the full matrix becomes the key. The
        // cut follows _targetRect and not the clip, so a changing clip alone does not force a new
        // picture.
        key = m;
    }
    if (w <= 0 || h <= 0) return;
    const SDL_Rect v = visibleRect();
    // Checked before the cache, so an object out of sight costs no offscreen drawing.
    if (x0 >= v.x + v.w || y0 >= v.y + v.h || x0 + w <= v.x || y0 + h <= v.y) {
        ++_culled;
        return;
    }

    auto& cache = child.offscreenCache();
    if (!cache) cache = std::make_shared<DisplayObject::OffscreenCache>();
    // Everything that went into the picture must match. Mask and filter revisions are compared
    // only when there is one, after the pointers were found equal.
    const bool valid = cache->texture && cache->matrix == key && cache->clipped == clipped && cache->x == fx0 &&
                       cache->y == fy0 && cache->w == w && cache->h == h && cache->revision == child.treeRevision() &&
                       cache->mask == mask.get() &&
                       (!mask || (cache->maskRevision == mask->treeRevision() && cache->maskMatrix == maskMatrix)) &&
                       cache->filter == filter.get() && (!filter || cache->filterRevision == filter->revision());
    if (!valid) {
        Matrix offset = key;
        // Shifts the picture's top-left pixel to (0, 0) of the bitmap. The mask and the clip
        // window use the same offset, so their pixels line up with the content's.
        offset.translate(-float(fx0), -float(fy0));
        auto content = renderToBitmap(child, offset, w, h, false);
        if (mask) {
            // renderToBitmap draws the mask at full opacity, so its alpha is multiplied in by
            // hand: coverage 200 at 0.5 becomes 100.
            const float maskAlpha = mask->alpha();
            auto coverage = renderToBitmap(*mask, maskMatrix.then(offset), w, h, false);
            if (maskAlpha < 1.0f) {
                for (uint32_t* p = coverage->pixels(); p != coverage->pixels() + size_t(w) * size_t(h); ++p)
                    *p = (uint32_t(std::lround((*p >> 24) * maskAlpha)) << 24) | (*p & 0xFFFFFFu);
            }
            multiplyAlpha(*content, *coverage);
        }
        if (clipAsMask) {
            const Rectangle& c = *child.clipRect();
            // The clip rectangle is drawn as a quad under the object's rotation or skew. White is
            // arbitrary, as multiplyAlpha looks at alpha only.
            auto window = Quad::make(c.width, c.height, 0xFFFFFF);
            window->setPosition(c.x, c.y);
            auto coverage = renderToBitmap(*window, window->transformationMatrix().then(offset), w, h, false);
            multiplyAlpha(*content, *coverage);
        }
        // The order matters: the glow follows the outline left by mask and clip, and the colour
        // adjustment then changes the glow as well as the picture.
        if (filter) applyGlow(*content, *filter);
        if (child.hasColorAdjustment()) applyColorAdjustment(*content, child);
        cache->texture = Texture::fromBitmapData(content);
        cache->matrix = key;
        cache->clipped = clipped;
        cache->x = fx0; cache->y = fy0; cache->w = w; cache->h = h;
        cache->revision = child.treeRevision();
        cache->mask = mask.get();
        cache->maskRevision = mask ? mask->treeRevision() : 0;
        cache->maskMatrix = maskMatrix;
        cache->filter = filter.get();
        cache->filterRevision = filter ? filter->revision() : 0;
        _renderer.noteOffscreenDraw();
    }
    // x0 and y0 are target pixels already, so the picture is placed without a transform and
    // without smoothing, one texel to a pixel. The blend mode is still the one renderChild chose.
    _matrix = Matrix();
    drawTexture(*cache->texture, Rectangle(float(x0), float(y0), float(w), float(h)), 0xFFFFFF,
                parentAlpha * child.alpha(), TextureSmoothing::None);
    _matrix = m;
}

} // namespace platform
