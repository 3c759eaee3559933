#pragma once

#include <functional>
#include <memory>
#include <string>

namespace platform {
class Stage;
}

namespace game {

// What the service needs of an advert platform. This build carries none: without one the service
// is never initiated and no advert is shown. Tests hand in their own.
class AdmobExtension {
public:
    virtual ~AdmobExtension() = default;
    // Prepares the interstitial of `adUnitId` and asks it to load; answers whether the platform
    // reports one loaded once asked (a test double loads at once).
    virtual bool requestInterstitial(const std::string& adUnitId) = 0;
    // Shows the loaded interstitial; `gone` runs once when it is closed, fails or leaves the app.
    virtual void showInterstitial(std::function<void()> gone) = 0;
    virtual void disposeInterstitial() = 0;
};

// Interstitial adverts between levels, used by the victory screen only.
// - `interstitialInit` (only when initiated) requests one advert; `interstitialAdIsLoaded` says
//   whether it has loaded.
// - `onAdClosedListener` is the caller's pending action: it runs once when the advert is gone, at
//   `runOnAdClosedListener`, or at `interstitialDispose`, and is then cleared. No failure keeps it
//   from running.
class AdmobService {
public:
    explicit AdmobService(platform::Stage* stage);

    void interstitialInit();
    void interstitialAdRequest();
    void showInterstitial();
    void interstitialDispose();
    void runOnAdClosedListener();

    bool adMobServiceInitiated = false;
    bool interstitialAdIsLoaded = false;
    std::function<void()> onAdClosedListener;

    // The platform the next service is made with; none in this build. Whoever sets it (a test)
    // clears it again.
    static inline std::function<std::shared_ptr<AdmobExtension>()> extensionMaker;

private:
    std::shared_ptr<AdmobExtension> _extension;
};

} // namespace game
