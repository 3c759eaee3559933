#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class Stage;

// What the game asks of an interstitial advert platform, and the five things it is told back.
// - init() and loadInterstitial() may throw; the caller catches.
// - The notifications are run by the platform from its own frame work, never inside the call that
//   caused them, except where a platform documents otherwise (a test double may load at once).
// - The advert type is a text of the platform's; INTERSTITIAL is the one this game uses.
class AdvertPlatform {
public:
    static constexpr const char* INTERSTITIAL = "interstitial";

    struct Listener {
        std::function<void()> closed;
        std::function<void(const std::string& adType, int errorCode)> failed;
        std::function<void()> leftApplication;
        std::function<void(const std::string& adType)> loaded;
        std::function<void()> opened;
    };

    virtual ~AdvertPlatform() = default;

    virtual void init(Stage* stage, const std::string& publisherId) = 0;
    virtual void setListener(Listener listener) = 0;
    // Prepares the interstitial of one ad unit; a new call replaces the earlier one.
    virtual void initInterstitial(const std::string& adUnitId) = 0;
    // Asks the prepared interstitial to load, marking the given devices as test devices.
    virtual void loadInterstitial(const std::vector<std::string>& testDevices) = 0;
    virtual bool interstitialIsLoaded() const = 0;
    virtual void showInterstitial() = 0;
    virtual void disposeInterstitial() = 0;
};

// This build's advert platform: it never has an advert. Every load fails with NO_FILL at the next
// runtime-clock advance, so the game goes on at once.
class LocalAdvertPlatform final : public AdvertPlatform {
public:
    static constexpr int NO_FILL = 3;

    void init(Stage* stage, const std::string& publisherId) override;
    void setListener(Listener listener) override { _listener = std::move(listener); }
    void initInterstitial(const std::string& adUnitId) override;
    void loadInterstitial(const std::vector<std::string>& testDevices) override;
    bool interstitialIsLoaded() const override { return false; }
    void showInterstitial() override;
    void disposeInterstitial() override;

private:
    Listener _listener;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace platform
