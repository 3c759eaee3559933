#include "platform/display/BitmapData.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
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

void expectSamePixels(const std::string& path) {
    SCOPED_TRACE(path);
    std::string error;
    auto decoded = BitmapData::decode(path, &error);
    auto reference = throughSurface(path);
    ASSERT_TRUE(decoded) << error;
    ASSERT_TRUE(reference);
    ASSERT_EQ(decoded->width(), reference->width());
    ASSERT_EQ(decoded->height(), reference->height());
    EXPECT_TRUE(decoded->data() == reference->data());
}

} // namespace

TEST(BitmapData, DecodingGivesThePixelsOfSdlsOwnConversion) {
    // Every packaged picture, and pictures of the formats the straight path must leave to SDL:
    // colour without alpha, a palette, and a colour key.
    int packaged = 0;
    for (const auto& e : fs::recursive_directory_iterator(fs::path(BRUM_ASSETS_OUT) / "gpu"))
        if (e.path().extension() == ".png") {
            expectSamePixels(e.path().string());
            ++packaged;
        }
    EXPECT_GT(packaged, 10);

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
        for (int i = 0; i < s->pitch * s->h; ++i) bytes[i] = Uint8((i * 37) % (s->format->palette ? 3 : 251));
        SDL_UnlockSurface(s);
        if (k.colourKey) SDL_SetColorKey(s, SDL_TRUE, SDL_MapRGB(s->format, bytes[0], bytes[1], bytes[2]));
        const std::string path = (dir / (std::string(k.name) + ".png")).string();
        ASSERT_EQ(IMG_SavePNG(s, path.c_str()), 0) << IMG_GetError();
        SDL_FreeSurface(s);
        expectSamePixels(path);
    }
    fs::remove_all(dir);

    std::string error;
    EXPECT_FALSE(BitmapData::decode((dir / "gone.png").string(), &error));
    EXPECT_NE(error.find("gone.png"), std::string::npos) << error;
}
