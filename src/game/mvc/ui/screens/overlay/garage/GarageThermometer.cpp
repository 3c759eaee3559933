/*
 * Draws the garage's XP bar for one page at a time. The constructor turns the filling clip into
 * two bitmaps, the bar's right end and a one-pixel column that repeats for its body. Each
 * showOnPage call reads the player's level and the unlock list afresh, paints the whole bar across
 * all pages, then cuts out the page's stretch and puts it on the canvas. setFillings must hand
 * over the marks before showOnPage can colour them; an empty mark is skipped.
 */
#include "game/mvc/ui/screens/overlay/garage/GarageThermometer.hpp"

#include "cfg/loaders/ConfigLoader.hpp"
#include "game/mvc/data/stats/StatsProvider.hpp"
#include "platform/clips/ClipLibrary.hpp"
#include "platform/clips/EditorClip.hpp"
#include "platform/display/BitmapData.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Renderer.hpp"
#include "platform/display/Texture.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace game {

namespace {

// With no current renderer, a 1 by 1 headless one is made on first use and kept, so the filling
// can still be drawn to a bitmap.
platform::Renderer& renderer() {
    if (auto* current = platform::Renderer::current()) return *current;
    static std::unique_ptr<platform::Renderer> own = platform::Renderer::createHeadless(1, 1);
    return *own;
}

// A pixel (0xAARRGGBB, not premultiplied) laid over black: opaque.
std::uint32_t overBlack(std::uint32_t argb) {
    const std::uint32_t a = argb >> 24;
    // Adding 127 before the division by 255 rounds to the nearest value: 200 at alpha 128 gives
    // 25727 / 255 = 100.
    auto channel = [a](std::uint32_t c) { return (c * a + 127) / 255; };
    return 0xFF000000u | (channel((argb >> 16) & 0xFF) << 16) | (channel((argb >> 8) & 0xFF) << 8) | channel(argb & 0xFF);
}

} // namespace

GarageThermometer::GarageThermometer(std::shared_ptr<platform::EditorClip> canvasClip,
                                     std::shared_ptr<platform::EditorClip> leftFillClip)
    : canvas(std::move(canvasClip)), leftFill(std::move(leftFillClip)) {
    auto source = platform::ClipLibrary::shared()->create("BlueFilling");
    // Without the clip both bitmaps stay null, and showOnPage then colours the marks but draws no
    // bar.
    if (!source) return;
    const auto bounds = source->getBounds(source.get());
    const int w = std::max(1, int(std::ceil(bounds.right()))), h = std::max(1, int(std::ceil(bounds.bottom())));
    srcBmp = renderer().drawToBitmap(*source, platform::Matrix(), true, w, h);
    mini = platform::BitmapData::make(1, h, 0xFF000000u);
    // The body repeats column 10 of the filling, or its last column when it is narrower than 11
    // pixels.
    const int column = std::min(10, w - 1);
    for (int y = 0; y < h; ++y) mini->setPixel32(0, y, overBlack(srcBmp->getPixel32(column, y)));
}

void GarageThermometer::setFillings(std::shared_ptr<platform::EditorClip> fill1, std::shared_ptr<platform::EditorClip> fill2,
                                    std::shared_ptr<platform::EditorClip> fill3, std::shared_ptr<platform::EditorClip> fill4,
                                    std::shared_ptr<platform::EditorClip> fill5) {
    fills = {std::move(fill1), std::move(fill2), std::move(fill3), std::move(fill4), std::move(fill5)};
}

std::vector<int> GarageThermometer::tankUnlockLevels() {
    std::vector<int> levels{1};
    const auto& doc = cfg::ConfigLoader::unlocks;
    if (!doc) return levels;
    for (const auto& row : doc->document_element().children("unlock"))
        if (std::string(row.attribute("type").as_string()) == "tank") levels.push_back(row.attribute("level").as_int());
    return levels;
}

// The first level not yet reached ends the walk, so the unlocks must rise for the share to make
// sense. Level 4 with unlocks 1, 3, 7 passes one and is a quarter of the way from 3 to 7: 0.5 + 1
// + 0.25 = 1.75 slots, or 238 pixels. With nothing left to unlock the bar stops at the last slot's
// centre.
double GarageThermometer::progress(int level, const std::vector<int>& unlocks) {
    int passed = 0;
    for (std::size_t i = 1; i < unlocks.size(); ++i) {
        if (unlocks[i] <= level) {
            ++passed;
            continue;
        }
        const int prev = unlocks[i - 1], next = unlocks[i];
        return 0.5 + passed + double(level - prev) / double(next - prev);
    }
    return 0.5 + passed;
}

void GarageThermometer::showOnPage(int page) {
    if (_displayBitmap && _displayBitmap->parent()) _displayBitmap->removeFromParent();
    _displayBitmap.reset();
    // The bar's rounded left end belongs to a drawn stretch; a page without one shows no stub of it.
    if (leftFill) leftFill->setVisible(false);
    const int level = StatsProvider::getPlayerLevel();
    for (int k = 1; k <= GARAGE_PAGE_SIZE; ++k) {
        const auto& mark = fills[std::size_t(k - 1)];
        if (!mark) continue;
        // Marks are numbered on across pages: the third mark of page 2 is number 8 and turns white
        // at level 8.
        const bool reached = (page - 1) * GARAGE_PAGE_SIZE + k <= level;
        if (auto white = mark->getChildByName("white")) white->setAlpha(reached ? 1.0f : 0.0f);
        if (auto grey = mark->getChildByName("grey")) grey->setAlpha(reached ? 0.0f : 1.0f);
    }
    _barWidth = int(std::floor(progress(level, tankUnlockLevels()) * SLOT_WIDTH));
    if (!srcBmp || !mini || _barWidth <= 0) {
        whole.reset();
        return;
    }
    const int w = _barWidth, h = srcBmp->height(), srcW = srcBmp->width();
    whole = platform::BitmapData::make(w, h, 0xFF000000u);
    // The filling sits flush with the bar's right end. A bar shorter than the filling loses the
    // filling's left part: 68 pixels of a 100-pixel filling show its columns 32 to 99.
    for (int x = std::max(0, w - srcW); x < w; ++x)
        for (int y = 0; y < h; ++y) whole->setPixel32(x, y, overBlack(srcBmp->getPixel32(x - (w - srcW), y)));
    for (int x = 1; x < w - srcW; ++x)
        for (int y = 0; y < h; ++y) whole->setPixel32(x, y, mini->getPixel32(0, y));
    const int start = (page - 1) * PAGE_WIDTH;
    // A bar of 1000 pixels gives page 2 a stretch of 320, from 680 on; page 3 would start at 1360,
    // past the end, and gets none.
    if (w <= start || !canvas) return;
    const int shown = std::min(w - start, PAGE_WIDTH);
    auto stretch = platform::BitmapData::make(shown, h);
    // The two bitmaps differ in row length, so the pixels, four bytes each, are copied row by row.
    for (int y = 0; y < h; ++y)
        std::memcpy(stretch->pixels() + std::size_t(y) * std::size_t(shown),
                    whole->pixels() + std::size_t(y) * std::size_t(w) + std::size_t(start), std::size_t(shown) * 4);
    stretch->markChanged();
    _displayBitmap = platform::Image::make(platform::Texture::fromBitmapData(stretch));
    _displayBitmap->setSmoothing(platform::TextureSmoothing::Bilinear);
    _displayBitmap->setTouchable(false);
    canvas->addChild(_displayBitmap);
    if (leftFill) leftFill->setVisible(true);
}

} // namespace game
