#pragma once

#include "platform/sound/WavFile.hpp"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class SoundChannel;

// Sound data: decoded 16-bit PCM with its name. Immutable once made; shared by everyone who plays
// it. A mixer may attach its own prepared form of the data (see backendData).
class Sound : public std::enable_shared_from_this<Sound> {
public:
    static std::shared_ptr<Sound> make(std::string name, WavFile pcm);
    // Throws std::runtime_error naming the file when it is missing or not a 16-bit PCM WAVE file.
    static std::shared_ptr<Sound> loadWav(const std::string& path, std::string name);

    const std::string& name() const { return _name; }
    int sampleRate() const { return _pcm.sampleRate; }
    int channels() const { return _pcm.channels; }
    std::size_t frames() const { return _pcm.frames(); }
    double lengthMs() const { return _pcm.lengthMs(); }
    const std::vector<int16_t>& samples() const { return _pcm.samples; }
    const WavFile& pcm() const { return _pcm; }

    // Plays on the process-wide mixer (Mixer::shared()); nullptr when no channel is free.
    std::shared_ptr<SoundChannel> play(double startMs = 0, int loops = 0, double volume = 1, double pan = 0);

    // A mixer's cached, device-ready copy of this sound, tagged with the mixer's device generation
    // so that a cache made for an earlier audio device is never reused.
    std::shared_ptr<void> backendData(uint64_t generation) const;
    void setBackendData(uint64_t generation, std::shared_ptr<void> data) const;

private:
    Sound(std::string name, WavFile pcm) : _name(std::move(name)), _pcm(std::move(pcm)) {}

    std::string _name;
    WavFile _pcm;
    mutable uint64_t _backendGeneration = 0;
    mutable std::shared_ptr<void> _backendData;
};

} // namespace platform
