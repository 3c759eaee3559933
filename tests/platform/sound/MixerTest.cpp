/*
 * RecordingMixer is driven here by a clock that the tests move by hand, so positions and ends can
 * be checked exactly. play() hands out a channel, advance() moves time on, and pump() delivers the
 * ends that have come due and frees their channels. A stop acts at once and sends no notice. The
 * recorded call lines show what the mixer was asked to do, and the last test covers the shared
 * mixer that Sound::play uses.
 */
#include "platform/sound/RecordingMixer.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

using platform::Mixer;
using platform::RecordingMixer;
using platform::Sound;
using platform::SoundChannel;
using platform::WavFile;

namespace {

// A silent-but-present mono sound of `ms` milliseconds at 1 kHz sampling: lengths are exact.
std::shared_ptr<Sound> soundOf(const std::string& name, int ms) {
    WavFile pcm;
    // 8000 samples a second are 8 for each millisecond, so 500 ms take 4000 samples and the length
    // has no rounding.
    pcm.sampleRate = 8000;
    pcm.samples.assign(std::size_t(ms) * 8, 100);
    return Sound::make(name, std::move(pcm));
}

} // namespace

// Fills all 32 channels, then checks the two ways in which one becomes free: a stop, or a
// delivered end.
TEST(RecordingMixer, ThirtyThreePlaysGetThirtyTwoChannelsAndOneNoChannel) {
    auto mixer = RecordingMixer::make();
    auto sound = soundOf("Sfx_Test_01", 500);
    std::vector<std::shared_ptr<SoundChannel>> channels;
    for (int i = 0; i < 33; ++i) channels.push_back(mixer->play(sound));
    for (int i = 0; i < 32; ++i) {
        ASSERT_NE(channels[std::size_t(i)], nullptr) << i;
        // On an empty mixer channels are given out in rising order, 0 to 31.
        EXPECT_EQ(channels[std::size_t(i)]->index(), i);
    }
    EXPECT_EQ(channels[32], nullptr);
    EXPECT_EQ(mixer->channelCount(), 32);
    EXPECT_EQ(mixer->activeChannelCount(), 32);
    // A refused play is recorded too, not just answered with null.
    EXPECT_EQ(mixer->calls().back().describe(), "noChannel Sfx_Test_01");

    // A channel becomes free once its end has been delivered, not before.
    channels[5]->stop();
    auto again = mixer->play(sound);
    ASSERT_NE(again, nullptr);
    // The stop freed channel 5 without a pump, and as it is the one free channel the new play must
    // get it.
    EXPECT_EQ(again->index(), 5);
    mixer->advance(500);
    // After 500 ms all 32 sounds have played out, but their ends are undelivered and still hold
    // the channels.
    EXPECT_EQ(mixer->play(sound), nullptr);
    mixer->pump();
    EXPECT_EQ(mixer->activeChannelCount(), 0);
    EXPECT_NE(mixer->play(sound), nullptr);
}

