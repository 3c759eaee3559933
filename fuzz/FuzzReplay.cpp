// fuzz_replay: runs inputs through a fuzz target's entry function, as the fuzzer would, without the
// fuzzer: the committed seed corpus and every input that once made a target fail (ctest runs it for
// each target in the normal builds). Usage:
//   fuzz_replay TARGET PATH...   every file given, and every file in every folder given (sorted)
//   fuzz_replay --list           the names of the targets
// A folder that does not exist holds no inputs. Exits 0 when every input ran through; a failing
// input ends the run as it would end the fuzzer (its path is the last line printed before).
#include "fuzz/FuzzTarget.hpp"
#include "platform/core/Log.hpp"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    if (argc == 2 && std::string(argv[1]) == "--list") {
        for (const std::string& name : FuzzTarget::names()) std::printf("%s\n", name.c_str());
        return 0;
    }
    if (argc < 3) {
        std::fprintf(stderr, "usage: fuzz_replay TARGET PATH... | fuzz_replay --list\n");
        return 2;
    }
    const std::string name = argv[1];
    FuzzTarget::Entry entry = FuzzTarget::find(name);
    if (!entry) {
        std::fprintf(stderr, "fuzz_replay: no target named %s\n", name.c_str());
        return 2;
    }
    std::vector<fs::path> inputs;
    for (int i = 2; i < argc; ++i) {
        const fs::path path = argv[i];
        std::error_code ec;
        if (fs::is_directory(path, ec)) {
            std::vector<fs::path> files;
            for (const auto& e : fs::recursive_directory_iterator(path, ec))
                if (e.is_regular_file()) files.push_back(e.path());
            std::sort(files.begin(), files.end());
            inputs.insert(inputs.end(), files.begin(), files.end());
        } else if (fs::is_regular_file(path, ec)) {
            inputs.push_back(path);
        } else if (fs::exists(path, ec)) {
            std::fprintf(stderr, "fuzz_replay: %s is neither a file nor a folder\n", path.c_str());
            return 2;
        }
    }
    if (inputs.empty()) {
        std::fprintf(stderr, "fuzz_replay: %s: no inputs in the paths given\n", name.c_str());
        return 2;
    }
    // The targets' own log lines would drown the one that matters.
    platform::Log::setStderrEnabled(false);
    for (const fs::path& input : inputs) {
        std::printf("fuzz_replay: %s: %s\n", name.c_str(), input.c_str());
        std::fflush(stdout);
        std::ifstream in(input, std::ios::binary);
        std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (!in.good() && !in.eof()) {
            std::fprintf(stderr, "fuzz_replay: %s cannot be read\n", input.c_str());
            return 2;
        }
        try {
            static const std::uint8_t none = 0;
            entry(bytes.empty() ? &none : bytes.data(), bytes.size());
        } catch (const std::exception& e) {
            std::fprintf(stderr, "fuzz_replay: %s: %s: uncaught exception: %s\n", name.c_str(), input.c_str(), e.what());
            return 1;
        }
    }
    std::printf("fuzz_replay: %s: %zu inputs ran through\n", name.c_str(), inputs.size());
    return 0;
}
