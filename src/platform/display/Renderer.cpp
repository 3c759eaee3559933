#include "platform/display/Renderer.hpp"

#include "platform/core/Log.hpp"
#include "platform/display/GlowFilter.hpp"
#include "platform/display/RenderSupport.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/StageViewport.hpp"

#include <algorithm>
#include <cstring>

namespace platform {

namespace {
Renderer* g_current = nullptr;
std::vector<Renderer*>& allRenderers() {
    static std::vector<Renderer*> all;
    return all;
}
} // namespace

Renderer* Renderer::current() { return g_current; }

std::unique_ptr<Renderer> Renderer::createHeadless(int width, int height) {
    width = std::max(1, width);
    height = std::max(1, height);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        Log::error(std::string("Renderer: cannot make a ") + std::to_string(width) + "x" + std::to_string(height) +
                   " surface: " + SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
    if (!r) {
        Log::error(std::string("Renderer: cannot start the software renderer: ") + SDL_GetError());
        SDL_FreeSurface(surface);
        return nullptr;
    }
    std::unique_ptr<Renderer> out(new Renderer());
    out->init(r, surface, nullptr);
    return out;
}

std::unique_ptr<Renderer> Renderer::createWindowed(SDL_Window* window, bool vsync) {
    if (!window) return nullptr;
    Uint32 flags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE;
    if (vsync) flags |= SDL_RENDERER_PRESENTVSYNC;
    SDL_Renderer* r = SDL_CreateRenderer(window, -1, flags);
    if (!r) {
        Log::warn(std::string("Renderer: no accelerated renderer (") + SDL_GetError() + "), using software");
        r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    }
    if (!r) {
        Log::error(std::string("Renderer: cannot create a renderer: ") + SDL_GetError());
        return nullptr;
    }
    std::unique_ptr<Renderer> out(new Renderer());
    out->init(r, nullptr, window);
    return out;
}

bool Renderer::init(SDL_Renderer* renderer, SDL_Surface* surface, SDL_Window* window) {
    _renderer = renderer;
    SDL_RendererInfo info{};
    _software = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    _surface = surface;
    _window = window;
    allRenderers().push_back(this);
    g_current = this;
    return true;
}

Renderer::~Renderer() {
    releaseTextures();
    if (_renderer) SDL_DestroyRenderer(_renderer);
    if (_surface) SDL_FreeSurface(_surface);
    auto& all = allRenderers();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
    if (g_current == this) g_current = all.empty() ? nullptr : all.back();
}

int Renderer::width() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(_renderer, &w, &h);
    return w;
}

int Renderer::height() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(_renderer, &w, &h);
    return h;
}

SDL_Texture* Renderer::sdlTexture(const Texture& texture) {
    const Texture& root = texture.root();
    if (!root.hasSource()) return nullptr;
    auto it = _textures.find(&root);
    if (it != _textures.end() && it->second.owner.lock().get() != &root) {
        // A texture that died left its address to a new one.
        SDL_DestroyTexture(it->second.texture);
        _textures.erase(it);
        it = _textures.end();
    }
    if (it != _textures.end()) {
        Entry& e = it->second;
        // A picture whose pixels went back to their file is as it was uploaded.
        if (root.sourceDecoded() && e.revision != root.sourceRevision()) {
            const auto& source = root.source();
            if (e.width == source->width() && e.height == source->height()) {
                upload(e.texture, *source);
            } else {
                SDL_DestroyTexture(e.texture);
                e.texture = nullptr;
            }
            e.revision = source->revision();
        }
        if (e.texture) return e.texture;
        _textures.erase(it);
    }
    const auto& source = root.source();
    if (!source) return nullptr;
    const int pad = _software ? 1 : 0;
    SDL_Texture* t = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                       std::max(1, source->width()) + pad, std::max(1, source->height()) + pad);
    if (!t) {
        Log::error(std::string("Renderer: cannot upload a ") + std::to_string(source->width()) + "x" +
                   std::to_string(source->height()) + " texture: " + SDL_GetError());
        return nullptr;
    }
    upload(t, *source);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    Entry e;
    e.owner = root.weak_from_this();
    e.texture = t;
    e.revision = source->revision();
    e.seen = e.revision;
    e.width = source->width();
    e.height = source->height();
    _textures[&root] = e;
    // Uploaded: a picture file's pixels need not stay in memory too.
    root.releaseSource();
    return t;
}

