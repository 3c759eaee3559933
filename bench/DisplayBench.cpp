// Draws 2000 images from one atlas with the headless renderer and reports frames per second and
// draw calls per frame; a strip scrolling in a window (unmasked, soft-masked, clipped) and an
// overlay sliding down (drawn as it is, or cached as a bitmap), all headless at 1280x720.
#include "platform/display/Image.hpp"
#include "platform/display/Quad.hpp"
#include "platform/vector/Shape.hpp"
#include "platform/display/Renderer.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/TextureAtlas.hpp"

#include <benchmark/benchmark.h>

using namespace platform;

namespace {

std::shared_ptr<TextureAtlas> makeAtlas() {
    // Sixteen 32x32 frames in a 128x128 atlas, each a different colour with a soft edge.
    auto bmp = BitmapData::make(128, 128);
    auto atlas = std::make_shared<TextureAtlas>(Texture::fromBitmapData(bmp));
    for (int i = 0; i < 16; ++i) {
        const int fx = (i % 4) * 32, fy = (i / 4) * 32;
        const uint32_t rgb = (uint32_t(40 + i * 13) << 16) | (uint32_t(200 - i * 9) << 8) | uint32_t(60 + i * 11);
        bmp->fillRect(Rectangle(float(fx), float(fy), 32, 32), 0x80000000u | rgb);
        bmp->fillRect(Rectangle(float(fx + 4), float(fy + 4), 24, 24), 0xFF000000u | rgb);
        char name[16];
        std::snprintf(name, sizeof name, "Item_%02d", i);
        atlas->addRegion(name, Rectangle(float(fx), float(fy), 32, 32));
    }
    bmp->markChanged();
    return atlas;
}

void BM_TwoThousandAtlasImages(benchmark::State& state) {
    const int w = 1280, h = 720;
    auto renderer = Renderer::createHeadless(w, h);
    auto stage = Stage::make(float(w), float(h));
    auto atlas = makeAtlas();
    const auto textures = atlas->getTextures("Item");
    std::vector<std::shared_ptr<Image>> images;
    for (int i = 0; i < 2000; ++i) {
        auto img = Image::make(textures[size_t(i) % textures.size()]);
        img->setPivot(16, 16);
        img->setPosition(float((i * 37) % w), float((i * 53) % h));
        img->setRotation(float(i % 11) * 0.2f);
        img->setScale(0.5f + float(i % 5) * 0.25f);
        images.push_back(img);
        stage->battleLayer()->addChild(img);
    }
    int frame = 0;
    double drawCalls = 0;
    for (auto _ : state) {
        // Something moves every frame, as in a game.
        for (size_t i = 0; i < images.size(); i += 10) images[i]->setRotation(images[i]->rotation() + 0.05f);
        renderer->renderFrame(*stage);
        drawCalls += renderer->drawCallsLastFrame();
        ++frame;
    }
    state.counters["images"] = double(images.size());
    state.counters["draw_calls_per_frame"] = frame ? drawCalls / frame : 0;
    state.counters["frames_per_s"] = benchmark::Counter(double(frame), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_TwoThousandAtlasImages)->Unit(benchmark::kMillisecond);

void BM_DrawSpriteIntoBitmap(benchmark::State& state) {
    auto renderer = Renderer::createHeadless(64, 64);
    auto atlas = makeAtlas();
    auto holder = Stage::make(400, 200);
    for (int i = 0; i < 12; ++i) {
        auto img = Image::make(atlas->getTexture("Item_0" + std::to_string(i % 10)));
        img->setPosition(float(i * 30), float((i % 3) * 40));
        holder->battleLayer()->addChild(img);
    }
    const Matrix m = Matrix::scaling(0.8f, 0.8f);
    for (auto _ : state) benchmark::DoNotOptimize(renderer->drawToBitmap(*holder, m, true, 400, 200));
}
BENCHMARK(BM_DrawSpriteIntoBitmap)->Unit(benchmark::kMillisecond);

// A paged strip of 24 cards (a picture, a badge and a frame each) seen through a 1000 x 300 window,
// scrolling 2 px a frame. Arg 0: unmasked; 1: a soft mask of the window; 2: the window as a clip
// rectangle. The goal for the clipped strip is at most 1.2x the unmasked one.
void BM_StripScrolling(benchmark::State& state) {
    const int w = 1280, h = 720;
    auto renderer = Renderer::createHeadless(w, h);
    auto stage = Stage::make(float(w), float(h));
    auto atlas = makeAtlas();
    const auto textures = atlas->getTextures("Item");
    auto window = Sprite::make();
    window->setPosition(140, 200);
    auto strip = Sprite::make();
    for (int i = 0; i < 24; ++i) {
        auto card = Sprite::make();
        card->setPosition(float(i) * 210.0f, 0);
        card->addChild(Quad::make(200, 300, 0x303848));
        auto picture = Image::make(textures[size_t(i) % textures.size()]);
        picture->setPosition(20, 20);
        picture->setScale(5);
        card->addChild(picture);
        auto badge = Image::make(textures[size_t(i + 5) % textures.size()]);
        badge->setPosition(150, 250);
        card->addChild(badge);
        strip->addChild(card);
    }
    window->addChild(strip);
    if (state.range(0) == 1) {
        auto mask = Quad::make(1000, 300);
        window->setMask(mask);
    } else if (state.range(0) == 2) {
        window->setClipRect(Rectangle(0, 0, 1000, 300));
    }
    stage->menuLayer()->addChild(window);
    float x = 0;
    for (auto _ : state) {
        x -= 2;
        if (x < -3000) x = 0;
        strip->setX(x);
        renderer->renderFrame(*stage);
    }
    state.counters["offscreen_pictures"] = double(renderer->offscreenDraws());
}
BENCHMARK(BM_StripScrolling)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// An overlay panel (a rounded card, 40 pictures and labels' backgrounds) sliding down 2 px a
// frame over a full-screen picture. Arg 0: drawn as it is; 1: cached as a bitmap. The goal for
// the cached overlay is at most 1.1x the uncached one.
void BM_OverlaySliding(benchmark::State& state) {
    const int w = 1280, h = 720;
    auto renderer = Renderer::createHeadless(w, h);
    auto stage = Stage::make(float(w), float(h));
    auto atlas = makeAtlas();
    const auto textures = atlas->getTextures("Item");
    stage->battleLayer()->addChild(Image::make(Texture::fromColor(w, h, 0xFF405060)));
    auto overlay = Sprite::make();
    auto card = Shape::make();
    card->graphics().beginFill(0x2B2118);
    card->graphics().lineStyle(4, 0xE0B878);
    card->graphics().drawRoundRect(0, 0, 600, 400, 18);
    card->graphics().endFill();
    overlay->addChild(card);
    for (int i = 0; i < 40; ++i) {
        auto row = Quad::make(120, 30, 0x4A3A28);
        row->setPosition(float(20 + (i % 4) * 140), float(30 + (i / 4) * 36));
        overlay->addChild(row);
        auto icon = Image::make(textures[size_t(i) % textures.size()]);
        icon->setPosition(float(24 + (i % 4) * 140), float(31 + (i / 4) * 36));
        icon->setScale(0.875f);
        overlay->addChild(icon);
    }
    overlay->setX(340);
    overlay->setCacheAsBitmap(state.range(0) == 1);
    stage->menuLayer()->addChild(overlay);
    float y = -400;
    for (auto _ : state) {
        y += 2;
        if (y > 720) y = -400;
        overlay->setY(y);
        renderer->renderFrame(*stage);
    }
    state.counters["offscreen_pictures"] = double(renderer->offscreenDraws());
}
BENCHMARK(BM_OverlaySliding)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
