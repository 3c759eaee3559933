/*
 * Stands in for analytics and messaging with flags, log lines and listener lists. The constructor
 * only classifies the settings, init() reports the result, and the two start methods set the flags
 * that events, user properties and the token depend on. Messages and token changes reach the
 * registered listeners through deliverMessage() and refreshToken().
 */
#include "game/mvc/services/firebase/LocalFirebase.hpp"

#include "platform/core/Log.hpp"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace game {

const char* FirebaseService::availabilityName(Availability result) {
    switch (result) {
    case Availability::SUCCESS: return "SUCCESS";
    case Availability::SERVICE_MISSING: return "SERVICE_MISSING";
    case Availability::SERVICE_VERSION_UPDATE_REQUIRED: return "SERVICE_VERSION_UPDATE_REQUIRED";
    case Availability::SERVICE_UPDATING: return "SERVICE_UPDATING";
    case Availability::SERVICE_DISABLED: return "SERVICE_DISABLED";
    case Availability::SERVICE_INVALID: return "SERVICE_INVALID";
    }
    // Reached only by a value outside the enumerators, for example from a cast.
    return "SERVICE_INVALID";
}

LocalFirebase::LocalFirebase(const platform::Settings& settings, std::string operatingSystem)
    : _os(std::move(operatingSystem)) {
    using platform::Settings;
    int set = 0;
    for (const char* key : {Settings::ANALYTICS_PROJECT_ID, Settings::ANALYTICS_APP_ID, Settings::ANALYTICS_API_KEY})
        if (!settings.getString(key).empty()) ++set;
    // Three keys set means configured, one or two partial, none neither. The constructor does not
    // throw for a partial set; init() does.
    _configured = set == 3;
    _partial = set > 0 && set < 3;
}

bool LocalFirebase::init() {
    if (_partial) throw std::runtime_error("the analytics settings are incomplete (project id, app id and API key)");
    return _configured;
}

void LocalFirebase::initAnalytics() { _analytics = true; }

void LocalFirebase::checkGoogleAvailability(std::function<void(Availability)> result) {
    // Answers inside the call, so the caller must be ready for the result before this returns.
    if (result) result(_os == "android" ? _availability : Availability::SUCCESS);
}

void LocalFirebase::initMessaging() { _messaging = true; }

// Empty until initMessaging() has run; refreshToken() informs the listeners but does not change
// this value.
std::string LocalFirebase::token() const { return _messaging ? "local-messaging-token" : std::string(); }

void LocalFirebase::onTokenRefresh(std::function<void(const std::string&)> listener) {
    _tokenListeners.push_back(std::move(listener));
}

void LocalFirebase::onMessage(std::function<void(const std::string&)> listener) {
    _messageListeners.push_back(std::move(listener));
}

std::optional<FirebaseService::Payload> LocalFirebase::parsePayload(const std::string& message) const {
    // The false turns parse exceptions off, so malformed text comes back as a discarded value and
    // gives no payload.
    nlohmann::json doc = nlohmann::json::parse(message, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) return std::nullopt;
    Payload out;
    // Strings are taken without quotes and other values as JSON text: {"a":"x","b":1} gives a = x
    // and b = 1.
    for (auto it = doc.begin(); it != doc.end(); ++it)
        out[it.key()] = it.value().is_string() ? it.value().get<std::string>() : it.value().dump();
    return out;
}

bool LocalFirebase::logEvent(const std::string& name, const Payload& parameters) {
    if (!_analytics) return false;
    std::string line = "[Analytics] " + name;
    // Payload is a std::map, so parameters appear in key order whatever order they were added in.
    for (const auto& [key, value] : parameters) line += " " + key + "=" + value;
    platform::Log::info(line);
    return true;
}

bool LocalFirebase::setUserProperty(const std::string& name, const std::string& value) {
    if (!_analytics) return false;
    platform::Log::info("[Analytics] user property " + name + "=" + value);
    return true;
}

void LocalFirebase::deliverMessage(const std::string& message) {
    // Iterates over a copy, so a listener may register another one during the call without
    // invalidating the loop; the new one hears the next message.
    auto copy = _messageListeners;
    for (auto& l : copy) l(message);
}

void LocalFirebase::refreshToken(const std::string& token) {
    auto copy = _tokenListeners;
    for (auto& l : copy) l(token);
}

} // namespace game
