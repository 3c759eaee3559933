#pragma once

#include "platform/display/BitmapData.hpp"
#include "platform/display/FrameList.hpp"
#include "platform/display/Matrix.hpp"
#include "platform/display/Texture.hpp"

#include <SDL.h>

#include <cstdint>
#include <map>
#include <memory>
#include <tuple>
#include <string>
#include <unordered_map>
#include <vector>

namespace platform {

class DisplayObject;
class RenderSupport;
class Stage;
struct StageViewport;

// Draws display trees through SDL_Renderer: into a window (accelerated, vsync) or, headless, with
// SDL's software renderer into a surface in memory (no display server needed).
//
// Textures are uploaded on first use and kept per renderer; when the device loses them
// (SDL_RENDER_DEVICE_RESET) they are uploaded again from their source bitmaps. A picture file's
// pixels are given back after the upload (Texture::releaseSource) and decoded again for the next.
//
// A frame is drawn only when something on screen may have changed: the stage's tree revision
// (bumped by every setter of a drawn property, every change of a child list, texture, text or
// drawing), the pixels of any texture drawn last frame, a glow filter or a mask without a parent
// used last frame, the stage's colour, size and placement, and the device size. Otherwise the
// previous frame is presented again: headless the surface still holds it; in a window it is kept
// in a target texture and copied to the screen. Pixels written into a texture's source bitmap
// need markChanged() (as for an upload), and a node drawing state of its own calls
// contentChanged(); invalidate() forces the next frame to be drawn.
//
// On the software renderer (headless, or a window without a GPU driver) upright one-colour quads
// go out as copies or fills instead of triangles; see RenderSupport.
//
// A frame that is drawn is first recorded as a list of draws (FrameList). Draws that later opaque
// draws cover whole are left out, opaque pictures are copied without blending, and on the
// software renderer a picture drawn at another size than its texels' is scaled once and kept at
// that size (at most a few screens of such pieces, the least recently drawn given back first),
// copied without blending where it is opaque.
// The list is compared with the last frame's: where nothing differs the kept frame stays, and
// when the draws differ in a small part of the screen only that part is drawn again. Every pixel
// comes out as a full drawing of the frame would put it.
class Renderer final {
public:
    // A software renderer on a width x height surface; nullptr (logged) on failure.
    static std::unique_ptr<Renderer> createHeadless(int width, int height);
    // An accelerated renderer for the window (falls back to software); nullptr (logged) on failure.
    static std::unique_ptr<Renderer> createWindowed(SDL_Window* window, bool vsync = true);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // The most recently created renderer that still exists (nullptr when none).
    static Renderer* current();

    bool headless() const { return _surface != nullptr; }
    // SDL's software renderer (every headless renderer, and a window without a GPU driver).
    bool software() const { return _software; }
    // Device (drawable) size in pixels.
    int width() const;
    int height() const;
    SDL_Renderer* sdlRenderer() const { return _renderer; }

    // Clears with the stage colour, draws the battle layer then the menu layer through the
    // stage-to-device mapping, and presents.
    void renderFrame(Stage& stage);
    // Presents frames without drawing them until something reads one (readPixel, lastFrame,
    // writePng): the read draws the stage as it stands then, which is the frame presented last as
    // long as nothing changed since, with the same pixels as every frame drawn in turn gives. For
    // runs that look at few of their frames (test rigs); the counts of drawn frames and draws then
    // count what the reads drew. Turned off, the frame due is drawn at once.
    void setDrawOnDemand(bool onDemand);
    bool drawOnDemand() const { return _onDemand; }
    // Draw calls of the last frame (offscreen passes included; 0 when it was presented again).
    int drawCallsLastFrame() const { return _lastDrawCalls; }
    // Frames presented, and of those the frames actually drawn.
    uint64_t framesRendered() const { return _frames; }
    uint64_t framesDrawn() const { return _framesDrawn; }
    // Offscreen pictures (masks, glow, cached bitmaps) made since the renderer started; a subtree
    // that only moves by whole pixels reuses its picture.
    uint64_t offscreenDraws() const { return _offscreenDraws; }
    void noteOffscreenDraw() { ++_offscreenDraws; }
    // Objects skipped in the last drawn frame because they lay outside the target.
    int culledLastFrame() const { return _lastCulled; }
    // Draws of the last drawn frame left out because opaque draws above covered them.
    int hiddenLastFrame() const { return _lastHidden; }
    // The part of the screen the last drawn frame drew again (the whole screen, a part of it, or
    // nothing when its draws were those of the frame before).
    SDL_Rect redrawnLastFrame() const { return _lastRedrawn; }
    // Pictures kept scaled to the size they are drawn at, and their pixels.
    int scaledPieceCount() const { return int(_pieces.size()); }
    std::size_t scaledPiecePixels() const { return _piecePixels; }

