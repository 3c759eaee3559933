/*
 * Uploads pictures as SDL textures and draws a stage to a window or an in-memory surface, doing as
 * little work per frame as it can. renderFrame notes the stage and passes it to present, at once
 * or later through drawPending. present shows the kept frame again when neither the frame key nor
 * a watched texture, filter or mask has changed. Otherwise drawRecorded collects the draws, drops
 * hidden ones, swaps in pre-scaled pieces and replays the part that differs from the list shown
 * before. The same textures serve offscreen drawing into bitmaps and reading frames back.
 * Revisions are read after drawing, and unused textures are freed once the draw is over.
 */
#include "platform/display/Renderer.hpp"

#include "platform/core/Log.hpp"
#include "platform/display/GlowFilter.hpp"
#include "platform/display/PictureStore.hpp"
#include "platform/display/RenderSupport.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/StageViewport.hpp"

#include <algorithm>
#include <cstring>

namespace platform {

namespace {
// The renderer initialised last, or after its destruction the newest one still alive; null when
// there is none.
Renderer* g_current = nullptr;
// Non-owning, in order of creation. The function-local static is built on first use, so it does
// not depend on the initialisation order of other globals.
std::vector<Renderer*>& allRenderers() {
    static std::vector<Renderer*> all;
    return all;
}
} // namespace

Renderer* Renderer::current() { return g_current; }

// The software renderer draws straight into the surface's memory, which is why lastFrame and
// readPixel can read that memory without an offscreen draw. Sizes below 1 are raised to 1. Answers
// null after logging when SDL fails.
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
        // No Renderer exists yet to own the surface, so it is freed here; after init the
        // destructor does that.
        SDL_FreeSurface(surface);
        return nullptr;
    }
    std::unique_ptr<Renderer> out(new Renderer());
    out->init(r, surface, nullptr);
    return out;
}

// Tries an accelerated renderer first and falls back to software, asking for target textures both
// times because the kept frame and the scaled pieces are drawn into them. The fallback does not
// ask for vsync. The window stays the caller's: the destructor does not destroy it.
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

// Takes ownership of the SDL renderer and the surface and makes this renderer the current one.
// _software is read from what SDL really created, so it is also right when an accelerated request
// ended in the fallback.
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

// The order matters: textures belong to the SDL renderer and must go before it, and a headless
// renderer draws into the surface, so that goes last.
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

// Draws already queued in SDL would be run with the new mode, so they are flushed before it
// changes. The early return avoids that flush when the mode is already right.
void Renderer::setTextureScaleMode(SDL_Texture* texture, SDL_ScaleMode mode) {
    SDL_ScaleMode now = SDL_ScaleModeLinear;
    if (!texture || (SDL_GetTextureScaleMode(texture, &now) == 0 && now == mode)) return;
    SDL_RenderFlush(_renderer);
    SDL_SetTextureScaleMode(texture, mode);
}

