/*
 * Reads a table of paths and checks the result and the text for each, using a folder made for the
 * test and removed at the end.
 */
#include "platform/core/TextFile.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

using platform::TextFile;
namespace fs = std::filesystem;

// Whatever stands under the expected name, the read answers at once.
TEST(TextFile, ReadsRegularFilesAndRefusesEverythingElseWithoutBlocking) {
    // The process id keeps runs at the same time apart. Leftovers under the same name are cleared
    // first, since mkfifo fails on a name that exists.
    const fs::path dir = fs::temp_directory_path() / ("brum_textfile_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "folder");
    { std::ofstream(dir / "plain.txt", std::ios::binary) << std::string("a\0b", 3); }
    { std::ofstream(dir / "empty.txt"); }
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
    // The explicit length 3 keeps the zero byte; the literal alone would give a string that ends
    // after "a".
    const struct {
        fs::path path;
        TextFile::Result result;
        std::string text;
    } cases[] = {
        {dir / "plain.txt", TextFile::Result::Read, std::string("a\0b", 3)},
        {dir / "empty.txt", TextFile::Result::Read, ""},
        {dir / "nothing.txt", TextFile::Result::Missing, ""},
        {dir / "plain.txt" / "below", TextFile::Result::Missing, ""},
        {dir / "folder", TextFile::Result::NotRegular, ""},
        {dir / "fifo", TextFile::Result::NotRegular, ""},  // no writer: a blocking open would wait for ever
        {"/dev/zero", TextFile::Result::NotRegular, ""},   // endless
    };
    for (const auto& c : cases) {
        // Old content goes in so that the check shows read() replacing it on every outcome,
        // refusals included.
        std::string text = "left over";
        EXPECT_EQ(TextFile::read(c.path.string(), text), c.result) << c.path;
        EXPECT_EQ(text, c.text) << c.path;
    }
    EXPECT_EQ(TextFile::describe(TextFile::Result::NotRegular, ""), "is not a regular file");
    fs::remove_all(dir);
}
