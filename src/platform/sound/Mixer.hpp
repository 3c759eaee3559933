#pragma once

#include "platform/sound/Sound.hpp"
#include "platform/sound/SoundChannel.hpp"

#include <climits>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace platform {

// The sound output: a fixed set of channels, each playing at most one sound at a time.
//
// Repeat counts: `loops` extra playings after the first (0 plays once, 2 plays three times); a
// negative count or INT_MAX (2147483647) repeats until stopped. Each repeat starts again at the
// start position.
//
// End notices are queued by the backend (possibly from the audio thread) and delivered by pump(),
// which the frame loop calls on the main thread; a channel's slot becomes free at that point.
class Mixer : public std::enable_shared_from_this<Mixer> {
public:
    static constexpr int MIN_CHANNELS = 32;
    static constexpr int ENDLESS = INT_MAX;

    // The mixer of a run: a RecordingMixer when headless; otherwise an SdlMixer, or a
    // RecordingMixer (with a warning in the log) when no audio device can be opened. When the shared
    // mixer is already an SdlMixer, that one (the App opens and shares the mixer of a run).
    static std::shared_ptr<Mixer> open(bool headless);

    // The process-wide mixer the game plays through: set once at start-up; until then (and after
    // resetShared, which tests use) a RecordingMixer made on first use.
    static const std::shared_ptr<Mixer>& shared();
    static void setShared(std::shared_ptr<Mixer> mixer);
    static void resetShared();

    virtual ~Mixer() = default;
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    // Starts `sound` at `startMs`; returns nullptr when every channel is busy or the backend fails.
    std::shared_ptr<SoundChannel> play(const std::shared_ptr<Sound>& sound, double startMs = 0, int loops = 0,
                                       double volume = 1, double pan = 0);
    // Stops every channel, including those nobody holds any more. No end notices follow.
    void stopAll();
    // Delivers the queued end notices: the channels end and their complete callbacks run.
    void pump();
    // Lets `ms` of simulated time pass. Real devices keep their own time and ignore it; the
    // recording mixer plays that much of every channel. The frame loop calls advance(frame period)
    // and then pump() once a frame.
    virtual void advance(double ms) {}

    double masterVolume() const { return _masterVolume; }
    double masterPan() const { return _masterPan; }
    void setMasterVolume(double volume) { setMasterTransform(volume, _masterPan); }
    void setMasterPan(double pan) { setMasterTransform(_masterVolume, pan); }
    void setMasterTransform(double volume, double pan);

    int channelCount() const { return int(_slots.size()); }
    int activeChannelCount() const;

    // Makes the backend's form of the sound ready (done on first play otherwise). False, with the
    // reason in `error`, when the backend cannot play it.
    virtual bool prepare(const Sound& sound, std::string& error) = 0;

    static bool isEndless(int loops) { return loops < 0 || loops == ENDLESS; }

protected:
    explicit Mixer(int channels);

    // Backend hooks. startChannel returns false when the backend could not start the sound.
    virtual bool startChannel(int index, const Sound& sound, double startMs, int loops) = 0;
    virtual void haltChannel(int index) = 0;
    virtual void haltAll() = 0;
    // Milliseconds of audio played on the channel since its start, over all repeats.
    virtual double playedMs(int index) const = 0;
    // volume: channel volume times master volume; left/right: the combined pan gains 0..1.
    virtual void applyTransform(int index, double volume, double left, double right) = 0;
    virtual void masterChanged() {}
    virtual void noFreeChannel(const Sound& sound) {}
    virtual void channelEnded(const SoundChannel& channel) {}

    // Thread-safe: the backend reports that the channel at `index` has played out.
    void queueFinished(int index);
    // Drops queued notices of one channel (or all with -1) after a halt.
    void dropQueued(int index);

    const std::shared_ptr<SoundChannel>& slot(int index) const { return _slots[std::size_t(index)]; }

private:
    friend class SoundChannel;
    void stopChannel(SoundChannel& channel);
    double positionOf(const SoundChannel& channel) const;
    void transformChanged(const SoundChannel& channel);

    std::vector<std::shared_ptr<SoundChannel>> _slots;
    std::mutex _queueMutex;
    std::vector<int> _finished;
    std::vector<std::shared_ptr<SoundChannel>> _endedAtStart;
    double _masterVolume = 1;
    double _masterPan = 0;
};

} // namespace platform