// Answers the SDL texture for the root of the given texture, uploading or refreshing it on demand.
// Entries are keyed by the root's address, and sub-textures share the root's entry. The pointer
// belongs to _textures; it may be destroyed by a later call here when the picture changes size, or
// by collectGarbage. Null when there is no source or SDL fails.
SDL_Texture* Renderer::sdlTexture(const Texture& texture) {
    const Texture& root = texture.root();
    if (!root.hasSource()) return nullptr;
    auto it = _textures.find(&root);
    if (it != _textures.end() && (it->second.owner.lock().get() != &root || it->second.returns != root.returns())) {
        // A texture that died left its address to a new one, or the picture went back to its file.
        SDL_DestroyTexture(it->second.texture);
        _textures.erase(it);
        it = _textures.end();
    }
    if (it != _textures.end()) {
        Entry& e = it->second;
        // A picture whose pixels went back to their file is as it was uploaded.
        if (root.sourceDecoded() && e.revision != root.sourceRevision()) {
            // With an unchanged size the pixels are replaced in place and the SDL texture pointer
            // stays valid. The opacity bits described the old pixels, so they are cleared, and
            // opaqueRegion answers false from then on.
            const auto& source = root.source();
            if (e.width == source->width() && e.height == source->height()) {
                upload(e.texture, *source);
                e.opaque.clear();
            } else {
                // An SDL texture cannot be resized: the null pointer makes the code below drop the
                // entry and go on to create a new one.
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
    // Room for the repeated last column and row that upload appends on the software renderer.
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
    // revision tells which pixels were uploaded, while seen tells which were current when the last
    // frame was finished; watchedChanged compares the latter. They start equal and part when the
    // source changes.
    e.revision = source->revision();
    e.seen = e.revision;
    e.returns = root.returns();
    e.width = source->width();
    e.height = source->height();
    // A picture file's opacity is noted while its pixels are here; it does not change.
    if (!root.pictureFile().empty()) noteOpacity(e, *source);
    // The entry is complete before the source is released: upload and noteOpacity both need the
    // pixels.
    _textures[&root] = std::move(e);
    // Uploaded: a picture file's pixels need not stay in memory too.
    root.releaseSource();
    return t;
}

// Expects the SDL texture to have the size chosen in sdlTexture, one texel larger each way on the
// software renderer. Answers false as soon as one of the partial updates fails.
bool Renderer::upload(SDL_Texture* texture, const BitmapData& source) {
    if (!_software || source.width() == 0 || source.height() == 0)
        return SDL_UpdateTexture(texture, nullptr, source.pixels(), source.pitchBytes()) == 0;
    // SDL's software triangles sample texel floor(u * (width - 1)), so u = 1 lands on the last
    // texel and every texel but the last is stretched. With a copy of the last column and row
    // appended, the same u (still measured against the real size) samples floor(u * width), the
    // texel an accelerated renderer picks.
    // The picture goes straight in; then the copied column (the last texel row's end included)
    // and the copied row, so that no padded copy of the whole picture is made.
    const int w = source.width(), h = source.height();
    const SDL_Rect picture{0, 0, w, h};
    if (SDL_UpdateTexture(texture, &picture, source.pixels(), source.pitchBytes()) != 0) return false;
    // For a picture 3 wide and 2 high, the column holds 3 texels: the last of row 0, the last of
    // row 1 and that one again for the corner. It goes to x = 3, and the copied row goes to y = 2
    // under the 3 real columns.
    std::vector<uint32_t> column(size_t(h) + 1);
    for (int y = 0; y <= h; ++y) column[size_t(y)] = source.pixels()[size_t(std::min(y, h - 1)) * size_t(w) + size_t(w - 1)];
    const SDL_Rect right{w, 0, 1, h + 1};
    // The pitch is 4 bytes because the column is packed, one 32-bit texel per row.
    if (SDL_UpdateTexture(texture, &right, column.data(), 4) != 0) return false;
    const SDL_Rect bottom{0, h, w, 1};
    return SDL_UpdateTexture(texture, &bottom, source.pixels() + size_t(h - 1) * size_t(w), source.pitchBytes()) == 0;
}

// Packs one bit per texel, set when its alpha is 255, so that opaqueRegion can test 64 texels at
// once. Each row starts on a new word: a width of 100 gives (100 + 63) / 64 = 2 words per row, and
// the 28 bits past the end stay 0.
void Renderer::noteOpacity(Entry& e, const BitmapData& source) {
    const int w = source.width(), h = source.height();
    e.stride = (w + 63) / 64;
    e.opaque.assign(size_t(e.stride) * size_t(std::max(0, h)), 0);
    for (int y = 0; y < h; ++y) {
        const uint32_t* row = source.pixels() + size_t(y) * size_t(w);
        uint64_t* bits = e.opaque.data() + size_t(y) * size_t(e.stride);
        // A word of 64 texels at a time, gathered in a register.
        for (int x0 = 0; x0 < w; x0 += 64) {
            const int n = std::min(64, w - x0);
            uint64_t word = 0;
            // The alpha is the top byte, so an ARGB value of at least 0xFF000000 is fully opaque.
            // Bit i stands for column x0 + i.
            for (int i = 0; i < n; ++i) word |= uint64_t(row[x0 + i] >= 0xFF000000u) << i;
            bits[x0 >> 6] = word;
        }
    }
}

// True only when each texel of the rectangle is known to be opaque. A false answer can also mean
// "not known": no entry, no opacity bits, an empty rectangle or one reaching outside the picture.
// Callers may therefore rely on true alone.
bool Renderer::opaqueRegion(const Texture& root, const SDL_Rect& texels) const {
    const auto it = _textures.find(&root);
    if (it == _textures.end() || it->second.owner.lock().get() != &root) return false;
    const Entry& e = it->second;
    if (texels.w <= 0 || texels.h <= 0 || texels.x < 0 || texels.y < 0 || texels.x + texels.w > e.width ||
        texels.y + texels.h > e.height || e.opaque.empty())
        return false;
    const int x0 = texels.x, x1 = texels.x + texels.w;  // columns [x0, x1)
    for (int y = texels.y; y < texels.y + texels.h; ++y) {
        const uint64_t* bits = e.opaque.data() + size_t(y) * size_t(e.stride);
        for (int word = x0 >> 6; word <= (x1 - 1) >> 6; ++word) {
            // The mask selects the columns of the rectangle within this word. For columns 60 to
            // 69, x1 is 70: word 0 is tested on bits 60..63 and word 1 on bits 0..5.
            uint64_t want = ~uint64_t(0);
            if (word == x0 >> 6) want &= ~uint64_t(0) << (x0 & 63);
            // When x1 is a multiple of 64 the last word is wanted up to its top bit. Without the
            // test for that, the shift by 0 would give an empty mask and the word would pass
            // unchecked.
            if (word == (x1 - 1) >> 6 && (x1 & 63) != 0) want &= ~(~uint64_t(0) << (x1 & 63));
            if ((bits[word] & want) != want) return false;
        }
    }
    return true;
}

// Frees the texture but leaves _piecePixels alone: a caller that goes on using the count subtracts
// the piece's pixels itself.
void Renderer::destroyPiece(Piece& piece) {
    if (!piece.texture) return;
    SDL_DestroyTexture(piece.texture);
    piece.texture = nullptr;
}

// Answers the part of a picture already scaled to the size asked for, or null when the caller
// should go on scaling as it draws. A piece is made on the second request for its key, within a
// pixel budget. `core` receives the largest opaque rectangle in coordinates of the single width,
// even when the piece is kept doubled.
SDL_Texture* Renderer::scaledPiece(const Texture& root, SDL_Texture* source, const SDL_Rect& texels, int width,
                                   int height, bool doubled, SDL_Rect* core) {
    if (!_software || !_drawingFrame || !source || width <= 0 || height <= 0) return nullptr;
    const std::size_t screen = std::size_t(std::max(1, this->width())) * std::size_t(std::max(1, this->height()));
    const int keptWidth = doubled ? 2 * width : width;
    const std::size_t pixels = std::size_t(keptWidth) * std::size_t(height);
    // A picture far larger than the screen is scaled where it is drawn.
    constexpr std::size_t SCREENS_OF_PIECE = 2;
    // On an 800 x 600 screen of 480000 pixels, one piece may hold up to 960000 and all pieces
    // together up to 2400000.
    if (pixels > SCREENS_OF_PIECE * screen) return nullptr;
    Piece& piece = _pieces[PieceKey{&root, texels.x, texels.y, texels.w, texels.h, keptWidth, height}];
    // Also true for an entry that the lookup has just created, as its owner is still empty. A
    // changed source resets the use count too, so a picture that changes on every frame is not
    // scaled ahead each time.
    if (piece.owner.lock().get() != &root || piece.revision != root.sourceRevision()) {
        // The key fixes the kept size, so the old texture held exactly as many pixels as the new
        // one would.
        if (piece.texture) _piecePixels -= pixels;
        destroyPiece(piece);
        piece = Piece{};
        piece.owner = root.weak_from_this();
        piece.revision = root.sourceRevision();
    }
    piece.lastFrame = _frames;
    if (core) *core = piece.core;
    if (piece.texture) return piece.texture;
    // Drawn at this size on two frames: likely to stay so (not a size passing in a tween).
    if (++piece.uses < 2) return nullptr;
    constexpr std::size_t SCREENS_OF_PIECES = 5;
    if (_piecePixels + pixels > SCREENS_OF_PIECES * screen) {
        // The least recently drawn go first; none drawn in this frame or the one before (the
        // draws of this frame that come later may want those again).
        std::vector<std::pair<uint64_t, PieceKey>> old;
        for (const auto& [key, p] : _pieces)
            if (p.texture && p.lastFrame + 1 < _frames) old.emplace_back(p.lastFrame, key);
        std::sort(old.begin(), old.end());
        for (const auto& [frame, key] : old) {
            if (_piecePixels + pixels <= SCREENS_OF_PIECES * screen) break;
            Piece& p = _pieces[key];
            // Elements 5 and 6 of the key are the kept width and height, the same product that was
            // added when the piece was made.
            _piecePixels -= std::size_t(std::get<5>(key)) * std::size_t(std::get<6>(key));
            destroyPiece(p);
            _pieces.erase(key);
        }
        // The entry and its use count stay, so the next request tries again as soon as there is
        // room.
        if (_piecePixels + pixels > SCREENS_OF_PIECES * screen) return nullptr;
    }
    // Copies without blending, nearest texel, into a new target of the size.
    auto scaledCopy = [this](SDL_Texture* from, const SDL_Rect* part, int w, int h) -> SDL_Texture* {
        SDL_Texture* made = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
        if (!made) return nullptr;
        // The frame may be going into a target of its own, which has to be in force again when
        // this returns, after a failed copy as well.
        SDL_Texture* previous = SDL_GetRenderTarget(_renderer);
        if (SDL_SetRenderTarget(_renderer, made) != 0) {
            SDL_DestroyTexture(made);
            return nullptr;
        }
        SDL_RenderSetClipRect(_renderer, nullptr);
        // Blending off copies the alpha as it is instead of mixing it with the new target's
        // contents. The tint and alpha settings are reset because the texture is shared and an
        // earlier draw may have left its own there.
        SDL_SetTextureBlendMode(from, SDL_BLENDMODE_NONE);
        setTextureScaleMode(from, SDL_ScaleModeNearest);
        SDL_SetTextureColorMod(from, 255, 255, 255);
        SDL_SetTextureAlphaMod(from, 255);
        const bool ok = SDL_RenderCopy(_renderer, from, part, nullptr) == 0;
        SDL_SetRenderTarget(_renderer, previous);
        if (!ok) {
            SDL_DestroyTexture(made);
            return nullptr;
        }
        return made;
    };
    SDL_Texture* made = scaledCopy(source, &texels, width, height);
    // Measured before the doubling, so that the core can be added directly to the destination's
    // position on the screen.
    if (made) piece.core = opaqueCore(made, width, height);
    // Doubling takes a second copy because scaling straight to twice the width may pick other
    // texels. With samples at pixel centres, 3 texels scaled to 2 give texels 0, 2 and doubled 0,
    // 0, 2, 2, while 3 scaled to 4 give 0, 1, 1, 2.
    if (made && doubled) {
        SDL_Texture* once = made;
        made = scaledCopy(once, nullptr, keptWidth, height);
        SDL_DestroyTexture(once);
    }
    if (!made) return nullptr;
    SDL_SetTextureBlendMode(made, SDL_BLENDMODE_BLEND);
    piece.texture = made;
    _piecePixels += pixels;
    // Set again, since the value handed out above dates from before the core was measured.
    if (core) *core = piece.core;
    return made;
}

// Reads the target back and finds the largest rectangle of pixels with alpha 255. The readback is
// slow, but it happens once per piece as the result is kept with it. A failed read gives an empty
// rectangle, which the caller treats as no core.
SDL_Rect Renderer::opaqueCore(SDL_Texture* target, int width, int height) {
    std::vector<uint32_t> pixels(std::size_t(width) * std::size_t(height));
    SDL_Texture* previous = SDL_GetRenderTarget(_renderer);
    const bool read = SDL_SetRenderTarget(_renderer, target) == 0 &&
                      SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), width * 4) == 0;
    SDL_SetRenderTarget(_renderer, previous);
    if (!read) return SDL_Rect{0, 0, 0, 0};
    // Row by row, how many opaque pixels stand in each column down to the row; the largest
    // rectangle under those heights, found with a stack of rising heights.
    SDL_Rect best{0, 0, 0, 0};
    long long bestArea = 0;
    // The extra entry stays 0. At x == width it is no higher than any column on the stack, so it
    // closes every rectangle still open.
    std::vector<int> heights(std::size_t(width) + 1, 0);
    std::vector<int> rising;
    for (int y = 0; y < height; ++y) {
        const uint32_t* row = pixels.data() + std::size_t(y) * std::size_t(width);
        for (int x = 0; x < width; ++x) heights[std::size_t(x)] = (row[x] >> 24) == 255 ? heights[std::size_t(x)] + 1 : 0;
        rising.clear();
        for (int x = 0; x <= width; ++x) {
            // A column leaves the stack when one at most as high follows, which fixes its
            // rectangle's right end; the left end is just after the next lower column. With
            // heights 2, 3, 1 in row 4, the 1 closes the 3 (area 3) and then the 2 over two
            // columns (area 4), giving the rectangle {0, 3, 2, 2}.
            while (!rising.empty() && heights[std::size_t(rising.back())] >= heights[std::size_t(x)]) {
                const int top = heights[std::size_t(rising.back())];
                rising.pop_back();
                const int left = rising.empty() ? 0 : rising.back() + 1;
                if ((long long)top * (x - left) > bestArea) {
                    bestArea = (long long)top * (x - left);
                    best = SDL_Rect{left, y - top + 1, x - left, top};
                }
            }
            rising.push_back(x);
        }
    }
    return best;
}

// Drops pieces whose picture died or changed as well. Entries that never got a texture are erased
// too, but they were not counted in _piecePixels. Ages go by _frames, which rises with each
// renderFrame call even when drawing is put off.
void Renderer::collectPieces() {
    // Pieces not drawn for this many frames are given back.
    constexpr uint64_t KEEP_FRAMES = 120;
    for (auto it = _pieces.begin(); it != _pieces.end();) {
        Piece& p = it->second;
        const auto owner = p.owner.lock();
        const bool stale = !owner || owner->sourceRevision() != p.revision || p.lastFrame + KEEP_FRAMES < _frames;
        if (stale) {
            if (p.texture) _piecePixels -= std::size_t(std::get<5>(it->first)) * std::size_t(std::get<6>(it->first));
            destroyPiece(p);
            it = _pieces.erase(it);
        } else {
            ++it;
        }
    }
}

// Recorded draws refer to SDL textures by plain pointer, so this runs after a frame or bitmap is
// finished, not between recording and replay.
void Renderer::collectGarbage() {
    collectPieces();
    for (auto it = _textures.begin(); it != _textures.end();) {
        const auto owner = it->second.owner.lock();
        if (!owner || owner->returns() != it->second.returns) {
            SDL_DestroyTexture(it->second.texture);
            it = _textures.erase(it);
        } else {
            ++it;
        }
    }
}

// Leaves the renderer usable: sdlTexture uploads again on the next request. The recorded list has
// to go together with the kept frame, since a partial redraw takes that list as the description of
// the pixels already there.
void Renderer::releaseTextures() {
    for (auto& [key, e] : _textures)
        if (e.texture) SDL_DestroyTexture(e.texture);
    _textures.clear();
    for (auto& [key, piece] : _pieces) destroyPiece(piece);
    _pieces.clear();
    _piecePixels = 0;
    _shown.clear();
    _shownValid = false;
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

// Remembers a filter used by the frame being drawn, with its revision, so that watchedChanged can
// notice a later change. The reference is weak and does not keep the filter alive. Calls outside a
// frame are ignored, as an offscreen bitmap has no bearing on whether the frame is current.
void Renderer::noteFilter(const std::shared_ptr<const GlowFilter>& filter) {
    if (filter && _drawingFrame) _filters.push_back({filter, filter->revision()});
}

// The mask's own matrix is kept beside its tree revision, and watchedChanged compares both, so
// that moving the mask counts as a change as well.
void Renderer::noteLooseMask(const std::shared_ptr<const DisplayObject>& mask) {
    if (mask && _drawingFrame) _masks.push_back({mask, mask->treeRevision(), mask->transformationMatrix()});
}

// Gathers the values that decide whether the kept frame still fits: the tree, the global revision,
// the stage's colour, size and matrix, and the output size. present compares it with the key taken
// after the last drawn frame.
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

// Covers what the frame key does not hold. A filter or mask that has died counts as a change,
// because the shown frame used it; a dead texture owner does not, and its entry is left for
// collectGarbage.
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

// The target that keeps a window's frame between presents. A new one has no usable contents; a
// resize also changes the frame key, so the first draw into it covers the whole screen. Null means
// nothing is kept and each frame is drawn in full.
SDL_Texture* Renderer::frameTexture(int w, int h) {
    if (_frameTarget && _frameTargetW == w && _frameTargetH == h) return _frameTarget;
    if (_frameTarget) SDL_DestroyTexture(_frameTarget);
    _frameTarget = nullptr;
    // After the first attempt a missing support for targets is answered quietly, so the message is
    // not logged on each frame.
    if (_frameTargetTried && !SDL_RenderTargetSupported(_renderer)) return nullptr;
    _frameTargetTried = true;
    if (!SDL_RenderTargetSupported(_renderer)) {
        Log::info("Renderer: no target textures; every frame is drawn");
        return nullptr;
    }
    _frameTarget = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    // The finished frame replaces the back buffer instead of being blended with what is there.
    if (_frameTarget) SDL_SetTextureBlendMode(_frameTarget, SDL_BLENDMODE_NONE);
    _frameTargetW = w;
    _frameTargetH = h;
    return _frameTarget;
}

// Paints the stage's colour, and black beside it, over the whole target or just over `part`. The
// clip keeps the fill of the stage area within the part too, so the pixels kept around it stay
// untouched.
void Renderer::fillBackground(Stage& stage, const StageViewport& vp, const SDL_Rect* part) {
    const int w = width(), h = height();
    SDL_RenderSetClipRect(_renderer, part);
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
    const SDL_FRect area{vp.offsetX, vp.offsetY, stage.stageWidth() * vp.scale, stage.stageHeight() * vp.scale};
    // Black bars where the stage does not reach the edges.
    if (area.x > 0 || area.y > 0 || area.x + area.w < float(w) || area.y + area.h < float(h)) {
        SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);
        // SDL_RenderClear ignores the clip rectangle, so a partial redraw must fill its rectangle
        // instead.
        if (part) SDL_RenderFillRect(_renderer, part);
        else SDL_RenderClear(_renderer);
    }
    const uint32_t c = stage.color();
    SDL_SetRenderDrawColor(_renderer, uint8_t(c >> 16), uint8_t(c >> 8), uint8_t(c), 255);
    SDL_RenderFillRectF(_renderer, &area);
    SDL_RenderSetClipRect(_renderer, nullptr);
}

// Replaces each listed draw by its opaque core, copied without blending, and up to four blended
// strips around it. The cores must come in ascending order of item index and lie inside the bounds
// of their items, because the list is walked once beside the items.
void Renderer::splitAtCores(const std::vector<std::pair<std::size_t, SDL_Rect>>& cores) {
    std::vector<DrawItem> items;
    items.reserve(_drawing.items.size() + 4 * cores.size());
    std::size_t next = 0;
    for (std::size_t i = 0; i < _drawing.items.size(); ++i) {
        DrawItem& item = _drawing.items[i];
        if (next == cores.size() || cores[next].first != i) {
            items.push_back(std::move(item));
            continue;
        }
        const SDL_Rect b = item.bounds, c = cores[next++].second;
        // The parts meet without overlapping, so no pixel is blended twice. Bounds {10, 10, 100,
        // 50} with core {20, 15, 60, 40} give {10, 10, 100, 5} above, {10, 55, 100, 5} below, {10,
        // 15, 10, 40} to the left and {80, 15, 30, 40} to the right.
        const SDL_Rect parts[5] = {c,
                                   {b.x, b.y, b.w, c.y - b.y},
                                   {b.x, c.y + c.h, b.w, b.y + b.h - c.y - c.h},
                                   {b.x, c.y, c.x - b.x, c.h},
                                   {c.x + c.w, c.y, b.x + b.w - c.x - c.w, c.h}};
        bool first = true;
        for (const SDL_Rect& part : parts) {
            if (part.w <= 0 || part.h <= 0) continue;
            DrawItem piece = item;
            piece.clipped = true;
            piece.clip = part;
            piece.bounds = part;
            // One original draw starts at most one batch, however many pieces it becomes.
            piece.newBatch = item.newBatch && first;
            const bool inner = &part == &parts[0];
            piece.sentBlend = inner ? SDL_BLENDMODE_NONE : item.sentBlend;
            // The strips claim no cover, since they may let what lies below show through.
            piece.cover = inner ? part : SDL_Rect{0, 0, 0, 0};
            items.push_back(std::move(piece));
            first = false;
        }
    }
    _drawing.items.swap(items);
}

// Draws the stage in steps that depend on their order: record, hide covered draws, swap in scaled
// pieces, split at opaque cores, find the part to redraw, replay. `partial` may be set only when
// the target still holds the frame that _shown describes.
void Renderer::drawRecorded(Stage& stage, RenderSupport& support, const StageViewport& vp, bool partial) {
    const int w = width(), h = height();
    _drawing.clear();
    support.record(&_drawing);
    _drawingFrame = true;
    stage.render(support, 1.0f);
    // The last batch is still open and must reach the list before recording ends.
    support.flush();
    support.record(nullptr);
    const int recordedCalls = int(std::count_if(_drawing.items.begin(), _drawing.items.end(),
                                                [](const DrawItem& item) { return item.newBatch; }));
    // Offscreen pictures were drawn during recording and are counted in the same total. Taking
    // away the recorded batches leaves those calls, to which the ones really sent are added at the
    // end.
    const int offscreenCalls = support.drawCalls() - recordedCalls;
    // Done before the scaling step so that no piece is made for a draw nobody sees.
    _lastHidden = _drawing.hideCovered();
    // A picture drawn at another size than its texels' is scaled once and kept at that size, so
    // that it is copied one to one from then on, under any clip. The software renderer scales a
    // copy that crosses the target's edge into a picture of its whole size and copies that: the
    // kept piece is the same picture, whatever the blending. A copy inside the target blends while
    // it scales, which rounds differently from blending one to one: an opaque one is the same
    // copied, a blended one is kept with every column twice and copied from twice its width, which
    // samples the same texels and blends them the same way.
    const SDL_Rect screen{0, 0, w, h};
    std::vector<std::pair<std::size_t, SDL_Rect>> cores;
    for (DrawItem& item : _drawing.items) {
        // Mirrored copies are left as they are, and a draw without an owner has no picture to key
        // a piece by.
        if (item.hidden || item.kind != DrawItem::Kind::Copy || item.flip != SDL_FLIP_NONE || !item.owner) continue;
        const int dw = int(item.dst.w), dh = int(item.dst.h);
        if (item.src.w == dw && item.src.h == dh) continue;
        const SDL_Rect dst{int(item.dst.x), int(item.dst.y), dw, dh};
        SDL_Rect within;
        const bool crossesEdge = !SDL_IntersectRect(&dst, &screen, &within) || within.w != dw || within.h != dh;
        const bool doubled = item.sentBlend != SDL_BLENDMODE_NONE && !crossesEdge;
        SDL_Rect core{0, 0, 0, 0};
        if (SDL_Texture* piece = scaledPiece(*item.owner, item.copied, item.src, dw, dh, doubled, &core)) {
            item.copied = piece;
            item.src = SDL_Rect{0, 0, doubled ? 2 * dw : dw, dh};
            // A kept piece gives the same pixels under any clip, so this draw no longer forces the
            // redrawn part to grow to its full bounds.
            item.clipSensitive = false;
            // An untinted blended picture is copied without blending where it is opaque (which
            // also hides what lies below it there), and blended around that.
            const bool plain = item.sentBlend == SDL_BLENDMODE_BLEND && item.a == 255 && item.r == 255 &&
                               item.g == 255 && item.b == 255;
            SDL_Rect inner{dst.x + core.x, dst.y + core.y, core.w, core.h};
            // Splitting costs extra copies, so the core must cover at least a quarter of the draw:
            // bounds of 100 x 50 need a core of 1250 pixels.
            if (plain && SDL_IntersectRect(&inner, &item.bounds, &inner) &&
                4ll * inner.w * inner.h >= (long long)item.bounds.w * item.bounds.h)
                cores.emplace_back(&item - _drawing.items.data(), inner);
        }
    }
    if (!cores.empty()) {
        splitAtCores(cores);
        // The cores are now opaque covers of their own, so further draws beneath them may drop
        // out.
        _lastHidden = _drawing.hideCovered();
    }
    SDL_Rect redraw = screen;
    if (partial) {
        redraw = FrameList::changedBetween(_shown, _drawing);
        // Scaled copies are drawn again only whole (see DrawItem::clipSensitive).
        for (int pass = 0; pass < 4 && redraw.w > 0 && redraw.h > 0; ++pass) {
            bool grew = false;
            for (const DrawItem& item : _drawing.items) {
                if (item.hidden || !item.clipSensitive || !SDL_HasIntersection(&item.bounds, &redraw)) continue;
                SDL_Rect both;
                SDL_UnionRect(&redraw, &item.bounds, &both);
                if (both.x != redraw.x || both.y != redraw.y || both.w != redraw.w || both.h != redraw.h) {
                    redraw = both;
                    grew = true;
                }
            }
            if (!grew) break;
        }
        SDL_Rect onScreen{0, 0, 0, 0};
        if (redraw.w > 0 && redraw.h > 0 && SDL_IntersectRect(&redraw, &screen, &onScreen)) redraw = onScreen;
        else redraw = SDL_Rect{0, 0, 0, 0};
        // Most of the screen: drawn whole.
        if (double(redraw.w) * redraw.h > 0.6 * double(w) * h) redraw = screen;
    }
    const bool whole = redraw.x == 0 && redraw.y == 0 && redraw.w == w && redraw.h == h;
    int sentCalls = 0;
    // An empty part means that the pixels already kept are right, and nothing is sent.
    if (redraw.w > 0 && redraw.h > 0) {
        // The background shows only where no opaque draw covers the part drawn.
        const bool covered = std::any_of(_drawing.items.begin(), _drawing.items.end(), [&](const DrawItem& item) {
            SDL_Rect both;
            return !item.hidden && SDL_IntersectRect(&item.cover, &redraw, &both) && both.x == redraw.x &&
                   both.y == redraw.y && both.w == redraw.w && both.h == redraw.h;
        });
        if (!covered) fillBackground(stage, vp, whole ? nullptr : &redraw);
        sentCalls = support.replay(_drawing, whole ? nullptr : &redraw);
    }
    _lastRedrawn = redraw;
    // The list just drawn becomes the one the next frame is compared with.
    std::swap(_shown, _drawing);
    _drawing.clear();
    // The list is of use only if its pixels survive until the next frame, in the headless surface
    // or in the frame target.
    _shownValid = _surface || _frameTarget;
    _lastDrawCalls = offscreenCalls + sentCalls;
}

// On demand, renderFrame just marks a frame as pending, and it is drawn when somebody reads it. A
// pending frame is drawn before the mode is switched off, so it is not lost.
void Renderer::setDrawOnDemand(bool onDemand) {
    if (!onDemand) drawPending();
    _onDemand = onDemand;
}

// If the stage has died in the meantime, the flag is cleared and nothing is drawn.
void Renderer::drawPending() {
    if (!_pending) return;
    _pending = false;
    if (const auto stage = std::static_pointer_cast<Stage>(_lastStage.lock())) present(*stage);
}

void Renderer::renderFrame(Stage& stage) {
    Texture::takeReadyPictures();
    PictureStore::instance().nextFrame();
    _lastStage = stage.weak_from_this();
    // Counts each frame requested, also one that is put off; captures and the ages of pieces are
    // measured by it.
    ++_frames;
    if (_onDemand) {
        _pending = true;
        _lastDrawCalls = 0;
        return;
    }
    present(stage);
}

void Renderer::present(Stage& stage) {
    const int w = width(), h = height();
    const FrameKey key = keyOf(stage);
    // A headless surface keeps its pixels by itself and needs no extra target.
    SDL_Texture* kept = _surface ? nullptr : frameTexture(w, h);
    const bool keeps = _surface || kept;
    const bool same = keeps && _frameKey.valid && _keyStage.lock().get() == &stage && key == _frameKey &&
                      !watchedChanged();
    if (same) {
        _lastDrawCalls = 0;
        if (kept) {
            // The contents of a window's back buffer are undefined after a present, so even an
            // unchanged frame is copied there again. A headless surface still holds it, and
            // nothing has to be done.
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
    // Cleared only now, because watchedChanged needed the notes of the last drawn frame; drawing
    // fills them again.
    _filters.clear();
    _masks.clear();
    // The kept frame can be drawn over where it changed when only the tree differs.
    FrameKey layout = key;
    // With the tree revision made equal, the comparison tests everything else. A new size, colour,
    // stage matrix or global revision therefore leads to a full redraw.
    layout.revision = _frameKey.revision;
    const bool partial = keeps && _shownValid && _keyStage.lock().get() == &stage && layout == _frameKey;
    SDL_SetRenderTarget(_renderer, kept);
    const StageViewport vp = StageViewport::fit(stage.stageWidth(), stage.stageHeight(), w, h);

    // Pictures this frame shows for the first time decode side by side while it uploads them.
    stage.prefetchPictures();
    RenderSupport support(*this);
    support.setMatrix(vp.stageToDrawable());
    _drawingFrame = true;
    if (_direct) {
        // Every draw sent as it comes, over the whole screen.
        fillBackground(stage, vp, nullptr);
        stage.render(support, 1.0f);
        support.flush();
        _lastDrawCalls = support.drawCalls();
        _lastHidden = 0;
        _lastRedrawn = SDL_Rect{0, 0, w, h};
        _shown.clear();
        // Draws sent directly leave no list to compare with, so the next recorded frame must be
        // drawn whole.
        _shownValid = false;
    } else {
        drawRecorded(stage, support, vp, partial);
    }
    _drawingFrame = false;
    SDL_RenderFlush(_renderer);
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
    // Pixel changes made up to here count as shown; a later one makes watchedChanged answer true.
    for (auto& [k, e] : _textures)
        if (const auto owner = e.owner.lock()) e.seen = owner->sourceRevision();
}

// Answers the current frame as an opaque bitmap, drawing a pending one first. Headless frames are
// copied from the surface on each call. For a window the result is kept for the frame number, so
// repeated calls get the same shared bitmap until renderFrame is called again.
std::shared_ptr<BitmapData> Renderer::lastFrame() {
    drawPending();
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
    // Without a living stage the answer is plain opaque black in the output size.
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
        // Straight-alpha mixing with rounding: source 200 over 100 at alpha 128 gives (25600 +
        // 12700 + 127) / 255 = 150. The backdrop is opaque, so the result's alpha is simply 255.
        auto mix = [a](uint32_t src, uint32_t dst) { return (src * a + dst * (255 - a) + 127) / 255; };
        d[i] = 0xFF000000u | (mix((s[i] >> 16) & 255, (d[i] >> 16) & 255) << 16) |
               (mix((s[i] >> 8) & 255, (d[i] >> 8) & 255) << 8) | mix(s[i] & 255, d[i] & 255);
    }
    collectGarbage();
    _capture = frame;
    _captureFrame = _frames;
    return frame;
}

// The colour as 0xAARRGGBB, made opaque to match lastFrame. A headless read outside the surface
// answers 0. For a window it goes through lastFrame, where further reads in the same frame use the
// kept bitmap.
uint32_t Renderer::readPixel(int x, int y) {
    drawPending();
    if (_surface) {
        if (x < 0 || y < 0 || x >= _surface->w || y >= _surface->h) return 0;
        SDL_RenderFlush(_renderer);
        SDL_LockSurface(_surface);
        uint32_t v;
        // Rows are addressed by the pitch, as a surface may have padding after each row.
        std::memcpy(&v, static_cast<const uint8_t*>(_surface->pixels) + size_t(y) * _surface->pitch + size_t(x) * 4, 4);
        SDL_UnlockSurface(_surface);
        return v | 0xFF000000u;
    }
    return lastFrame()->getPixel32(x, y);
}

bool Renderer::writePng(const std::string& path) { return lastFrame()->writePng(path); }

// Draws an object into a new transparent bitmap outside the normal frame. With smoothing on the
// software renderer it draws at twice the size and reduces that; a side above 4096 would double
// past MAX_BITMAP_SIDE, so such bitmaps are drawn at their own size. It replaces the draw call
// count of the last frame.
std::shared_ptr<BitmapData> Renderer::drawToBitmap(DisplayObject& object, const Matrix& matrix, bool smoothing,
                                                   int width, int height) {
    object.prefetchPictures();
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
    // The scaling comes after the object's matrix, so the translation is doubled along with the
    // picture.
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
                // k runs over the block: k / 2 picks the row and k % 2 the column.
                const uint32_t c = src[(size_t(y) * 2 + size_t(k / 2)) * bw + size_t(x) * 2 + size_t(k % 2)];
                const uint32_t ca = c >> 24;
                a += ca;
                r += ((c >> 16) & 255) * ca;
                g += ((c >> 8) & 255) * ca;
                b += (c & 255) * ca;
            }
            // Four transparent pixels leave the result at 0 and would divide by zero below.
            if (a == 0) continue;
            // One opaque red pixel beside three transparent ones has an alpha sum of 255: the
            // result's alpha is 257 / 4 = 64, while red stays (65025 + 127) / 255 = 255.
            const uint32_t outA = (a + 2) / 4;
            dst[size_t(y) * size_t(width) + size_t(x)] = (outA << 24) | (((r + a / 2) / a) << 16) |
                                                          (((g + a / 2) / a) << 8) | ((b + a / 2) / a);
        }
    bmp->markChanged();
    return bmp;
}

