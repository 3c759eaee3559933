#pragma once

#include <string>

namespace platform {

// Folders the App finds for itself.
class AppPaths final {
public:
    static constexpr const char* ORGANISATION = "Quillmark";
    static constexpr const char* APPLICATION = "Brumvale";

    // The folder holding the running executable, with a trailing slash; empty when unknown.
    static std::string executableDir();
    // assets/ beside the executable, so that the program runs from any working directory.
    static std::string defaultAssetsDir();
    // The user's preference folder for the game (created if missing); empty when unavailable.
    static std::string defaultProfileDir();
};

} // namespace platform
