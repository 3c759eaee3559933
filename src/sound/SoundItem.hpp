#pragma once

#include "platform/core/CallHandle.hpp"
#include "platform/sound/Mixer.hpp"
#include "sound/SoundControl.hpp"

#include <memory>
#include <string>

namespace sound {

// One playable sound of the registry.
//
// A play request starts the sound later, by a runtime timeout (with delay 0 at the next advance of
// the runtime clock, never inside play()). A second request before the start replaces the first.
// When a start finds the item still sounding from an earlier start, that older channel is stopped
// first, so an item never has more than one channel and stop() always reaches what it plays.
// A start that fails (no sound data, no free channel) logs, calls the error callback and leaves
// the item not playing.
class SoundItem final : public SoundControl, public std::enable_shared_from_this<SoundItem> {
public:
    static std::shared_ptr<SoundItem> make(std::shared_ptr<platform::Sound> sound,
                                           std::weak_ptr<platform::Mixer> mixer, std::string id = {});

    SoundItem(std::shared_ptr<platform::Sound> sound, std::weak_ptr<platform::Mixer> mixer, std::string id);
    ~SoundItem() override;

    // -1 repeats until stopped and is kept as 2147483647.
    SoundControl& play(int loops = 0, double delay = 0) override;
    SoundControl& pause() override;
    // Does not cancel a start that is still pending.
    SoundControl& stop() override;
    // Cancels a pending start; isPlaying is left as it is.
    SoundItem& cancel();

    // The item's own volume, applied at every start and at once to a sounding channel.
    void vol(double volume);
    double storedVol() const { return _vol; }

    double position() const;
    double volume() const override;
    void setVolume(double volume) override;
    double pan() const override;
    void setPan(double pan) override;

    // Replaces the sound data with a WAV file from the local disk. Failures go to the input/output
    // error callback only.
    SoundItem& load(const std::string& url);
    SoundItem& onLoad(Callback f) { _onLoad = std::move(f); return *this; }
    SoundItem& onID3(Callback f) { _onID3 = std::move(f); return *this; }
    SoundItem& onIOError(Callback f) { _onIOError = std::move(f); return *this; }
    SoundItem& onOpen(Callback f) { _onOpen = std::move(f); return *this; }
    SoundItem& onProgress(Callback f) { _onProgress = std::move(f); return *this; }
    SoundItem& onSampleData(Callback f) { _onSampleData = std::move(f); return *this; }

    void dispose() override;

    void setMixer(std::weak_ptr<platform::Mixer> mixer) { _mixer = std::move(mixer); }

    const std::shared_ptr<platform::Sound>& sound() const { return _sound; }
    const std::shared_ptr<platform::SoundChannel>& channel() const { return _channel; }
    const std::string& id() const { return _id; }
    const std::string& url() const { return _url; }
    int loops() const { return _loops; }
    double delay() const { return _delay; }
    double lastPosition() const { return _lastPosition; }
    bool pending() const { return _pendingStart.pending(); }

private:
    void start();
    void dropLoadingCallbacks();

    std::shared_ptr<platform::Sound> _sound;
    std::weak_ptr<platform::Mixer> _mixer;
    std::string _id;
    std::shared_ptr<platform::SoundChannel> _channel;
    int _loops = 0;
    double _delay = 0;
    platform::CallHandle _pendingStart;
    double _lastPosition = 0;
    std::string _url;
    double _vol = 1;
    Callback _onLoad, _onID3, _onIOError, _onOpen, _onProgress, _onSampleData;
};

} // namespace sound
