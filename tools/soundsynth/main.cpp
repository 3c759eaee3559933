// soundsynth: makes the game's sound library from the text recipes in assets/sounds.
//
//   soundsynth --out DIR [--jobs N] [--force] [--stats] RECIPE...
//   soundsynth --mix-check DIR
//   soundsynth --spectrogram WAV PNG
//
// Writes DIR/<Name>.wav for every sound the recipes name and the manifest DIR/Sounds.json
// (name, file, byte size, length, loop flag, sample rate, channels, recipe hash). A sound whose
// recipe text is unchanged since the last run, and whose file is still there, is not rendered
// again. The recipe format is described at the top of assets/sounds/sounds.txt.
//
// --stats renders every sound and prints its length, peak, loudness, phone-speaker loudness and
// share of energy above 300 Hz, then the same figures by group (see MixGroups). --mix-check
// measures a built library the same way, prints the group table and fails, naming each sound,
// when the mix misses the group targets. --spectrogram draws one sound's spectrum over time
// (see Spectrogram).
#include "platform/sound/WavFile.hpp"
#include "soundsynth/MixGroups.hpp"
#include "soundsynth/Recipe.hpp"
#include "soundsynth/Render.hpp"
#include "soundsynth/SoundMeter.hpp"
#include "soundsynth/Spectrogram.hpp"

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
    // Reads the running program's own file through Linux's /proc. Its size and hash go into each
    // sound's hash, so a rebuilt program with different bytes matches no earlier manifest entry.
    std::ifstream self("/proc/self/exe", std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(self)), {});
    return "soundsynth " + std::to_string(bytes.size()) + " " + std::to_string(std::hash<std::string>{}(bytes));
}

// A 64-bit hash that mixes in one byte at a time; the multiplication wraps, as unsigned arithmetic
// allows. The result is 16 hex digits with leading zeros, so the buffer needs 17 characters with
// the terminator.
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

// One sound to make, and what became of it. main fills in the upper fields before the threads
// start; a worker then writes the results of the job it took, and main reads them after joining.
struct Job {
    // Points into main's recipes vector, which must not grow or move once jobs exist.
    const Recipe* recipe;
    std::size_t variant;
    std::string name;
    std::string hash;
    // Set when the file of the last run still serves; the results then come from the old manifest
    // and workers pass the job by.
    bool reuse = false;
    // results
    uint64_t bytes = 0;
    double lengthMs = 0;
    bool loop = false;
    int rate = 0, channels = 1;
    // Filled in only under --stats.
    SoundMeasure measure;
    // Empty means success.
    std::string error;
};

// Returns exit code 2, which sets a wrong command line apart from the 1 used for failed work.
int usage() {
    std::fprintf(stderr, "usage: soundsynth --out DIR [--jobs N] [--force] [--stats] RECIPE...\n"
                         "       soundsynth --mix-check DIR\n"
                         "       soundsynth --spectrogram WAV PNG\n");
    return 2;
}

void printMeasure(const std::string& name, const SoundMeasure& m, bool loop) {
    // Fixed column widths line the sounds up under each other; the share is a fraction and is
    // printed as a percentage.
    std::printf("%-34s %8.0f ms  peak %6.2f dBFS  loudness %6.1f dB  phone %6.1f dB  >300 Hz %5.1f %%%s\n",
                name.c_str(), m.lengthMs, m.peakDb, m.loudnessDb, m.phoneDb, 100 * m.shareAbove300,
                loop ? "  loop" : "");
}

// Measures the library in `dir` against the group targets.
int mixCheck(const std::string& dir) {
    std::vector<MixGroups::Row> rows;
    // One unreadable file or a missing "name" or "file" entry throws and ends the whole check, so
    // the table is never drawn from part of a library.
    try {
        std::ifstream in(fs::path(dir) / "Sounds.json");
        if (!in) throw std::runtime_error("cannot open " + (fs::path(dir) / "Sounds.json").string());
        nlohmann::json doc;
        in >> doc;
        for (const auto& e : doc.at("sounds")) {
            const auto wav = platform::WavFile::read((fs::path(dir) / e.at("file").get<std::string>()).string());
            MixGroups::Row row;
            row.name = e.at("name").get<std::string>();
            // A manifest entry without the flag counts as not looping.
            row.loop = e.value("loop", false);
            row.m = SoundMeter::measure(wav.samples, wav.channels, wav.sampleRate);
            rows.push_back(std::move(row));
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "soundsynth: %s: %s\n", dir.c_str(), e.what());
        return 1;
    }
    std::printf("%s", MixGroups::table(rows).c_str());
    const auto problems = MixGroups::check(rows);
    for (const auto& p : problems) std::printf("mix: %s\n", p.c_str());
    std::printf("soundsynth: %zu sounds measured, %zu miss the mix\n", rows.size(), problems.size());
    // A missed target gives the same exit code as an unreadable library, so a build script can
    // stop on either.
    return problems.empty() ? 0 : 1;
}

