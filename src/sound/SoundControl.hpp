#pragma once

#include "sound/IDisposable.hpp"

#include <any>
#include <functional>
#include <map>
#include <string>

namespace sound {

// The control base of the sound registry, its items and the mixer-wide control.
class SoundControl : public IDisposable {
public:
    using Callback = std::function<void(const std::any&)>;

    // Keys of controlCallbacks.
    static inline const std::string PLAY = "play";
    static inline const std::string PAUSE = "pause";
    static inline const std::string STOP = "stop";
    static inline const std::string CANCEL = "cancel";
    static inline const std::string MUTE = "mute";
    static inline const std::string UNMUTE = "unmute";
    static inline const std::string COMPLETE = "complete";
    static inline const std::string ERROR = "error";

    ~SoundControl() override = default;

    // True from a play request until a stop, a pause or the natural end of playback.
    bool isPlaying = false;
    double originalVolume = 0;

    virtual SoundControl& play(int loops = 0, double delay = 0);
    virtual SoundControl& pause();
    virtual SoundControl& stop();
    virtual SoundControl& mute();
    virtual SoundControl& unmute();
    SoundControl& toggleMute();

    // One callback per event; a later registration replaces the earlier one.
    SoundControl& onPlay(Callback f) { return on(PLAY, std::move(f)); }
    SoundControl& onPause(Callback f) { return on(PAUSE, std::move(f)); }
    SoundControl& onStop(Callback f) { return on(STOP, std::move(f)); }
    SoundControl& onCancel(Callback f) { return on(CANCEL, std::move(f)); }
    SoundControl& onMute(Callback f) { return on(MUTE, std::move(f)); }
    SoundControl& onUnMute(Callback f) { return on(UNMUTE, std::move(f)); }
    SoundControl& onComplete(Callback f) { return on(COMPLETE, std::move(f)); }
    SoundControl& onError(Callback f) { return on(ERROR, std::move(f)); }

    // Volume and pan read 0 and ignore writes here; the subclasses give them meaning.
    virtual double volume() const { return 0; }
    virtual void setVolume(double) {}
    virtual double pan() const { return 0; }
    virtual void setPan(double) {}

    void dispose() override { controlCallbacks.clear(); }

    std::map<std::string, Callback> controlCallbacks;

protected:
    SoundControl& on(const std::string& event, Callback f);
    void call(const std::string& event, const std::any& argument = {});
};

} // namespace sound
