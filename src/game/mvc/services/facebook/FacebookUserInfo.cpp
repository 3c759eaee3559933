/*
 * Answers questions about the player from one of two sources, chosen anew on each call by
 * usingTestProfile(). The getters check it before they touch the stored profile, and getCountry()
 * goes on to match the place names against the known flags.
 */
#include "game/mvc/services/facebook/FacebookUserInfo.hpp"

#include "game/mvc/data/GameVals.hpp"
#include "game/mvc/data/flags/FlagsHolder.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/ResetRegistry.hpp"

#include <vector>

namespace game {

namespace {
const char* const TEST_HOMETOWN = "Testville, Test Region, Czech Republic";
const char* const TEST_LOCATION = "Testville, Czech Republic";

// A missing place, one that is not an object or one without a string name gives "", which
// getCountry() passes over.
std::string placeName(const nlohmann::json& profile, const char* member) {
    const auto place = profile.find(member);
    if (place == profile.end() || !place->is_object()) return "";
    const auto name = place->find("name");
    return name != place->end() && name->is_string() ? name->get<std::string>() : "";
}
} // namespace

void FacebookUserInfo::setUserObject(nlohmann::json profile) { _userObject = std::move(profile); }

// Also guards text() and placeName(): false guarantees that _userObject holds a JSON object, which
// both dereference or search unchecked.
bool FacebookUserInfo::usingTestProfile() { return !hostPageBridge || !_userObject || !_userObject->is_object(); }

std::string FacebookUserInfo::text(const char* member) {
    const auto value = _userObject->find(member);
    if (value == _userObject->end()) return "";
    if (value->is_string()) return value->get<std::string>();
    // Accepts an id sent as a number, so 42 becomes "42"; other types, fractions included, give
    // "".
    if (value->is_number_integer()) return std::to_string(value->get<std::int64_t>());
    return "";
}

std::string FacebookUserInfo::getName() {
    return usingTestProfile() ? "Profile " + std::to_string(GameVals::FAKE_PROFILE_ID) : text("name");
}

std::string FacebookUserInfo::getID() { return usingTestProfile() ? std::to_string(GameVals::FAKE_PROFILE_ID) : text("id"); }

std::string FacebookUserInfo::getEmail() { return usingTestProfile() ? GameVals::TEST_PROFILE_EMAIL : text("email"); }

std::string FacebookUserInfo::getUserGender() { return usingTestProfile() ? "male" : text("gender"); }

std::string FacebookUserInfo::getCountry() {
    std::vector<std::string> places;
    if (usingTestProfile()) places = {TEST_HOMETOWN, TEST_LOCATION};
    else places = {placeName(*_userObject, "hometown"), placeName(*_userObject, "location")};
    // Home town comes before location, and the first part with a flag wins. "Testville, Test
    // Region, Czech Republic" is tried as "Testville", "Test Region", then "Czech Republic".
    for (const std::string& place : places) {
        std::size_t from = 0;
        // Equality is allowed: after a trailing ", " the start equals the length, substr gives ""
        // and the loop ends.
        while (from <= place.size()) {
            const std::size_t at = place.find(", ", from);
            const std::string part = place.substr(from, at == std::string::npos ? std::string::npos : at - from);
            if (!part.empty() && FlagsHolder::checkIfFlagExists(part)) return part;
            if (at == std::string::npos) break;
            from = at + 2;
        }
    }
    platform::Log::info("FacebookUserInfo nothing found");
    return std::string(FlagsHolder::UNKNOWN);
}

void FacebookUserInfo::reset() {
    _userObject.reset();
    hostPageBridge = false;
}

namespace {
const platform::ResetRegistry::Entry registered("FacebookUserInfo", platform::ResetRegistry::GAME, [] {
    FacebookUserInfo::reset();
});
} // namespace

} // namespace game
