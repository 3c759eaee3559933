/*
 * The SDL mixer runs here on SDL's dummy audio driver, so no sound hardware is needed but time
 * really passes. Tests therefore pump in a loop with short sleeps and allow some slack, instead of
 * moving a clock by hand. Just one SDL mixer can be open at a time, so each test must let go of
 * its own before another is made. The later tests cover the choice of mixer, the built sound files
 * and the release of samples once the device has its copy.
 */
#include "platform/core/Log.hpp"
#include "platform/sound/RecordingMixer.hpp"
#include "platform/sound/SdlMixer.hpp"
#include "platform/sound/SoundLibraryCheck.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <thread>

using platform::SdlMixer;
using platform::Sound;
using platform::SoundChannel;
using platform::WavFile;

namespace {

// Makes a mono sine tone. The product is taken before the division, so 60 ms at 22050 Hz give 1323
// samples.
std::shared_ptr<Sound> tone(const std::string& name, int ms, int rate) {
    WavFile pcm;
    pcm.sampleRate = rate;
    const std::size_t n = std::size_t(ms) * std::size_t(rate) / 1000;
    for (std::size_t i = 0; i < n; ++i) pcm.samples.push_back(int16_t(8000 * std::sin(i * 0.05)));
    return Sound::make(name, std::move(pcm));
}

// The driver name must be in the environment before make() opens the device. It is set on each
// call, which also undoes the unusable name that one test leaves there.
std::shared_ptr<SdlMixer> openDummy() {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    return SdlMixer::make();
}

// Pumps until `done` holds, with short sleeps, at most `pumps` times.
template <typename F> bool pumpUntil(SdlMixer& mixer, F done, int pumps = 1000) {
    // `done` is asked right after each pump, so it sees what the callbacks have just set. 1000
    // rounds of 5 ms give a sound at least 5 seconds to end.
    for (int i = 0; i < pumps; ++i) {
        mixer.pump();
        if (done()) return true;
        SDL_Delay(5);
    }
    return false;
}

} // namespace

TEST(SdlMixer, AWavPlaysAndItsEndArrivesOnTheMainThread) {
    auto mixer = openDummy();
    auto sound = tone("Sfx_Tone_01", 60, 22050);
    auto channel = mixer->play(sound);
    ASSERT_NE(channel, nullptr);
    int completions = 0;
    // A default id belongs to no running thread, so the comparison below can hold only if the
    // callback set it.
    std::thread::id deliveredOn;
    channel->setOnComplete([&](SoundChannel&) {
        ++completions;
        deliveredOn = std::this_thread::get_id();
    });
    ASSERT_TRUE(pumpUntil(*mixer, [&] { return completions > 0; })) << "no end notice";
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(deliveredOn, std::this_thread::get_id());
    EXPECT_FALSE(channel->isPlaying());
    EXPECT_DOUBLE_EQ(channel->position(), sound->lengthMs());
    EXPECT_EQ(mixer->activeChannelCount(), 0);
}

TEST(SdlMixer, LoopingChannelAdvancesAndStopsWithoutNotice) {
    auto mixer = openDummy();
    auto sound = tone("Sfx_Loop_01", 200, 44100);
    auto channel = mixer->play(sound, 50, -1);
    ASSERT_NE(channel, nullptr);
    bool completed = false;
    channel->setOnComplete([&](SoundChannel&) { completed = true; });
    // The channel starts at 50, so passing 60 shows that the device is really taking samples.
    ASSERT_TRUE(pumpUntil(*mixer, [&] { return channel->position() > 60; })) << "the position never moved";
    EXPECT_GE(channel->position(), 50);
    EXPECT_LT(channel->position(), 200);
    channel->setTransform(0.3, 0.5);
    mixer->setMasterTransform(0.5, -0.5);
    channel->stop();
    const double stoppedAt = channel->position();
    // Gives a wrongly sent notice at least 40 ms to turn up before the flag is checked.
    for (int i = 0; i < 20; ++i) {
        mixer->pump();
        SDL_Delay(2);
    }
    EXPECT_FALSE(completed);
    EXPECT_FALSE(channel->isPlaying());
    EXPECT_DOUBLE_EQ(channel->position(), stoppedAt);
    EXPECT_EQ(mixer->activeChannelCount(), 0);
}

TEST(SdlMixer, ThirtyThreePlaysGetThirtyTwoChannelsAndStopAllFreesThem) {
    auto mixer = openDummy();
    auto sound = tone("Sfx_Loop_01", 100, 44100);
    int got = 0;
    // The returned pointers are dropped at once, yet the channels stay taken: the mixer itself
    // keeps a sounding channel alive.
    for (int i = 0; i < 32; ++i) got += mixer->play(sound, 0, -1) != nullptr;
    EXPECT_EQ(got, 32);
    EXPECT_EQ(mixer->play(sound), nullptr);
    mixer->stopAll();
    // No pump comes in between, so stopAll has to free the channels by itself.
    EXPECT_EQ(mixer->activeChannelCount(), 0);
    EXPECT_NE(mixer->play(sound), nullptr);
}

