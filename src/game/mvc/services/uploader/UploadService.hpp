#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class BitmapData;
}

namespace game {

// Puts tank pictures on the game's picture server over HTTP (the platform's HttpClient: the frame
// loop never waits for it). All members are class-level.
//
// - The server's base address is the setting "share.pictureServer" (setPictureServer overrides it;
//   tests), read once for each value into scheme, host, port and path (platform::WebAddress); paths
//   are joined below its path whether or not it ends with "/". Only http and https addresses without
//   a query or fragment are used; a refused value is logged once. Certificates are checked; every
//   request ends after 30 s at the latest; a redirect leaves neither the host nor the method.
// - The upload logs one line of its outcome: "UploadService upload answered HTTP <status>" for a
//   whole answer, "UploadService upload failed: <why>" otherwise; onFailure gets the same why.
// - doesFileExists asks for base + path. A 2xx answer logs "iconExists!" and runs iconExists; any
//   failure (other status, no answer, a refused request) logs "IO ERROR" and runs iconDoesntExist.
//   The answer runs what the two statics hold when it comes.
// - The checked path is percent-encoded but for its slashes.
// - uploadIcon POSTs the picture to base + "upload.php" with the file name and the destination as
//   percent-encoded query values, "Content-type: application/octet-stream", and a body of the
//   picture drawn on an opaque white canvas of its size: PNG for a name ending in "png", JPEG at
//   80 for "jpg". A 2xx answer runs onSuccess; anything else onFailure.
// - Nothing is sent without a picture server or without image bytes; each refusal is logged and
//   runs the failure answer at once.
// - The log writes the base address as "{pictureServer}", never the address itself.
class UploadService final {
public:
    using Answer = std::function<void()>;
    using Failure = std::function<void(const std::string& why)>;

    static constexpr double TIMEOUT_SECONDS = 30;
    static constexpr int JPEG_QUALITY = 80;
    static constexpr const char* TANK_FOLDER = "fb/thumbnails/tanks";

    static Answer iconExists;
    static Answer iconDoesntExist;

    static void setPictureServer(std::string base);
    // The base address in use: the override, else the setting; "" when none.
    static std::string pictureServer();
    static void reset();

    static void uploadIcon(const std::string& fileName, const platform::BitmapData& picture,
                           const std::string& destination, Answer onSuccess, Failure onFailure);
    static void doesFileExists(const std::string& path, Answer onExists, Answer onMissing);

    // The upload body: the picture over opaque white, encoded as the name's extension asks; empty
    // for any other extension.
    static std::vector<std::uint8_t> imageBytes(const std::string& fileName, const platform::BitmapData& picture);
};

} // namespace game
