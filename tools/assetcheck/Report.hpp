#pragma once

#include <filesystem>
#include <iostream>
#include <string>

namespace assetcheck {

// Collects the problems found; every message names the file it is about.
class Report {
public:
    void error(const std::filesystem::path& file, const std::string& message) {
        std::cerr << "assetcheck: " << file.string() << ": " << message << "\n";
        ++_errors;
    }
    void note(const std::string& message) { std::cout << "assetcheck: " << message << "\n"; }
    int errors() const { return _errors; }

private:
    int _errors = 0;
};

} // namespace assetcheck
