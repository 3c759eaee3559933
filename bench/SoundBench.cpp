// Costs of the sound layer: loading the whole built sound library (as at start-up), and one frame of
// the recording mixer with every channel busy.
#include "platform/sound/RecordingMixer.hpp"
#include "platform/sound/SoundLibrary.hpp"

#include <benchmark/benchmark.h>

#include <filesystem>

using namespace platform;

namespace {

std::string libraryDir() {
    // The bench runs from <build>/bench; the library is <build>/assets/rsls.
    return (std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "assets" / "rsls").string();
}

void BM_LoadSoundLibrary(benchmark::State& state) {
    const std::string dir = libraryDir();
    uint64_t bytes = 0;
    for (auto _ : state) {
        auto lib = SoundLibrary::load(dir);
        bytes = lib->totalBytes();
        benchmark::DoNotOptimize(lib);
    }
    state.counters["MB"] = double(bytes) / 1e6;
    state.SetBytesProcessed(int64_t(bytes) * int64_t(state.iterations()));
}
BENCHMARK(BM_LoadSoundLibrary)->Unit(benchmark::kMillisecond);

void BM_RecordingMixerFrame(benchmark::State& state) {
    auto mixer = RecordingMixer::make();
    WavFile pcm;
    pcm.sampleRate = 22050;
    pcm.samples.assign(2205, 0);
    auto sound = Sound::make("Sfx_Bench_01", pcm);
    for (auto _ : state) {
        while (mixer->play(sound)) {
        }
        mixer->advance(1000.0 / 30);
        mixer->pump();
        mixer->clearCalls();
    }
}
BENCHMARK(BM_RecordingMixerFrame);

} // namespace

BENCHMARK_MAIN();
