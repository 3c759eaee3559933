#pragma once

#include <functional>
#include <memory>

namespace platform {

class Mixer;
class Sound;

// One playback of a sound on a mixer channel, as returned by Mixer::play. Owned by whoever holds
// it; the mixer keeps it alive while it sounds. Used on the main thread only.
//
// The channel ends by itself after its last repeat (the complete callback then runs from
// Mixer::pump on the main thread), or when it is stopped (no callback). After the end it keeps its
// last position and transform; stop() and the setters then do nothing to the output.
class SoundChannel final {
public:
    using CompleteCallback = std::function<void(SoundChannel&)>;

    // Milliseconds into the sound data. A looping channel restarts each repeat at its start
    // position. After a stop: where it stopped; after a natural end: the sound's length.
    double position() const;
    void stop();
    bool isPlaying() const { return _playing; }

    // Volume 0..1 and pan -1 (left) .. 1 (right), combined with the mixer's master transform.
    double volume() const { return _volume; }
    double pan() const { return _pan; }
    void setVolume(double volume) { setTransform(volume, _pan); }
    void setPan(double pan) { setTransform(_volume, pan); }
    void setTransform(double volume, double pan);

    void setOnComplete(CompleteCallback callback) { _onComplete = std::move(callback); }

    const std::shared_ptr<Sound>& sound() const { return _sound; }
    int index() const { return _index; }
    double startMs() const { return _startMs; }
    int loops() const { return _loops; }

    struct Key {
    private:
        friend class Mixer;
        Key() = default;
    };
    SoundChannel(Key, std::weak_ptr<Mixer> mixer, std::shared_ptr<Sound> sound, int index, double startMs,
                 int loops, double volume, double pan);

private:
    friend class Mixer;

    std::weak_ptr<Mixer> _mixer;
    std::shared_ptr<Sound> _sound;
    int _index;
    double _startMs;
    int _loops;
    double _volume;
    double _pan;
    bool _playing = true;
    double _endPosition = 0;
    CompleteCallback _onComplete;
};

} // namespace platform
