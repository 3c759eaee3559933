#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The debug log. Lines go to standard error and, when a file is set, to that file as well.
// Tests capture lines with a Log::Capture that lives for the scope of the test.
class Log {
public:
    enum class Level { Info, Warning, Error };

    static void info(std::string_view line) { write(Level::Info, line); }
    static void warn(std::string_view line) { write(Level::Warning, line); }
    static void error(std::string_view line) { write(Level::Error, line); }
    static void write(Level level, std::string_view line);

    // Also append every line to this file; returns false (and logs why) when it cannot be opened.
    static bool setFile(const std::string& path);
    static void closeFile();
    static void setStderrEnabled(bool enabled);

    // Collects every line written while it exists; captures nest.
    class Capture {
    public:
        Capture();
        ~Capture();
        Capture(const Capture&) = delete;
        Capture& operator=(const Capture&) = delete;

        std::vector<std::string> lines() const;
        bool contains(std::string_view fragment) const;
        void clear();

    private:
        friend class Log;
        mutable std::mutex _mutex;
        std::vector<std::string> _lines;
    };

    static std::string format(Level level, std::string_view line);
};

} // namespace platform
