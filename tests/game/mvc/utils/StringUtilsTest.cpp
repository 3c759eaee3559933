/*
 * Checks the time text and the substring removal of StringUtils against fixed inputs and results.
 */
#include "game/mvc/utils/StringUtils.hpp"

#include <gtest/gtest.h>

using game::StringUtils;

TEST(StringUtils, ConvertTime) {
    struct Row { double seconds; const char* text; };
    // Leading units that are zero are left out, but minutes stay. 90061 is 86400 + 3600 + 60 + 1,
    // hence "01:01:01:01"; 604800 is seven days and opens a fifth group. The sign and the fraction
    // are dropped.
    const Row rows[] = {
        {5, "00:05"},       {0, "00:00"},          {65, "01:05"},           {3600, "01:00:00"},
        {90061, "01:01:01:01"}, {604800, "01:00:00:00:00"}, {-5, "00:05"}, {4.9, "00:04"},
        {3599, "59:59"},    {86400, "01:00:00:00"}, {604800 + 5, "01:00:00:00:05"}, {600, "10:00"},
    };
    for (const Row& row : rows) EXPECT_EQ(StringUtils::convertTime(row.seconds), row.text) << row.seconds;
}

TEST(StringUtils, Remove) {
    EXPECT_EQ(StringUtils::remove("00:05", ":"), "0005");
    EXPECT_EQ(StringUtils::remove("01:00:00", ":"), "010000");
    EXPECT_EQ(StringUtils::remove("aXbxc", "x"), "aXbc");
    EXPECT_EQ(StringUtils::remove("aXbxc", "x", false), "abc");
    EXPECT_EQ(StringUtils::remove("", "x"), "");
    EXPECT_EQ(StringUtils::remove("abc", ""), "abc");
    EXPECT_EQ(StringUtils::remove("aaaa", "aa"), "");
}
