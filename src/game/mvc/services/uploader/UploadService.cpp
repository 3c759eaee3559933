/*
 * Sends tank pictures to a configurable web server and asks whether a picture is already there,
 * answering through callbacks. Both requests first resolve the base address from the override or
 * the setting, parsed through a cache of the last value, and end early on the failure path when
 * there is none. Upload callbacks travel with their request, while those of the existence check
 * sit in two class-level statics that are read only when the answer arrives. A reset clears the
 * override, the cached address and both statics.
 */
#include "game/mvc/services/uploader/UploadService.hpp"

#include "platform/app/App.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/ResetRegistry.hpp"
#include "platform/display/BitmapData.hpp"
#include "platform/encode/ImageEncoder.hpp"
#include "platform/net/HttpClient.hpp"
#include "platform/settings/Settings.hpp"

#include <optional>

namespace game {

using platform::Log;

UploadService::Answer UploadService::iconExists;
UploadService::Answer UploadService::iconDoesntExist;

namespace {

// An empty optional means no override. One holding "" is still an override: it hides the setting,
// so nothing is sent.
std::optional<std::string>& overrideBase() {
    static std::optional<std::string> base;
    return base;
}

// The size test must come first, because the unsigned subtraction would wrap for a text shorter
// than the tail. The match is case-sensitive and needs no dot: "a.png" and "apng" both end with
// "png", "a.PNG" does not.
bool endsWith(const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// The picture server's address, read once for each value the setting takes; a refused value is
// logged once, with why but without the address itself.
struct ReadAddress {
    // Unset until the first read, so the first base compares as different, whatever it is.
    std::optional<std::string> value;  // the value last read
    std::optional<platform::WebAddress> address;
};

ReadAddress& readAddress() {
    static ReadAddress read;
    return read;
}

// Parses only when the base differs from the last one read. A refused base is remembered too, with
// no address, so asking again with it returns nullopt without a second warning.
std::optional<platform::WebAddress> serverAddress(const std::string& base) {
    ReadAddress& read = readAddress();
    if (read.value != base) {
        read.value = base;
        std::string why;
        read.address = platform::WebAddress::parse(base, &why);
        if (!read.address) Log::warn("UploadService: the picture server address is refused: " + why);
    }
    return read.address;
}

// The server's address when there is a usable one; logs why nothing is sent otherwise.
std::optional<platform::WebAddress> usableBase(const char* what) {
    const std::string base = UploadService::pictureServer();
    if (base.empty()) {
        Log::info(std::string("UploadService ") + what + ": no picture server is set; nothing is sent");
        return std::nullopt;
    }
    auto address = serverAddress(base);
    if (!address) Log::info(std::string("UploadService ") + what + ": the picture server address is refused; nothing is sent");
    return address;
}

// The path with every byte but the unreserved ones and "/" percent-encoded.
std::string encodePath(const std::string& path) {
    static const char* HEX = "0123456789ABCDEF";
    std::string out;
    // The bytes are taken as unsigned so that c >> 4 stays within 0..15 for bytes from 0x80 up. A
    // space (0x20) becomes "%20" and the two bytes C3 A9 become "%C3%A9". "%" is encoded as well,
    // so a path that already holds "%20" comes out with "%2520".
    for (unsigned char c : path) {
        const bool keep = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                          c == '_' || c == '.' || c == '~' || c == '/';
        if (keep) {
            out += char(c);
        } else {
            out += '%';
            out += HEX[c >> 4];
            out += HEX[c & 15];
        }
    }
    return out;
}

void runMissing() {
    Log::info("IO ERROR");
    // Runs a local copy, so the callback may start another check, which replaces the static,
    // without destroying the function being run.
    if (auto missing = UploadService::iconDoesntExist) missing();
}

} // namespace

void UploadService::setPictureServer(std::string base) { overrideBase() = std::move(base); }

std::string UploadService::pictureServer() {
    if (overrideBase()) return *overrideBase();
    auto* app = platform::App::current();
    // Without a current App there is no setting to read, and the empty answer makes usableBase
    // refuse.
    return app ? app->settings().getString(platform::Settings::SHARE_PICTURE_SERVER) : std::string();
}

void UploadService::reset() {
    overrideBase().reset();
    // Forgetting the last value makes the next request parse again, and warn again if the address
    // is still refused.
    readAddress() = ReadAddress{};
    // A check still under way at the reset finds these empty when its answer comes, and then only
    // logs.
    iconExists = nullptr;
    iconDoesntExist = nullptr;
}

namespace {
const platform::ResetRegistry::Entry registered("UploadService", platform::ResetRegistry::GAME, [] { UploadService::reset(); });
} // namespace

std::vector<std::uint8_t> UploadService::imageBytes(const std::string& fileName, const platform::BitmapData& picture) {
    const bool png = endsWith(fileName, "png");
    // Other extensions leave before a canvas is allocated; uploadIcon takes the empty result as a
    // failure.
    if (!png && !endsWith(fileName, "jpg")) return {};
    // Source over an opaque white canvas of the picture's size.
    platform::BitmapData canvas(picture.width(), picture.height(), 0xFFFFFFFFu);
    const std::uint32_t* src = picture.pixels();
    std::uint32_t* dst = canvas.pixels();
    const std::size_t count = std::size_t(picture.width()) * std::size_t(picture.height());
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint32_t p = src[i];
        const std::uint32_t a = p >> 24;
        // Blends one channel of a pixel with straight alpha over white; the 127 rounds the
        // division to nearest. For c = 100 and a = 128 it is (12800 + 32385 + 127) / 255 = 177.
        // Alpha 0 gives 255 and alpha 255 gives c back, so the result never leaves 0..255 and
        // can't spill into the next channel when shifted.
        auto mix = [a](std::uint32_t c) { return (c * a + 255u * (255u - a) + 127u) / 255u; };
        dst[i] = 0xFF000000u | (mix((p >> 16) & 0xFF) << 16) | (mix((p >> 8) & 0xFF) << 8) | mix(p & 0xFF);
    }
    // The pixels were written through the raw pointer, so the canvas is told of the change before
    // it is encoded.
    canvas.markChanged();
    return png ? platform::ImageEncoder::encodePng(canvas) : platform::ImageEncoder::encodeJpeg(canvas, JPEG_QUALITY);
}

void UploadService::uploadIcon(const std::string& fileName, const platform::BitmapData& picture,
                               const std::string& destination, Answer onSuccess, Failure onFailure) {
    // Holds onFailure by reference, so it serves only the refusals reported before uploadIcon
    // returns. The response handler outlives this call and needs its own copy.
    auto fail = [&onFailure](const std::string& why) {
        if (onFailure) onFailure(why);
    };
    const auto base = usableBase("uploadIcon");
    if (!base) return fail("no picture server");
    std::vector<std::uint8_t> bytes = imageBytes(fileName, picture);
    if (bytes.empty()) {
        Log::info("UploadService uploadIcon: no image bytes for " + Log::escape(fileName) + "; nothing is sent");
        return fail("no image bytes");
    }
    platform::HttpRequest request;
    request.method = "POST";
    request.url = base->join("upload.php");
    request.query = {{"filename", fileName}, {"destination", destination}};
    request.headers = {{"Content-type", "application/octet-stream"}};
    request.body.assign(bytes.begin(), bytes.end());
    request.timeoutSeconds = TIMEOUT_SECONDS;
    request.logAs = "{pictureServer}upload.php";
    Log::info("UploadService uploadIcon {pictureServer}upload.php?filename=" + Log::escape(fileName) +
              "&destination=" + Log::escape(destination) + " (" + std::to_string(bytes.size()) + " bytes)");
    auto handle = platform::HttpClient::shared()->send(
        std::move(request), [onSuccess = std::move(onSuccess), onFailure](const platform::HttpResponse& response) {
            // One line says how the request ended: the status of a whole answer, else why it failed
            // (a transfer cut short after its status line is a failure, whatever that status said).
            const std::string status = "HTTP " + std::to_string(response.status);
            // An error text equal to the status line means that a whole answer came with a failing
            // status. A 404 with error "HTTP 404" is logged as answered, whereas a 200 with any
            // other error text and ok unset is logged as failed with that text.
            const bool answered = response.ok || response.error == status;
            const std::string why = answered ? status : response.error.empty() ? std::string("no answer") : response.error;
            Log::info(std::string("UploadService upload ") + (answered ? "answered " : "failed: ") + why);
            if (response.ok) {
                if (onSuccess) onSuccess();
            } else if (onFailure) {
                onFailure(why);
            }
        });
    // A handle that isn't pending straight after send counts as a refusal. onFailure was copied
    // into the handler, not moved, so it can still be called here.
    if (!handle.pending()) fail("refused");
}

void UploadService::doesFileExists(const std::string& path, Answer onExists, Answer onMissing) {
    // Both are stored before the address is checked, because runMissing takes its callback from
    // the static.
    iconExists = std::move(onExists);
    iconDoesntExist = std::move(onMissing);
    Log::info("UploadService doesFileExists? {pictureServer}" + Log::escape(path));
    const auto base = usableBase("doesFileExists");
    if (!base) return runMissing();
    platform::HttpRequest request;
    // Only the path is encoded, after which join puts it below the base address.
    request.url = base->join(encodePath(path));
    request.timeoutSeconds = TIMEOUT_SECONDS;
    request.logAs = "{pictureServer}" + path;
    auto handle = platform::HttpClient::shared()->send(std::move(request), [](const platform::HttpResponse& response) {
        if (response.ok) {
            Log::info("iconExists!");
            // Copied before the call for the same reason as in runMissing.
            if (auto exists = iconExists) exists();
        } else {
            runMissing();
        }
    });
    if (!handle.pending()) runMissing();
}

} // namespace game
