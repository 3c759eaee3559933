// soundsynth: makes the game's sound library from the text recipes in assets/sounds.
//
//   soundsynth --out DIR [--jobs N] [--force] [--stats] RECIPE...
//
// Writes DIR/<Name>.wav for every sound the recipes name and the manifest DIR/Sounds.json
// (name, file, byte size, length, loop flag, recipe hash). A sound whose recipe text is unchanged
// since the last run, and whose file is still there, is not rendered again. The recipe format is
// described at the top of assets/sounds/sounds.txt.
#include "platform/sound/WavFile.hpp"
#include "soundsynth/Recipe.hpp"
#include "soundsynth/Render.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <mutex>
#include <set>
#include <thread>

namespace fs = std::filesystem;
using namespace soundsynth;

namespace {

// Identifies this build of the synthesiser: a sound made by another build is made again, so a
// change to the renderer reaches every sound without touching the recipes.
std::string synthVersion() {
    std::ifstream self("/proc/self/exe", std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(self)), {});
    return "soundsynth " + std::to_string(bytes.size()) + " " + std::to_string(std::hash<std::string>{}(bytes));
}

std::string hexHash(const std::string& s) {
    uint64_t h = 1469598103934665603ull;
    for (unsigned char c : s) {
        h ^= c;
        h *= 1099511628211ull;
    }
    char buf[17];
    std::snprintf(buf, sizeof buf, "%016llx", (unsigned long long)h);
    return buf;
}

struct Job {
    const Recipe* recipe;
    std::size_t variant;
    std::string name;
    std::string hash;
    bool reuse = false;
    // results
    uint64_t bytes = 0;
    double lengthMs = 0;
    bool loop = false;
    double peak = 0, rms = 0;
    std::string error;
};

