// Costs of the editor clips and vector shapes: making the loading screen's clip tree, playing the
// busy indicator, and rasterising the battlefield's scan shape (3310 x 1515) once.
#include "platform/clips/ClipLibrary.hpp"
#include "platform/display/Texture.hpp"
#include "platform/vector/Shape.hpp"

#include <benchmark/benchmark.h>

#include <filesystem>

using namespace platform;

namespace {

std::shared_ptr<ClipLibrary> startupLibrary() {
    // The bench runs from <build>/bench; the packaged clips are <build>/assets/clips.
    const auto clips = std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "assets" / "clips";
    auto lib = ClipLibrary::make();
    lib->loadFolder(clips.string());
    auto plain = Texture::fromColor(16, 16, 0xFF808080);
    lib->setTextureResolver([plain](const std::string&) { return plain; });
    lib->setTextFactory([](const ClipTextDef&) { return Sprite::make(); });
    return lib;
}

void BM_CreateLoadingScreen(benchmark::State& state) {
    auto lib = startupLibrary();
    for (auto _ : state) benchmark::DoNotOptimize(lib->create("QuillmarkPreloader"));
}
BENCHMARK(BM_CreateLoadingScreen);

void BM_PlayBusyIndicatorFrame(benchmark::State& state) {
    auto lib = startupLibrary();
    auto loader = lib->create("IngameLoader");
    for (auto _ : state) loader->advanceTime(1.0 / 30);
}
BENCHMARK(BM_PlayBusyIndicatorFrame);

void BM_RasteriseScanShape(benchmark::State& state) {
    for (auto _ : state) {
        auto s = Shape::make();
        s->graphics().drawCircle(0, 0, 100);
        s->graphics().beginFill(0xFF0000);
        s->graphics().moveTo(0, 700);
        for (int x = 100; x <= 3200; x += 100) s->graphics().cubicCurveTo(x - 70, 650, x - 30, 760, x, 700);
        s->graphics().lineTo(3210, 1415);
        s->graphics().lineTo(0, 1415);
        s->graphics().endFill();
        benchmark::DoNotOptimize(s->texture(1));
    }
}
BENCHMARK(BM_RasteriseScanShape)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
