#pragma once

#include <string>

namespace platform {

// Reads a whole file the game was pointed at (a store, the settings, an input script) without ever
// blocking on it: the file is opened non-blocking and refused unless it is a regular file, so a
// FIFO, a device or a folder under an expected name is reported instead of hanging the start.
class TextFile final {
public:
    enum class Result {
        Read,        // `text` holds the whole file
        Missing,     // nothing exists under the name
        NotRegular,  // something that is not a regular file (folder, FIFO, device, socket) is there
        Unreadable   // it exists but cannot be opened or read; `why` says so
    };

    static Result read(const std::string& path, std::string& text, std::string* why = nullptr);

    // "is not a regular file", "cannot be read: <reason>" and so on, for a message about `path`.
    static std::string describe(Result result, const std::string& why);
};

} // namespace platform