    // Whether every texel of the rectangle (root texture pixels) of an uploaded picture file is
    // opaque (false for pictures drawn at run time, whose pixels may change).
    bool opaqueRegion(const Texture& root, const SDL_Rect& texels) const;
    // While a frame is drawn on the software renderer: the rectangle of the texture scaled to
    // width x height, made on the second frame it is drawn so and kept while it is drawn;
    // nullptr when it is not (yet) kept. Doubled, every column of it is kept twice (2 x width
    // wide): copied onto width columns it samples each of them once. `core`, when given, gets the
    // largest rectangle of the width x height picture whose pixels are all opaque (empty if none).
    SDL_Texture* scaledPiece(const Texture& root, SDL_Texture* source, const SDL_Rect& texels, int width, int height,
                             bool doubled = false, SDL_Rect* core = nullptr);
    // The next frame is drawn whatever changed.
    void invalidate() { _frameKey.valid = false; }
    // Draws every frame whole, each draw sent as it comes (no draws left out, no kept scaled
    // pictures, no partial frames): the reference the recorded frames are compared with.
    void setDirectDrawing(bool direct) {
        _direct = direct;
        invalidate();
    }

    // Things a frame's picture depends on beyond the stage's tree, noted while it is drawn.
    void noteFilter(const std::shared_ptr<const class GlowFilter>& filter);
    void noteLooseMask(const std::shared_ptr<const DisplayObject>& mask);

    // Colour 0xAARRGGBB of a device pixel of the last frame (0 outside).
    uint32_t readPixel(int x, int y);
    // The last frame as a bitmap of the device size. Headless it is read from memory; in a window
    // the frame is kept when captureNextFrame() was called before it, or else drawn again offscreen.
    std::shared_ptr<BitmapData> lastFrame();
    void captureNextFrame() { _captureFrame = _frames + 1; }
    // Writes the last frame as a PNG of the device size; false (logged) on failure.
    bool writePng(const std::string& path);

    // Draws the object's content through the matrix into a new transparent bitmap.
    // With smoothing every texture is filtered linearly; without, each image keeps its own setting.
    std::shared_ptr<BitmapData> drawToBitmap(DisplayObject& object, const Matrix& matrix, bool smoothing, int width,
                                             int height);
    // Draws the object through the matrix over what the bitmap already holds.
    void draw(BitmapData& target, DisplayObject& object, const Matrix& matrix = Matrix(), bool smoothing = false);

    // Lets the renderer react to SDL's render events (lost targets or device).
    void handleEvent(const SDL_Event& event);
    // Forgets every uploaded texture; the next use uploads it again from its source.
    void releaseTextures();
    int uploadedTextureCount() const { return int(_textures.size()); }

    // Sets the filtering a texture is sampled with by the draw sent next, which must be a draw of
    // that texture. SDL applies the mode at once, not in order with the draws it still holds, and
    // its OpenGL driver binds the texture behind the back of the draws it holds: those would
    // sample the wrong texture or filter. So the held draws go out first, and only when the
    // mode changes.
    void setTextureScaleMode(SDL_Texture* texture, SDL_ScaleMode mode);

    // The SDL texture for a root texture, uploaded or refreshed as needed (nullptr on failure).
    SDL_Texture* sdlTexture(const Texture& texture);
    // Destroys uploads whose textures are gone or were given back to their files
    // (Texture::returnToFile); called after each frame and each bitmap draw.
    void collectGarbage();

private:
    Renderer() = default;
    bool init(SDL_Renderer* renderer, SDL_Surface* surface, SDL_Window* window);

