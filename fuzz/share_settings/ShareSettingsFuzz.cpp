// The share settings from any settings file: the game's values take what the file holds under
// "share.*" (a profile id only within 0..2^31-1), and the picture server's address is either
// refused with a reason of a few fixed texts, or read into an http or https base whose every joined
// path is an address the web client accepts, on the same scheme, host and port, below the base's
// path. Nothing is sent anywhere.
#include "fuzz/FuzzTarget.hpp"
#include "game/mvc/data/GameVals.hpp"
#include "platform/net/HttpClient.hpp"
#include "platform/settings/Settings.hpp"

#include <string>

namespace {

using platform::Settings;
using platform::WebAddress;

void checkAddress(const std::string& value) {
    std::string why;
    const auto address = WebAddress::parse(value, &why);
    if (!address) {
        // The reason is one of a few fixed texts: it never carries the address.
        BRUM_FUZZ_CHECK(why == "not an http or https address with a host" ||
                        why == "an address with a query cannot take a path" ||
                        why == "an address with a fragment cannot take a path");
        return;
    }
    BRUM_FUZZ_CHECK(address->scheme == "http" || address->scheme == "https");
    BRUM_FUZZ_CHECK(!address->host.empty());
    BRUM_FUZZ_CHECK(address->path.size() >= 1 && address->path.front() == '/' && address->path.back() == '/');
    for (const std::string relative : {"", "upload.php", "/fb/thumbnails/tanks/T%201.png", "a/b/"}) {
        const std::string joined = address->join(relative);
        BRUM_FUZZ_CHECK(platform::HttpClient::isAcceptedURL(joined));
        std::string again;
        const auto parsed = WebAddress::parse(joined, &again);
        BRUM_FUZZ_CHECK(parsed.has_value());
        BRUM_FUZZ_CHECK(parsed->scheme == address->scheme && parsed->userinfo == address->userinfo &&
                        parsed->host == address->host && parsed->port == address->port);
        BRUM_FUZZ_CHECK(parsed->path.rfind(address->path, 0) == 0);
    }
    // The base joined with nothing is the base itself.
    const auto same = WebAddress::parse(address->join(""));
    BRUM_FUZZ_CHECK(same && same->path == address->path);
}

} // namespace

BRUM_FUZZ_TARGET("share_settings") {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const Settings settings = Settings::parse(text, "fuzz.json");
    game::GameVals::applySettings(settings);
    BRUM_FUZZ_CHECK(game::GameVals::FB_POST_LINK == settings.getString(Settings::SHARE_LINK));
    BRUM_FUZZ_CHECK(game::GameVals::FB_POST_PICTURE == settings.getString(Settings::SHARE_PICTURE_SERVER));
    BRUM_FUZZ_CHECK(game::GameVals::TEST_PROFILE_EMAIL == settings.getString(Settings::SHARE_TEST_PROFILE_EMAIL));
    const auto profile = settings.getInteger(Settings::SHARE_FAKE_PROFILE_ID);
    const bool inRange = profile && *profile >= 0 && *profile <= 2147483647;
    BRUM_FUZZ_CHECK(game::GameVals::FAKE_PROFILE_ID == (inRange ? *profile : 0));
    checkAddress(settings.getString(Settings::SHARE_PICTURE_SERVER));
    checkAddress(settings.getString(Settings::SHARE_LINK));
    // The raw text as an address too: the fuzzer reaches the parser without the settings' shape.
    checkAddress(text);
}
