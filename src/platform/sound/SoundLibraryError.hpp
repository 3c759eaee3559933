#pragma once

#include <stdexcept>
#include <string>

namespace platform {

// The sound library could not be loaded: its folder, manifest or one of its files is missing or
// damaged. The message names the file and the reason.
class SoundLibraryError final : public std::runtime_error {
public:
    explicit SoundLibraryError(const std::string& what) : std::runtime_error(what) {}
};

} // namespace platform
