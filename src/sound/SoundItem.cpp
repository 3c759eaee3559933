/*
 * Plays one sound on a mixer channel. play() only schedules a timeout; start() then takes a
 * channel, and its completion handler resets the item. Pausing stops the channel but keeps the
 * position for the next start, while stopping or finishing resets it to 0.
 */
#include "sound/SoundItem.hpp"

#include "platform/core/Log.hpp"
#include "platform/core/RuntimeClock.hpp"

#include <climits>
#include <exception>

namespace sound {

std::shared_ptr<SoundItem> SoundItem::make(std::shared_ptr<platform::Sound> sound,
                                           std::weak_ptr<platform::Mixer> mixer, std::string id) {
    return std::make_shared<SoundItem>(std::move(sound), std::move(mixer), std::move(id));
}

SoundItem::SoundItem(std::shared_ptr<platform::Sound> sound, std::weak_ptr<platform::Mixer> mixer, std::string id)
    : _sound(std::move(sound)), _mixer(std::move(mixer)), _id(std::move(id)) {}

SoundItem::~SoundItem() {
    _pendingStart.cancel();
}

SoundControl& SoundItem::play(int loops, double delay) {
    _loops = loops == -1 ? INT_MAX : loops;
    _delay = delay;
    // Drops an earlier pending start first, or both would run. The cancel callback fires even when
    // nothing was pending.
    cancel();
    // The timer holds a weak reference so it does not keep the item alive. This needs an item
    // owned by a shared_ptr, as make() returns; delay is in seconds, so 0.5 becomes 500 ms.
    std::weak_ptr<SoundItem> self = weak_from_this();
    _pendingStart = platform::RuntimeClock::instance().setTimeout(
        [self] {
            if (auto item = self.lock()) item->start();
        },
        delay * 1000.0);
    return SoundControl::play(loops, delay);
}

void SoundItem::start() {
    auto mixer = _mixer.lock();
    std::shared_ptr<platform::SoundChannel> channel;
    if (_sound && mixer) {
        // One channel per item: an older start that still sounds would otherwise be out of reach.
        if (_channel && _channel->isPlaying()) _channel->stop();
        channel = mixer->play(_sound, _lastPosition, _loops, _vol, 0);
    }
    // Reached without sound data, without a mixer, or when the mixer returns no channel.
    if (!channel) {
        platform::Log::warn("[SoundItem] There was a problem playing " + _id);
        isPlaying = false;
        call(ERROR, std::string(_sound ? "no free channel" : "no sound data"));
        return;
    }
    _channel = channel;
    std::weak_ptr<SoundItem> self = weak_from_this();
    _channel->setOnComplete([self](platform::SoundChannel& ended) {
        auto item = self.lock();
        if (!item) return;
        item->isPlaying = false;
        item->_lastPosition = 0;
        // The argument holds a platform::SoundChannel pointer, so a callback must any_cast to
        // exactly that type.
        item->call(COMPLETE, &ended);
    });
    call(PLAY);
}

SoundControl& SoundItem::pause() {
    if (_channel) {
        _lastPosition = _channel->position();
        _channel->stop();
    }
    return SoundControl::pause();
}

SoundControl& SoundItem::stop() {
    _lastPosition = 0;
    if (_channel) _channel->stop();
    return SoundControl::stop();
}

SoundItem& SoundItem::cancel() {
    _pendingStart.cancel();
    call(CANCEL);
    return *this;
}

// Kept for later starts, unlike setVolume(), which changes just the current channel.
void SoundItem::vol(double volume) {
    _vol = volume;
    if (_channel) _channel->setVolume(volume);
}

double SoundItem::position() const {
    return _channel ? _channel->position() : 0;
}

double SoundItem::volume() const {
    return _channel ? _channel->volume() : 0;
}

void SoundItem::setVolume(double volume) {
    if (_channel) _channel->setTransform(volume, _channel->pan());
}

double SoundItem::pan() const {
    return _channel ? _channel->pan() : 0;
}

void SoundItem::setPan(double pan) {
    if (_channel) _channel->setTransform(_channel->volume(), pan);
}

SoundItem& SoundItem::load(const std::string& url) {
    if (_channel) _channel->stop();
    // Released before loading, so after a failure the item has no sound and a later start reports
    // an error.
    _sound.reset();
    _url = url;
    if (_onOpen) _onOpen(url);
    try {
        _sound = platform::Sound::loadWav(url, _id);
        if (_onProgress) _onProgress(url);
        if (_onLoad) _onLoad(url);
    } catch (const std::exception& e) {
        if (_onIOError) _onIOError(std::string(e.what()));
    }
    return *this;
}

void SoundItem::dropLoadingCallbacks() {
    _onLoad = _onID3 = _onIOError = _onOpen = _onProgress = _onSampleData = nullptr;
}

void SoundItem::dispose() {
    // Cancelled directly rather than through cancel(), which would fire the cancel callback.
    _pendingStart.cancel();
    dropLoadingCallbacks();
    if (_channel) {
        // Detached before the stop, so stopping cannot reach the completion handler.
        _channel->setOnComplete(nullptr);
        _channel->stop();
        _channel.reset();
    }
    _sound.reset();
    SoundControl::dispose();
}

} // namespace sound
