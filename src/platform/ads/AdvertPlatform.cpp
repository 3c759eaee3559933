/*
 * Answers loading and showing alike with a queued zero-delay call that reports NO_FILL to the
 * listener set by then; the other methods here do nothing.
 */
#include "platform/ads/AdvertPlatform.hpp"

#include "platform/core/RuntimeClock.hpp"

namespace platform {

void LocalAdvertPlatform::init(Stage*, const std::string&) {}

void LocalAdvertPlatform::initInterstitial(const std::string&) {}

void LocalAdvertPlatform::loadInterstitial(const std::vector<std::string>&) {
    // The callback captures a bare `this`, so the weak reference to `_alive` ties it to this
    // object's life.
    RuntimeClock::instance().setTimeout(
        [this] {
            if (_listener.failed) _listener.failed(INTERSTITIAL, NO_FILL);
        },
        0, CallOptions(std::weak_ptr<void>(_alive)));
}

void LocalAdvertPlatform::showInterstitial() {
    // Nothing can be on show: the failure is told like any other, later.
    RuntimeClock::instance().setTimeout(
        [this] {
            if (_listener.failed) _listener.failed(INTERSTITIAL, NO_FILL);
        },
        0, CallOptions(std::weak_ptr<void>(_alive)));
}

void LocalAdvertPlatform::disposeInterstitial() {}

} // namespace platform
