#include "platform/core/Juggler.hpp"
#include "platform/display/DisplayEvents.hpp"
#include "platform/display/MovieClip.hpp"

#include <gtest/gtest.h>

using namespace platform;

namespace {
std::vector<std::shared_ptr<Texture>> frames(int n) {
    std::vector<std::shared_ptr<Texture>> v;
    for (int i = 0; i < n; ++i) v.push_back(Texture::fromColor(4 + i, 4, 0xFF000000u | uint32_t(i)));
    return v;
}
} // namespace

TEST(MovieClip, StepsFramesLoopsAndReportsCompletion) {
    auto textures = frames(3);
    auto clip = MovieClip::make(textures, 10);
    ASSERT_TRUE(clip);
    int completes = 0;
    auto sub = clip->addEventListener(DisplayEvents::COMPLETE, [&](Event&) { ++completes; });
    // Frame index after each 1/10 s step, looping.
    const int looping[] = {1, 2, 0, 1, 2, 0};
    for (int expected : looping) {
        clip->advanceTime(0.1);
        EXPECT_EQ(clip->currentFrame(), expected);
        EXPECT_EQ(clip->texture(), textures[size_t(expected)]);
    }
    EXPECT_EQ(completes, 2);

    // Not looping: stops on the last frame, one completion, stays there.
    completes = 0;
    clip->setLoop(false);
    clip->gotoAndPlay(1);
    EXPECT_TRUE(clip->playing());
    for (int i = 0; i < 5; ++i) clip->advanceTime(0.1);
    EXPECT_EQ(clip->currentFrame(), 2);
    EXPECT_FALSE(clip->playing());
    EXPECT_EQ(completes, 1);
    // Playing again starts over.
    clip->play();
    clip->advanceTime(0.1);
    EXPECT_EQ(clip->currentFrame(), 1);

    clip->gotoAndStop(2);
    clip->advanceTime(1.0);
    EXPECT_EQ(clip->currentFrame(), 2);
    clip->stop();
    EXPECT_EQ(clip->currentFrame(), 0);
    EXPECT_FALSE(clip->playing());
    clip->pause();
    clip->setCurrentFrame(99);
    EXPECT_EQ(clip->currentFrame(), 2);
    EXPECT_EQ(clip->totalFrames(), 3);
    EXPECT_EQ(MovieClip::make({}), nullptr);
}

TEST(MovieClip, TheAnimationClockDrivesItAndDropsItWhenGone) {
    Juggler juggler;
    auto clip = MovieClip::make(frames(4), 24);
    clip->setLoop(false);
    juggler.add(clip);
    // One frame of the clip per 1/24 s step: exactly on frame 3 after three steps.
    for (int i = 0; i < 3; ++i) juggler.advanceTime(1.0 / 24);
    EXPECT_EQ(clip->currentFrame(), 3);
    // A listener that drops the clip at its end is safe.
    auto sub = clip->addEventListener(DisplayEvents::COMPLETE, [&](Event&) { clip.reset(); });
    juggler.advanceTime(1.0 / 24);
    EXPECT_EQ(clip, nullptr);
    juggler.advanceTime(1.0 / 24);
}

// A clip standing still is passed by on the clock; started again it moves from the next advance.
TEST(MovieClip, StillClipsOnTheClockMoveAgainWhenStarted) {
    struct Case {
        const char* name;
        void (*still)(MovieClip&);
        void (*start)(MovieClip&);
        int expected; // the frame after one 1/10 s advance
    };
    const Case cases[] = {
        {"pause, play", [](MovieClip& c) { c.pause(); }, [](MovieClip& c) { c.play(); }, 1},
        {"stop, play", [](MovieClip& c) { c.stop(); }, [](MovieClip& c) { c.play(); }, 1},
        {"gotoAndStop, gotoAndPlay", [](MovieClip& c) { c.gotoAndStop(3); }, [](MovieClip& c) { c.gotoAndPlay(1); }, 2},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Juggler juggler;
        auto clip = MovieClip::make(frames(4), 10);
        juggler.add(clip);
        k.still(*clip);
        const int before = clip->currentFrame();
        for (int i = 0; i < 3; ++i) juggler.advanceTime(0.1);
        EXPECT_EQ(clip->currentFrame(), before);
        k.start(*clip);
        juggler.advanceTime(0.1);
        EXPECT_EQ(clip->currentFrame(), k.expected);
    }
}
