/*
 * Holds a picture as tightly packed 32-bit pixels and carries it between memory, SDL surfaces and
 * image files. Files are read through SDL_image into a surface, whose pixels are converted
 * straight into the bitmap or by way of copySurface(). check() takes the cheaper road for a PNG,
 * walking its chunks instead of decoding it. Functions with an `error` parameter write the reason
 * there on failure, so it must not be null. Drawing calls raise the revision, by which a user of
 * the pixels can tell that they changed.
 */
#include "platform/display/BitmapData.hpp"

#include "platform/core/Log.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <vector>

namespace platform {

// Negative sizes become 0. The pixel count is taken from the members, so they must stay declared
// before `_pixels`, and it is multiplied as size_t so that large sizes do not overflow int.
BitmapData::BitmapData(int width, int height, uint32_t fill)
    : _width(std::max(0, width)), _height(std::max(0, height)),
      _pixels(size_t(_width) * size_t(_height), fill) {}

std::shared_ptr<BitmapData> BitmapData::make(int width, int height, uint32_t fill) {
    return std::make_shared<BitmapData>(width, height, fill);
}

namespace {
// A copy of a surface's pixels; nullptr and the reason when SDL cannot convert it.
std::shared_ptr<BitmapData> copySurface(SDL_Surface* surface, std::string* error);
} // namespace

std::shared_ptr<BitmapData> BitmapData::fromSurface(SDL_Surface* surface) {
    if (!surface) return nullptr;
    std::string error;
    auto bmp = copySurface(surface, &error);
    if (!bmp) Log::error("BitmapData: " + error);
    return bmp;
}

namespace {
std::shared_ptr<BitmapData> copySurface(SDL_Surface* surface, std::string* error) {
    // This makes a new surface; the one passed in is left alone and still belongs to the caller.
    SDL_Surface* conv = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!conv) {
        *error = std::string("cannot convert surface: ") + SDL_GetError();
        return nullptr;
    }
    auto bmp = BitmapData::make(conv->w, conv->h);
    SDL_LockSurface(conv);
    // Copied row by row because a surface row may be padded: its pitch can exceed width * 4, while
    // the bitmap's rows have no gaps.
    for (int y = 0; y < conv->h; ++y)
        std::memcpy(bmp->pixels() + size_t(y) * conv->w,
                    static_cast<const uint8_t*>(conv->pixels) + size_t(y) * conv->pitch, size_t(conv->w) * 4);
    SDL_UnlockSurface(conv);
    SDL_FreeSurface(conv);
    return bmp;
}
} // namespace

std::shared_ptr<BitmapData> BitmapData::load(const std::string& path) {
    std::string error;
    auto bmp = decode(path, &error);
    if (!bmp) Log::error("BitmapData: " + error);
    return bmp;
}

std::shared_ptr<BitmapData> BitmapData::decode(const std::string& path, std::string* error) {
    SDL_Surface* s = IMG_Load(path.c_str());
    if (!s) {
        *error = "cannot read image '" + path + "': " + IMG_GetError();
        return nullptr;
    }
    std::shared_ptr<BitmapData> bmp;
    // Indexed pixels need their palette and keyed ones their colour key, and SDL_ConvertPixels is
    // given neither, so both kinds go through a converted surface.
    if (!SDL_ISPIXELFORMAT_INDEXED(s->format->format) && !SDL_HasColorKey(s)) {
        // A plain pixel format converts straight into the bitmap: one copy fewer in memory.
        bmp = BitmapData::make(s->w, s->h);
        SDL_LockSurface(s);
        const int rc = SDL_ConvertPixels(s->w, s->h, s->format->format, s->pixels, s->pitch,
                                         SDL_PIXELFORMAT_ARGB8888, bmp->pixels(), s->w * 4);
        SDL_UnlockSurface(s);
        if (rc != 0) bmp.reset();
    }
    // Also the second try when the direct conversion failed; *error is written only if this fails
    // too.
    if (!bmp) bmp = copySurface(s, error);
    SDL_FreeSurface(s);
    return bmp;
}