    struct Entry {
        std::weak_ptr<const Texture> owner;
        SDL_Texture* texture = nullptr;
        uint64_t revision = 0;  // of the source, as uploaded
        uint64_t seen = 0;      // of the source, when the last frame was drawn
        uint64_t returns = 0;   // Texture::returns() of the owner, as uploaded
        int width = 0, height = 0;
        // One bit per texel, set where it is opaque; rows of `stride` words.
        std::vector<uint64_t> opaque;
        int stride = 0;
    };
    struct Piece {
        std::weak_ptr<const Texture> owner;
        uint64_t revision = 0;
        SDL_Texture* texture = nullptr;
        int uses = 0;
        uint64_t lastFrame = 0;
        SDL_Rect core{0, 0, 0, 0};
    };
    using PieceKey = std::tuple<const Texture*, int, int, int, int, int, int>;

    static void noteOpacity(Entry& e, const BitmapData& source);
    void destroyPiece(Piece& piece);
    // Gives back pieces whose textures are gone or changed, and those not drawn for a while.
    void collectPieces();

    // Uploads the source; on software renderers with one extra column and row (see sdlTexture).
    bool upload(SDL_Texture* texture, const BitmapData& source);

    // What the last drawn frame showed; a frame with the same key is presented again.
    struct FrameKey {
        bool valid = false;
        uint64_t revision = 0;
        uint64_t globalRevision = 0;
        uint32_t color = 0;
        float stageWidth = 0, stageHeight = 0;
        Matrix matrix;
        int width = 0, height = 0;
        bool operator==(const FrameKey&) const = default;
    };
    struct FilterWatch {
        std::weak_ptr<const GlowFilter> filter;
        uint64_t revision = 0;
    };
    struct MaskWatch {
        std::weak_ptr<const DisplayObject> mask;
        uint64_t revision = 0;
        Matrix matrix;
    };
    FrameKey keyOf(Stage& stage) const;
    // Draws the stage as frame _frames (or presents the kept frame again when nothing changed).
    void present(Stage& stage);
    // The frame presented without being drawn, drawn now.
    void drawPending();
    // The black bars and the stage colour, over the whole target or a part of it.
    void fillBackground(Stage& stage, const StageViewport& vp, const SDL_Rect* part);
    // The largest rectangle of a target texture's pixels that are all opaque.
    SDL_Rect opaqueCore(SDL_Texture* target, int width, int height);
    // Splits each recorded copy given (by index, in order) into its opaque core, copied without
    // blending, and the blended parts around it, each clipped to its own rectangle.
    void splitAtCores(const std::vector<std::pair<std::size_t, SDL_Rect>>& cores);
    // Records the frame, leaves out what is covered and sends what differs from the frame shown
    // (everything unless `partial`).
    void drawRecorded(Stage& stage, RenderSupport& support, const StageViewport& vp, bool partial);
    // Whether anything noted while drawing the last frame changed since.
    bool watchedChanged() const;
    // In a window: the target texture that keeps the frame (nullptr when the renderer has none).
    SDL_Texture* frameTexture(int w, int h);

    FrameKey _frameKey;
    std::weak_ptr<DisplayObject> _keyStage;
    std::vector<FilterWatch> _filters;
    std::vector<MaskWatch> _masks;
    SDL_Texture* _frameTarget = nullptr;
    int _frameTargetW = 0, _frameTargetH = 0;
    bool _frameTargetTried = false;
    uint64_t _framesDrawn = 0;
    uint64_t _offscreenDraws = 0;
    int _lastCulled = 0;
    int _lastHidden = 0;
    SDL_Rect _lastRedrawn{0, 0, 0, 0};
    bool _drawingFrame = false;
    // The draws of the frame on screen, and of the one being drawn.
    FrameList _shown, _drawing;
    bool _shownValid = false;
    bool _direct = false;
    std::map<PieceKey, Piece> _pieces;
    std::size_t _piecePixels = 0;

    SDL_Renderer* _renderer = nullptr;
    bool _software = false;
    SDL_Surface* _surface = nullptr;
    SDL_Window* _window = nullptr;
    std::unordered_map<const Texture*, Entry> _textures;
    std::weak_ptr<DisplayObject> _lastStage;
    bool _onDemand = false;
    bool _pending = false;  // the frame presented last is not drawn yet
    int _lastDrawCalls = 0;
    uint64_t _frames = 0;
    std::shared_ptr<BitmapData> _capture;
    uint64_t _captureFrame = ~0ull;
};

} // namespace platform
