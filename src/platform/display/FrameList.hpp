#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace platform {

class Texture;

// One draw of a recorded frame, in device pixels: triangles, a copy of a texture's rectangle or a
// filled rectangle. A frame is recorded first and sent afterwards, so that what a later opaque
// draw hides whole is not drawn at all and a frame can be compared with the one before: only
// where they differ is the screen drawn again.
struct DrawItem {
    enum class Kind : uint8_t { Triangles, Copy, Fill };
    Kind kind = Kind::Triangles;
    // The batch state the draw was made in (texture, blend mode, filtering): consecutive draws in
    // one state go out as one call.
    SDL_Texture* texture = nullptr;
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    SDL_ScaleMode scale = SDL_ScaleModeLinear;
    // The picture drawn and its pixels' revision (kept alive while the frame may be compared).
    std::shared_ptr<const Texture> owner;
    uint64_t revision = 0;
    // Copies and fills: the blend mode sent (an opaque picture is copied without blending), the
    // colour and alpha (a fill's colour, a copy's tint), the rectangles and the flip.
    SDL_Texture* copied = nullptr;
    SDL_BlendMode sentBlend = SDL_BLENDMODE_BLEND;
    uint8_t r = 255, g = 255, b = 255, a = 255;
    SDL_Rect src{0, 0, 0, 0};
    SDL_FRect dst{0, 0, 0, 0};
    int flip = SDL_FLIP_NONE;
    // Triangles: corners of their own, three per triangle, in the list's vertices.
    uint32_t firstVertex = 0, vertexCount = 0;
    // The clip rectangle in force, if any.
    bool clipped = false;
    SDL_Rect clip{0, 0, 0, 0};
    // The pixels the draw may touch (inside the clip) and those it covers with opaque colour
    // whatever lay below (empty when none).
    SDL_Rect bounds{0, 0, 0, 0};
    SDL_Rect cover{0, 0, 0, 0};
    // A scaled copy samples its texture from where the clip cuts it: drawn under another clip it
    // could shift by a texel, so it is drawn again only whole.
    bool clipSensitive = false;
    // The draw opens a new call even in the state of the one before (a clip change or an
    // offscreen picture came between them).
    bool newBatch = false;
    // Left out of the frame: a later opaque draw covers all of it.
    bool hidden = false;
};

struct FrameList {
    std::vector<DrawItem> items;
    std::vector<SDL_Vertex> vertices;

    void clear() {
        items.clear();
        vertices.clear();
    }
    // Marks the draws that later opaque draws cover whole as hidden; answers how many.
    int hideCovered();
    // Whether the draw at `i` here and the draw at `j` of `other` put the same pixels on screen
    // (given the same pixels below).
    bool sameDraw(size_t i, const FrameList& other, size_t j) const;
    // The smallest rectangle outside which both lists draw the same: empty when they are alike.
    // The draws they share at the start and at the end are matched; the rest count as changed.
    static SDL_Rect changedBetween(const FrameList& before, const FrameList& after);
};

} // namespace platform
