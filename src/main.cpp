#include "game/GameMain.hpp"
#include "platform/app/CommandLine.hpp"

#include <cstdio>

int main(int argc, char** argv) {
    const platform::CommandLine options = platform::CommandLine::parse(argc, argv);
    if (!options.ok()) {
        std::fprintf(stderr, "%s\n", options.error().c_str());
        return 2;
    }
    if (options.help) {
        std::fputs(platform::CommandLine::usage().c_str(), stdout);
        return 0;
    }
    return game::runBrumvale(options);
}
