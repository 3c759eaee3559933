#pragma once

#include "game/mvc/services/firebase/FirebaseService.hpp"
#include "platform/settings/Settings.hpp"

#include <vector>

namespace game {

// The analytics service on this machine: the configuration is the settings' "analytics" keys
// (project id, app id and API key; none of them set means there is no configuration, some but not
// all is a broken one and throws). Events go to the debug log, never the keys. Play services count
// as available at once off Android; the messaging token is a local one and no message ever arrives
// unless a test delivers one.
class LocalFirebase : public FirebaseService {
public:
    explicit LocalFirebase(const platform::Settings& settings, std::string operatingSystem = "linux");

    bool init() override;
    void initAnalytics() override;
    std::string operatingSystem() const override { return _os; }
    void checkGoogleAvailability(std::function<void(Availability)> result) override;
    void initMessaging() override;
    std::string token() const override;
    void onTokenRefresh(std::function<void(const std::string&)> listener) override;
    void onMessage(std::function<void(const std::string&)> listener) override;
    std::optional<Payload> parsePayload(const std::string& message) const override;
    bool logEvent(const std::string& name, const Payload& parameters) override;
    bool setUserProperty(const std::string& name, const std::string& value) override;

    // Test hooks: the answer of the availability check on Android, and a message arriving.
    void setAvailability(Availability result) { _availability = result; }
    void deliverMessage(const std::string& message);
    void refreshToken(const std::string& token);
    bool analyticsStarted() const { return _analytics; }
    bool messagingStarted() const { return _messaging; }

private:
    bool _configured = false;
    bool _partial = false;
    std::string _os;
    Availability _availability = Availability::SUCCESS;
    bool _analytics = false;
    bool _messaging = false;
    std::vector<std::function<void(const std::string&)>> _tokenListeners;
    std::vector<std::function<void(const std::string&)>> _messageListeners;
};

} // namespace game
