#include "game/GameMain.hpp"
#include "platform/app/CommandLine.hpp"

#include <cstdio>

#ifdef __GLIBC__
#include <malloc.h>
#endif

int main(int argc, char** argv) {
#ifdef __GLIBC__
    // Decoded pictures are buffers of megabytes that live until they are uploaded. Left to itself,
    // glibc raises its mmap threshold once the first of them is freed and carves the later ones
    // out of its heaps, which it seldom gives back: keeping them mapped makes freeing return them.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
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