int usage() {
    std::fprintf(stderr, "usage: soundsynth --out DIR [--jobs N] [--force] [--stats] RECIPE...\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    std::string outDir;
    int jobs = int(std::min(6u, std::max(1u, std::thread::hardware_concurrency())));
    bool force = false, stats = false;
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--out" && i + 1 < argc) outDir = argv[++i];
        else if (a == "--jobs" && i + 1 < argc) jobs = std::max(1, std::atoi(argv[++i]));
        else if (a == "--force") force = true;
        else if (a == "--stats") stats = true;
        else if (!a.empty() && a[0] == '-') return usage();
        else files.push_back(a);
    }
    if (outDir.empty() || files.empty()) return usage();
    const auto started = std::chrono::steady_clock::now();

    std::vector<Recipe> recipes;
    try {
        std::sort(files.begin(), files.end());
        for (auto& f : files) {
            auto some = readRecipeFile(f);
            for (auto& r : some) recipes.push_back(std::move(r));
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "soundsynth: %s\n", e.what());
        return 1;
    }

    const std::string version = synthVersion();
    std::vector<Job> work;
    std::set<std::string> seen;
    for (const auto& r : recipes) {
        for (std::size_t v = 0; v < r.names.size(); ++v) {
            const std::string& n = r.names[v];
            if (!seen.insert(n).second) {
                std::fprintf(stderr, "soundsynth: %s:%d: %s is made twice\n", r.file.c_str(), r.line, n.c_str());
                return 1;
            }
            bool plain = !n.empty();
            for (char c : n) plain = plain && (std::isalnum((unsigned char)c) || c == '_');
            if (!plain) {
                std::fprintf(stderr, "soundsynth: %s:%d: bad sound name '%s'\n", r.file.c_str(), r.line, n.c_str());
                return 1;
            }
            Job job;
            job.recipe = &r;
            job.variant = v;
            job.name = n;
            job.hash = hexHash(version + "\n" + n + "\n" + r.text);
            work.push_back(std::move(job));
        }
    }

    std::error_code ec;
    fs::create_directories(outDir, ec);
    if (ec) {
        std::fprintf(stderr, "soundsynth: cannot make %s: %s\n", outDir.c_str(), ec.message().c_str());
        return 1;
    }
    // What the last run made.
    std::map<std::string, nlohmann::json> previous;
    if (!force) {
        std::ifstream in(fs::path(outDir) / "Sounds.json");
        if (in) {
            try {
                nlohmann::json doc;
                in >> doc;
                for (auto& e : doc.at("sounds")) previous[e.at("name").get<std::string>()] = e;
            } catch (const std::exception&) {
                previous.clear();
            }
        }
    }
    for (auto& j : work) {
        auto it = previous.find(j.name);
        if (it == previous.end() || it->second.value("hash", "") != j.hash) continue;
        const auto path = fs::path(outDir) / (j.name + ".wav");
        if (fs::exists(path) && fs::file_size(path, ec) == it->second.value("bytes", 0ull) && !stats) {
            j.reuse = true;
            j.bytes = it->second.value("bytes", 0ull);
            j.lengthMs = it->second.value("lengthMs", 0.0);
            j.loop = it->second.value("loop", false);
        }
    }

    std::atomic<std::size_t> next{0};
    auto worker = [&] {
        for (;;) {
            const std::size_t i = next++;
            if (i >= work.size()) return;
            Job& j = work[i];
            if (j.reuse) continue;
            try {
                Rendered r = render(*j.recipe, j.variant);
                if (r.samples.empty()) throw std::runtime_error(j.name + ": renders no samples");
                platform::WavFile wav;
                wav.sampleRate = r.sampleRate;
                wav.channels = 1;
                wav.samples = std::move(r.samples);
                const auto path = (fs::path(outDir) / (j.name + ".wav")).string();
                wav.write(path);
                j.bytes = fs::file_size(path);
                j.lengthMs = wav.lengthMs();
                j.loop = r.loop;
                double peak = 0, sum = 0;
                for (int16_t s : wav.samples) {
                    peak = std::max(peak, std::abs(double(s)) / 32767.0);
                    sum += double(s) * s;
                }
                j.peak = peak;
                j.rms = std::sqrt(sum / double(wav.samples.size())) / 32767.0;
            } catch (const std::exception& e) {
                j.error = e.what();
            }
        }
    };
    std::vector<std::thread> threads;
    for (int t = 0; t < jobs; ++t) threads.emplace_back(worker);
    for (auto& t : threads) t.join();

    int failures = 0, made = 0;
    nlohmann::json sounds = nlohmann::json::array();
    std::sort(work.begin(), work.end(), [](const Job& a, const Job& b) { return a.name < b.name; });
    for (auto& j : work) {
        if (!j.error.empty()) {
            std::fprintf(stderr, "soundsynth: %s\n", j.error.c_str());
            ++failures;
            continue;
        }
        if (!j.reuse) ++made;
        sounds.push_back({{"name", j.name},
                          {"file", j.name + ".wav"},
                          {"bytes", j.bytes},
                          {"lengthMs", std::round(j.lengthMs * 1000) / 1000},
                          {"loop", j.loop},
                          {"hash", j.hash}});
        if (stats && !j.reuse) {
            std::printf("%-34s %8.0f ms  peak %6.2f dBFS  rms %6.2f dBFS%s\n", j.name.c_str(), j.lengthMs,
                        20 * std::log10(std::max(j.peak, 1e-9)), 20 * std::log10(std::max(j.rms, 1e-9)),
                        j.loop ? "  loop" : "");
        }
    }
    if (failures) return 1;
    // Files of sounds no recipe makes any more.
    for (auto& [name, e] : previous) {
        if (!seen.count(name)) fs::remove(fs::path(outDir) / (name + ".wav"), ec);
    }
    nlohmann::json doc = {{"library", "Sounds"}, {"version", 1}, {"sounds", sounds}};
    const auto manifest = fs::path(outDir) / "Sounds.json";
    const auto tmp = fs::path(outDir) / "Sounds.json.tmp";
    {
        std::ofstream out(tmp, std::ios::trunc);
        out << doc.dump(1) << "\n";
        if (!out) {
            std::fprintf(stderr, "soundsynth: cannot write %s\n", tmp.string().c_str());
            return 1;
        }
    }
    fs::rename(tmp, manifest, ec);
    if (ec) {
        std::fprintf(stderr, "soundsynth: cannot write %s: %s\n", manifest.string().c_str(), ec.message().c_str());
        return 1;
    }
    const double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("soundsynth: %zu sounds (%d made, %zu unchanged) in %.2f s\n", work.size(), made, work.size() - made, secs);
    return 0;
}