TEST(SdlMixer, StereoPlaysBothChannelsForItsOwnLength) {
    // A stereo sound and a mono one of the same length, started together, end together: the mixer
    // takes the stereo file's frames as frames, not as twice as many mono samples.
    auto mixer = openDummy();
    WavFile pcm;
    pcm.sampleRate = 44100;
    pcm.channels = 2;
    // 13230 frames at 44100 Hz are 300 ms. Each frame adds two samples, left and right, 26460 in
    // all, and lengthMs() must still say 300.
    for (int i = 0; i < 44100 * 3 / 10; ++i) {
        pcm.samples.push_back(int16_t(8000 * std::sin(i * 0.05)));
        pcm.samples.push_back(int16_t(-8000 * std::sin(i * 0.07)));
    }
    auto stereo = Sound::make("Msc_Stereo_01", std::move(pcm));
    auto mono = tone("Sfx_Mono_01", 300, 22050);
    EXPECT_DOUBLE_EQ(stereo->lengthMs(), 300.0);
    std::string error;
    ASSERT_TRUE(mixer->prepare(*stereo, error)) << error;
    auto a = mixer->play(stereo);
    auto b = mixer->play(mono);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    // -1 means not ended yet. The callbacks run inside the pump, before `pumps` is raised for that
    // round; this is the same for both, so the difference is not affected.
    int pumpsA = -1, pumpsB = -1, pumps = 0;
    a->setOnComplete([&](SoundChannel&) { pumpsA = pumps; });
    b->setOnComplete([&](SoundChannel&) { pumpsB = pumps; });
    ASSERT_TRUE(pumpUntil(*mixer, [&] {
        ++pumps;
        return pumpsA >= 0 && pumpsB >= 0;
    })) << "a sound never ended";
    // Pumps are about 5 ms apart; a stereo file read as mono would end 300 ms late.
    EXPECT_LE(std::abs(pumpsA - pumpsB), 20);
    EXPECT_DOUBLE_EQ(a->position(), 300.0);
}

TEST(SdlMixer, OnlyOneMixerIsOpenAtATime) {
    auto mixer = openDummy();
    EXPECT_THROW(SdlMixer::make(), std::runtime_error);
    // Dropping the last reference closes the mixer, and the next one can then open.
    mixer.reset();
    EXPECT_NO_THROW(openDummy());
}

// open(true) gives the recording mixer and open(false) the SDL one, falling back to recording when
// SDL cannot be had.
TEST(SdlMixer, OpenPicksTheMixerOfTheRun) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    EXPECT_NE(std::dynamic_pointer_cast<platform::RecordingMixer>(platform::Mixer::open(true)), nullptr);
    {
        auto mixer = platform::Mixer::open(false);
        EXPECT_NE(std::dynamic_pointer_cast<SdlMixer>(mixer), nullptr);
        // The SDL mixer is taken: a second one falls back to recording, with a warning.
        platform::Log::Capture log;
        EXPECT_NE(std::dynamic_pointer_cast<platform::RecordingMixer>(platform::Mixer::open(false)), nullptr);
        EXPECT_TRUE(log.contains("playing without sound"));
        // Once it is the shared mixer, opening again gives that one instead of a silent one.
        platform::Mixer::setShared(mixer);
        EXPECT_EQ(platform::Mixer::open(false), mixer);
        // The shared reference has to go as well; otherwise the SDL mixer would outlive this block
        // and the attempt with the bad driver would not start from a closed device.
        platform::Mixer::resetShared();
    }
    setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
    platform::Log::Capture log;
    EXPECT_NE(std::dynamic_pointer_cast<platform::RecordingMixer>(platform::Mixer::open(false)), nullptr);
    // Either message will do, as the failure may be met when SDL audio starts or when the device
    // is opened.
    EXPECT_TRUE(log.contains("cannot open the audio device") || log.contains("SDL audio unavailable"));
}

TEST(SdlMixer, EverySoundOfTheBuiltLibraryIsPlayable) {
    auto mixer = openDummy();
    const auto problems = platform::checkSoundLibrary(std::string(BRUM_ASSETS_OUT) + "/rsls", *mixer);
    // Each problem becomes a failure of its own, so one run lists them all.
    for (const auto& p : problems) ADD_FAILURE() << p;
}

TEST(SdlMixer, ASoundReadFromItsFileGivesItsSamplesBackOnceTheDeviceHoldsThem) {
    const auto sound = Sound::loadWav(std::string(BRUM_ASSETS_OUT) + "/rsls/Sfx_Menu_Click_01.wav", "Sfx_Menu_Click_01");
    // loadWav() leaves the samples in the file; they are needed when a device prepares the sound.
    EXPECT_FALSE(sound->samplesLoaded());
    std::string error;
    {
        auto mixer = openDummy();
        ASSERT_TRUE(mixer->prepare(*sound, error)) << error;
        EXPECT_FALSE(sound->samplesLoaded());
        // Playing works without samples in the sound, because the mixer prepared its own copy. The
        // block then closes this mixer, and that copy is no longer available.
        ASSERT_NE(mixer->play(sound), nullptr);
    }
    // A new device makes its own copy from the file again.
    auto mixer = openDummy();
    ASSERT_TRUE(mixer->prepare(*sound, error)) << error;
    EXPECT_FALSE(sound->samplesLoaded());
    auto channel = mixer->play(sound);
    ASSERT_NE(channel, nullptr);
    bool ended = false;
    channel->setOnComplete([&](SoundChannel&) { ended = true; });
    // Playing through to the end shows that the second copy is usable, not just that a channel was
    // given.
    EXPECT_TRUE(pumpUntil(*mixer, [&] { return ended; }));
}
