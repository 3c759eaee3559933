#pragma once

#include "platform/display/BitmapData.hpp"
#include "platform/display/BlendMode.hpp"
#include "platform/display/FrameList.hpp"
#include "platform/display/Matrix.hpp"
#include "platform/display/Texture.hpp"

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace platform {

class DisplayObject;
class Renderer;

// What a display object sees while it draws. The current matrix maps the object's local
// coordinates to target pixels; consecutive draws that share texture, blend mode and filtering
// are collected into one batch and sent as one draw call.
//
// A custom node overrides DisplayObject::render and calls drawTexture / drawQuad / drawTriangles
// with local coordinates, for example:
//     void render(RenderSupport& s, float parentAlpha) override {
//         s.drawTexture(*_texture, Rectangle(0, 0, 40, 20), 0xFFFFFF, parentAlpha * alpha());
//     }
class RenderSupport final {
public:
    // One corner of a triangle in local coordinates; uv spans 0..1 across the texture given.
    struct Vertex {
        Point position;
        Point uv;
        uint32_t color = 0xFFFFFF;  // 0xRRGGBB, multiplied with the texture
        float alpha = 1.0f;
    };

    // Offscreen bitmaps are limited to this many pixels on a side.
    static constexpr int MAX_BITMAP_SIDE = 8192;

    explicit RenderSupport(Renderer& renderer);
    RenderSupport(const RenderSupport&) = delete;
    RenderSupport& operator=(const RenderSupport&) = delete;

    Renderer& renderer() { return _renderer; }
    const Matrix& matrix() const { return _matrix; }
    void setMatrix(const Matrix& m) { _matrix = m; }
    BlendMode blendMode() const { return _blendMode; }
    // When set, every texture is drawn with linear filtering (drawing into a bitmap with smoothing).
    bool forceSmoothing() const { return _forceSmoothing; }
    void setForceSmoothing(bool v) { _forceSmoothing = v; }

    // Draws a child: skips it when invisible, transparent, serving as a mask or (a leaf) outside
    // the visible target; applies its transform, blend mode, clip rectangle, mask, filter and
    // bitmap cache.
    void renderChild(DisplayObject& child, float parentAlpha);

    // The texture (or, when null, plain colour) on the rectangle, in local coordinates.
    void drawTexture(const Texture& texture, const Rectangle& rect, uint32_t color, float alpha,
                     TextureSmoothing smoothing = TextureSmoothing::Bilinear);
    // Four corners in the order top-left, top-right, bottom-left, bottom-right.
    void drawQuad(const Texture* texture, const Vertex corners[4], TextureSmoothing smoothing);
    // Triangles by index; a null texture draws plain colour.
    void drawTriangles(const Texture* texture, const Vertex* vertices, int numVertices, const int* indices,
                       int numIndices, TextureSmoothing smoothing);

    // While a list is given, the draws of the target are kept in it instead of being sent (the
    // offscreen pictures they need are still made at once); replay() sends them. nullptr sends
    // every draw as it comes again.
    void record(FrameList* list) { _record = list; }
    // Sends the recorded draws that are not hidden; with `damage`, only those that touch it,
    // clipped to it. Answers the draw calls sent.
    int replay(const FrameList& list, const SDL_Rect* damage);

    // Sends the pending batch. Consecutive draws in one state (texture, blend mode, filtering)
    // count as one draw call, whether they went out as triangles, copies or fills.
    void flush();
    int drawCalls() const { return _drawCalls; }
    // Objects skipped because they lay outside what is visible of the target.
    int culled() const { return _culled; }

    // Draws an object (ignoring its own transform, alpha and visibility; with its own mask, filter
    // and cache when ownEffects is set) through the matrix into a new transparent bitmap.
    std::shared_ptr<BitmapData> renderToBitmap(DisplayObject& object, const Matrix& matrix, int width, int height,
                                               bool ownEffects = true);

private:
    struct BatchState {
        SDL_Texture* texture = nullptr;
        SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
        SDL_ScaleMode scale = SDL_ScaleModeLinear;
        bool operator==(const BatchState& o) const {
            return texture == o.texture && blend == o.blend && scale == o.scale;
        }
    };

    // Starts a batch in the state unless one in that state is open (a new batch counts a call).
    void beginDraw(const BatchState& s);
    // Triangles in local coordinates; while recording, with the pixels they cover opaquely.
    void triangles(const Texture* texture, const Vertex* vertices, int numVertices, const int* indices,
                   int numIndices, TextureSmoothing smoothing, const SDL_Rect* cover);
    // Keeps a draw in the recorded list, inside the clip in force.
    void keep(DrawItem item, const BatchState& state);
    // An upright textured quad for a GPU: its edges moved to whole pixels and, when filtered, its
    // texture coordinates half a texel inside the picture's rectangle; false when not upright.
    bool placeOnPixels(const Texture& texture, const Vertex corners[4], TextureSmoothing smoothing,
                       Vertex placed[4]) const;
    // The device pixels an upright quad in one opaque colour covers whatever lay below (inside
    // its edges when it is textured and the texels it samples are all opaque); nullopt otherwise.
    std::optional<SDL_Rect> opaqueCover(const Texture* texture, const Vertex corners[4], bool onPixels) const;
    // Sends the collected triangles, leaving the batch open.
    void sendTriangles();
    // An upright one-colour quad on the software renderer as a copy or a fill; false when the
    // quad is not one (turned, skewed, shaded, or its texture not on whole texels).
    bool drawUprightQuad(const Texture* texture, const Vertex corners[4], TextureSmoothing smoothing);
    // The child under the current matrix with its clip rectangle, mask, filter and cache; leaves
    // outside what is visible are skipped.
    void renderWithEffects(DisplayObject& child, float parentAlpha);
    // Masked, filtered, cached or clipped through a mask (clipAsMask): drawn offscreen, combined
    // on the CPU and kept until something it shows changes other than its whole-pixel place.
    void renderComposite(DisplayObject& child, float parentAlpha, bool clipAsMask);
    // The part of the target that can be drawn on now (the target clipped by clip rectangles).
    SDL_Rect visibleRect() const;
    void setClip(const std::optional<SDL_Rect>& clip);
    SDL_BlendMode sdlBlend() const;

    Renderer& _renderer;
    Matrix _matrix;
    BlendMode _blendMode = BlendMode::Normal;
    bool _forceSmoothing = false;
    BatchState _state;
    std::vector<SDL_Vertex> _vertices;
    std::vector<int> _indices;
    std::vector<SDL_Vertex> _sent;
    std::vector<int> _sentIndices;
    bool _batchOpen = false;
    int _drawCalls = 0;
    int _culled = 0;
    SDL_Rect _targetRect{0, 0, 0, 0};
    std::optional<SDL_Rect> _clip;
    FrameList* _record = nullptr;
};

} // namespace platform
