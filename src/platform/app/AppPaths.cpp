/*
 * Finds the App's default folders through SDL, copying each SDL string before freeing it; an
 * unavailable preference folder gives an empty string.
 */
#include "platform/app/AppPaths.hpp"

#include <SDL.h>

#include <filesystem>
#include <system_error>

namespace platform {

std::string AppPaths::executableDir() {
    if (char* base = SDL_GetBasePath()) {
        std::string dir(base);
        SDL_free(base);
        if (!dir.empty()) return dir;
    }
    // Without a base path from SDL, the Linux link to the running program is read; parent_path()
    // drops the slash.
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return {};
    return exe.parent_path().string() + "/";
}

std::string AppPaths::defaultAssetsDir() {
    return executableDir() + "assets";
}

std::string AppPaths::defaultProfileDir() {
    char* pref = SDL_GetPrefPath(ORGANISATION, APPLICATION);
    if (!pref) return {};
    std::string dir(pref);
    SDL_free(pref);
    return dir;
}

} // namespace platform
