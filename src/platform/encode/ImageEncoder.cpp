/*
 * Packs 32-bit pixels into PNG or JPEG bytes with SDL_image, and unpacks such bytes again. Each
 * encode call ends up on the same path: wrap() lays an SDL surface over the caller's pixels, then
 * savePng() or saveJpeg() writes it into a vector through a VectorStream and frees the surface.
 * The save helpers own the surface they are given, so their callers must not free it. No state is
 * kept between calls, and failures are thrown.
 */
#include "platform/encode/ImageEncoder.hpp"

#include "platform/display/BitmapData.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace platform {

namespace {

// An SDL stream that appends everything written to a byte vector.
struct VectorStream {
    // The stream keeps a bare pointer to `out`, so the vector must stay where it is until the
    // stream is closed.
    static SDL_RWops* open(std::vector<uint8_t>& out) {
        SDL_RWops* rw = SDL_AllocRW();
        if (!rw) throw std::runtime_error(std::string("image encoder: ") + SDL_GetError());
        rw->type = SDL_RWOPS_UNKNOWN;
        rw->hidden.unknown.data1 = &out;
        rw->hidden.unknown.data2 = nullptr; // position, as an integer in a pointer
        rw->size = [](SDL_RWops* ctx) -> Sint64 { return static_cast<Sint64>(buffer(ctx).size()); };
        // Moves the position and leaves the vector alone, so seeking past the end is allowed. With
        // 10 bytes held, a seek to 14 and a write of 2 give 16 bytes, and bytes 10 to 13 are zero.
        rw->seek = [](SDL_RWops* ctx, Sint64 offset, int whence) -> Sint64 {
            Sint64 base = whence == RW_SEEK_SET ? 0 : whence == RW_SEEK_CUR ? pos(ctx) : static_cast<Sint64>(buffer(ctx).size());
            Sint64 p = base + offset;
            if (p < 0) return SDL_SetError("seek before start");
            setPos(ctx, p);
            return p;
        };
        // The stream is write-only: a read gets zero items.
        rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
        rw->write = [](SDL_RWops* ctx, const void* ptr, size_t size, size_t num) -> size_t {
            auto& b = buffer(ctx);
            const size_t bytes = size * num;
            const size_t p = static_cast<size_t>(pos(ctx));
            // Grows only when the write runs past the end, so going back to patch earlier bytes
            // keeps what follows. With 100 bytes held, 4 bytes at position 8 leave the size at
            // 100; at position 98 they make it 102.
            if (b.size() < p + bytes) b.resize(p + bytes);
            std::memcpy(b.data() + p, ptr, bytes);
            setPos(ctx, static_cast<Sint64>(p + bytes));
            return num;
        };
        rw->close = [](SDL_RWops* ctx) -> int {
            SDL_FreeRW(ctx);
            return 0;
        };
        return rw;
    }
    static std::vector<uint8_t>& buffer(SDL_RWops* ctx) { return *static_cast<std::vector<uint8_t>*>(ctx->hidden.unknown.data1); }
    static Sint64 pos(SDL_RWops* ctx) { return static_cast<Sint64>(reinterpret_cast<intptr_t>(ctx->hidden.unknown.data2)); }
    static void setPos(SDL_RWops* ctx, Sint64 p) { ctx->hidden.unknown.data2 = reinterpret_cast<void*>(static_cast<intptr_t>(p)); }
};

// The surface borrows the pixels without copying, so they must outlive it. A pitch of 0 or less
// means packed rows: width 50 gives 200 bytes a row.
SDL_Surface* wrap(const void* rgba, int width, int height, int pitch, Uint32 format = SDL_PIXELFORMAT_RGBA32) {
    if (!rgba || width <= 0 || height <= 0)
        throw std::invalid_argument("image encoder: empty picture (" + std::to_string(width) + "x" +
                                    std::to_string(height) + ")");
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<void*>(rgba), width, height, 32,
                                                        pitch > 0 ? pitch : width * 4, format);
    if (!s) throw std::runtime_error(std::string("image encoder: ") + SDL_GetError());
    return s;
}

std::vector<uint8_t> savePng(SDL_Surface* s) {
    std::vector<uint8_t> out;
    // The final 1 has SDL_image close the stream, so it is not closed here.
    const int rc = IMG_SavePNG_RW(s, VectorStream::open(out), 1);
    // Freed before the result is checked, so a failed save does not leak it. The caller's pixels
    // stay, as SDL did not allocate them.
    SDL_FreeSurface(s);
    if (rc != 0) throw std::runtime_error(std::string("image encoder: PNG failed: ") + IMG_GetError());
    return out;
}

std::vector<uint8_t> saveJpeg(SDL_Surface* s, int quality) {
    // Flatten to RGB first so the encoder never sees alpha.
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGB24, 0);
    SDL_FreeSurface(s);
    if (!rgb) throw std::runtime_error(std::string("image encoder: ") + SDL_GetError());
    std::vector<uint8_t> out;
    const int rc = IMG_SaveJPG_RW(rgb, VectorStream::open(out), 1, std::clamp(quality, 1, 100));
    SDL_FreeSurface(rgb);
    if (rc != 0) throw std::runtime_error(std::string("image encoder: JPEG failed: ") + IMG_GetError());
    return out;
}

} // namespace

std::vector<uint8_t> ImageEncoder::encodePng(const uint8_t* rgba, int width, int height, int pitch) {
    return savePng(wrap(rgba, width, height, pitch));
}

std::vector<uint8_t> ImageEncoder::encodeJpeg(const uint8_t* rgba, int width, int height, int quality, int pitch) {
    return saveJpeg(wrap(rgba, width, height, pitch), quality);
}

std::vector<uint8_t> ImageEncoder::encodePng(const BitmapData& bitmap) {
    // These pixels are read as 32-bit words with alpha in the top byte, unlike the R, G, B, A byte
    // order of the raw overload.
    return savePng(wrap(bitmap.pixels(), bitmap.width(), bitmap.height(), bitmap.pitchBytes(), SDL_PIXELFORMAT_ARGB8888));
}

std::vector<uint8_t> ImageEncoder::encodeJpeg(const BitmapData& bitmap, int quality) {
    return saveJpeg(wrap(bitmap.pixels(), bitmap.width(), bitmap.height(), bitmap.pitchBytes(), SDL_PIXELFORMAT_ARGB8888),
                    quality);
}

std::vector<uint8_t> ImageEncoder::encodePng(const RgbaImage& image) {
    return encodePng(image.pixels.data(), image.width, image.height);
}

std::vector<uint8_t> ImageEncoder::encodeJpeg(const RgbaImage& image, int quality) {
    return encodeJpeg(image.pixels.data(), image.width, image.height, quality);
}

RgbaImage ImageEncoder::decode(const std::vector<uint8_t>& bytes) {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* loaded = rw ? IMG_Load_RW(rw, 1) : nullptr;
    if (!loaded) throw std::runtime_error(std::string("image decoder: ") + IMG_GetError());
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!s) throw std::runtime_error(std::string("image decoder: ") + SDL_GetError());
    RgbaImage img(s->w, s->h);
    // Copied row by row because SDL may pad its rows: the pitch can exceed w * 4, while the rows
    // of `img` are packed.
    for (int y = 0; y < s->h; ++y)
        std::memcpy(&img.pixels[static_cast<size_t>(y) * s->w * 4], static_cast<uint8_t*>(s->pixels) + y * s->pitch,
                    static_cast<size_t>(s->w) * 4);
    SDL_FreeSurface(s);
    return img;
}

} // namespace platform
