/*
 * Applies the control interface to the mixer's master settings through a weak reference, so the
 * inherited mute and unmute act on the master volume; without a mixer, reads give 0 and writes are
 * dropped.
 */
#include "sound/SoundGlobal.hpp"

namespace sound {

SoundControl& SoundGlobal::stop() {
    if (auto mixer = _mixer.lock()) mixer->stopAll();
    return SoundControl::stop();
}

double SoundGlobal::volume() const {
    auto mixer = _mixer.lock();
    return mixer ? mixer->masterVolume() : 0;
}

void SoundGlobal::setVolume(double volume) {
    if (auto mixer = _mixer.lock()) mixer->setMasterVolume(volume);
}

double SoundGlobal::pan() const {
    auto mixer = _mixer.lock();
    return mixer ? mixer->masterPan() : 0;
}

void SoundGlobal::setPan(double pan) {
    if (auto mixer = _mixer.lock()) mixer->setMasterPan(pan);
}

} // namespace sound