// Draws the spectrogram of one WAV file.
int spectrogram(const std::string& wavPath, const std::string& pngPath) {
    try {
        const auto wav = platform::WavFile::read(wavPath);
        std::vector<double> x(wav.samples.size());
        // Spectrogram takes samples in -1..1, while the file's 16-bit values go to SoundMeter as
        // they are, since it has an overload that scales them.
        for (std::size_t i = 0; i < x.size(); ++i) x[i] = wav.samples[i] / 32768.0;
        const auto s = Spectrogram::compute(x, wav.channels, wav.sampleRate, 900, 300);
        const auto m = SoundMeter::measure(wav.samples, wav.channels, wav.sampleRate);
        char title[256];
        std::snprintf(title, sizeof title, "%s  %d Hz %s  %.0f ms  loudness %.1f dB  phone %.1f dB  >300 Hz %.0f %%",
                      fs::path(wavPath).stem().string().c_str(), wav.sampleRate, wav.channels == 2 ? "stereo" : "mono",
                      m.lengthMs, m.loudnessDb, m.phoneDb, 100 * m.shareAbove300);
        s.writePng(pngPath, title);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "soundsynth: %s\n", e.what());
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    std::string outDir;
    // hardware_concurrency may return 0 when it does not know, which becomes 1; a machine with 16
    // threads gets 6.
    int jobs = int(std::min(6u, std::max(1u, std::thread::hardware_concurrency())));
    bool force = false, stats = false;
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // An option whose value is missing fails its length test and falls through to the test for
        // a leading dash, which prints the usage. The two checking modes return at once and ignore
        // whatever follows them.
        if (a == "--out" && i + 1 < argc) outDir = argv[++i];
        else if (a == "--jobs" && i + 1 < argc) jobs = std::max(1, std::atoi(argv[++i]));
        else if (a == "--force") force = true;
        else if (a == "--stats") stats = true;
        else if (a == "--mix-check" && i + 1 < argc) return mixCheck(argv[i + 1]);
        else if (a == "--spectrogram" && i + 2 < argc) return spectrogram(argv[i + 1], argv[i + 2]);
        else if (!a.empty() && a[0] == '-') return usage();
        else files.push_back(a);
    }
    if (outDir.empty() || files.empty()) return usage();
    const auto started = std::chrono::steady_clock::now();

    std::vector<Recipe> recipes;
    try {
        // Sorting makes the reading order, and with it which recipe is reported as a duplicate,
        // independent of the order on the command line.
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
            // Two sounds of one name would write the same file, possibly from two threads at once.
            // The set is used again at the end to find sounds that have gone.
            if (!seen.insert(n).second) {
                std::fprintf(stderr, "soundsynth: %s:%d: %s is made twice\n", r.file.c_str(), r.line, n.c_str());
                return 1;
            }
            // The name becomes a file name, so it must be non-empty and made of letters, digits
            // and underscores; "door/open" or "door.open" is refused. The cast is needed because
            // isalnum is undefined for negative characters.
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
            // The name is part of the hash because variants of one recipe share its text. It has
            // passed the check above and holds no line break, so the joined parts stay distinct.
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
    // With --force the map stays empty, so no job finds an earlier entry and all are rendered.
    if (!force) {
        std::ifstream in(fs::path(outDir) / "Sounds.json");
        if (in) {
            try {
                nlohmann::json doc;
                in >> doc;
                for (auto& e : doc.at("sounds")) previous[e.at("name").get<std::string>()] = e;
            } catch (const std::exception&) {
                // A damaged manifest counts as none: entries read before the error are dropped
                // too, and the sounds are made again.
                previous.clear();
            }
        }
    }
    for (auto& j : work) {
        auto it = previous.find(j.name);
        if (it == previous.end() || it->second.value("hash", "") != j.hash) continue;
        const auto path = fs::path(outDir) / (j.name + ".wav");
        // Comparing sizes catches a file that was cut short or replaced by one of another length.
        // --stats rules out reuse because the manifest holds no loudness figures.
        if (fs::exists(path) && fs::file_size(path, ec) == it->second.value("bytes", 0ull) && !stats) {
            j.reuse = true;
            // Copied from the old entry so that the new manifest is complete without opening the
            // file.
            j.bytes = it->second.value("bytes", 0ull);
            j.lengthMs = it->second.value("lengthMs", 0.0);
            j.loop = it->second.value("loop", false);
            j.rate = it->second.value("rate", 0);
            j.channels = it->second.value("channels", 1);
        }
    }

    // The shared counter hands each index to one worker, so no two threads touch the same job and
    // the jobs need no lock. The work vector itself must not change while threads run.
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
                wav.channels = r.channels;
                // Moves the samples instead of copying them; r.loop is still read below, which is
                // fine because only the vector was emptied.
                wav.samples = std::move(r.samples);
                const auto path = (fs::path(outDir) / (j.name + ".wav")).string();
                wav.write(path);
                // Taken from the finished file, as the next run compares this figure with the size
                // on disk.
                j.bytes = fs::file_size(path);
                j.lengthMs = wav.lengthMs();
                j.loop = r.loop;
                j.rate = wav.sampleRate;
                j.channels = wav.channels;
                if (stats) j.measure = SoundMeter::measure(wav.samples, wav.channels, wav.sampleRate);
            } catch (const std::exception& e) {
                // An exception leaving a thread would end the program, so it is kept as text and
                // the worker goes on to the next job.
                j.error = e.what();
            }
        }
    };
    std::vector<std::thread> threads;
    for (int t = 0; t < jobs; ++t) threads.emplace_back(worker);
    // Results may be read only after this; joining also makes the workers' writes visible here.
    for (auto& t : threads) t.join();

    int failures = 0, made = 0;
    std::vector<MixGroups::Row> rows;
    nlohmann::json sounds = nlohmann::json::array();
    // Names are unique, so sorting by them gives the manifest one fixed order, whichever recipe
    // file a sound comes from.
    std::sort(work.begin(), work.end(), [](const Job& a, const Job& b) { return a.name < b.name; });
    for (auto& j : work) {
        if (!j.error.empty()) {
            std::fprintf(stderr, "soundsynth: %s\n", j.error.c_str());
            // Goes on with the rest so that one run reports all failed sounds.
            ++failures;
            continue;
        }
        if (!j.reuse) ++made;
        // These keys are what a later run reads back for reuse and what mixCheck looks up. The
        // length is rounded to three decimals: 1234.56789 becomes 1234.568.
        sounds.push_back({{"name", j.name},
                          {"file", j.name + ".wav"},
                          {"bytes", j.bytes},
                          {"lengthMs", std::round(j.lengthMs * 1000) / 1000},
                          {"loop", j.loop},
                          {"rate", j.rate},
                          {"channels", j.channels},
                          {"hash", j.hash}});
        if (stats && !j.reuse) {
            printMeasure(j.name, j.measure, j.loop);
            rows.push_back({j.name, j.loop, j.measure});
        }
    }
    // Leaves before old files are removed or the manifest is replaced, so a failed run does not
    // record an incomplete library.
    if (failures) return 1;
    if (stats) std::printf("\n%s\n", MixGroups::table(rows).c_str());
    // Files of sounds no recipe makes any more.
    for (auto& [name, e] : previous) {
        // Looks only at names from the old manifest, so other files in the directory stay. The
        // error code form keeps a failed removal from ending the run.
        if (!seen.count(name)) fs::remove(fs::path(outDir) / (name + ".wav"), ec);
    }
    nlohmann::json doc = {{"library", "Sounds"}, {"version", 1}, {"sounds", sounds}};
    const auto manifest = fs::path(outDir) / "Sounds.json";
    // Written under another name first, so that the old manifest stays whole until the new text is
    // ready. The block around the stream closes it before the rename.
    const auto tmp = fs::path(outDir) / "Sounds.json.tmp";
    {
        std::ofstream out(tmp, std::ios::trunc);
        out << doc.dump(1) << "\n";
        if (!out) {
            std::fprintf(stderr, "soundsynth: cannot write %s\n", tmp.string().c_str());
            return 1;
        }
    }
    // The temporary file lies in the same directory, so this is a rename within one file system
    // and replaces the old manifest in one step.
    fs::rename(tmp, manifest, ec);
    if (ec) {
        std::fprintf(stderr, "soundsynth: cannot write %s: %s\n", manifest.string().c_str(), ec.message().c_str());
        return 1;
    }
    const double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    // No job has failed by this point, so those not made are the reused ones.
    std::printf("soundsynth: %zu sounds (%d made, %zu unchanged) in %.2f s\n", work.size(), made, work.size() - made, secs);
    return 0;
}
