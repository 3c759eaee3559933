/*
 * Passes control of one playback on to its mixer, held weakly so that a kept channel does not keep
 * the mixer alive. Once playback ends or the mixer is gone, it answers from its own stored values.
 */
#include "platform/sound/SoundChannel.hpp"

#include "platform/sound/Mixer.hpp"

#include <cmath>

namespace platform {

SoundChannel::SoundChannel(Key, std::weak_ptr<Mixer> mixer, std::shared_ptr<Sound> sound, int index,
                           double startMs, int loops, double volume, double pan)
    : _mixer(std::move(mixer)), _sound(std::move(sound)), _index(index), _startMs(startMs), _loops(loops),
      _volume(volume), _pan(pan) {}

double SoundChannel::position() const {
    if (!_playing) return _endPosition;
    auto mixer = _mixer.lock();
    return mixer ? mixer->positionOf(*this) : _endPosition;
}

void SoundChannel::stop() {
    if (!_playing) return;
    if (auto mixer = _mixer.lock()) {
        mixer->stopChannel(*this);
    } else {
        _playing = false;
    }
}

void SoundChannel::setTransform(double volume, double pan) {
    _volume = volume > 0 ? volume : 0; // NaN too
    // A pan of -3 becomes -1 and NaN becomes centre, while volume has no upper limit here.
    _pan = std::isnan(pan) ? 0 : (pan < -1 ? -1 : (pan > 1 ? 1 : pan));
    if (!_playing) return;
    if (auto mixer = _mixer.lock()) mixer->transformChanged(*this);
}

} // namespace platform
