/*
 * Maps target names to entry functions for the replay runner, and ends the process when a check
 * fails.
 */
#include "fuzz/FuzzTarget.hpp"

#include "platform/core/Log.hpp"

#include <cstdio>
#include <cstdlib>
#include <map>

namespace {

// Built on the first call, so targets registering from other files' static initialisers never
// reach a map that is not yet constructed.
std::map<std::string, FuzzTarget::Entry>& registry() {
    static std::map<std::string, FuzzTarget::Entry> targets;
    return targets;
}

} // namespace

bool FuzzTarget::add(const char* name, Entry entry) {
    // emplace keeps the first entry and yields false for a repeated name.
    if (!registry().emplace(name, entry).second) {
        std::fprintf(stderr, "fuzz: two targets are named %s\n", name);
        std::abort();
    }
    return true;
}

FuzzTarget::Entry FuzzTarget::find(const std::string& name) {
    auto it = registry().find(name);
    return it == registry().end() ? nullptr : it->second;
}

std::vector<std::string> FuzzTarget::names() {
    std::vector<std::string> out;
    // The map's order makes the list sorted by name.
    for (const auto& [name, entry] : registry()) out.push_back(name);
    return out;
}

void FuzzTarget::fail(const char* condition, const char* file, int line) {
    std::fprintf(stderr, "fuzz check failed: %s (%s:%d)\n", condition, file, line);
    std::fflush(stderr);
    std::abort();
}

#ifdef BRUM_LIBFUZZER
// The targets' own log lines would drown the fuzzer's.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    platform::Log::setStderrEnabled(false);
    return 0;
}
#endif
