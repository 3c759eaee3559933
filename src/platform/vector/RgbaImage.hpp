#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

// A plain picture in memory: straight (not premultiplied) RGBA, 8 bits a channel, rows top down,
// bytes R, G, B, A per pixel and no row padding.
struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;

    RgbaImage() = default;
    RgbaImage(int w, int h) : width(w), height(h), pixels(static_cast<size_t>(w) * h * 4, 0) {}

    bool empty() const { return width <= 0 || height <= 0; }
    // 0xAARRGGBB of a pixel; 0 outside the picture.
    uint32_t pixelArgb(int x, int y) const {
        if (x < 0 || y < 0 || x >= width || y >= height) return 0;
        const uint8_t* p = &pixels[(static_cast<size_t>(y) * width + x) * 4];
        return (uint32_t(p[3]) << 24) | (uint32_t(p[0]) << 16) | (uint32_t(p[1]) << 8) | p[2];
    }
};

} // namespace platform
