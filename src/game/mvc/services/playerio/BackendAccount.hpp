#pragma once

#include <memory>
#include <optional>
#include <string>

namespace platform {
class LocalStore;
}

namespace game {

// This install's account at the cloud back end, kept in the profile's store "backEndAccount":
// a random public player key (32 hex digits) and a separate secret, the password (64 hex digits
// from 32 bytes of the system's random source). The secret stays in this store: it is never put in
// the player record and never written to the log.
struct BackendAccount {
    static constexpr const char* STORE_NAME = "backEndAccount";

    std::string playerKey;
    std::string secret;

    // The stored account, or a new one made and stored when there is none. A stored account of the
    // wrong shape is copied aside (logged) and replaced. None (logged) when the system gives no
    // random bytes.
    static std::optional<BackendAccount> loadOrCreate(platform::LocalStore& store);

    // `bytes` bytes of the system's random source as lower-case hex; "" when it gives none.
    static std::string randomHex(std::size_t bytes);
};

} // namespace game
