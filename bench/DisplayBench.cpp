// Draws 2000 images from one atlas with the headless renderer and reports frames per second and
// draw calls per frame.
#include "platform/display/Image.hpp"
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

} // namespace

BENCHMARK_MAIN();