TEST(RecordingMixer, PositionFollowsStartLoopsAndElapsedTime) {
    // A repeat starts again at startMs, not at 0. From 200 with one repeat each playing lasts 800
    // ms: after 1000 ms the second is 200 ms in, at position 400, and after 1600 ms both are done.
    // A start at or past the sound's end finishes at once with the position at 1000.
    struct Case {
        double startMs;
        int loops;
        double elapsed;
        bool playing;
        double position;
    };
    // A 1000 ms sound. loops = repeats after the first playing; -1 and INT_MAX never end.
    const Case cases[] = {
        {0, 0, 250, true, 250},         {0, 0, 999, true, 999},       {0, 0, 1000, false, 1000},
        {400, 0, 300, true, 700},       {400, 0, 600, false, 1000},   {0, 2, 2500, true, 500},
        {0, 2, 3000, false, 1000},      {200, 1, 1000, true, 400},    {200, 1, 1600, false, 1000},
        {0, -1, 1e7 + 250, true, 250},  {0, INT_MAX, 5500, true, 500}, {1000, 0, 0, false, 1000},
        {2500, 3, 0, false, 1000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "start " << c.startMs << " loops " << c.loops << " after " << c.elapsed);
        auto mixer = RecordingMixer::make();
        auto channel = mixer->play(soundOf("Sfx_Test_01", 1000), c.startMs, c.loops);
        ASSERT_NE(channel, nullptr);
        int completions = 0;
        channel->setOnComplete([&](SoundChannel& ch) {
            EXPECT_EQ(&ch, channel.get());
            ++completions;
        });
        // Time passing in small and big steps gives the same result.
        mixer->advance(c.elapsed / 2);
        mixer->advance(c.elapsed / 2);
        // The end has to be delivered before isPlaying() can turn false, so the checks come after
        // the pump.
        mixer->pump();
        EXPECT_EQ(channel->isPlaying(), c.playing);
        EXPECT_DOUBLE_EQ(channel->position(), c.position);
        EXPECT_EQ(completions, c.playing ? 0 : 1);
        // A further million milliseconds outlast every finite case here: those still playing get
        // their one notice, and those already ended must not get a second.
        mixer->advance(1e6);
        mixer->pump();
        EXPECT_EQ(completions, Mixer::isEndless(c.loops) ? 0 : 1) << "one end notice, at most";
    }
}

// Follows three channels: `a` ends normally, `b` is stopped between its end and the pump, and `c`
// loops until the mixer-wide stop.
TEST(RecordingMixer, EndNoticesWaitForPumpAndStoppedChannelsGetNone) {
    auto mixer = RecordingMixer::make();
    auto shortSound = soundOf("Sfx_Short_01", 100);
    auto loopSound = soundOf("Sfx_Loop_01", 300);
    std::vector<std::string> ended;
    auto a = mixer->play(shortSound);
    auto b = mixer->play(shortSound);
    auto c = mixer->play(loopSound, 0, -1);
    for (auto& ch : {a, b, c}) ch->setOnComplete([&](SoundChannel& x) { ended.push_back(x.sound()->name()); });

    mixer->advance(150);
    EXPECT_TRUE(a->isPlaying()) << "the end is only delivered by pump";
    EXPECT_TRUE(ended.empty());
    b->stop(); // played out but not yet delivered: stopping it drops the notice
    mixer->pump();
    EXPECT_EQ(ended, std::vector<std::string>{"Sfx_Short_01"});
    EXPECT_FALSE(a->isPlaying());
    EXPECT_FALSE(b->isPlaying());
    // The sound is 100 ms long, so the position stays at its end although 150 ms have passed.
    EXPECT_DOUBLE_EQ(b->position(), 100);
    EXPECT_TRUE(c->isPlaying());
    EXPECT_DOUBLE_EQ(c->position(), 150);

    // A complete callback may start the next sound at once.
    auto d = mixer->play(shortSound);
    std::shared_ptr<SoundChannel> chained;
    // This runs inside pump(), so the mixer must accept a new play while it is delivering ends.
    d->setOnComplete([&](SoundChannel&) { chained = mixer->play(shortSound); });
    mixer->advance(100);
    mixer->pump();
    ASSERT_NE(chained, nullptr);
    EXPECT_TRUE(chained->isPlaying());

    // The mixer-wide stop reaches channels that nobody holds any more, and sends no notices.
    mixer->play(loopSound, 0, -1);
    mixer->stopAll();
    mixer->advance(1000);
    mixer->pump();
    EXPECT_EQ(ended.size(), 1u);
    EXPECT_EQ(mixer->activeChannelCount(), 0);
    EXPECT_FALSE(c->isPlaying());
    // 150 ms before the first pump and 100 ms for `d` make 250; the 1000 ms after stopAll no
    // longer count.
    EXPECT_DOUBLE_EQ(c->position(), 250);
    c->stop(); // harmless after the end
}

