#include "platform/sound/Sound.hpp"

#include "platform/sound/Mixer.hpp"

namespace platform {

std::shared_ptr<Sound> Sound::make(std::string name, WavFile pcm) {
    return std::shared_ptr<Sound>(new Sound(std::move(name), std::move(pcm)));
}

std::shared_ptr<Sound> Sound::loadWav(const std::string& path, std::string name) {
    return make(std::move(name), WavFile::read(path));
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
