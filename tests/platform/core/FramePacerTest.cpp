/*
 * Checks the frame time summary, its text line, and the bookkeeping per run and per section. The
 * first two tests use fixed figures and compare exact results, while the last one measures real
 * time and so checks only counts and the beginnings of lines.
 */
#include "platform/core/FramePacer.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using platform::FramePacer;

namespace {

TEST(FramePacerStats, SummarizesFrameTimes) {
    struct Case {
        const char* what;
        std::vector<float> ms;
        std::size_t frames;
        double median, p99, worst;
        std::size_t longFrames;
    };
    std::vector<float> hundred(100, 16.0f);
    hundred[37] = 70.0f;  // one spike in a hundred is the 99th percentile's rank exactly
    std::vector<float> twoHundred(200, 16.0f);
    twoHundred[5] = 90.0f;  // one spike in two hundred stays above it
    // The expected p99 values fit a rank rounded up. With four values, 0.99 * 4 = 3.96 gives rank
    // 4, which is 40. With a hundred, rank 99 is still 16 and only rank 100 holds the 70.
    const Case cases[] = {
        {"no frames", {}, 0, 0, 0, 0, 0},
        {"one frame", {12.5f}, 1, 12.5, 12.5, 12.5, 0},
        {"odd count, unsorted", {30, 10, 20}, 3, 20, 30, 30, 0},
        {"even count takes the middle two", {10, 40, 20, 30}, 4, 25, 40, 40, 1},
        {"33 ms itself is not long", {33.0f, 33.5f, 16.7f}, 3, 33, 33.5, 33.5, 1},
        {"a spike in a hundred", hundred, 100, 16, 16, 70, 1},
        {"a spike in two hundred", twoHundred, 200, 16, 16, 90, 1},
    };
    for (const Case& c : cases) {
        const FramePacer::FrameStats s = FramePacer::summarize(c.ms);
        EXPECT_EQ(s.frames, c.frames) << c.what;
        EXPECT_NEAR(s.medianMs, c.median, 1e-4) << c.what;
        EXPECT_NEAR(s.p99Ms, c.p99, 1e-4) << c.what;
        EXPECT_NEAR(s.worstMs, c.worst, 1e-4) << c.what;
        EXPECT_EQ(s.longFrames, c.longFrames) << c.what;
    }
}

TEST(FramePacerStats, LineNamesEveryFigure) {
    FramePacer::FrameStats s;
    s.frames = 1200;
    s.medianMs = 16.66;
    s.p99Ms = 17.31;
    s.worstMs = 358.9;
    s.longFrames = 2;
    // Figures are rounded to one decimal, so 16.66 prints as 16.7 and 17.31 as 17.3.
    EXPECT_EQ(FramePacer::statsLine(s), "frames: 1200, median 16.7 ms, p99 17.3 ms, worst 358.9 ms (over 33 ms: 2)");
    EXPECT_EQ(FramePacer::statsLine(s, "Menu"),
              "Menu frames: 1200, median 16.7 ms, p99 17.3 ms, worst 358.9 ms (over 33 ms: 2)");
}

TEST(FramePacerStats, CountsEachFrameForTheRunAndItsSection) {
    FramePacer pacer(FramePacer::Mode::AsFastAsPossible);
    pacer.frameDone(1 / 60.0);  // not yet measuring: no start was marked
    EXPECT_TRUE(pacer.frameTimes().empty());
    // Marks the start that measuring needs, so frames count from here on.
    pacer.restart();
    pacer.frameDone(1 / 60.0);
    pacer.setSection("Menu");
    pacer.frameDone(1 / 60.0);
    pacer.frameDone(1 / 60.0);
    pacer.setSection("GamePlay");
    pacer.frameEnded();
    pacer.setSection("");
    pacer.frameDone(1 / 60.0);
    // Four frames come from frameDone and one from frameEnded, which counts just the same.
    EXPECT_EQ(pacer.frameTimes().size(), 5u);
    for (const float ms : pacer.frameTimes()) EXPECT_GE(ms, 0.0f);
    const auto lines = pacer.reportLines();
    // One line for the whole run, then one for each named section. GamePlay comes before Menu
    // although Menu was set first, so the order is not that of first use.
    ASSERT_EQ(lines.size(), 3u);
    // rfind with position 0 matches only at the start of the line, which leaves out the measured
    // times that differ from run to run.
    EXPECT_EQ(lines[0].rfind("frames: 5, median ", 0), 0u) << lines[0];
    EXPECT_EQ(lines[1].rfind("GamePlay frames: 1, median ", 0), 0u) << lines[1];
    EXPECT_EQ(lines[2].rfind("Menu frames: 2, median ", 0), 0u) << lines[2];
}

} // namespace
