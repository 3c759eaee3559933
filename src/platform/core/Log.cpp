/*
 * Formats each line once, then hands the same text to standard error, the log file and every live
 * capture, under the one mutex of a shared state. Captures enter and leave their own address in
 * that state, which is how write() reaches them. The lock order is the state first, then a
 * capture's own mutex; reading or clearing a capture takes only the second.
 */
#include "platform/core/Log.hpp"

#include <algorithm>
#include <cstdio>

namespace platform {
namespace {

struct LogState {
    std::mutex mutex;
    std::FILE* file = nullptr;
    bool toStderr = true;
    std::vector<Log::Capture*> captures;
};

// Built on first use, so static objects that log from their constructors find it ready whatever
// the initialization order.
LogState& state() {
    static LogState s;
    return s;
}

} // namespace

std::string Log::format(Level level, std::string_view line) {
    switch (level) {
    case Level::Info: return std::string(line);
    case Level::Warning: return "warning: " + std::string(line);
    case Level::Error: return "error: " + std::string(line);
    }
    return std::string(line);
}

std::string Log::escape(std::string_view text) {
    static const char HEX[] = "0123456789abcdef";
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        // Where char is signed, a UTF-8 byte such as 0xC3 would be negative, pass the < 0x20 test
        // and be escaped.
        const unsigned char u = static_cast<unsigned char>(c);
        switch (c) {
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (u < 0x20 || u == 0x7f) {
                out += "\\x";
                out += HEX[u >> 4];
                out += HEX[u & 15];
            } else {
                out += c;
            }
        }
    }
    return out;
}

void Log::write(Level level, std::string_view line) {
    const bool plain = std::none_of(line.begin(), line.end(), [](char c) {
        const unsigned char u = static_cast<unsigned char>(c);
        return u < 0x20 || u == 0x7f;
    });
    // An escaped text holds no control characters, so one the caller has already escaped is not
    // escaped again here.
    const std::string text = plain ? format(level, line) : format(level, escape(line));
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    if (s.toStderr) {
        std::fprintf(stderr, "%s\n", text.c_str());
    }
    if (s.file) {
        std::fprintf(s.file, "%s\n", text.c_str());
        std::fflush(s.file);
    }
    for (Capture* c : s.captures) {
        std::lock_guard inner(c->_mutex);
        c->_lines.push_back(text);
    }
}

bool Log::setFile(const std::string& path) {
    std::FILE* f = std::fopen(path.c_str(), "a");
    if (!f) {
        // Logged before the mutex is taken, because write() locks it too and it is not recursive.
        // A file set earlier stays in use.
        error("cannot open log file " + path);
        return false;
    }
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    if (s.file) std::fclose(s.file);
    s.file = f;
    return true;
}

void Log::closeFile() {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    if (s.file) std::fclose(s.file);
    s.file = nullptr;
}

void Log::setStderrEnabled(bool enabled) {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    s.toStderr = enabled;
}

Log::Capture::Capture() {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    s.captures.push_back(this);
}

// Waits for a write() under way, which may still be adding to this capture.
Log::Capture::~Capture() {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    s.captures.erase(std::remove(s.captures.begin(), s.captures.end(), this), s.captures.end());
}

std::vector<std::string> Log::Capture::lines() const {
    std::lock_guard lock(_mutex);
    return _lines;
}

bool Log::Capture::contains(std::string_view fragment) const {
    std::lock_guard lock(_mutex);
    return std::any_of(_lines.begin(), _lines.end(),
                       [&](const std::string& l) { return l.find(fragment) != std::string::npos; });
}

void Log::Capture::clear() {
    std::lock_guard lock(_mutex);
    _lines.clear();
}

} // namespace platform