namespace {

// Walks a PNG's chunks: the signature, a header of a kind PNG allows, every chunk whole and with
// the checksum its bytes give, picture data, and the end chunk last. A file cut short or with a
// byte changed fails here without its pixels being inflated; the reason in *reason.
bool walkPngChunks(std::FILE* file, int* width, int* height, std::string* reason) {
    auto fail = [&](const char* why) {
        *reason = why;
        return false;
    };
    unsigned char signature[8];
    static const unsigned char SIGNATURE[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (std::fread(signature, 1, 8, file) != 8 || std::memcmp(signature, SIGNATURE, 8) != 0)
        return fail("not a PNG file");
    auto be32 = [](const unsigned char* at) {
        // PNG numbers have their highest byte first: 00 00 01 02 is 258.
        return (uint32_t(at[0]) << 24) | (uint32_t(at[1]) << 16) | (uint32_t(at[2]) << 8) | at[3];
    };
    // A chunk's bytes are summed a piece at a time: only the header's 13 are kept, so a damaged
    // length asks for no memory.
    unsigned char data[16384];
    bool header = false, pictureData = false;
    for (;;) {
        // Each chunk starts with four bytes of length and four of type; its data and a four-byte
        // checksum follow.
        unsigned char head[8];
        if (std::fread(head, 1, 8, file) != 8) return fail("the file ends before its end chunk");
        const uint32_t length = be32(head);
        if (length > 0x7FFFFFFFu) return fail("a chunk is longer than PNG allows");
        // The checksum covers the type and the data but not the length, so it starts from the type
        // bytes.
        uLong sum = crc32(0L, head + 4, 4);
        // A chunk of 40000 bytes is read as 16384, 16384 and 7232.
        for (uint32_t left = length; left > 0;) {
            const std::size_t piece = std::min<std::size_t>(left, sizeof data);
            if (std::fread(data, 1, piece, file) != piece) return fail("the file ends inside a chunk");
            sum = crc32(sum, data, uInt(piece));
            left -= uint32_t(piece);
        }
        unsigned char crc[4];
        if (std::fread(crc, 1, 4, file) != 4) return fail("the file ends inside a chunk");
        if (sum != be32(crc)) return fail("a chunk's checksum does not match its bytes");
        const std::string type(reinterpret_cast<const char*>(head + 4), 4);
        // Checked once the checksum has matched. `data` holds only the last piece read, so the
        // header fields must be taken now, before the next chunk overwrites them.
        if (!header) {
            if (type != "IHDR" || length != 13) return fail("the file does not start with its header");
            // The header is 13 bytes: the first piece holds it whole.
            const uint32_t w = be32(data), h = be32(data + 4);
            const int depth = data[8], colour = data[9];
            // PNG ties the bit depth to the colour type: grey (0) allows 1 to 16, palette (3)
            // stops at 8, and true colour or an alpha channel needs 8 or 16.
            const bool depthFits = (colour == 0 && (depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16)) ||
                                   (colour == 3 && (depth == 1 || depth == 2 || depth == 4 || depth == 8)) ||
                                   ((colour == 2 || colour == 4 || colour == 6) && (depth == 8 || depth == 16));
            // The size has to fit a positive int. Compression and filter method have 0 as their
            // only value, and interlacing is 0 or 1.
            if (w == 0 || h == 0 || w > 0x7FFFFFFFu || h > 0x7FFFFFFFu || !depthFits || data[10] != 0 ||
                data[11] != 0 || data[12] > 1)
                return fail("its header is not a valid PNG header");
            *width = int(w);
            *height = int(h);
            // The size is already written out at this point though a later chunk may still fail,
            // so callers can use it only when the result is true.
            header = true;
        } else if (type == "IDAT") {
            // An empty IDAT is allowed but is not enough by itself; one with bytes must occur
            // somewhere. Other chunk types need only be whole and match their checksum.
            pictureData = pictureData || length > 0;
        } else if (type == "IEND") {
            // fail() runs only when no picture data was seen. Whatever follows the end chunk is
            // not read.
            return pictureData || fail("the file holds no picture data");
        }
    }
}

bool checkPng(const std::string& path, int* width, int* height, std::string* error) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) {
        *error = "cannot read image '" + path + "': cannot open the file";
        return false;
    }
    std::string reason;
    const bool ok = walkPngChunks(file, width, height, &reason);
    std::fclose(file);
    if (!ok) *error = "cannot read image '" + path + "': " + reason;
    return ok;
}

} // namespace

