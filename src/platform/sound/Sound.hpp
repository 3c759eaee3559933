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
//
// A sound loaded from a file (loadWav) has its file checked and its format read at once, but its
// samples are read only when first asked for (samples(), pcm()); a mixer that keeps a prepared copy
// may give them back (releaseSamples). Format, length and frames never need the samples.
class Sound final : public std::enable_shared_from_this<Sound> {
public:
    static std::shared_ptr<Sound> make(std::string name, WavFile pcm);
    // Throws std::runtime_error naming the file when it is missing or not a 16-bit PCM WAVE file.
    static std::shared_ptr<Sound> loadWav(const std::string& path, std::string name);

    const std::string& name() const { return _name; }
    int sampleRate() const { return _pcm.sampleRate; }
    int channels() const { return _pcm.channels; }
    std::size_t frames() const { return _frames; }
    double lengthMs() const { return _pcm.sampleRate > 0 ? double(_frames) * 1000.0 / _pcm.sampleRate : 0.0; }
    // The samples (read from the file on first use; empty, and one log line, when it cannot be).
    const std::vector<int16_t>& samples() const { return pcm().samples; }
    const WavFile& pcm() const;
    // Whether the samples are in memory now.
    bool samplesLoaded() const { return _file.empty() || _loaded; }
    // Drops the samples of a sound loaded from a file; the next samples() reads them again.
    void releaseSamples() const;

    // Plays on the process-wide mixer (Mixer::shared()); nullptr when no channel is free.
    std::shared_ptr<SoundChannel> play(double startMs = 0, int loops = 0, double volume = 1, double pan = 0);

    // A mixer's cached, device-ready copy of this sound, tagged with the mixer's device generation
    // so that a cache made for an earlier audio device is never reused.
    std::shared_ptr<void> backendData(uint64_t generation) const;
    void setBackendData(uint64_t generation, std::shared_ptr<void> data) const;

private:
    Sound(std::string name, WavFile pcm) : _name(std::move(name)), _pcm(std::move(pcm)), _frames(_pcm.frames()) {}

    std::string _name;
    mutable WavFile _pcm;
    std::size_t _frames = 0;
    std::string _file;  // for a sound read from a file: its path, its samples read on demand
    mutable bool _loaded = false;
    mutable bool _failed = false;
    mutable uint64_t _backendGeneration = 0;
    mutable std::shared_ptr<void> _backendData;
};

} // namespace platform
