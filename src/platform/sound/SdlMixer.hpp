#pragma once

#include "platform/sound/Mixer.hpp"

#include <array>
#include <atomic>
#include <memory>
#include <string>

struct Mix_Chunk;

namespace platform {

// The mixer on SDL_mixer. Opens the audio device itself (SDL's audio subsystem, any driver,
// including SDL_AUDIODRIVER=dummy) and closes it when destroyed. SDL_mixer is process-wide, so only
// one SdlMixer can be open at a time. Release it (and Mixer::resetShared() when it is the shared
// mixer) before SDL_Quit.
class SdlMixer final : public Mixer {
public:
    static constexpr int CHANNELS = 32;

    // Throws std::runtime_error with SDL's reason when the device cannot be opened, or when another
    // SdlMixer is open.
    static std::shared_ptr<SdlMixer> make(int frequency = 44100);
    ~SdlMixer() override;

    bool prepare(const Sound& sound, std::string& error) override;

    int deviceFrequency() const { return _frequency; }
    int deviceChannels() const { return _deviceChannels; }

protected:
    explicit SdlMixer(int frequency);

    bool startChannel(int index, const Sound& sound, double startMs, int loops) override;
    void haltChannel(int index) override;
    void haltAll() override;
    double playedMs(int index) const override;
    void applyTransform(int index, double volume, double left, double right) override;
    void noFreeChannel(const Sound& sound) override;
    void channelEnded(const SoundChannel& channel) override;

private:
    struct Prepared;
    std::shared_ptr<Prepared> prepared(const Sound& sound, std::string& error);
    static void onChannelFinished(int channel);
    static void countPlayed(int channel, void* stream, int len, void* udata);

    int _frequency = 0;
    int _deviceChannels = 0;
    int _bytesPerFrame = 4;
    uint64_t _generation = 0;
    // Bytes of the sound mixed so far, per channel, counted on the audio thread.
    std::array<std::atomic<uint64_t>, CHANNELS> _mixedBytes{};
    // The per-play view of the sound data (from the start position); freed when the channel ends.
    std::array<Mix_Chunk*, CHANNELS> _views{};
};

} // namespace platform