// Lays the object over the existing pixels of the target. The layer is finished before the first
// target pixel is written, so an object that itself shows the target is drawn from the old
// contents.
void Renderer::draw(BitmapData& target, DisplayObject& object, const Matrix& matrix, bool smoothing) {
    auto layer = drawToBitmap(object, matrix, smoothing, target.width(), target.height());
    uint32_t* d = target.pixels();
    const uint32_t* s = layer->pixels();
    for (size_t i = 0; i < size_t(target.width()) * size_t(target.height()); ++i) {
        const uint32_t sa = s[i] >> 24;
        if (sa == 0) continue;
        const uint32_t da = d[i] >> 24;
        // An opaque source or an empty target takes the source pixel unchanged. This also keeps fo
        // above 0 for the division below.
        if (sa == 255 || da == 0) { d[i] = s[i]; continue; }
        // Straight-alpha "over".
        const float fs = sa / 255.0f, fd = da / 255.0f, fo = fs + fd * (1 - fs);
        auto ch = [&](int shift) {
            const float cs = float((s[i] >> shift) & 255), cd = float((d[i] >> shift) & 255);
            return uint32_t(std::min(255.0f, (cs * fs + cd * fd * (1 - fs)) / fo + 0.5f));
        };
        d[i] = (uint32_t(fo * 255 + 0.5f) << 24) | (ch(16) << 16) | (ch(8) << 8) | ch(0);
    }
    // The pixels were written through a plain pointer, so the bitmap has to be told that they
    // changed.
    target.markChanged();
}

} // namespace platform