bool Renderer::upload(SDL_Texture* texture, const BitmapData& source) {
    if (!_software || source.width() == 0 || source.height() == 0)
        return SDL_UpdateTexture(texture, nullptr, source.pixels(), source.pitchBytes()) == 0;
    // SDL's software triangles sample texel floor(u * (width - 1)), so u = 1 lands on the last
    // texel and every texel but the last is stretched. With a copy of the last column and row
    // appended, the same u (still measured against the real size) samples floor(u * width), the
    // texel an accelerated renderer picks.
    const int w = source.width(), h = source.height(), pw = w + 1;
    _padded.resize(size_t(pw) * size_t(h + 1));
    for (int y = 0; y <= h; ++y) {
        const uint32_t* row = source.pixels() + size_t(std::min(y, h - 1)) * size_t(w);
        uint32_t* out = _padded.data() + size_t(y) * size_t(pw);
        std::copy(row, row + w, out);
        out[w] = row[w - 1];
    }
    return SDL_UpdateTexture(texture, nullptr, _padded.data(), pw * 4) == 0;
}

void Renderer::collectGarbage() {
    for (auto it = _textures.begin(); it != _textures.end();) {
        if (it->second.owner.expired()) {
            SDL_DestroyTexture(it->second.texture);
            it = _textures.erase(it);
        } else {
            ++it;
        }
    }
}

void Renderer::releaseTextures() {
    for (auto& [key, e] : _textures)
        if (e.texture) SDL_DestroyTexture(e.texture);
    _textures.clear();
    if (_frameTarget) SDL_DestroyTexture(_frameTarget);
    _frameTarget = nullptr;
    invalidate();
}

void Renderer::handleEvent(const SDL_Event& event) {
    if (event.type == SDL_RENDER_DEVICE_RESET || event.type == SDL_RENDER_TARGETS_RESET) invalidate();
    if (event.type == SDL_RENDER_DEVICE_RESET) {
        Log::info("Renderer: device reset, textures will be uploaded again");
        releaseTextures();
    } else if (event.type == SDL_RENDER_TARGETS_RESET) {
        // Offscreen targets live only during one draw; the kept frame is drawn again.
        Log::info("Renderer: render targets reset");
    }
}

void Renderer::noteFilter(const std::shared_ptr<const GlowFilter>& filter) {
    if (filter && _drawingFrame) _filters.push_back({filter, filter->revision()});
}

void Renderer::noteLooseMask(const std::shared_ptr<const DisplayObject>& mask) {
    if (mask && _drawingFrame) _masks.push_back({mask, mask->treeRevision(), mask->transformationMatrix()});
}

Renderer::FrameKey Renderer::keyOf(Stage& stage) const {
    FrameKey k;
    k.valid = true;
    k.revision = stage.treeRevision();
    k.globalRevision = DisplayObject::globalRevision();
    k.color = stage.color();
    k.stageWidth = stage.stageWidth();
    k.stageHeight = stage.stageHeight();
    k.matrix = stage.transformationMatrix();
    k.width = width();
    k.height = height();
    return k;
}

bool Renderer::watchedChanged() const {
    for (const auto& [key, e] : _textures) {
        const auto owner = e.owner.lock();
        if (owner && owner->sourceRevision() != e.seen) return true;
    }
    for (const auto& f : _filters) {
        const auto filter = f.filter.lock();
        if (!filter || filter->revision() != f.revision) return true;
    }
    for (const auto& m : _masks) {
        const auto mask = m.mask.lock();
        if (!mask || mask->treeRevision() != m.revision || !(mask->transformationMatrix() == m.matrix)) return true;
    }
    return false;
}

SDL_Texture* Renderer::frameTexture(int w, int h) {
    if (_frameTarget && _frameTargetW == w && _frameTargetH == h) return _frameTarget;
    if (_frameTarget) SDL_DestroyTexture(_frameTarget);
    _frameTarget = nullptr;
    if (_frameTargetTried && !SDL_RenderTargetSupported(_renderer)) return nullptr;
    _frameTargetTried = true;
    if (!SDL_RenderTargetSupported(_renderer)) {
        Log::info("Renderer: no target textures; every frame is drawn");
        return nullptr;
    }
    _frameTarget = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (_frameTarget) SDL_SetTextureBlendMode(_frameTarget, SDL_BLENDMODE_NONE);
    _frameTargetW = w;
    _frameTargetH = h;
    return _frameTarget;
}

