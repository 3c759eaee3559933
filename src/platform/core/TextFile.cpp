/*
 * Reads a file through one descriptor: open, check the type with fstat(), then read in blocks
 * until the end. Failures leave the text empty and return a Result that describe() turns into
 * words.
 */
#include "platform/core/TextFile.hpp"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

TextFile::Result TextFile::read(const std::string& path, std::string& text, std::string* why) {
    text.clear();
    auto fail = [&](Result result) {
        if (why) *why = std::strerror(errno);
        return result;
    };
    // Without O_NONBLOCK, opening a FIFO for reading would wait for a writer.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return fail(errno == ENOENT || errno == ENOTDIR ? Result::Missing : Result::Unreadable);
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        // errno is turned into text before close(), which may overwrite it.
        const Result r = fail(Result::Unreadable);
        ::close(fd);
        return r;
    }
    if (!S_ISREG(info.st_mode)) {
        ::close(fd);
        if (why) why->clear();
        return Result::NotRegular;
    }
    // The size is only a hint: the loop goes on until read() returns 0, so a file that reports
    // size 0 but has content is still read to its end.
    if (info.st_size > 0) text.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            const Result r = fail(Result::Unreadable);
            ::close(fd);
            text.clear();
            return r;
        }
        text.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return Result::Read;
}

std::string TextFile::describe(Result result, const std::string& why) {
    switch (result) {
    case Result::Read: return "was read";
    case Result::Missing: return "does not exist";
    case Result::NotRegular: return "is not a regular file";
    case Result::Unreadable: return "cannot be read" + (why.empty() ? std::string() : ": " + why);
    }
    return "cannot be read";
}

} // namespace platform
