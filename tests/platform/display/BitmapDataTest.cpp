/*
 * Checks that BitmapData::decode() gives the same size and pixels as loading the file with
 * SDL_image and converting the surface. Each path runs through compare(), which only records the
 * outcome, and expectSame() then turns that record into assertions. Packaged pictures are compared
 * on several threads and reported afterwards on the test's own thread, while the small pictures
 * the test writes itself are compared one by one.
 */
#include "platform/display/BitmapData.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <thread>
#include <vector>
#include <unistd.h>

using platform::BitmapData;
namespace fs = std::filesystem;

namespace {

// What SDL's own surface conversion makes of a file: the reference for decode().
std::shared_ptr<BitmapData> throughSurface(const std::string& path) {
    SDL_Surface* s = IMG_Load(path.c_str());
    if (!s) return nullptr;
    auto bmp = BitmapData::fromSurface(s);
    SDL_FreeSurface(s);
    return bmp;
}

// How decode() and SDL's conversion came out on one file.
struct Compared {
    std::string error;  // decode()'s, when it failed
    bool decoded = false, referenced = false, sameSize = false, samePixels = false;
};

// Makes no assertions, so worker threads can run it and leave the reporting to the caller.
Compared compare(const std::string& path) {
    Compared c;
    auto decoded = BitmapData::decode(path, &c.error);
    auto reference = throughSurface(path);
    c.decoded = decoded != nullptr;
    c.referenced = reference != nullptr;
    // The null checks come first, so a file that either side failed to load counts as a different
    // size and its pixels are not touched.
    c.sameSize = decoded && reference && decoded->width() == reference->width() && decoded->height() == reference->height();
    c.samePixels = c.sameSize && decoded->data() == reference->data();
    return c;
}

// A failed ASSERT returns from this function only, so the files after it are still reported.
void expectSame(const std::string& path, const Compared& c) {
    SCOPED_TRACE(path);
    ASSERT_TRUE(c.decoded) << c.error;
    ASSERT_TRUE(c.referenced);
    ASSERT_TRUE(c.sameSize);
    EXPECT_TRUE(c.samePixels);
}

void expectSamePixels(const std::string& path) { expectSame(path, compare(path)); }

// The files are compared four at a time, each thread holding the two pictures of one file.
void expectSamePixels(const std::vector<std::string>& paths) {
    constexpr size_t THREADS = 4;
    std::vector<Compared> compared(paths.size());
    std::vector<std::thread> threads;
    BitmapData::prepareDecoders();
    for (size_t t = 0; t < THREADS; ++t)
        threads.emplace_back([&, t] {
            // Thread t takes every fourth path: with ten files, thread 1 compares 1, 5 and 9. No
            // two threads write the same element and the vector keeps its size, so no lock is
            // needed.
            for (size_t i = t; i < paths.size(); i += THREADS) compared[i] = compare(paths[i]);
            BitmapData::endDecoderThread();
        });
    // The threads hold references to locals here, and the results are complete only once all have
    // ended.
    for (std::thread& t : threads) t.join();
    for (size_t i = 0; i < paths.size(); ++i) expectSame(paths[i], compared[i]);
}

} // namespace

TEST(BitmapData, DecodingGivesThePixelsOfSdlsOwnConversion) {
    // Every packaged picture, and pictures of the formats the straight path must leave to SDL:
    // colour without alpha, a palette, and a colour key.
    std::vector<std::string> packaged;
    for (const auto& e : fs::recursive_directory_iterator(fs::path(BRUM_ASSETS_OUT) / "gpu"))
        if (e.path().extension() == ".png") packaged.push_back(e.path().string());
    // Without this a missing or empty set of pictures would pass with nothing compared.
    EXPECT_GT(packaged.size(), 10u);
    expectSamePixels(packaged);

    const fs::path dir = fs::temp_directory_path() / ("brum-bitmapdata-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    struct Kind {
        const char* name;
        Uint32 format;
        bool colourKey;
    } kinds[] = {{"rgb", SDL_PIXELFORMAT_RGB24, false},
                 {"indexed", SDL_PIXELFORMAT_INDEX8, false},
                 {"keyed", SDL_PIXELFORMAT_RGB24, true}};
    for (const Kind& k : kinds) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 7, 5, SDL_BITSPERPIXEL(k.format), k.format);
        ASSERT_TRUE(s) << SDL_GetError();
        if (s->format->palette) {
            SDL_Color colours[3] = {{200, 10, 30, 255}, {0, 120, 250, 255}, {90, 90, 90, 255}};
            SDL_SetPaletteColors(s->format->palette, colours, 0, 3);
        }
        SDL_LockSurface(s);
        auto* bytes = static_cast<Uint8*>(s->pixels);
        // Indexed pictures stay within the three colours set above: byte 4 is 148 % 3 = 1. The
        // others vary up to 250: byte 7 is 259 % 251 = 8.
        for (int i = 0; i < s->pitch * s->h; ++i) bytes[i] = Uint8((i * 37) % (s->format->palette ? 3 : 251));
        SDL_UnlockSurface(s);
        // The key is the first pixel's colour, bytes 0, 37 and 74, so at least one pixel matches
        // it.
        if (k.colourKey) SDL_SetColorKey(s, SDL_TRUE, SDL_MapRGB(s->format, bytes[0], bytes[1], bytes[2]));
        const std::string path = (dir / (std::string(k.name) + ".png")).string();
        ASSERT_EQ(IMG_SavePNG(s, path.c_str()), 0) << IMG_GetError();
        SDL_FreeSurface(s);
        expectSamePixels(path);
    }
    fs::remove_all(dir);

    std::string error;
    // The folder has just been removed, so the file cannot be there; the error has to name it.
    EXPECT_FALSE(BitmapData::decode((dir / "gone.png").string(), &error));
    EXPECT_NE(error.find("gone.png"), std::string::npos) << error;
}
