/*
 * Wraps an advert platform so that a caller waiting for an interstitial gets its pending action
 * run even when no advert can be shown. The constructor picks the platform and registers the
 * notification handlers, interstitialInit prepares and requests an advert, and showInterstitial
 * starts it. Closing, failing and leaving the app end in interstitialDispose, which runs the
 * action, and a close then starts the next request. Platform calls made after construction are
 * skipped while adMobServiceInitiated is false, and what they throw is caught here.
 */
#include "game/mvc/services/admob/AdmobService.hpp"

#include "game/mvc/services/admob/AdmobConfig.hpp"
#include "platform/core/Log.hpp"

#include <exception>

namespace game {

using platform::Log;

namespace {

// A listener entry that does nothing once its service is gone.
template <class... Args>
std::function<void(Args...)> bound(const std::shared_ptr<bool>& alive, AdmobService* service,
                                   void (AdmobService::*member)(Args...)) {
    // Holding a weak pointer keeps the handler from prolonging the service's life: the destructor
    // drops the only strong one, after which lock() gives null and the raw service pointer is not
    // touched.
    std::weak_ptr<bool> weak = alive;
    return [weak, service, member](Args... args) {
        if (weak.lock()) (service->*member)(args...);
    };
}

// Rethrows to get the type back, so it needs a non-null pointer; the callers pass
// std::current_exception() from inside a catch block.
std::string whatOf(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown error";
    }
}

} // namespace

// The order of the ids matters. With publisher id "pub" and advert id "pub/7", replacing "pub"
// first would turn the text into "{id}/7" and leave the unit number readable.
std::string AdmobService::withoutIds(std::string text) {
    std::vector<std::string> ids = AdmobConfig::test_devices;
    ids.push_back(AdmobConfig::interstitial_ad_id);  // before the publisher id it starts with
    ids.push_back(AdmobConfig::pub_id);
    for (const std::string& id : ids) {
        if (id.empty()) continue;
        // Continues after the four characters of "{id}", so inserted text is not searched again.
        for (std::size_t at = text.find(id); at != std::string::npos; at = text.find(id, at + 4))
            text.replace(at, id.size(), "{id}");
    }
    return text;
}

AdmobService::AdmobService(platform::Stage* stage) {
    try {
        _platform = platformMaker ? platformMaker() : std::make_shared<platform::LocalAdvertPlatform>();
        if (!_platform) throw std::runtime_error("no advert platform");
        _platform->init(stage, AdmobConfig::pub_id);
        platform::AdvertPlatform::Listener listener;
        listener.closed = bound(_alive, this, &AdmobService::onClosed);
        listener.failed = bound<const std::string&, int>(_alive, this, &AdmobService::onFailed);
        listener.leftApplication = bound(_alive, this, &AdmobService::onLeftApplication);
        listener.loaded = bound<const std::string&>(_alive, this, &AdmobService::onLoaded);
        listener.opened = [] { Log::info("AdmobService onAdOpened"); };
        _platform->setListener(std::move(listener));
        // Set last, so a throw from any step above leaves the service idle.
        adMobServiceInitiated = true;
    } catch (...) {
        Log::info("AdmobService has not been initiated.");
        adMobServiceInitiated = false;
    }
}

AdmobService::~AdmobService() {
    // Handlers go dead before the listener is replaced, which also covers copies the platform may
    // still hold; _platform is null when the maker threw or returned null.
    _alive.reset();
    if (_platform) _platform->setListener({});
}

void AdmobService::interstitialInit() {
    if (!adMobServiceInitiated) return;
    try {
        _platform->initInterstitial(AdmobConfig::interstitial_ad_id);
    } catch (...) {
        Log::info(Log::escape(withoutIds("AdMob Error preparing the interstitial: " + whatOf(std::current_exception()))));
        return;
    }
    interstitialAdRequest();
}

void AdmobService::interstitialAdRequest() {
    // Cleared before the early return and the load, so an old advert is not reported as loaded
    // while a new one is requested.
    interstitialAdIsLoaded = false;
    if (!adMobServiceInitiated) return;
    std::vector<std::string> testDevices;
    if (AdmobConfig::enable_test_devices) testDevices = AdmobConfig::test_devices;
    try {
        _platform->loadInterstitial(testDevices);
    } catch (...) {
        Log::info(Log::escape(withoutIds("AdMob Error loading Admob adRequest " + whatOf(std::current_exception()))));
    }
}

void AdmobService::showInterstitial() {
    if (!adMobServiceInitiated) {
        // No notification will come from an idle service, so the action runs at once; after a
        // successful start it waits for the platform's notification.
        runOnAdClosedListener();
        return;
    }
    Log::info("AdmobService showInterstitial");
    try {
        _platform->showInterstitial();
    } catch (...) {
        // A show that cannot even start is a failed advert: the caller goes on.
        Log::info(Log::escape(withoutIds("AdMob Error showing the interstitial " + whatOf(std::current_exception()))));
        interstitialAdIsLoaded = false;
        interstitialDispose();
    }
}

void AdmobService::interstitialDispose() {
    if (adMobServiceInitiated) {
        try {
            _platform->disposeInterstitial();
        } catch (...) {
            Log::info(Log::escape(withoutIds("AdMob Error disposing the interstitial " + whatOf(std::current_exception()))));
        }
    }
    // Outside the try and the check, so a failed disposal or an idle service still lets the caller
    // go on.
    runOnAdClosedListener();
}

void AdmobService::runOnAdClosedListener() {
    auto action = std::move(onAdClosedListener);
    // Emptied before the call, since a moved-from std::function has no guaranteed state. The
    // action can thus set a new listener without losing it, and a second notification, such as a
    // close after leaving the app, does not run it again.
    onAdClosedListener = nullptr;
    if (action) action();
}

void AdmobService::onClosed() {
    Log::info("AdmobService onAdClosed");
    interstitialDispose();
    // interstitialAdRequest clears this too, but is not reached when initInterstitial throws.
    interstitialAdIsLoaded = false;
    interstitialInit();
}

void AdmobService::onFailed(const std::string& adType, int errorCode) {
    Log::info(Log::escape("AdmobService onAdFailed " + adType + " " + std::to_string(errorCode)));
    interstitialAdIsLoaded = false;
    interstitialDispose();
}

void AdmobService::onLeftApplication() {
    Log::info("AdmobService onAdLeftApplication");
    interstitialDispose();
}

void AdmobService::onLoaded(const std::string& adType) {
    Log::info(Log::escape("AdmobService onAdLoaded " + adType));
    bool loaded = false;
    try {
        loaded = adType == platform::AdvertPlatform::INTERSTITIAL && _platform->interstitialIsLoaded();
    } catch (...) {
        loaded = false;
    }
    // Only raises the flag: another advert type or a throwing check leaves it as it was.
    if (loaded) interstitialAdIsLoaded = true;
}

} // namespace game
