#pragma once

#include <string>

namespace game {

// Salted yescrypt hashes of passwords (libxcrypt).
namespace password_hash {
// A new hash of `password` with a fresh salt from the system's random source; "" when that fails
// (logged, the password never).
std::string make(const std::string& password);
// True when `password` gives `hash`; compared in constant time.
bool matches(const std::string& password, const std::string& hash);
// True when `hash` is a hash this back end can check a password against.
bool isHash(const std::string& hash);
} // namespace password_hash

} // namespace game
