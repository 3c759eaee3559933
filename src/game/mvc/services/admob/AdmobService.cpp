#include "game/mvc/services/admob/AdmobService.hpp"

#include "game/mvc/services/admob/AdmobConfig.hpp"
#include "platform/core/Log.hpp"

namespace game {

AdmobService::AdmobService(platform::Stage*) {
    if (extensionMaker) _extension = extensionMaker();
    adMobServiceInitiated = _extension != nullptr;
    if (!adMobServiceInitiated) platform::Log::info("AdmobService has not been initiated.");
}

void AdmobService::interstitialInit() {
    if (!adMobServiceInitiated) return;
    interstitialAdRequest();
}

void AdmobService::interstitialAdRequest() {
    interstitialAdIsLoaded = false;
    if (!_extension) return;
    interstitialAdIsLoaded = _extension->requestInterstitial(AdmobConfig::interstitial_ad_id);
}

void AdmobService::showInterstitial() {
    if (!_extension) {
        runOnAdClosedListener();
        return;
    }
    platform::Log::info("AdmobService showInterstitial");
    _extension->showInterstitial([this] {
        // The advert is gone: the pending action runs and a new advert is asked for.
        interstitialDispose();
        interstitialAdIsLoaded = false;
        interstitialInit();
    });
}

void AdmobService::interstitialDispose() {
    if (adMobServiceInitiated && _extension) _extension->disposeInterstitial();
    runOnAdClosedListener();
}

void AdmobService::runOnAdClosedListener() {
    auto action = std::move(onAdClosedListener);
    onAdClosedListener = nullptr;
    if (action) action();
}

} // namespace game
