// battle_sim: one level of the battle run headless, its events written as JSON lines.
#include "BattleSim.hpp"

#include "platform/core/Log.hpp"

#include <filesystem>
#include <iostream>

// Exit status is 2 for bad options or a failed set-up, 1 for a screenshot that cannot be written,
// and 0 otherwise.
int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto options = battle_sim::parseOptions(args, &error);
    if (!options) {
        std::cerr << "battle_sim: " << error << "\n";
        return 2;
    }
    if (options->help) {
        std::cout << battle_sim::usage();
        return 0;
    }
    namespace fs = std::filesystem;
    std::string assets = options->assets;
    if (assets.empty()) {
        std::error_code ec;
        fs::path exe = fs::canonical("/proc/self/exe", ec);
        // A binary at /opt/sim/bin/battle_sim gives /opt/sim/assets.
        assets = (exe.parent_path().parent_path() / "assets").string();
    }
    std::string file = options->file.empty() ? assets + "/gpu/xml/data.xml" : options->file;

    battle_sim::BattleSim sim;
    // The order matters: start looks the level up by name, so the levels must be loaded first. The
    // first step to fail stops the chain and leaves its message in error.
    if (!sim.setUp(assets, options->seed, &error) || !sim.loadLevels(file, &error) || !sim.start(options->level, &error)) {
        std::cerr << "battle_sim: " << error << "\n";
        return 2;
    }
    // Shots and presses fire as their frame comes up in runFrames, so they must be queued before
    // it.
    sim.schedule(options->shots, options->presses);
    if (options->supply) sim.scheduleSupply(*options->supply);
    sim.runFrames(options->frames);
    for (const std::string& line : sim.lines()) std::cout << line << "\n";
    if (!options->screenshot.empty() && !sim.writeScreenshot(options->screenshot, &error)) {
        std::cerr << "battle_sim: " << error << "\n";
        return 1;
    }
    std::cout << sim.summaryLine() << "\n";
    return 0;
}
