/*
 * Keeps the playing flag and the mute level, and reports each change through a map of callbacks
 * keyed by event name; state is updated before the callback runs.
 */
#include "sound/SoundControl.hpp"

namespace sound {

SoundControl& SoundControl::play(int, double) {
    isPlaying = true;
    call(PLAY);
    return *this;
}

SoundControl& SoundControl::pause() {
    isPlaying = false;
    call(PAUSE);
    return *this;
}

SoundControl& SoundControl::stop() {
    isPlaying = false;
    call(STOP);
    return *this;
}

SoundControl& SoundControl::mute() {
    originalVolume = volume();
    setVolume(0);
    call(MUTE);
    return *this;
}

// A remembered level of 0 becomes 1, since restoring 0 would leave the sound silent.
SoundControl& SoundControl::unmute() {
    setVolume(originalVolume == 0 ? 1 : originalVolume);
    call(UNMUTE);
    return *this;
}

SoundControl& SoundControl::toggleMute() {
    return volume() == 0 ? unmute() : mute();
}

SoundControl& SoundControl::on(const std::string& event, Callback f) {
    controlCallbacks[event] = std::move(f);
    return *this;
}

// An unset or empty callback is skipped, because calling an empty std::function throws.
void SoundControl::call(const std::string& event, const std::any& argument) {
    auto it = controlCallbacks.find(event);
    if (it == controlCallbacks.end() || !it->second) return;
    Callback f = it->second;  // the callback may replace itself
    f(argument);
}

} // namespace sound
