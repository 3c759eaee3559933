#include "platform/display/PictureStore.hpp"

#include "platform/assets/AssetManager.hpp"
#include "platform/display/BitmapData.hpp"
#include "platform/display/Texture.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>
#include <unistd.h>

using namespace platform;
namespace fs = std::filesystem;

namespace {

constexpr uint32_t RED = 0xFFFF0000u, GREEN = 0xFF00FF00u, BLUE = 0xFF0000FFu;

// A scratch folder of pictures for one test, removed afterwards.
class Pictures {
public:
    Pictures() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        _dir = fs::temp_directory_path() / ("brum-pictures-" + std::string(info->name()) + "-" + std::to_string(::getpid()));
        fs::remove_all(_dir);
        fs::create_directories(_dir);
    }
    ~Pictures() { fs::remove_all(_dir); }
    const fs::path& dir() const { return _dir; }
    // A w x h picture of one colour with a blue top-left pixel.
    std::string write(const std::string& name, int w, int h, uint32_t colour) const {
        auto bmp = BitmapData::make(w, h, colour);
        bmp->setPixel32(0, 0, BLUE);
        const std::string path = (_dir / name).string();
        EXPECT_TRUE(bmp->writePng(path));
        return path;
    }

private:
    fs::path _dir;
};

std::size_t bytesOf(int w, int h) { return std::size_t(w) * std::size_t(h) * 4; }

} // namespace

TEST(PictureStore, PicturesDecodedAheadOrNotAreHandedOverWhole) {
    Pictures pictures;
    const std::string ahead = pictures.write("ahead.png", 30, 20, GREEN);
    const std::string late = pictures.write("late.png", 12, 8, RED);
    PictureStore store;
    store.prefetch(ahead);
    store.prefetch(ahead);  // asked twice, decoded once
    EXPECT_TRUE(store.holds(ahead));
    EXPECT_FALSE(store.holds(late));

    struct Case {
        std::string path;
        uint32_t colour;
        int width, height;
    };
    for (const Case& c : {Case{ahead, GREEN, 30, 20}, Case{late, RED, 12, 8}}) {
        std::string error;
        auto pixels = store.take(c.path, &error);
        ASSERT_TRUE(pixels) << c.path << ": " << error;
        EXPECT_EQ(pixels->width(), c.width);
        EXPECT_EQ(pixels->height(), c.height);
        EXPECT_EQ(pixels->getPixel32(0, 0), BLUE);
        EXPECT_EQ(pixels->getPixel32(c.width - 1, c.height - 1), c.colour);
        // Handed over: nothing of it stays in the store.
        EXPECT_FALSE(store.holds(c.path));
    }
    EXPECT_EQ(store.decodes(), 2u);
    EXPECT_EQ(store.heldBytes(), 0u);
}

TEST(PictureStore, AFileThatDoesNotDecodeGivesTheReasonWhetherAskedAheadOrNot) {
    Pictures pictures;
    const fs::path damaged = pictures.dir() / "damaged.png";
    std::ofstream(damaged, std::ios::binary) << "\x89PNG\r\n\x1a\n not a picture";
    const fs::path missing = pictures.dir() / "missing.png";
    for (bool ahead : {true, false}) {
        for (const fs::path& path : {damaged, missing}) {
            PictureStore store;
            if (ahead) store.prefetch(path.string());
            std::string error;
            EXPECT_FALSE(store.take(path.string(), &error)) << path;
            EXPECT_NE(error.find("cannot read image '" + path.string() + "'"), std::string::npos) << error;
            EXPECT_FALSE(store.holds(path.string()));
        }
    }
}

TEST(PictureStore, KeptPicturesAreCopiesAndAChangedFileIsDecodedAfresh) {
    Pictures pictures;
    const std::string path = pictures.write("kept.png", 16, 16, GREEN);
    PictureStore store;
    store.setKeptBytes(bytesOf(64, 64));
    std::string error;
    auto first = store.take(path, &error);
    ASSERT_TRUE(first) << error;
    EXPECT_EQ(store.heldBytes(), bytesOf(16, 16));
    // The taker's pixels are its own: writing to them leaves the kept picture as it was.
    first->fillRect(first->rect(), RED);
    auto second = store.take(path, &error);
    ASSERT_TRUE(second) << error;
    EXPECT_EQ(second->getPixel32(5, 5), GREEN);
    EXPECT_EQ(store.decodes(), 1u);
    int w = 0, h = 0;
    EXPECT_TRUE(store.check(path, &w, &h, &error));
    EXPECT_EQ(w, 16);
    EXPECT_EQ(store.decodes(), 1u);

    // The file is written again, larger: the kept copy is stale.
    pictures.write("kept.png", 20, 10, RED);
    auto changed = store.take(path, &error);
    ASSERT_TRUE(changed) << error;
    EXPECT_EQ(changed->width(), 20);
    EXPECT_EQ(changed->getPixel32(19, 9), RED);
    EXPECT_EQ(store.decodes(), 2u);
}

