#pragma once

#include "platform/ads/AdvertPlatform.hpp"

#include <functional>
#include <memory>
#include <string>

namespace platform {
class Stage;
}

namespace game {

// Interstitial adverts between levels, used by the victory screen only.
// - The constructor sets the platform up with the stage and the publisher id and registers for its
//   notifications; if that throws, "AdmobService has not been initiated." is logged and the
//   service stays idle (`adMobServiceInitiated` false) for its whole life.
// - `interstitialInit` (only when initiated) prepares the interstitial and requests one advert;
//   `interstitialAdIsLoaded` is true from its loaded notification until the next request, a
//   failure or its close.
// - `onAdClosedListener` is the caller's pending action: it runs once when the advert is gone
//   (closed, failed, left the app), at `runOnAdClosedListener`, or at `interstitialDispose`, and
//   is then cleared. No failure keeps it from running.
// - Log lines never carry the ids of the adverts' settings.
class AdmobService final {
public:
    explicit AdmobService(platform::Stage* stage);
    ~AdmobService();
    AdmobService(const AdmobService&) = delete;
    AdmobService& operator=(const AdmobService&) = delete;

    void interstitialInit();
    void interstitialAdRequest();
    void showInterstitial();
    void interstitialDispose();
    void runOnAdClosedListener();

    bool adMobServiceInitiated = false;
    bool interstitialAdIsLoaded = false;
    std::function<void()> onAdClosedListener;

    // Makes the platform of the next service; unset, the local one (no adverts). Whoever sets it
    // (a test) clears it again.
    static inline std::function<std::shared_ptr<platform::AdvertPlatform>()> platformMaker;

    // `text` with every settings id of the adverts replaced by "{id}".
    static std::string withoutIds(std::string text);

private:
    void onClosed();
    void onFailed(const std::string& adType, int errorCode);
    void onLeftApplication();
    void onLoaded(const std::string& adType);

    std::shared_ptr<platform::AdvertPlatform> _platform;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace game
