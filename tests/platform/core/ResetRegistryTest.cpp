/*
 * Checks that one call resets the registered holders layer by layer, and by name within a layer.
 * The entries below append to a shared list when they are reset, so that list records the order of
 * the callbacks.
 */
#include "platform/core/ResetRegistry.hpp"

#include "platform/core/Juggler.hpp"
#include "platform/core/Log.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using platform::ResetRegistry;

namespace {
std::vector<std::string> g_runs;
// Registered as holders register: at namespace scope, in the file that defines them, in any order.
const ResetRegistry::Entry gameB("~test game b", ResetRegistry::GAME, [] { g_runs.push_back("game b"); });
const ResetRegistry::Entry gameA("~test game a", ResetRegistry::GAME, [] { g_runs.push_back("game a"); });
const ResetRegistry::Entry platformP("~test platform", ResetRegistry::PLATFORM, [] { g_runs.push_back("platform"); });
} // namespace

TEST(ResetRegistry, OneCallResetsTheCoreThenPlatformThenGameHoldersByName) {
    int calls = 0;
    // Due at 0.1 s, so the advance of 1 s after the reset would run it if the juggler still held
    // it.
    platform::Juggler::main().delayCall([&] { ++calls; }, 0.1);
    // Entries outlive a single test, so the list starts empty here.
    g_runs.clear();
    ResetRegistry::resetAll();
    platform::Juggler::main().advanceTime(1);
    EXPECT_EQ(calls, 0) << "the clocks are reset first";
    EXPECT_EQ(g_runs, (std::vector<std::string>{"platform", "game a", "game b"}));

    const auto names = ResetRegistry::names();
    auto at = [&](const std::string& n) { return std::find(names.begin(), names.end(), n) - names.begin(); };
    EXPECT_LT(at("AssetManager"), at("Mixer")) << "the platform's own holders are registered";
    EXPECT_LT(at("Mixer"), at("~test platform"));
    EXPECT_LT(at("~test platform"), at("~test game a"));

    platform::Log::Capture log;
    // A name already taken is refused and logged. The capture has to exist before this call to see
    // the message.
    EXPECT_FALSE(ResetRegistry::add("~test game a", ResetRegistry::GAME, [] {}));
    EXPECT_TRUE(log.contains("~test game a"));
}
