#include "platform/display/BitmapData.hpp"
#include "platform/display/PictureStore.hpp"
#include "platform/display/Texture.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>
#include <unistd.h>

using namespace platform;
namespace fs = std::filesystem;

namespace {

constexpr uint32_t GREEN = 0xFF00FF00u, BLUE = 0xFF0000FFu;

// A scratch folder of one-colour pictures (a blue top-left pixel) for one test, removed afterwards.
class Pictures {
public:
    Pictures() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        _dir = fs::temp_directory_path() / ("brum-ahead-" + std::string(info->name()) + "-" + std::to_string(::getpid()));
        fs::remove_all(_dir);
        fs::create_directories(_dir);
    }
    ~Pictures() { fs::remove_all(_dir); }
    std::string write(const std::string& name, int w, int h) const {
        auto bmp = BitmapData::make(w, h, GREEN);
        bmp->setPixel32(0, 0, BLUE);
        const std::string path = (_dir / name).string();
        EXPECT_TRUE(bmp->writePng(path));
        return path;
    }

private:
    fs::path _dir;
};

bool waitFor(const std::function<bool()>& done) {
    for (int i = 0; i < 5000 && !done(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return done();
}

} // namespace

// A picture asked for ahead becomes its texture's source at the first frame after a worker decoded
// it, however many frames pass before it is drawn; one whose earlier request the store let go is
// asked for again.
TEST(DecodeAhead, APictureAskedAheadIsTakenIntoItsTextureOnceDecoded) {
    Pictures pictures;
    PictureStore& store = PictureStore::instance();
    Texture::takeReadyPictures();  // as a renderer does each frame
    for (const bool askedBefore : {false, true}) {
        SCOPED_TRACE(askedBefore ? "asked before and let go" : "asked once");
        const std::string path = pictures.write(askedBefore ? "again.png" : "once.png", 40, 30);
        auto texture = Texture::fromPictureFile(path, 40, 30);
        ASSERT_TRUE(texture);
        if (askedBefore) {
            texture->prefetch();
            ASSERT_TRUE(waitFor([&] { return store.ready(path); }));
            store.nextFrame();
            store.nextFrame();  // no frame took it: the store let it go
            ASSERT_FALSE(store.holds(path));
        }
        texture->decodeAhead();
        ASSERT_TRUE(waitFor([&] { return store.ready(path); }));
        EXPECT_FALSE(texture->sourceDecoded());
        Texture::takeReadyPictures();
        ASSERT_TRUE(texture->sourceDecoded());
        // Frames later it is still there to be drawn, decoded once.
        for (int frame = 0; frame < 3; ++frame) {
            store.nextFrame();
            Texture::takeReadyPictures();
        }
        EXPECT_TRUE(texture->sourceDecoded());
        EXPECT_EQ(texture->decodeCount(), 1);
        EXPECT_EQ(texture->source()->getPixel32(0, 0), BLUE);
        EXPECT_EQ(texture->source()->getPixel32(39, 29), GREEN);
    }
}

// A request asked first is decoded before those queued without it. The store holds one picture
// ahead at a time here, so the next starts only once the one held is taken.
TEST(DecodeAhead, ARequestAskedFirstGoesBeforeThoseQueued) {
    Pictures pictures;
    PictureStore store;
    store.setAheadBytes(1);
    const std::string a = pictures.write("a.png", 20, 20), b = pictures.write("b.png", 20, 20),
                      urgent = pictures.write("urgent.png", 20, 20);
    store.prefetch(a);
    store.prefetch(b);
    store.prefetch(urgent, true);
    std::string error;
    // The first may have started before the urgent one came; then it goes first.
    ASSERT_TRUE(waitFor([&] { return store.ready(a) || store.ready(urgent); }));
    if (store.ready(a)) {
        EXPECT_FALSE(store.ready(urgent));
        ASSERT_TRUE(store.take(a, &error)) << error;
    }
    ASSERT_TRUE(waitFor([&] { return store.ready(urgent); }));
    EXPECT_FALSE(store.ready(b));
    EXPECT_TRUE(store.holds(b));
}