void Renderer::renderFrame(Stage& stage) {
    _lastStage = stage.weak_from_this();
    const int w = width(), h = height();
    const FrameKey key = keyOf(stage);
    SDL_Texture* kept = _surface ? nullptr : frameTexture(w, h);
    const bool keeps = _surface || kept;
    const bool same = keeps && _frameKey.valid && _keyStage.lock().get() == &stage && key == _frameKey &&
                      !watchedChanged();
    ++_frames;
    if (same) {
        _lastDrawCalls = 0;
        if (kept) {
            SDL_SetRenderTarget(_renderer, nullptr);
            SDL_RenderCopy(_renderer, kept, nullptr, nullptr);
            if (_captureFrame == _frames) {
                _capture = BitmapData::make(w, h);
                SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, _capture->pixels(),
                                     _capture->pitchBytes());
            }
            SDL_RenderPresent(_renderer);
        }
        return;
    }
    _filters.clear();
    _masks.clear();
    SDL_SetRenderTarget(_renderer, kept);
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
    const StageViewport vp = StageViewport::fit(stage.stageWidth(), stage.stageHeight(), w, h);
    const SDL_FRect area{vp.offsetX, vp.offsetY, stage.stageWidth() * vp.scale, stage.stageHeight() * vp.scale};
    // Black bars where the stage does not reach the edges.
    if (area.x > 0 || area.y > 0 || area.x + area.w < float(w) || area.y + area.h < float(h)) {
        SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);
        SDL_RenderClear(_renderer);
    }
    const uint32_t c = stage.color();
    SDL_SetRenderDrawColor(_renderer, uint8_t(c >> 16), uint8_t(c >> 8), uint8_t(c), 255);
    SDL_RenderFillRectF(_renderer, &area);

    RenderSupport support(*this);
    support.setMatrix(vp.stageToDrawable());
    _drawingFrame = true;
    stage.render(support, 1.0f);
    support.flush();
    _drawingFrame = false;
    SDL_RenderFlush(_renderer);
    _lastDrawCalls = support.drawCalls();
    _lastCulled = support.culled();
    ++_framesDrawn;
    if (kept) {
        SDL_SetRenderTarget(_renderer, nullptr);
        SDL_RenderCopy(_renderer, kept, nullptr, nullptr);
    }
    if (!_surface) {
        // A window's back buffer is gone after presenting: keep the frame only when asked for.
        if (_captureFrame == _frames) {
            _capture = BitmapData::make(w, h);
            SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, _capture->pixels(), _capture->pitchBytes());
        }
    }
    SDL_RenderPresent(_renderer);
    collectGarbage();
    // Read after drawing: revisions bumped while drawing (shapes rasterised, caches made) belong
    // to this frame.
    _frameKey = keyOf(stage);
    _keyStage = stage.weak_from_this();
    for (auto& [k, e] : _textures)
        if (const auto owner = e.owner.lock()) e.seen = owner->sourceRevision();
}

std::shared_ptr<BitmapData> Renderer::lastFrame() {
    if (_surface) {
        SDL_RenderFlush(_renderer);
        // The screen is opaque; blending leaves rounding noise in its alpha channel.
        auto frame = BitmapData::fromSurface(_surface);
        for (uint32_t* p = frame->pixels(); p != frame->pixels() + frame->data().size(); ++p) *p |= 0xFF000000u;
        return frame;
    }
    if (_capture && _captureFrame == _frames) return _capture;
    // Draw the last stage again offscreen, the same way a frame is drawn.
    auto stagePtr = std::static_pointer_cast<Stage>(_lastStage.lock());
    const int w = width(), h = height();
    if (!stagePtr) return BitmapData::make(w, h, 0xFF000000);
    Stage& stage = *stagePtr;
    const StageViewport vp = StageViewport::fit(stage.stageWidth(), stage.stageHeight(), w, h);
    RenderSupport support(*this);
    auto content = support.renderToBitmap(stage, vp.stageToDrawable(), w, h);
    auto frame = BitmapData::make(w, h, 0xFF000000);
    const uint32_t bg = 0xFF000000u | (stage.color() & 0xFFFFFFu);
    frame->fillRect(Rectangle(vp.offsetX, vp.offsetY, stage.stageWidth() * vp.scale, stage.stageHeight() * vp.scale), bg);
    uint32_t* d = frame->pixels();
    const uint32_t* s = content->pixels();
    for (size_t i = 0; i < size_t(w) * size_t(h); ++i) {
        const uint32_t a = s[i] >> 24;
        if (a == 0) continue;
        auto mix = [a](uint32_t src, uint32_t dst) { return (src * a + dst * (255 - a) + 127) / 255; };
        d[i] = 0xFF000000u | (mix((s[i] >> 16) & 255, (d[i] >> 16) & 255) << 16) |
               (mix((s[i] >> 8) & 255, (d[i] >> 8) & 255) << 8) | mix(s[i] & 255, d[i] & 255);
    }
    collectGarbage();
    _capture = frame;
    _captureFrame = _frames;
    return frame;
}

