#pragma once

// Finds a frame of a packed atlas whose picture reaches its outer row or column: an outline or a
// part cut flat where the picture ends.

#include "atlaspack/AtlasIndex.hpp"

namespace assetcheck {

// A pixel counts as opaque from this alpha on (of 255); the soft fringe of an anti-aliased edge
// that merely touches the frame stays below it.
constexpr unsigned char OPAQUE_ALPHA = 128;

// An atlas page as cairo holds it: premultiplied ARGB in native 32-bit words.
struct PagePixels {
    const unsigned char* data = nullptr;
    int width = 0, height = 0, stride = 0;
};

struct EdgeCut {
    const char* side = nullptr;  // "left", "right", "top" or "bottom"; null when the frame is clear
    int pixels = 0;              // opaque pixels on that side's outer row or column
};

// The first side of the untrimmed frame whose outer row or column holds an opaque pixel.
inline EdgeCut findEdgeCut(const PagePixels& page, const tools::AtlasFrame& f) {
    // The region's pixel (x, y) is the frame's pixel (x - frameX, y - frameY); a trimmed side of
    // the frame lies outside the region and is transparent by construction.
    const int offX = f.hasFrame ? f.frameX : 0, offY = f.hasFrame ? f.frameY : 0;
    const int frameW = f.hasFrame ? f.frameWidth : f.width, frameH = f.hasFrame ? f.frameHeight : f.height;
    auto opaque = [&](int x, int y) {
        const int px = f.x + x, py = f.y + y;
        if (x < 0 || y < 0 || x >= f.width || y >= f.height || px < 0 || py < 0 || px >= page.width || py >= page.height) {
            return false;
        }
        const unsigned char* p = page.data + py * page.stride + px * 4;
        return p[3] >= OPAQUE_ALPHA;  // cairo keeps ARGB as native 32-bit words: alpha is the top byte
    };
    struct Side {
        const char* name;
        bool column;
        int at;
    };
    const Side sides[] = {{"left", true, offX},
                          {"right", true, frameW - 1 + offX},
                          {"top", false, offY},
                          {"bottom", false, frameH - 1 + offY}};
    for (const Side& s : sides) {
        int count = 0;
        const int length = s.column ? f.height : f.width;
        for (int i = 0; i < length; ++i) count += s.column ? opaque(s.at, i) : opaque(i, s.at);
        if (count > 0) return {s.name, count};
    }
    return {};
}

} // namespace assetcheck
