/*
 * Answers advert requests from a script held in public fields, and records the arguments and
 * number of calls for the test to read. A finished load is reported through the stored listener by
 * a RuntimeClock timer, so the test has to advance that clock. Opening, closing, failing and
 * leaving are reported at once, inside the call.
 */
#pragma once

#include "platform/ads/AdvertPlatform.hpp"
#include "platform/core/RuntimeClock.hpp"

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace testing_support {

// An advert platform driven by its test: a load finishes after `loadDelayMs` on the runtime clock
// (none when unset), a shown advert stays up until the test closes, fails or leaves it.
struct ScriptedAdvertPlatform : platform::AdvertPlatform {
    std::optional<double> loadDelayMs = 0.0;
    bool throwOnInit = false;
    bool throwOnLoad = false;
    bool throwOnShow = false;

    std::string publisherId, adUnitId;
    std::vector<std::string> testDevices;
    int loads = 0, shows = 0, disposes = 0;
    bool loaded = false, onScreen = false;
    Listener listener;

    void init(platform::Stage*, const std::string& publisher) override {
        if (throwOnInit) throw std::runtime_error("set-up refused for " + publisher);
        publisherId = publisher;
    }
    void setListener(Listener l) override { listener = std::move(l); }
    void initInterstitial(const std::string& unit) override {
        adUnitId = unit;
        loaded = false;
    }
    void loadInterstitial(const std::vector<std::string>& devices) override {
        // Counted before the throw, so refused loads count too, and a refused one also makes an
        // earlier pending load out of date.
        ++loads;
        if (throwOnLoad) throw std::runtime_error("load refused for " + adUnitId);
        testDevices = devices;
        loaded = false;
        if (!loadDelayMs) return;
        // Ties the timer to its request. After two loads the first timer holds 1 while loads is 2,
        // so it returns and the second alone reports.
        const int serial = loads;
        platform::RuntimeClock::instance().setTimeout(
            [this, serial] {
                if (serial != loads) return;  // a newer request replaced this one
                loaded = true;
                if (listener.loaded) listener.loaded(INTERSTITIAL);
            },
            *loadDelayMs, platform::CallOptions(std::weak_ptr<void>(_alive)));
    }
    bool interstitialIsLoaded() const override { return loaded; }
    void showInterstitial() override {
        if (throwOnShow) throw std::runtime_error("show refused");
        ++shows;
        onScreen = true;
        if (listener.opened) listener.opened();
    }
    void disposeInterstitial() override {
        ++disposes;
        loaded = false;
    }

    void close() {
        onScreen = false;
        if (listener.closed) listener.closed();
    }
    void fail(int code) {
        onScreen = false;
        if (listener.failed) listener.failed(INTERSTITIAL, code);
    }
    void leaveApp() {
        if (listener.leftApplication) listener.leftApplication();
    }

private:
    // The load timer captures a bare this; the weak pointer to this member ties the timer to the
    // platform's lifetime.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace testing_support