uint32_t Renderer::readPixel(int x, int y) {
    if (_surface) {
        if (x < 0 || y < 0 || x >= _surface->w || y >= _surface->h) return 0;
        SDL_RenderFlush(_renderer);
        SDL_LockSurface(_surface);
        uint32_t v;
        std::memcpy(&v, static_cast<const uint8_t*>(_surface->pixels) + size_t(y) * _surface->pitch + size_t(x) * 4, 4);
        SDL_UnlockSurface(_surface);
        return v | 0xFF000000u;
    }
    return lastFrame()->getPixel32(x, y);
}

bool Renderer::writePng(const std::string& path) { return lastFrame()->writePng(path); }

std::shared_ptr<BitmapData> Renderer::drawToBitmap(DisplayObject& object, const Matrix& matrix, bool smoothing,
                                                   int width, int height) {
    RenderSupport support(*this);
    support.setForceSmoothing(smoothing);
    if (!smoothing || !_software || width * 2 > RenderSupport::MAX_BITMAP_SIDE ||
        height * 2 > RenderSupport::MAX_BITMAP_SIDE) {
        auto bmp = support.renderToBitmap(object, matrix, width, height);
        _lastDrawCalls = support.drawCalls();
        collectGarbage();
        return bmp;
    }
    // Software triangles ignore linear filtering: draw at twice the size and average 2 x 2 blocks
    // (weighted by alpha, so transparent neighbours do not darken the edges).
    width = std::max(1, width);
    height = std::max(1, height);
    auto big = support.renderToBitmap(object, matrix.then(Matrix::scaling(2, 2)), width * 2, height * 2);
    _lastDrawCalls = support.drawCalls();
    collectGarbage();
    auto bmp = BitmapData::make(width, height);
    const uint32_t* src = big->pixels();
    uint32_t* dst = bmp->pixels();
    const size_t bw = size_t(width) * 2;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            uint32_t a = 0, r = 0, g = 0, b = 0;
            for (int k = 0; k < 4; ++k) {
                const uint32_t c = src[(size_t(y) * 2 + size_t(k / 2)) * bw + size_t(x) * 2 + size_t(k % 2)];
                const uint32_t ca = c >> 24;
                a += ca;
                r += ((c >> 16) & 255) * ca;
                g += ((c >> 8) & 255) * ca;
                b += (c & 255) * ca;
            }
            if (a == 0) continue;
            const uint32_t outA = (a + 2) / 4;
            dst[size_t(y) * size_t(width) + size_t(x)] = (outA << 24) | (((r + a / 2) / a) << 16) |
                                                          (((g + a / 2) / a) << 8) | ((b + a / 2) / a);
        }
    bmp->markChanged();
    return bmp;
}

void Renderer::draw(BitmapData& target, DisplayObject& object, const Matrix& matrix, bool smoothing) {
    auto layer = drawToBitmap(object, matrix, smoothing, target.width(), target.height());
    uint32_t* d = target.pixels();
    const uint32_t* s = layer->pixels();
    for (size_t i = 0; i < size_t(target.width()) * size_t(target.height()); ++i) {
        const uint32_t sa = s[i] >> 24;
        if (sa == 0) continue;
        const uint32_t da = d[i] >> 24;
        if (sa == 255 || da == 0) { d[i] = s[i]; continue; }
        // Straight-alpha "over".
        const float fs = sa / 255.0f, fd = da / 255.0f, fo = fs + fd * (1 - fs);
        auto ch = [&](int shift) {
            const float cs = float((s[i] >> shift) & 255), cd = float((d[i] >> shift) & 255);
            return uint32_t(std::min(255.0f, (cs * fs + cd * fd * (1 - fs)) / fo + 0.5f));
        };
        d[i] = (uint32_t(fo * 255 + 0.5f) << 24) | (ch(16) << 16) | (ch(8) << 8) | ch(0);
    }
    target.markChanged();
}

} // namespace platform
