/*
 * Gives this install its login pair. A stored pair is taken only in the exact form this code
 * writes; otherwise a new one is drawn from the kernel's random source and put in place of the
 * whole stored record, then flushed.
 */
#include "game/mvc/services/playerio/BackendAccount.hpp"

#include "platform/core/Log.hpp"
#include "platform/store/LocalStore.hpp"

#include <sys/random.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace game {

using platform::Log;

namespace {

// Upper-case digits fail too, since randomHex writes lower case only.
bool isHex(const platform::StoreValue& value, std::size_t digits) {
    if (!value.is_string()) return false;
    const auto& text = value.get_ref<const std::string&>();
    if (text.size() != digits) return false;
    for (char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

} // namespace

std::string BackendAccount::randomHex(std::size_t bytes) {
    std::vector<unsigned char> buffer(bytes);
    std::size_t got = 0;
    // getrandom may deliver fewer bytes than asked or be interrupted by a signal, so the loop goes
    // on from what it already has.
    while (got < bytes) {
        ssize_t n = getrandom(buffer.data() + got, bytes - got, 0);
        if (n < 0) {
            if (errno == EINTR) continue;
            Log::error("BackendAccount: the system gives no random bytes: " + std::string(std::strerror(errno)));
            return "";
        }
        got += static_cast<std::size_t>(n);
    }
    static const char* digits = "0123456789abcdef";
    std::string out;
    out.reserve(bytes * 2);
    for (unsigned char b : buffer) {
        // High half first: 0xAF becomes "af", so 16 bytes give the 32 digits that loadOrCreate
        // checks for.
        out += digits[b >> 4];
        out += digits[b & 15];
    }
    return out;
}

std::optional<BackendAccount> BackendAccount::loadOrCreate(platform::LocalStore& store) {
    platform::StoreValue& record = store.open(STORE_NAME);
    if (record.contains("playerKey") && record.contains("secret") && isHex(record["playerKey"], 32) &&
        isHex(record["secret"], 64))
        return BackendAccount{record["playerKey"].get<std::string>(), record["secret"].get<std::string>()};
    // An empty record is a first run and logs nothing. Anything else is copied before the
    // assignment below drops it.
    if (!record.empty()) {
        auto kept = store.keepCopy(STORE_NAME);
        Log::error("BackendAccount: the stored account is not in its shape; " +
                   (kept.empty() ? std::string("no copy could be kept") : "a copy was kept as " + Log::escape(kept.string())) +
                   "; a new account is made");
    }
    BackendAccount account{randomHex(16), randomHex(32)};
    // Leaves before the record is touched, so a failed draw keeps what was stored.
    if (account.playerKey.empty() || account.secret.empty()) return std::nullopt;
    record = platform::StoreValue::object();
    record["playerKey"] = account.playerKey;
    record["secret"] = account.secret;
    store.flush(STORE_NAME);
    return account;
}

} // namespace game
