/*
 * Checks that log lines reach both the file and any live captures, that a file that cannot be
 * opened is reported without stopping the program, and that control characters in a text cannot
 * start a line of their own.
 */
#include "platform/core/Log.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using platform::Log;

TEST(Log, CaptureSeesLinesWrittenWhileItLivesAndFileGetsThemToo) {
    const auto path = std::filesystem::temp_directory_path() / "brum_log_test.txt";
    // Clears away a file left by an earlier run, since the whole content is compared at the end.
    std::filesystem::remove(path);
    ASSERT_TRUE(Log::setFile(path.string()));
    Log::info("before capture");
    {
        Log::Capture outer;
        Log::info("first");
        {
            Log::Capture inner;
            Log::warn("second");
            EXPECT_EQ(inner.lines(), std::vector<std::string>{"warning: second"});
        }
        Log::error("third");
        // The outer capture also gets the line written while the inner one was alive, so captures
        // nest without taking lines from each other.
        EXPECT_EQ(outer.lines(), (std::vector<std::string>{"first", "warning: second", "error: third"}));
        EXPECT_TRUE(outer.contains("thi"));
        EXPECT_FALSE(outer.contains("before"));
    }
    // Closed before reading, so that every line has been written out.
    Log::closeFile();
    std::ifstream in(path);
    std::string all((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(all, "before capture\nfirst\nwarning: second\nerror: third\n");
    std::filesystem::remove(path);
}

TEST(Log, UnopenableFileIsReportedNotFatal) {
    Log::Capture c;
    EXPECT_FALSE(Log::setFile("/nonexistent-dir/x/log.txt"));
    EXPECT_TRUE(c.contains("cannot open log file /nonexistent-dir/x/log.txt"));
}

TEST(Log, OutsideTextsCannotForgeOrHideALine) {
    // The last text is built with its length, 14 bytes, because its zero byte would otherwise end
    // it after "nul".
    const struct {
        std::string text, escaped;
    } cases[] = {
        {"plain text/é", "plain text/é"},
        {"key\nerror: forged", "key\\nerror: forged"},
        {"a\\nb", "a\\\\nb"},  // a written backslash stays distinct from an escaped newline
        {"tab\tcr\r", "tab\\tcr\\r"},
        {std::string("nul\0bell\a\x1b[2J\x7f", 14), "nul\\x00bell\\x07\\x1b[2J\\x7f"},
    };
    for (const auto& c : cases) EXPECT_EQ(Log::escape(c.text), c.escaped) << c.escaped;

    // A line that still holds a control character is written escaped as one line.
    Log::Capture log;
    Log::warn("unknown key 'x\nerror: all saves lost'");
    EXPECT_EQ(log.lines(), std::vector<std::string>{"warning: unknown key 'x\\nerror: all saves lost'"});
}
