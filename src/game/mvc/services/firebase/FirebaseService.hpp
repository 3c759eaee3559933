#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace game {

// Analytics and cloud messaging as the loading screen starts them.
class FirebaseService {
public:
    enum class Availability { SUCCESS, SERVICE_MISSING, SERVICE_VERSION_UPDATE_REQUIRED, SERVICE_UPDATING,
                              SERVICE_DISABLED, SERVICE_INVALID };
    using Payload = std::map<std::string, std::string>;

    static const char* availabilityName(Availability result);

    virtual ~FirebaseService() = default;

    // Initialises from the packaged configuration; false when there is none. May throw.
    virtual bool init() = 0;
    virtual void initAnalytics() = 0;
    // "android", "linux", ...
    virtual std::string operatingSystem() const = 0;
    // Answers through `result`, now or later.
    virtual void checkGoogleAvailability(std::function<void(Availability)> result) = 0;
    virtual void initMessaging() = 0;
    virtual std::string token() const = 0;
    virtual void onTokenRefresh(std::function<void(const std::string&)> listener) = 0;
    virtual void onMessage(std::function<void(const std::string&)> listener) = 0;
    // The key-value record of a message text, or none.
    virtual std::optional<Payload> parsePayload(const std::string& message) const = 0;

    // Analytics events from later parts of the game. True when the event was recorded; false when
    // analytics are not running (no settings, or not started), and nothing was recorded. Throws
    // when the call fails.
    virtual bool logEvent(const std::string& name, const Payload& parameters) = 0;
    // A property of the player that later events carry. True when it was recorded; false when
    // analytics are not running. Throws when the call fails.
    virtual bool setUserProperty(const std::string& name, const std::string& value) = 0;
};

} // namespace game
