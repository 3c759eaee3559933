/*
 * Holds sample data that is either given whole or read from a file on demand. loadWav stores only
 * the format and frame count; pcm() fills in the samples, and releaseSamples() empties them again
 * once a mixer has its own copy. These const methods change mutable state without a lock.
 */
#include "platform/sound/Sound.hpp"

#include "platform/core/Log.hpp"
#include "platform/sound/Mixer.hpp"

#include <stdexcept>

namespace platform {

std::shared_ptr<Sound> Sound::make(std::string name, WavFile pcm) {
    return std::shared_ptr<Sound>(new Sound(std::move(name), std::move(pcm)));
}

std::shared_ptr<Sound> Sound::loadWav(const std::string& path, std::string name) {
    const WavFile::Layout layout = WavFile::probe(path);
    WavFile format;
    format.sampleRate = layout.sampleRate;
    format.channels = layout.channels;
    auto sound = make(std::move(name), std::move(format));
    // make() counted the frames of an empty sample list, so the probed count replaces it.
    sound->_frames = layout.frames();
    sound->_file = path;
    return sound;
}

const WavFile& Sound::pcm() const {
    if (_file.empty() || _loaded || _failed) return _pcm;
    try {
        WavFile read = WavFile::read(_file);
        // Length and format were already given out from the first probe, so a file that no longer
        // agrees is refused. The failure sticks: later calls return without another try.
        if (read.sampleRate != _pcm.sampleRate || read.channels != _pcm.channels || read.frames() != _frames)
            throw std::runtime_error(_file + ": changed since it was loaded");
        _pcm = std::move(read);
        _loaded = true;
    } catch (const std::exception& e) {
        Log::error(std::string("Sound: ") + e.what());
        _failed = true;
    }
    return _pcm;
}

void Sound::releaseSamples() const {
    if (_file.empty() || !_loaded) return;
    // Assigning a new vector gives the memory back, where clear() would keep its capacity.
    _pcm.samples = std::vector<int16_t>();
    _loaded = false;
}

std::shared_ptr<SoundChannel> Sound::play(double startMs, int loops, double volume, double pan) {
    return Mixer::shared()->play(shared_from_this(), startMs, loops, volume, pan);
}

std::shared_ptr<void> Sound::backendData(uint64_t generation) const {
    return generation == _backendGeneration ? _backendData : nullptr;
}

void Sound::setBackendData(uint64_t generation, std::shared_ptr<void> data) const {
    _backendGeneration = generation;
    _backendData = std::move(data);
}

} // namespace platform
