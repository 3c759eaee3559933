/*
 * Places playing sounds in a fixed row of slots and works out their volume, side gains and
 * positions, leaving the output to calls such as startChannel() and applyTransform(). play() takes
 * the first empty slot; pump(), stopChannel() and stopAll() free it. Finished slot numbers wait in
 * a list under a mutex until pump() frees the slots and then runs the completions. One mixer is
 * shared by the whole process and made on demand.
 */
#include "platform/sound/Mixer.hpp"

#include "platform/core/Log.hpp"
#include "platform/core/ResetRegistry.hpp"
#include "platform/sound/RecordingMixer.hpp"
#include "platform/sound/SdlMixer.hpp"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

std::shared_ptr<Mixer>& sharedMixer() {
    static std::shared_ptr<Mixer> mixer;
    return mixer;
}

// NaN is tested first because std::clamp would hand it back unchanged.
double clampPan(double pan) { return std::isnan(pan) ? 0.0 : std::clamp(pan, -1.0, 1.0); }
// NaN fails the comparison and becomes 0, as negative values do; infinity is cut to 1e6.
double cleanVolume(double volume) { return volume > 0 ? std::min(volume, 1e6) : 0.0; }
// The side panned towards stays at 1 and the other fades: pan 0.25 gives left 0.75 and right 1.
double leftGain(double pan) { return pan > 0 ? 1 - pan : 1; }
double rightGain(double pan) { return pan < 0 ? 1 + pan : 1; }

} // namespace

std::shared_ptr<Mixer> Mixer::open(bool headless) {
    if (headless) return RecordingMixer::make();
    // There is one audio device per process: while the shared mixer already plays on it, that mixer
    // is the one to play through, not a silent stand-in.
    if (auto device = std::dynamic_pointer_cast<SdlMixer>(sharedMixer())) return device;
    try {
        return SdlMixer::make();
    } catch (const std::exception& e) {
        Log::warn(std::string(e.what()) + "; playing without sound");
        return RecordingMixer::make();
    }
}

const std::shared_ptr<Mixer>& Mixer::shared() {
    auto& mixer = sharedMixer();
    if (!mixer) mixer = RecordingMixer::make();
    return mixer;
}

void Mixer::setShared(std::shared_ptr<Mixer> mixer) { sharedMixer() = std::move(mixer); }

void Mixer::resetShared() {
    // Stopping comes first because others may still hold the mixer and keep it alive after the
    // reset below.
    if (auto& mixer = sharedMixer()) mixer->stopAll();
    sharedMixer().reset();
}

namespace {
const platform::ResetRegistry::Entry registered("Mixer", platform::ResetRegistry::PLATFORM, [] {
    Mixer::resetShared();
});
} // namespace

// A count of 0 or less still gives one slot; a negative one would otherwise turn into a huge size.
Mixer::Mixer(int channels) : _slots(std::size_t(std::max(channels, 1))) {}

std::shared_ptr<SoundChannel> Mixer::play(const std::shared_ptr<Sound>& sound, double startMs, int loops,
                                          double volume, double pan) {
    if (!sound) return nullptr;
    auto free = std::find(_slots.begin(), _slots.end(), nullptr);
    if (free == _slots.end()) {
        noFreeChannel(*sound);
        return nullptr;
    }
    const int index = int(free - _slots.begin());
    startMs = startMs > 0 ? std::min(startMs, sound->lengthMs()) : 0.0; // also for NaN
    auto channel = std::make_shared<SoundChannel>(SoundChannel::Key{}, weak_from_this(), sound, index, startMs,
                                                  loops, cleanVolume(volume), clampPan(pan));
    // A start beyond the end lands here too, since it was cut to the length: 5000 in a sound of
    // 2000 ms becomes 2000.
    if (startMs >= sound->lengthMs()) {
        // Nothing left to play: the channel ends at the next pump, like any other end, without
        // holding a slot.
        _endedAtStart.push_back(channel);
        return channel;
    }
    // The gains are set before the start so that the sound does not begin with those of the slot's
    // previous user.
    transformChanged(*channel);
    if (!startChannel(index, *sound, startMs, loops)) return nullptr;
    *free = channel;
    return channel;
}

