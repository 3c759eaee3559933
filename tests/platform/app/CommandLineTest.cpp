/*
 * Feeds argument lists to CommandLine::parse and checks both outcomes: the settings read from good
 * input and the exact message for bad input. The tests write the arguments as one string, which a
 * small helper cuts at blanks into the word list that parse takes. ok() is looked at before the
 * parsed values matter, and error() supplies the text when parsing fails. The error table pins
 * whole messages, so a change of wording in the parser needs the same change here.
 */
#include "platform/app/CommandLine.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using platform::CommandLine;

namespace {

// Runs of blanks count as one separator and no empty word is ever produced. There is no quoting,
// so an argument with a blank inside, or an empty argument of its own, cannot be written this way;
// an empty value has to be spelled "--seed=".
std::vector<std::string> split(const std::string& line) {
    std::vector<std::string> out;
    std::string word;
    for (char c : line) {
        if (c == ' ') {
            if (!word.empty()) out.push_back(word);
            word.clear();
        } else {
            word.push_back(c);
        }
    }
    // The last word has no blank after it to push it out, so it is added here.
    if (!word.empty()) out.push_back(word);
    return out;
}

} // namespace

TEST(CommandLine, DefaultsWithoutArguments) {
    const CommandLine cl = CommandLine::parse(std::vector<std::string>{});
    ASSERT_TRUE(cl.ok());
    EXPECT_FALSE(cl.headless);
    EXPECT_FALSE(cl.drawOnDemand);
    EXPECT_FALSE(cl.fullscreen);
    EXPECT_EQ(cl.width, 1280);
    EXPECT_EQ(cl.height, 720);
    EXPECT_FALSE(cl.frames.has_value());
    EXPECT_FALSE(cl.seed.has_value());
    EXPECT_TRUE(cl.profileDir.empty());
    EXPECT_TRUE(cl.assetsDir.empty());
    EXPECT_EQ(cl.screenshotEvery, 0);
}

TEST(CommandLine, GoodValuesAreTaken) {
    // --screenshot-every takes two words, the interval 30 and then the folder shots, while the
    // other options with a value take one.
    const CommandLine cl = CommandLine::parse(split(
        "--headless --draw-on-demand --fullscreen --size 1920x1080 --profile /tmp/p --frames 300 --script s.txt "
        "--screenshot last.png --screenshot-every 30 shots --seed 18446744073709551615 "
        "--log run.log --assets /opt/a"));
    ASSERT_TRUE(cl.ok()) << cl.error();
    EXPECT_TRUE(cl.headless);
    EXPECT_TRUE(cl.drawOnDemand);
    EXPECT_TRUE(cl.fullscreen);
    EXPECT_EQ(cl.width, 1920);
    EXPECT_EQ(cl.height, 1080);
    EXPECT_EQ(cl.profileDir, "/tmp/p");
    EXPECT_EQ(cl.frames, 300);
    EXPECT_EQ(cl.scriptFile, "s.txt");
    EXPECT_EQ(cl.screenshotFile, "last.png");
    EXPECT_EQ(cl.screenshotEvery, 30);
    EXPECT_EQ(cl.screenshotDir, "shots");
    // 18446744073709551615 is 2^64 - 1, the top of the unsigned 64-bit range, so a parser going
    // through a signed type would fail here. An unset optional compares unequal to any value, so
    // this also proves the seed was set.
    EXPECT_EQ(cl.seed, 18446744073709551615ull);
    EXPECT_EQ(cl.logFile, "run.log");
    EXPECT_EQ(cl.assetsDir, "/opt/a");
}

TEST(CommandLine, ValueAfterEqualsSignAndLastRepeatWins) {
    const CommandLine cl = CommandLine::parse(split("--size=800x600 --seed=0 --frames 2 --frames=5"));
    ASSERT_TRUE(cl.ok()) << cl.error();
    EXPECT_EQ(cl.width, 800);
    EXPECT_EQ(cl.height, 600);
    // A seed of 0 is a given seed, distinct from the unset one in the defaults.
    EXPECT_EQ(cl.seed, 0u);
    EXPECT_EQ(cl.frames, 5);
    EXPECT_TRUE(CommandLine::parse(split("--help")).help);
    EXPECT_TRUE(CommandLine::parse(split("-h")).help);
}

