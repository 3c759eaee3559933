#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// The options of the `brumvale` executable. `parse` only reads the words; whether the files and
// folders they name can be used is checked by the App when it starts.
class CommandLine final {
public:
    static constexpr int DEFAULT_WIDTH = 1280;
    static constexpr int DEFAULT_HEIGHT = 720;
    static constexpr int MAX_SIDE = 16384;

    // `args` are the words after the program name. On a bad or missing value, `error()` holds one
    // line of the form "brumvale: --size: expected WxH, got '12x'".
    static CommandLine parse(const std::vector<std::string>& args);
    static CommandLine parse(int argc, char** argv);

    // The text printed by --help.
    static std::string usage();

    bool ok() const { return _error.empty(); }
    const std::string& error() const { return _error; }

    bool help = false;
    bool headless = false;
    bool drawOnDemand = false;     // headless only: frames are drawn when a screenshot reads them
    bool fullscreen = false;
    int width = DEFAULT_WIDTH;
    int height = DEFAULT_HEIGHT;
    std::string profileDir;        // empty: the user's preference folder
    std::optional<std::int64_t> frames;
    std::string scriptFile;
    std::string screenshotFile;
    int screenshotEvery = 0;       // 0: no periodic screenshots
    std::string screenshotDir;
    std::optional<std::uint64_t> seed;
    std::string logFile;
    std::string assetsDir;         // empty: assets/ beside the executable
    std::string level;             // a level to play once the start screen is reached (F1M1L1 to F3M6L21)

    // True for a level name of the campaign: F1-F3, M1-M6, L1-L21, without leading zeros.
    static bool isLevelName(const std::string& name);

private:
    std::string _error;
};

} // namespace platform
