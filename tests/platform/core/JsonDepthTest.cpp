#include "platform/core/JsonDepth.hpp"

#include <gtest/gtest.h>

#include <string>

using platform::JsonDepth;

TEST(JsonDepth, CountsNestingOutsideStringsAndStopsPastTheLimit) {
    const struct {
        std::string text;
        std::size_t depth;
    } cases[] = {
        {"12", 0},
        {R"({"a":[1,{"b":[]}]})", 4},
        {R"({"a":"[[[{{{\"[[["})", 1},      // brackets and escaped quotes inside a text do not count
        {R"(["\\", ["x"]])", 2},            // an escaped backslash ends before the closing quote
        {"]]]}}}[", 1},                     // stray closers never go below zero
        {std::string(100000, '['), JsonDepth::MAX + 1},  // measured only up to just past the limit
    };
    for (const auto& c : cases) EXPECT_EQ(JsonDepth::of(c.text), c.depth) << c.text.substr(0, 40);
    EXPECT_TRUE(JsonDepth::within(std::string(JsonDepth::MAX, '[') + std::string(JsonDepth::MAX, ']')));
    EXPECT_FALSE(JsonDepth::within(std::string(JsonDepth::MAX + 1, '{')));
}
