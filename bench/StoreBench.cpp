// Saving the player record: what a save costs the main thread now that a writer thread puts the
// bytes on the device, what it cost when the main thread waited for the device, the saves of a
// workshop that writes the record once a frame for 100 frames at 60 fps, and the writer's throughput.
// The record is a played one of about 19 KB (a long-played record measured 27 KB): every level
// scored, parts unlocked, stats kept.
#include "game/mvc/data/persistence/PersistentLevels.hpp"
#include "game/mvc/services/OfflineStorage.hpp"
#include "platform/core/FrameLoop.hpp"
#include "platform/core/Juggler.hpp"
#include "platform/core/RuntimeClock.hpp"
#include "platform/core/TimeSource.hpp"
#include "platform/store/LocalStore.hpp"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <unistd.h>
#include <vector>

using game::OfflineStorage;
using platform::StoreValue;
namespace fs = std::filesystem;

namespace {

game::RecordSection section(StoreValue value) { return std::make_shared<StoreValue>(std::move(value)); }

// A profile folder holding a played record, loaded as the game loads it.
struct PlayedRecord {
    fs::path dir;
    std::shared_ptr<platform::LocalStore> store;
    std::unique_ptr<OfflineStorage> storage;

    PlayedRecord() {
        dir = fs::temp_directory_path() / ("brum_store_bench_" + std::to_string(::getpid()));
        fs::remove_all(dir);
        store = platform::LocalStore::make(dir);
        storage = std::make_unique<OfflineStorage>(store);
        storage->init();
        StoreValue levels = StoreValue::object();
        game::PersistentLevels::makeDefaultLevels(levels);
        int n = 0;
        for (auto& faction : levels) {
            for (auto& mission : faction) {
                if (!mission.is_object()) continue;
                for (auto& level : mission) {
                    if (!level.is_object()) continue;
                    level["locked"] = false;
                    level["score"] = 12000 + 37 * n++;
                    level["medal"] = n % 4;
                }
            }
        }
        storage->feedLevels(section(std::move(levels)));
        StoreValue parts = StoreValue::object();
        for (const char* slot : {"tower", "hull", "cannon", "tracks", "bumper", "exhaust", "head", "hood", "silencer",
                                 "spoiler", "sticker", "wheels"}) {
            StoreValue sets = StoreValue::array();
            for (int s = 1; s <= 6; ++s) sets.push_back("set" + std::to_string(s));
            parts[slot] = std::move(sets);
        }
        storage->feedParts(section(std::move(parts)));
        StoreValue stats = StoreValue::object();
        for (int i = 0; i < 20; ++i) stats["stat_" + std::to_string(i)] = 1000 + i;
        storage->feedGameStats(section(std::move(stats)));
        store->drain();
    }
    ~PlayedRecord() {
        store->drain();
        storage.reset();
        OfflineStorage::reset();
        store.reset();
        fs::remove_all(dir);
    }
    // One change of the kind the workshop makes, then the save.
    void save(int i) {
        (*storage->getGameStats())["stat_0"] = i;
        storage->saveFile();
    }
    double recordBytes() {
        store->drain();
        return static_cast<double>(fs::file_size(dir / "playerObject.json"));
    }
};

void BM_SavePlayerRecord(benchmark::State& state) {
    PlayedRecord record;
    int i = 0;
    for (auto _ : state) record.save(++i);
    record.store->drain();
    state.counters["record_bytes"] = record.recordBytes();
    state.counters["file_writes"] = static_cast<double>(record.store->fileWrites("playerObject"));
}
BENCHMARK(BM_SavePlayerRecord)->Unit(benchmark::kMicrosecond);

// The save as it was before the writer thread: the main thread waits until the file is on the device.
void BM_SavePlayerRecordWaitingForTheDevice(benchmark::State& state) {
    PlayedRecord record;
    int i = 0;
    for (auto _ : state) {
        record.save(++i);
        record.store->drain();
    }
    state.counters["record_bytes"] = record.recordBytes();
}
BENCHMARK(BM_SavePlayerRecordWaitingForTheDevice)->UseRealTime()->Unit(benchmark::kMillisecond);

// 100 frames paced at 60 fps, one save in each frame's work: the main-thread cost of each save, the
// median and the worst over the frames; then the drain and the file writes it took.
void BM_HundredSavesInHundredFrames(benchmark::State& state) {
    PlayedRecord record;
    std::vector<double> costs;
    double drainMs = 0;
    for (auto _ : state) {
        platform::TimeSource time;
        platform::RuntimeClock timers;
        platform::Juggler animation;
        platform::FrameLoop loop(time, timers, animation, nullptr);
        int frame = 0;
        loop.setEnterFrameHook([&] {
            const auto start = std::chrono::steady_clock::now();
            record.save(++frame);
            costs.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        });
        loop.run(100, platform::FramePacer::Mode::RealTime);
        const auto start = std::chrono::steady_clock::now();
        record.store->drain();
        drainMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    std::sort(costs.begin(), costs.end());
    state.counters["save_median_ms"] = costs[costs.size() / 2];
    state.counters["save_p99_ms"] = costs[costs.size() * 99 / 100];
    state.counters["save_max_ms"] = costs.back();
    state.counters["last_drain_ms"] = drainMs;
    state.counters["file_writes_per_100"] =
        static_cast<double>(record.store->fileWrites("playerObject")) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_HundredSavesInHundredFrames)->Iterations(3)->Unit(benchmark::kMillisecond);

// The writer alone: 16 stores of the given size flushed, then drained, again and again.
void BM_WriterThroughput(benchmark::State& state) {
    const fs::path dir = fs::temp_directory_path() / ("brum_store_bench_writer_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    const auto bytes = static_cast<std::size_t>(state.range(0));
    {
        platform::LocalStore store(dir);
        std::vector<std::string> names;
        for (int s = 0; s < 16; ++s) {
            names.push_back("store" + std::to_string(s));
            store.open(names.back())["text"] = std::string(bytes, 'x');
        }
        std::size_t written = 0;
        for (auto _ : state) {
            for (const auto& name : names) {
                store.flush(name);
                written += bytes;
            }
            store.drain();
        }
        state.SetBytesProcessed(static_cast<std::int64_t>(written));
        state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * names.size()));
    }
    fs::remove_all(dir);
}
BENCHMARK(BM_WriterThroughput)->Arg(27 * 1024)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