TEST(PictureStore, HeldPicturesStayWithinTheirBounds) {
    Pictures pictures;
    const std::string a = pictures.write("a.png", 32, 32, RED);
    const std::string b = pictures.write("b.png", 32, 32, GREEN);
    const std::string c = pictures.write("c.png", 32, 32, BLUE);
    {
        // Kept: room for two; the least recently taken goes first.
        PictureStore store;
        store.setKeptBytes(2 * bytesOf(32, 32));
        std::string error;
        for (const std::string& path : {a, b, a, c}) ASSERT_TRUE(store.take(path, &error)) << error;
        EXPECT_EQ(store.heldBytes(), 2 * bytesOf(32, 32));
        EXPECT_TRUE(store.holds(a));
        EXPECT_FALSE(store.holds(b));
        EXPECT_TRUE(store.holds(c));
        store.setKeptBytes(0);
        EXPECT_EQ(store.heldBytes(), 0u);
    }
    {
        // Ahead: room for one; the others are decoded again when taken.
        PictureStore store;
        store.setAheadBytes(bytesOf(32, 32));
        for (const std::string& path : {a, b, c}) store.prefetch(path);
        std::string error;
        for (const std::string& path : {a, b, c}) {
            EXPECT_LE(store.heldBytes(), bytesOf(32, 32));
            auto pixels = store.take(path, &error);
            ASSERT_TRUE(pixels) << error;
            EXPECT_EQ(pixels->width(), 32);
        }
        EXPECT_EQ(store.heldBytes(), 0u);
    }
    {
        // A request whose texture went is forgotten, pixels and all.
        PictureStore store;
        store.prefetch(a);
        store.drop(a);
        EXPECT_FALSE(store.holds(a));
        store.clear();
        EXPECT_EQ(store.heldBytes(), 0u);
    }
}

// The asset manager of one boot after another in one process: with room to keep pictures, the
// start-up check decodes each file into the process's store and every later boot finds it there.
TEST(PictureStore, BootsOfOneProcessDecodeEachPictureOnce) {
    Pictures pictures;
    pictures.write("One.png", 10, 6, GREEN);
    pictures.write("Two.png", 8, 8, RED);
    PictureStore& store = PictureStore::instance();
    const std::size_t keptBefore = store.keptBytes();
    store.clear();
    store.setKeptBytes(bytesOf(64, 64));
    const uint64_t before = store.decodes();
    for (int boot = 0; boot < 3; ++boot) {
        AssetManager manager;
        manager.enqueue(pictures.dir().string(), 1.0f);
        bool complete = false;
        manager.loadQueue([](float) {}, [&] { complete = true; });
        ASSERT_TRUE(complete) << manager.lastError();
        // Checked by decoding, once for the whole process.
        EXPECT_EQ(store.decodes() - before, 2u) << "boot " << boot;
        auto one = manager.getTexture("One");
        auto two = manager.getTexture("Two");
        ASSERT_TRUE(one && two);
        ASSERT_TRUE(one->source());
        EXPECT_EQ(one->source()->getPixel32(9, 5), GREEN) << "boot " << boot;
        ASSERT_TRUE(two->source());
        EXPECT_EQ(two->source()->getPixel32(7, 7), RED) << "boot " << boot;
        EXPECT_EQ(store.decodes() - before, 2u) << "boot " << boot;
    }
    // The rest of the process keeps its pictures as it did before.
    store.clear();
    store.setKeptBytes(keptBefore);
}

TEST(PictureStore, PicturesDecodedAheadThatNoFrameTookGo) {
    Pictures pictures;
    const std::string path = pictures.write("unused.png", 24, 24, GREEN);
    PictureStore store;
    store.prefetch(path);
    // Waiting for it decodes nothing more: taking it would find it held.
    for (int i = 0; i < 2000 && store.heldBytes() == 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_EQ(store.heldBytes(), bytesOf(24, 24));
    store.nextFrame();  // the frame it became ready in ends: it may still be taken
    EXPECT_TRUE(store.holds(path));
    store.nextFrame();  // and the next one too: nobody wanted it
    EXPECT_FALSE(store.holds(path));
    EXPECT_EQ(store.heldBytes(), 0u);
}

namespace {

bool waitFor(const std::function<bool()>& done) {
    for (int i = 0; i < 5000 && !done(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return done();
}

} // namespace

// A picture asked for ahead becomes its texture's source at the first frame after a worker decoded
// it, however many frames pass before it is drawn; one whose earlier request the store let go is
// asked for again.
TEST(PictureStore, APictureAskedAheadIsTakenIntoItsTextureOnceDecoded) {
    Pictures pictures;
    PictureStore& store = PictureStore::instance();
    Texture::takeReadyPictures();  // as a renderer does each frame
    for (const bool askedBefore : {false, true}) {
        SCOPED_TRACE(askedBefore ? "asked before and let go" : "asked once");
        const std::string path = pictures.write(askedBefore ? "again.png" : "once.png", 40, 30, GREEN);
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
TEST(PictureStore, ARequestAskedFirstGoesBeforeThoseQueued) {
    Pictures pictures;
    PictureStore store;
    store.setAheadBytes(1);
    const std::string a = pictures.write("a.png", 20, 20, RED), b = pictures.write("b.png", 20, 20, RED),
                      urgent = pictures.write("urgent.png", 20, 20, RED);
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
