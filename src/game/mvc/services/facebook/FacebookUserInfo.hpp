#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace game {

// The player's name, id, e-mail, gender and country: from the social profile when the game runs
// inside a host web page that handed one over, otherwise from the built-in test profile
// ("Profile " + the test id, "male", the test e-mail setting, a Czech home town). This build runs
// as an app, so it always answers the test profile.
class FacebookUserInfo final {
public:
    static void setUserObject(nlohmann::json profile);
    static std::string getName();
    static std::string getID();
    static std::string getEmail();
    static std::string getUserGender();
    static std::string getCountry();
    // True when the answers are the test profile's (its e-mail is no real player's).
    static bool usingTestProfile();

    // Whether a host web page bridges the profile to the game; false for this build.
    static inline bool hostPageBridge = false;
    static void reset();

private:
    static inline std::optional<nlohmann::json> _userObject;
    static std::string text(const char* member);
};

} // namespace game