TEST(CommandLine, BadOrMissingValuesGiveOneLineNamingTheOption) {
    // Checks on a size run in order: shape first, then the 16384 limit, then landscape. 20000x720
    // is landscape but too wide, and 720x1280 is within the limit but upright. A following word
    // that is itself an option is not swallowed as a value ("--size --headless" got nothing), yet
    // "-5" is taken and refused as a number. "--seed=" reports an empty value '', which differs
    // from "got nothing".
    const struct {
        const char* args;
        const char* error;
    } cases[] = {
        {"--size 12x", "brumvale: --size: expected WxH, got '12x'"},
        {"--size x720", "brumvale: --size: expected WxH, got 'x720'"},
        {"--size 1280*720", "brumvale: --size: expected WxH, got '1280*720'"},
        {"--size -1280x720", "brumvale: --size: expected WxH, got '-1280x720'"},
        {"--size 0x0", "brumvale: --size: expected WxH, got '0x0'"},
        {"--size 1280x720x3", "brumvale: --size: expected WxH, got '1280x720x3'"},
        {"--size 99999999999x720", "brumvale: --size: expected WxH, got '99999999999x720'"},
        {"--size 20000x720", "brumvale: --size: expected sides of at most 16384, got '20000x720'"},
        {"--size 720x1280",
         "brumvale: --size: expected a landscape size (width at least height), got '720x1280'"},
        {"--size", "brumvale: --size: expected WxH, got nothing"},
        {"--size --headless", "brumvale: --size: expected WxH, got nothing"},
        {"--frames 0", "brumvale: --frames: expected a number of frames (1 or more), got '0'"},
        {"--frames -5", "brumvale: --frames: expected a number of frames (1 or more), got '-5'"},
        {"--frames 3.5", "brumvale: --frames: expected a number of frames (1 or more), got '3.5'"},
        {"--frames 10abc", "brumvale: --frames: expected a number of frames (1 or more), got '10abc'"},
        {"--seed 18446744073709551616",
         "brumvale: --seed: expected a whole number from 0 to 18446744073709551615, got "
         "'18446744073709551616'"},
        {"--seed=", "brumvale: --seed: expected a whole number from 0 to 18446744073709551615, got ''"},
        {"--screenshot-every 0 dir",
         "brumvale: --screenshot-every: expected a frame interval (1 or more), got '0'"},
        {"--screenshot-every 10", "brumvale: --screenshot-every: expected N DIR, got no folder"},
        {"--screenshot-every", "brumvale: --screenshot-every: expected N DIR, got nothing"},
        {"--profile", "brumvale: --profile: expected a folder, got nothing"},
        {"--profile=", "brumvale: --profile: expected a folder, got ''"},
        {"--script", "brumvale: --script: expected a script file, got nothing"},
        {"--screenshot", "brumvale: --screenshot: expected a PNG file, got nothing"},
        {"--log", "brumvale: --log: expected a file, got nothing"},
        {"--assets", "brumvale: --assets: expected a folder, got nothing"},
        {"--headless=yes", "brumvale: --headless: takes no value, got 'yes'"},
        {"--headless --draw-on-demand=yes", "brumvale: --draw-on-demand: takes no value, got 'yes'"},
        {"--draw-on-demand --frames 10", "brumvale: --draw-on-demand: needs --headless"},
        {"--bogus", "brumvale: unknown option '--bogus' (see --help)"},
        {"--headless stray", "brumvale: unexpected argument 'stray' (see --help)"},
        {"--frames 10 --size 1x", "brumvale: --size: expected WxH, got '1x'"},
    };
    for (const auto& c : cases) {
        const CommandLine cl = CommandLine::parse(split(c.args));
        // EXPECT lets the remaining rows run after a failure, and the streamed arguments tell
        // which row failed.
        EXPECT_FALSE(cl.ok()) << c.args;
        EXPECT_EQ(cl.error(), c.error) << c.args;
        EXPECT_EQ(cl.error().find('\n'), std::string::npos) << c.args;
    }
}
