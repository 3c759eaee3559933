/*
 * Drives the sound registry through RegistryRig, whose mixer records calls instead of making
 * sound. play() only requests a start; rig.tick() advances the clock so the start reaches the
 * mixer, and rig.listen() lets audio run and delivers end notices. Tests therefore follow the
 * order play, tick, listen, and check both the item's own state and what the mixer was told. The
 * registry is global, so each test creates a rig first to reset it.
 */
#include "sound/RegistryRig.hpp"

#include "platform/core/Log.hpp"

#include <gtest/gtest.h>


TEST(SoundManager, PlayStartsLaterAndOnce) {
    RegistryRig rig;
    auto click = sound::sound().add("click", RegistryRig::tone("click"));
    click->play();
    click->play();  // the second request in the same handler replaces the first
    EXPECT_TRUE(click->isPlaying);
    EXPECT_TRUE(rig.playsOf("click").empty()) << "never inside play()";
    rig.tick();
    EXPECT_EQ(rig.playsOf("click").size(), 1u);

    auto loop = sound::sound().add("loop", RegistryRig::tone("loop"));
    // A loop count of -1 means endless and is turned into the largest 32-bit signed integer before
    // it reaches the mixer.
    loop->play(-1);
    EXPECT_EQ(loop->loops(), 2147483647);
    rig.tick();
    EXPECT_EQ(rig.playsOf("loop").at(0).loops, 2147483647);

    // play then stop in one handler: the start still comes, and the item reads not playing.
    auto late = sound::sound().add("late", RegistryRig::tone("late"));
    late->play();
    late->stop();
    rig.tick();
    EXPECT_TRUE(rig.isSounding("late"));
    EXPECT_FALSE(late->isPlaying);
}

TEST(SoundManager, PauseResumesAndStopRewinds) {
    RegistryRig rig;
    auto music = sound::sound().add("music", RegistryRig::tone("music", 5000));
    // Volume set before the first start is remembered and applied to the channel once it opens,
    // while volume() reads 0 until then.
    music->vol(0.5);
    EXPECT_EQ(music->volume(), 0) << "no channel yet";
    music->play();
    rig.tick();
    EXPECT_DOUBLE_EQ(RegistryRig::channelVolume("music"), 0.5);
    rig.listen(300);
    music->pause();
    EXPECT_FALSE(music->isPlaying);
    EXPECT_NEAR(music->lastPosition(), 300, 1);
    music->play();
    rig.tick();
    // Entry 1 is the second start: pause() kept the position, so it resumes near 300 ms. Entry 2
    // below follows a stop(), which clears the position, so it starts at 0.
    EXPECT_NEAR(rig.playsOf("music").at(1).startMs, 300, 1);
    music->stop();
    music->play();
    rig.tick();
    EXPECT_EQ(rig.playsOf("music").at(2).startMs, 0);

    // Muting leaves the chosen 0.5 stored, and both unmute() and the second toggle restore it.
    music->mute();
    EXPECT_EQ(music->volume(), 0);
    music->unmute();
    EXPECT_EQ(music->volume(), 0.5);
    music->toggleMute();
    EXPECT_EQ(music->volume(), 0);
    music->toggleMute();
    EXPECT_EQ(music->volume(), 0.5);
}

TEST(SoundManager, ASecondStartOfASoundingItemLeavesOneChannel) {
    RegistryRig rig;
    auto counter = sound::sound().add("counter", RegistryRig::tone("counter"));
    counter->play(-1);
    rig.tick();
    rig.listen(100);
    // The item is still sounding here, so the new start has to replace its channel. Otherwise the
    // older endless loop would play on with no item able to stop it.
    counter->play(-1);
    rig.tick();
    EXPECT_EQ(rig.sounding(), std::vector<std::string>{"counter"});
    counter->stop();
    EXPECT_TRUE(rig.sounding().empty()) << "stop reaches everything the item plays";
}

TEST(SoundManager, NaturalEndAndFailedStarts) {
    RegistryRig rig;
    platform::Log::Capture log;
    auto shot = sound::sound().add("shot", RegistryRig::tone("shot", 200));
    int completes = 0;
    shot->onComplete([&](const std::any&) { ++completes; });
    shot->play();
    rig.tick();
    // 250 ms runs past the 200 ms tone, so the mixer reports a natural end: the item stops, fires
    // its complete callback once and rewinds to 0.
    rig.listen(250);
    EXPECT_FALSE(shot->isPlaying);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(shot->lastPosition(), 0);

    // A null sound is accepted at registration; the failure shows only when the start fires, so
    // isPlaying is true until the tick.
    auto silent = sound::sound().add("silent", std::shared_ptr<platform::Sound>());
    int errors = 0;
    silent->onError([&](const std::any&) { ++errors; });
    silent->play();
    EXPECT_TRUE(silent->isPlaying);
    rig.tick();
    EXPECT_FALSE(silent->isPlaying) << "a failed start leaves the item not playing";
    EXPECT_EQ(errors, 1);
    EXPECT_TRUE(log.contains("[SoundItem] There was a problem playing"));

    // Without a source a class name cannot be resolved, so add() returns null and logs the name.
    sound::sound().setSoundSource(nullptr);
    EXPECT_EQ(sound::sound().add("x", std::string("NoSuchClass")), nullptr);
    EXPECT_TRUE(log.contains("[SoundManager] No definition found for 'NoSuchClass'."));
    const size_t before = sound::sound().length();
    // Looking up an unknown id gives a usable item rather than null, so callers can chain on it.
    // It is not entered in the registry: the length stays the same and playing it only logs.
    auto unknown = sound::sound().item("Sfx_Never_Added_01");
    ASSERT_NE(unknown, nullptr);
    unknown->play();
    rig.tick();
    EXPECT_FALSE(unknown->isPlaying);
    EXPECT_TRUE(log.contains("Sfx_Never_Added_01"));
    EXPECT_EQ(sound::sound().length(), before);
}

TEST(SoundManager, StopAllSparesTheException) {
    RegistryRig rig;
    auto music = sound::sound().add("music", RegistryRig::tone("music"));
    auto ticking = sound::sound().add("ticking", RegistryRig::tone("ticking"));
    auto pending = sound::sound().add("pending", RegistryRig::tone("pending"));
    music->play(-1);
    ticking->play(-1);
    rig.tick();
    sound::sound().exception = music;
    // Requested but not ticked, so at stop() this item has no channel yet.
    pending->play();
    platform::Log::Capture log;
    sound::sound().stop();
    EXPECT_EQ(rig.sounding(), std::vector<std::string>{"music"});
    EXPECT_TRUE(music->isPlaying);
    EXPECT_FALSE(ticking->isPlaying);
    auto lines = log.lines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "FORGET ABOUT STOPPING"), 1);
    rig.tick();
    EXPECT_TRUE(rig.isSounding("pending")) << "a pending start is not cancelled by stop-all";

    // Adding under a taken id drops the old item without stopping it.
    auto second = sound::sound().add("music", RegistryRig::tone("music"));
    EXPECT_EQ(sound::sound().item("music"), second);
    // The old channel sounds on although the id now leads to the new item, so stopping through
    // that id is no longer a way to reach it.
    EXPECT_TRUE(rig.isSounding("music"));

    // The global stop ignores the exception and the registry's ids: it silences the dropped music
    // item as well as the pending one that has since started.
    sound::sound().global().stop();
    EXPECT_TRUE(rig.sounding().empty());
    sound::sound().global().setVolume(0);
    EXPECT_EQ(rig.mixer->masterVolume(), 0);
}
