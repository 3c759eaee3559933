// Costs of the asset layer: loading the packaged GPU folders as at start-up (atlases at both
// scales, XML documents, fonts), and laying out a paragraph of text in a bitmap font.
#include "platform/assets/AssetManager.hpp"
#include "platform/core/Log.hpp"
#include "platform/text/BitmapFont.hpp"
#include "platform/text/TextField.hpp"

#include <benchmark/benchmark.h>

#include <filesystem>

using namespace platform;

namespace {

// Times two parts of the asset layer separately. The loading benchmark makes a new manager in
// every iteration, so no manager starts with assets from the previous pass. The layout benchmark
// loads only the fonts once, before its loop, and then times nothing but repeated layouts of one
// fixed paragraph. Both find their input relative to the running executable, not the working
// directory.
std::filesystem::path assetsDir() {
    // The bench runs from <build>/bench; the packaged assets are <build>/assets.
    return std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "assets";
}

void enqueueGameFolders(AssetManager& manager) {
    const auto gpu = assetsDir() / "gpu";
    // The scale is manager state, so the order of these calls matters: it is 1 when scale1 is
    // queued and 0.5 when scale2, xml and fonts are.
    manager.setScaleFactor(1);
    manager.enqueue((gpu / "scale1").string());
    manager.setScaleFactor(0.5f);
    manager.enqueue((gpu / "scale2").string());
    manager.enqueue((gpu / "xml").string());
    manager.enqueue((gpu / "fonts").string());
}

void BM_LoadGpuFolders(benchmark::State& state) {
    Log::setStderrEnabled(false);
    for (auto _ : state) {
        AssetManager manager;
        enqueueGameFolders(manager);
        // The flag is read as soon as loadQueue returns, so a load that finished later would count
        // as failed.
        bool done = false;
        manager.loadQueue([](float) {}, [&] { done = true; });
        if (!done) state.SkipWithError("the packaged folders did not load");
        benchmark::DoNotOptimize(manager.getTextureAtlasNames());
    }
    TextField::resetRegisteredFonts();
}
BENCHMARK(BM_LoadGpuFolders)->Unit(benchmark::kMillisecond);

void BM_LayoutParagraph(benchmark::State& state) {
    AssetManager manager;
    manager.enqueue((assetsDir() / "gpu" / "fonts").string(), 0.5f);
    // No progress or completion callback is needed, since the font is fetched straight after this
    // call.
    manager.loadQueue({});
    auto font = manager.getBitmapFont("BrumvaleText");
    if (!font) {
        state.SkipWithError("no font");
        return;
    }
    const std::string text =
        "Bosnia and Herzegovina, Saint Vincent And The Grenadines, South Georgia And The South Sandwich "
        "Islands, Heard Island And MCDonald Islands. Destroy every bunker with as few shells as you can: "
        "the shells you did not need pay 5000 points each.";
    TextFormat format;
    format.size = 18;
    std::size_t glyphs = 0;
    for (auto _ : state) {
        TextLayout layout = font->layout(text, 300, 200, format);
        // Text, box and format never change between iterations, so the last count stands for every
        // pass.
        glyphs = layout.glyphs.size();
        benchmark::DoNotOptimize(layout);
    }
    state.counters["glyphs"] = double(glyphs);
    TextField::resetRegisteredFonts();
}
BENCHMARK(BM_LayoutParagraph)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
