/*
 * Keeps a list of named reset functions and runs them after the core's own reset. They run by
 * layer, then by name, so the order of registration does not matter.
 */
#include "platform/core/ResetRegistry.hpp"

#include "platform/core/CoreReset.hpp"
#include "platform/core/Log.hpp"

#include <algorithm>
#include <tuple>

namespace platform {

namespace {

struct Registered {
    std::string name;
    ResetRegistry::Layer layer;
    ResetRegistry::Reset reset;
};

// A function-local static, so an Entry constructed during static initialization finds the list
// ready.
std::vector<Registered>& registry() {
    static std::vector<Registered> all;
    return all;
}

// Returns a sorted copy, so a reset that calls add() does not disturb the loop in resetAll().
std::vector<Registered> ordered() {
    auto list = registry();
    std::sort(list.begin(), list.end(), [](const Registered& a, const Registered& b) {
        return std::tie(a.layer, a.name) < std::tie(b.layer, b.name);
    });
    return list;
}

} // namespace

ResetRegistry::Entry::Entry(std::string name, Layer layer, Reset reset) {
    ResetRegistry::add(std::move(name), layer, std::move(reset));
}

bool ResetRegistry::add(std::string name, Layer layer, Reset reset) {
    auto& all = registry();
    // The first registration of a name stands. Unique names also leave no ties for std::sort,
    // which is not stable.
    if (!reset || std::any_of(all.begin(), all.end(), [&](const Registered& r) { return r.name == name; })) {
        Log::error("ResetRegistry: a reset named \"" + name + "\" is already registered (or empty); ignored");
        return false;
    }
    all.push_back({std::move(name), layer, std::move(reset)});
    return true;
}

void ResetRegistry::resetAll(std::uint64_t seed) {
    CoreReset::all(seed);
    for (const Registered& r : ordered()) r.reset();
}

std::vector<std::string> ResetRegistry::names() {
    std::vector<std::string> out;
    for (const Registered& r : ordered()) out.push_back(r.name);
    return out;
}

} // namespace platform