bool BitmapData::check(const std::string& path, int* width, int* height, std::string* error) {
    int w = 0, h = 0;
    // A PNG whose first 24 bytes are damaged is not recognised here and goes to SDL_image, which
    // then gives the reason.
    if (pngSize(path, &w, &h)) return checkPng(path, width, height, error);
    SDL_Surface* s = IMG_Load(path.c_str());
    if (!s) {
        *error = "cannot read image '" + path + "': " + IMG_GetError();
        return false;
    }
    *width = s->w;
    *height = s->h;
    SDL_FreeSurface(s);
    return true;
}

bool BitmapData::pngSize(const std::string& path, int* width, int* height) {
    static const unsigned char SIGNATURE[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // Just enough for the size: signature (8), chunk length (4), type at 12, width at 16 and
    // height at 20. The checksum is not looked at.
    unsigned char head[24];
    std::ifstream in(path, std::ios::binary);
    if (!in.read(reinterpret_cast<char*>(head), sizeof head)) return false;
    if (std::memcmp(head, SIGNATURE, 8) != 0 || std::memcmp(head + 12, "IHDR", 4) != 0) return false;
    auto be32 = [&](int at) {
        return (uint32_t(head[at]) << 24) | (uint32_t(head[at + 1]) << 16) | (uint32_t(head[at + 2]) << 8) | head[at + 3];
    };
    const uint32_t w = be32(16), h = be32(20);
    // The outputs stay untouched on every failure, so the caller's values survive.
    if (w == 0 || h == 0 || w > 0x7FFFFFFFu || h > 0x7FFFFFFFu) return false;
    *width = int(w);
    *height = int(h);
    return true;
}

void BitmapData::prepareDecoders() { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); }

void BitmapData::endDecoderThread() { SDL_TLSCleanup(); }

uint32_t BitmapData::getPixel32(int x, int y) const {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return 0;
    // Rows lie one after another: in a bitmap 10 wide, x 3 and y 2 is index 23. The cast comes
    // first so that the product is not computed in int.
    return _pixels[size_t(y) * _width + x];
}

void BitmapData::setPixel32(int x, int y, uint32_t argb) {
    // A write outside is dropped and leaves the revision as it was.
    if (x < 0 || y < 0 || x >= _width || y >= _height) return;
    _pixels[size_t(y) * _width + x] = argb;
    ++_revision;
}

void BitmapData::fillRect(const Rectangle& r, uint32_t argb) {
    // Edges round outwards, so a partly covered pixel is filled whole: x from 1.2 to 3.2 fills
    // columns 1 to 3. The colour replaces what was there, alpha included, without blending.
    const int x0 = std::max(0, int(std::floor(r.x))), y0 = std::max(0, int(std::floor(r.y)));
    const int x1 = std::min(_width, int(std::ceil(r.right()))), y1 = std::min(_height, int(std::ceil(r.bottom())));
    for (int y = y0; y < y1; ++y)
        std::fill(_pixels.begin() + size_t(y) * _width + x0, _pixels.begin() + size_t(y) * _width + x1, argb);
    ++_revision;
}

SDL_Surface* BitmapData::toSurface() const {
    // An empty bitmap still gets a surface of at least 1 x 1, so writePng() has something to save.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, _width), std::max(1, _height), 32,
                                                    SDL_PIXELFORMAT_ARGB8888);
    if (!s) return nullptr;
    SDL_LockSurface(s);
    for (int y = 0; y < _height; ++y)
        std::memcpy(static_cast<uint8_t*>(s->pixels) + size_t(y) * s->pitch, _pixels.data() + size_t(y) * _width,
                    size_t(_width) * 4);
    SDL_UnlockSurface(s);
    return s;
}

bool BitmapData::writePng(const std::string& path) const {
    SDL_Surface* s = toSurface();
    if (!s) {
        Log::error("BitmapData: cannot make a surface for '" + path + "': " + SDL_GetError());
        return false;
    }
    const bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    if (!ok) Log::error("BitmapData: cannot write PNG '" + path + "': " + IMG_GetError());
    // Freed after the message is built, whether or not the save worked; toSurface() handed over
    // ownership.
    SDL_FreeSurface(s);
    return ok;
}

} // namespace platform
