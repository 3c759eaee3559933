#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The debug log. Lines go to standard error and, when a file is set, to that file as well.
// Tests capture lines with a Log::Capture that lives for the scope of the test.
//
// One call writes one line. Any text that comes from outside the program (a file's contents or
// name, a key read from a document, a path or address given by the user) is put in a line through
// escape(), so that it can neither forge a line nor hide a character. As a last guard, a line that
// still holds a control character is written escaped as a whole.
class Log final {
public:
    enum class Level { Info, Warning, Error };

    static void info(std::string_view line) { write(Level::Info, line); }
    static void warn(std::string_view line) { write(Level::Warning, line); }
    static void error(std::string_view line) { write(Level::Error, line); }
    static void write(Level level, std::string_view line);

    // The text fit for one log line: a backslash becomes "\\", a newline "\n", a carriage return
    // "\r", a tab "\t" and every other control character (and DEL) "\xNN". Other bytes, UTF-8
    // included, stay as they are.
    static std::string escape(std::string_view text);

    // Also append every line to this file; returns false (and logs why) when it cannot be opened.
    static bool setFile(const std::string& path);
    static void closeFile();
    static void setStderrEnabled(bool enabled);

    // Collects every line written while it exists; captures nest.
    class Capture final {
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
