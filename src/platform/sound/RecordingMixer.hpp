#pragma once

#include "platform/sound/Mixer.hpp"

#include <string>
#include <vector>

namespace platform {

// A mixer without an audio device, for headless runs and tests. It records every call, lets time
// pass only through advance(), and ends a channel once its sound (times its repeats) has played.
class RecordingMixer final : public Mixer {
public:
    static constexpr int CHANNELS = 32;

    struct Call {
        std::string op; // "play", "noChannel", "stop", "stopAll", "transform", "master", "end"
        std::string sound;
        int channel = -1;
        double startMs = 0;
        int loops = 0;
        double volume = 0;
        double pan = 0;

        std::string describe() const;
    };

    static std::shared_ptr<RecordingMixer> make();

    // Lets `ms` milliseconds of audio play on every sounding channel; channels that play out queue
    // their end notice for the next pump().
    void advance(double ms) override;

    const std::vector<Call>& calls() const { return _calls; }
    // The calls as text lines, e.g. "play Sfx_Click ch=0 start=0 loops=0".
    std::vector<std::string> callLines() const;
    void clearCalls() { _calls.clear(); }
    // Names of the sounds on busy channels, by channel order.
    std::vector<std::string> soundingNames() const;

    bool prepare(const Sound& sound, std::string& error) override;

protected:
    RecordingMixer();

    bool startChannel(int index, const Sound& sound, double startMs, int loops) override;
    void haltChannel(int index) override;
    void haltAll() override;
    double playedMs(int index) const override;
    void applyTransform(int index, double volume, double left, double right) override;
    void masterChanged() override;
    void noFreeChannel(const Sound& sound) override;
    void channelEnded(const SoundChannel& channel) override;

private:
    struct Track {
        double played = 0;
        double total = 0; // infinity for endless channels
        bool queued = false;
    };
    std::vector<Track> _tracks;
    std::vector<Call> _calls;
};

} // namespace platform
