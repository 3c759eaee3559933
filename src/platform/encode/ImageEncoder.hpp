#pragma once

#include "platform/vector/RgbaImage.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

class BitmapData;

// Turns pictures into PNG or JPEG file bytes in memory (through SDL_image).
class ImageEncoder final {
public:
    static constexpr int DEFAULT_JPEG_QUALITY = 80;

    // Straight RGBA rows (R, G, B, A bytes) with `pitch` bytes a row; pitch 0 means width * 4.
    static std::vector<uint8_t> encodePng(const uint8_t* rgba, int width, int height, int pitch = 0);
    // JPEG has no alpha: colours are written as they stand.
    static std::vector<uint8_t> encodeJpeg(const uint8_t* rgba, int width, int height, int quality = DEFAULT_JPEG_QUALITY,
                                           int pitch = 0);

    static std::vector<uint8_t> encodePng(const RgbaImage& image);
    static std::vector<uint8_t> encodeJpeg(const RgbaImage& image, int quality = DEFAULT_JPEG_QUALITY);

    // A display bitmap (for a display object: draw it into one first, Renderer::drawToBitmap).
    static std::vector<uint8_t> encodePng(const BitmapData& bitmap);
    static std::vector<uint8_t> encodeJpeg(const BitmapData& bitmap, int quality = DEFAULT_JPEG_QUALITY);

    // Decodes PNG or JPEG bytes back into a picture (for checks and tools); throws on bad data.
    static RgbaImage decode(const std::vector<uint8_t>& bytes);
};

} // namespace platform