// Checks the record line by line. The starting volume and pan do not show in the play line, and
// each master change is followed by a transform line for the sounding channel, whose own values
// stay as they were.
TEST(RecordingMixer, RecordsPlaysTransformsAndStops) {
    auto mixer = RecordingMixer::make();
    auto sound = soundOf("Sfx_Test_01", 1000);
    auto ch = mixer->play(sound, 250, 2, 0.8, -0.5);
    EXPECT_DOUBLE_EQ(ch->volume(), 0.8);
    EXPECT_DOUBLE_EQ(ch->pan(), -0.5);
    ch->setVolume(0.5);
    ch->setPan(2); // clamped to the right
    mixer->setMasterVolume(0.25);
    mixer->setMasterPan(-1);
    mixer->advance(100);
    ch->stop();
    ch->setVolume(1); // no effect once stopped
    // Recorded even though nothing is sounding any more.
    mixer->stopAll();
    EXPECT_EQ(mixer->callLines(), (std::vector<std::string>{
                                      "play Sfx_Test_01 ch=0 start=250 loops=2",
                                      "transform ch=0 volume=0.5 pan=-0.5",
                                      "transform ch=0 volume=0.5 pan=1",
                                      "master volume=0.25 pan=0",
                                      "transform ch=0 volume=0.5 pan=1",
                                      "master volume=0.25 pan=-1",
                                      "transform ch=0 volume=0.5 pan=1",
                                      "stop Sfx_Test_01 ch=0",
                                      "stopAll",
                                  }));
    // Started at 250 and advanced by 100 before the stop.
    EXPECT_DOUBLE_EQ(ch->position(), 350);
    EXPECT_DOUBLE_EQ(mixer->masterVolume(), 0.25);
    EXPECT_DOUBLE_EQ(mixer->masterPan(), -1);

    // Values that are not numbers fall back to silence, the centre and the start.
    const double nan = std::nan("");
    auto odd = mixer->play(sound, nan, 0, nan, nan);
    ASSERT_NE(odd, nullptr);
    EXPECT_DOUBLE_EQ(odd->startMs(), 0);
    EXPECT_DOUBLE_EQ(odd->volume(), 0);
    EXPECT_DOUBLE_EQ(odd->pan(), 0);
    // A volume below the range becomes 0, and a pan that is not a number becomes the centre.
    odd->setTransform(-3, nan);
    EXPECT_DOUBLE_EQ(odd->volume(), 0);
    EXPECT_DOUBLE_EQ(odd->pan(), 0);
    mixer->setMasterTransform(nan, nan);
    EXPECT_DOUBLE_EQ(mixer->masterVolume(), 0);
    EXPECT_DOUBLE_EQ(mixer->masterPan(), 0);
}

TEST(RecordingMixer, SoundsPlayOnTheSharedMixerUntilItIsReset) {
    // The shared mixer belongs to the whole process, so anything set by an earlier test is dropped
    // first.
    Mixer::resetShared();
    auto sound = soundOf("Sfx_Test_01", 100);
    // Endless, so it is still sounding when the names are read below.
    auto first = sound->play(0, -1);
    ASSERT_NE(first, nullptr);
    auto recording = std::dynamic_pointer_cast<RecordingMixer>(Mixer::shared());
    ASSERT_NE(recording, nullptr) << "a recording mixer until one is set";
    EXPECT_EQ(recording->soundingNames(), std::vector<std::string>{"Sfx_Test_01"});

    auto mine = RecordingMixer::make();
    Mixer::setShared(mine);
    sound->play(50);
    EXPECT_EQ(mine->callLines(), std::vector<std::string>{"play Sfx_Test_01 ch=0 start=50 loops=0"});
    Mixer::resetShared();
    EXPECT_EQ(mine->activeChannelCount(), 0) << "reset silences the old mixer";
    EXPECT_NE(Mixer::shared(), mine);
    // The comparison above asked for the shared mixer again; this leaves none behind for later
    // tests.
    Mixer::resetShared();
}
