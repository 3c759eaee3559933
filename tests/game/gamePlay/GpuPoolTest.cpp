#include "game/gamePlay/GpuPool.hpp"

#include "platform/assets/AssetManager.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/ResetRegistry.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/text/TextField.hpp"

#include <gtest/gtest.h>

namespace {

using game::GpuPool;

// The packaged scale-1 pictures, loaded once per test.
struct PoolRig {
    PoolRig() {
        platform::ResetRegistry::resetAll();
        auto& assets = platform::AssetManager::instance();
        assets.enqueue(std::string(BRUM_ASSETS_OUT) + "/gpu/scale1", 1.0f);
        assets.loadQueue([](float) {}, {}, {});
        GpuPool::initialize(20, 10);
    }
    ~PoolRig() { platform::ResetRegistry::resetAll(); }
};

TEST(GpuPool, FamiliesGrowByTenAndKeepTheirOrder) {
    PoolRig rig;
    // Free sprites: 20, then 10 more at a time; the last returned comes first.
    for (int i = 0; i < 20; ++i) ASSERT_TRUE(GpuPool::getSprite());
    EXPECT_EQ(GpuPool::freeSprites(), 0);
    auto sprite = GpuPool::getSprite();
    EXPECT_EQ(GpuPool::freeSprites(), 9);
    GpuPool::disposeSprite(sprite);
    EXPECT_EQ(GpuPool::getSprite(), sprite);

    // The 21st object of a name filled with 20, without a return, makes 10 more: 9 stay free.
    GpuPool::initObjects("Piercing", 20);
    for (int i = 0; i < 20; ++i) ASSERT_TRUE(GpuPool::getObject("Piercing"));
    auto soul = GpuPool::getObject("Piercing");
    ASSERT_TRUE(soul);
    EXPECT_EQ(GpuPool::freeObjects("Piercing"), 9);
    EXPECT_EQ(soul->numChildren(), 1) << "one image of the texture";

    // An image given back is the next one taken for its name.
    GpuPool::initImages("trace", 3);
    auto a = GpuPool::getImage("trace"), b = GpuPool::getImage("trace");
    GpuPool::disposeImage(a, "trace");
    EXPECT_EQ(GpuPool::getImage("trace"), a);
    EXPECT_FLOAT_EQ(b->pivotX(), b->texture()->width() / 2);

    // A clip given back comes again only after every clip that was free before it.
    GpuPool::initFrameClips("Item1", 3);
    auto first = GpuPool::getFrameClip("Item1");
    ASSERT_TRUE(first);
    GpuPool::disposeFrameClip(first, "Item1");
    EXPECT_NE(GpuPool::getFrameClip("Item1"), first);
    EXPECT_NE(GpuPool::getFrameClip("Item1"), first);
    EXPECT_EQ(GpuPool::getFrameClip("Item1"), first);

    // A text field of a face never asked for: made on the first request, showing its face's name.
    auto field = GpuPool::getTextField("CCBattleCryYellow");
    ASSERT_TRUE(field);
    EXPECT_EQ(field->text(), "CCBattleCryYellow");
    EXPECT_EQ(field->fontName(), "CCBattleCryYellow");
    EXPECT_EQ(GpuPool::freeTextFields("CCBattleCryYellow"), 9);
}

TEST(GpuPool, WrongReturnsChangeNothing) {
    PoolRig rig;
    platform::Log::Capture log;
    GpuPool::initFrameClips("Item1", 2);
    const int before = GpuPool::freeFrameClips("Item1");
    GpuPool::disposeFrameClip(nullptr, "Item1");
    GpuPool::disposeTextField(nullptr, "CCBattleCryBlue");
    EXPECT_EQ(GpuPool::freeFrameClips("Item1"), before);
    EXPECT_EQ(GpuPool::freeTextFields("CCBattleCryBlue"), 0);

    // A second return of a free element is refused: it is never handed out twice at once.
    auto clip = GpuPool::getFrameClip("Item1");
    GpuPool::disposeFrameClip(clip, "Item1");
    GpuPool::disposeFrameClip(clip, "Item1");
    EXPECT_EQ(GpuPool::freeFrameClips("Item1"), before);
    EXPECT_TRUE(log.contains("given back twice"));
    auto one = GpuPool::getFrameClip("Item1"), two = GpuPool::getFrameClip("Item1");
    EXPECT_NE(one, two);

    // A family without pictures stays empty, said once.
    log.clear();
    EXPECT_EQ(GpuPool::getFrameClip("NoSuchFrames"), nullptr);
    EXPECT_EQ(GpuPool::getFrameClip("NoSuchFrames"), nullptr);
    int said = 0;
    for (const auto& line : log.lines()) said += line.find("[GpuPool] no pictures for clips 'NoSuchFrames'") != std::string::npos;
    EXPECT_EQ(said, 1);
}

} // namespace