void Mixer::stopAll() {
    haltAll();
    // Clearing after the halt also removes ends queued during it; one left over would make pump()
    // end whatever sound took the slot next.
    dropQueued(-1);
    for (auto& s : _endedAtStart) s->_playing = false;
    _endedAtStart.clear();
    for (auto& s : _slots) {
        if (!s) continue;
        s->_endPosition = positionOf(*s);
        s->_playing = false;
        s.reset();
    }
}

void Mixer::pump() {
    std::vector<int> finished;
    {
        std::lock_guard lock(_queueMutex);
        // Swapping keeps the lock short and lets completions call play() or stop channels, which
        // takes the same mutex.
        finished.swap(_finished);
    }
    std::vector<std::shared_ptr<SoundChannel>> ended;
    ended.swap(_endedAtStart);
    for (int index : finished) {
        // All finished slots are emptied before the first completion runs, so a completion can
        // play into them. A number queued twice yields a null pointer the second time, skipped
        // below.
        ended.push_back(std::move(_slots[std::size_t(index)]));
        _slots[std::size_t(index)].reset();
    }
    for (auto& channel : ended) {
        // An earlier completion in this loop may have stopped this channel, and then its own must
        // not run.
        if (!channel || !channel->_playing) continue;
        channel->_playing = false;
        channel->_endPosition = channel->_sound->lengthMs();
        channelEnded(*channel);
        if (channel->_onComplete) {
            // The copy keeps the function alive if it replaces or clears _onComplete while
            // running.
            auto callback = channel->_onComplete;
            callback(*channel);
        }
    }
}

void Mixer::setMasterTransform(double volume, double pan) {
    _masterVolume = cleanVolume(volume);
    _masterPan = clampPan(pan);
    masterChanged();
    for (auto& s : _slots) {
        if (s) transformChanged(*s);
    }
}

int Mixer::activeChannelCount() const {
    return int(std::count_if(_slots.begin(), _slots.end(), [](const auto& s) { return s != nullptr; }));
}

void Mixer::queueFinished(int index) {
    std::lock_guard lock(_queueMutex);
    _finished.push_back(index);
}

void Mixer::dropQueued(int index) {
    std::lock_guard lock(_queueMutex);
    if (index < 0) {
        _finished.clear();
    } else {
        _finished.erase(std::remove(_finished.begin(), _finished.end(), index), _finished.end());
    }
}

void Mixer::stopChannel(SoundChannel& channel) {
    auto& s = _slots[std::size_t(channel._index)];
    // The channel has already left its slot, which may hold another sound by now; halting by index
    // would cut that one off.
    if (s.get() != &channel) {
        channel._playing = false;
        return;
    }
    // Read while the channel still plays, before the halt can disturb the played time.
    channel._endPosition = positionOf(channel);
    haltChannel(channel._index);
    dropQueued(channel._index);
    channel._playing = false;
    s.reset();
}

// Each repeat begins at _startMs, not at 0. With length 1000, start 200 and one loop, the segment
// is 800: 1000 ms played gives 200 + 200 = 400, and 1600 or more gives 1000.
double Mixer::positionOf(const SoundChannel& channel) const {
    const double length = channel._sound->lengthMs();
    const double segment = length - channel._startMs;
    if (segment <= 0) return length;
    const double played = playedMs(channel._index);
    const double repeats = isEndless(channel._loops) ? INFINITY : double(channel._loops) + 1;
    if (played >= segment * repeats) return length;
    return channel._startMs + std::fmod(played, segment);
}

void Mixer::transformChanged(const SoundChannel& channel) {
    const double volume = channel._volume * _masterVolume;
    // Pans multiply instead of adding up: a channel at 0.5 under a master at -0.5 gets 0.5 on both
    // sides, not 1.
    const double left = leftGain(channel._pan) * leftGain(_masterPan);
    const double right = rightGain(channel._pan) * rightGain(_masterPan);
    applyTransform(channel._index, volume, left, right);
}

} // namespace platform
