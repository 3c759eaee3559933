#pragma once

// One check per kind of packaged asset, each in its own file. A check reads the packaged tree
// (the build's assets folder) and reports every problem it finds; main runs them all in order.

#include "assetcheck/Report.hpp"

#include <filesystem>
#include <functional>
#include <vector>

namespace assetcheck {

using CheckFunction = void (*)(const std::filesystem::path& assets, Report& report);

struct Check {
    const char* name;
    CheckFunction run;
};

void checkXmlDocuments(const std::filesystem::path& assets, Report& report);  // CheckXml.cpp
void checkAtlases(const std::filesystem::path& assets, Report& report);       // CheckAtlases.cpp
void checkFrameFamilies(const std::filesystem::path& assets, Report& report); // CheckAtlases.cpp
void checkFonts(const std::filesystem::path& assets, Report& report);         // CheckFonts.cpp
void checkSounds(const std::filesystem::path& assets, Report& report);        // CheckSounds.cpp
void checkClips(const std::filesystem::path& assets, Report& report);         // CheckClips.cpp
void checkFlags(const std::filesystem::path& assets, Report& report);         // CheckFlags.cpp
void checkFrameEdges(const std::filesystem::path& assets, Report& report);    // CheckEdges.cpp

// Every check, in the order they run. Add a new kind here.
inline std::vector<Check> allChecks() {
    return {
        {"xml", checkXmlDocuments},
        {"atlases", checkAtlases},
        {"frame families", checkFrameFamilies},
        {"fonts", checkFonts},
        {"sounds", checkSounds},
        {"clips", checkClips},
        {"flags", checkFlags},
        {"frame edges", checkFrameEdges},
    };
}

// Files of one extension directly inside a folder, sorted.
std::vector<std::filesystem::path> filesIn(const std::filesystem::path& dir, const char* extension);

} // namespace assetcheck
