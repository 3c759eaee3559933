/*
 * Keeps a clock for each channel and a log of requests in place of real audio output. startChannel
 * fixes how long a channel has to run, advance moves the clocks and queues an end notice when one
 * runs out, and the other hooks mostly add a line to the log. The clocks and the log have no lock,
 * so they belong to the thread that drives the mixer.
 */
#include "platform/sound/RecordingMixer.hpp"

#include <cmath>
#include <sstream>

namespace platform {

// Prints just the fields that matter for the operation, so "stopAll" comes out as the bare word. A
// transform line gives the channel but not the sound, although the sound is recorded: "transform
// ch=3 volume=0.5 pan=-1".
std::string RecordingMixer::Call::describe() const {
    std::ostringstream out;
    out << op;
    if (op == "play") {
        out << ' ' << sound << " ch=" << channel << " start=" << startMs << " loops=" << loops;
    } else if (op == "noChannel") {
        out << ' ' << sound;
    } else if (op == "stop" || op == "end") {
        out << ' ' << sound << " ch=" << channel;
    } else if (op == "transform") {
        out << " ch=" << channel << " volume=" << volume << " pan=" << pan;
    } else if (op == "master") {
        out << " volume=" << volume << " pan=" << pan;
    }
    return out.str();
}

std::shared_ptr<RecordingMixer> RecordingMixer::make() {
    return std::shared_ptr<RecordingMixer>(new RecordingMixer());
}

RecordingMixer::RecordingMixer() : Mixer(CHANNELS), _tracks(CHANNELS) {}

void RecordingMixer::advance(double ms) {
    // Written as a negation so that NaN is turned away along with zero and negative steps.
    if (!(ms > 0)) return;
    for (int i = 0; i < CHANNELS; ++i) {
        if (!slot(i)) continue;
        Track& t = _tracks[std::size_t(i)];
        t.played += ms;
        // The slot stays occupied until pump(), so the queued flag keeps later steps from
        // reporting the same end again.
        if (!t.queued && t.played >= t.total) {
            t.played = t.total;
            t.queued = true;
            queueFinished(i);
        }
    }
}

std::vector<std::string> RecordingMixer::callLines() const {
    std::vector<std::string> lines;
    for (const auto& c : _calls) lines.push_back(c.describe());
    return lines;
}

std::vector<std::string> RecordingMixer::soundingNames() const {
    std::vector<std::string> names;
    for (int i = 0; i < CHANNELS; ++i) {
        if (slot(i)) names.push_back(slot(i)->sound()->name());
    }
    return names;
}

// Looks at the frame count alone, so a sound backed by a file is not read here.
bool RecordingMixer::prepare(const Sound& sound, std::string& error) {
    if (sound.frames() == 0) {
        error = sound.name() + ": no samples";
        return false;
    }
    return true;
}

bool RecordingMixer::startChannel(int index, const Sound& sound, double startMs, int loops) {
    Track& t = _tracks[std::size_t(index)];
    const double segment = sound.lengthMs() - startMs;
    t.played = 0;
    t.queued = false;
    // Each repeat replays only the part after the start: a 1000 ms sound from 200 ms with loops=2
    // runs 800 * 3 = 2400 ms. Infinity is never reached, so an endless channel queues no end.
    t.total = isEndless(loops) ? INFINITY : segment * (double(loops) + 1);
    _calls.push_back({"play", sound.name(), index, startMs, loops, 0, 0});
    return true;
}

void RecordingMixer::haltChannel(int index) {
    // The name comes from the slot, so the slot must still hold its channel when this runs.
    _calls.push_back({"stop", slot(index)->sound()->name(), index, 0, 0, 0, 0});
}

void RecordingMixer::haltAll() { _calls.push_back({"stopAll", "", -1, 0, 0, 0, 0}); }

double RecordingMixer::playedMs(int index) const { return _tracks[std::size_t(index)].played; }

void RecordingMixer::applyTransform(int index, double volume, double left, double right) {
    // The transform that comes with a play request is part of that request.
    if (!slot(index)) return;
    // Logs the channel's own volume and pan, not the combined values passed in.
    _calls.push_back({"transform", slot(index)->sound()->name(), index, 0, 0, slot(index)->volume(),
                      slot(index)->pan()});
}

void RecordingMixer::masterChanged() {
    _calls.push_back({"master", "", -1, 0, 0, masterVolume(), masterPan()});
}

void RecordingMixer::noFreeChannel(const Sound& sound) { _calls.push_back({"noChannel", sound.name(), -1, 0, 0, 0, 0}); }

void RecordingMixer::channelEnded(const SoundChannel& channel) {
    _calls.push_back({"end", channel.sound()->name(), channel.index(), 0, 0, 0, 0});
}

} // namespace platform
