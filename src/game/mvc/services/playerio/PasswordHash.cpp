#include "game/mvc/services/playerio/PasswordHash.hpp"

#include "platform/core/Log.hpp"

#include <crypt.h>

#include <cerrno>
#include <cstring>

namespace game {

using platform::Log;

namespace password_hash {

std::string make(const std::string& password) {
    char setting[CRYPT_GENSALT_OUTPUT_SIZE];
    // No random bytes given: libxcrypt takes them from the system's random source.
    if (!crypt_gensalt_rn("$y$", 0, nullptr, 0, setting, sizeof setting)) {
        Log::error("LocalBackend: no salt could be made: " + std::string(std::strerror(errno)));
        return "";
    }
    crypt_data data;
    std::memset(&data, 0, sizeof data);
    const char* hash = crypt_rn(password.c_str(), setting, &data, sizeof data);
    if (!hash || hash[0] == '*') {
        Log::error("LocalBackend: a password could not be hashed");
        return "";
    }
    return hash;
}

bool matches(const std::string& password, const std::string& hash) {
    if (hash.empty() || hash[0] != '$') return false;
    crypt_data data;
    std::memset(&data, 0, sizeof data);
    const char* again = crypt_rn(password.c_str(), hash.c_str(), &data, sizeof data);
    if (!again || again[0] == '*') return false;
    const std::size_t n = std::strlen(again);
    if (n != hash.size()) return false;
    unsigned char diff = 0;
    for (std::size_t i = 0; i < n; ++i) diff |= static_cast<unsigned char>(again[i] ^ hash[i]);
    return diff == 0;
}

bool isHash(const std::string& hash) {
    if (hash.rfind("$y$", 0) != 0) return false;
    crypt_data data;
    std::memset(&data, 0, sizeof data);
    // A whole hash gives a hash of its own length again; a cut one, a setting or garbage does not.
    const char* again = crypt_rn("", hash.c_str(), &data, sizeof data);
    return again && again[0] != '*' && std::strlen(again) == hash.size();
}

} // namespace password_hash

} // namespace game
