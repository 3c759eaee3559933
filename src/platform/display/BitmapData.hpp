#pragma once

#include "platform/display/Rectangle.hpp"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct SDL_Surface;

namespace platform {

// A bitmap in memory: width x height pixels, each a 32-bit 0xAARRGGBB value with straight
// (not premultiplied) alpha, rows top to bottom. Textures are made from it and drawing into a
// bitmap (Renderer::draw) writes into it.
class BitmapData final {
public:
    BitmapData(int width, int height, uint32_t fill = 0x00000000);
    static std::shared_ptr<BitmapData> make(int width, int height, uint32_t fill = 0x00000000);
    // A copy of any surface's pixels (converted to 0xAARRGGBB); nullptr when the surface is null.
    static std::shared_ptr<BitmapData> fromSurface(SDL_Surface* surface);
    // A PNG (or any format SDL_image reads); nullptr and a log line naming the file on failure.
    static std::shared_ptr<BitmapData> load(const std::string& path);
    // The same without the log line: nullptr and the reason in *error. Safe on any thread (the
    // image formats are started on the main thread first, see prepareDecoders).
    static std::shared_ptr<BitmapData> decode(const std::string& path, std::string* error);
    // Checks the picture without keeping its pixels: a PNG is walked chunk by chunk (each whole and
    // matching its checksum, a valid header, picture data, the end chunk) and not inflated; other
    // formats are read through. Its size in *width and *height, or false and the reason in *error
    // ("cannot read image ..." as decode gives it). Safe on any thread, as decode.
    static bool check(const std::string& path, int* width, int* height, std::string* error);
    // The size a PNG file's header states, without decoding (false for other files and damaged
    // headers).
    static bool pngSize(const std::string& path, int* width, int* height);
    // Starts SDL_image's decoders; call on the main thread before decoding on worker threads.
    static void prepareDecoders();
    // A worker thread that decoded calls this last: SDL keeps per-thread state (its error text)
    // that it frees by itself only for threads it made.
    static void endDecoderThread();

    int width() const { return _width; }
    int height() const { return _height; }
    Rectangle rect() const { return {0, 0, float(_width), float(_height)}; }

    // Colour with alpha; 0 outside the bitmap.
    uint32_t getPixel32(int x, int y) const;
    // Colour without alpha (0xRRGGBB); 0 outside the bitmap.
    uint32_t getPixel(int x, int y) const { return getPixel32(x, y) & 0x00FFFFFFu; }
    void setPixel32(int x, int y, uint32_t argb);
    void fillRect(const Rectangle& r, uint32_t argb);

    uint32_t* pixels() { return _pixels.data(); }
    const uint32_t* pixels() const { return _pixels.data(); }
    const std::vector<uint32_t>& data() const { return _pixels; }
    int pitchBytes() const { return _width * 4; }

    // Bumped by every change made through this class (or by markChanged after writing pixels()).
    uint64_t revision() const { return _revision; }
    void markChanged() { ++_revision; }

    // A new surface (SDL_PIXELFORMAT_ARGB8888) holding a copy; the caller frees it.
    SDL_Surface* toSurface() const;
    // Writes a PNG; false and a log line naming the file on failure.
    bool writePng(const std::string& path) const;

private:
    int _width;
    int _height;
    std::vector<uint32_t> _pixels;
    uint64_t _revision = 0;
};

} // namespace platform
