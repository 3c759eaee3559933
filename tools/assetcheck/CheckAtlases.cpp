#include "assetcheck/Checks.hpp"

#include "atlaspack/AtlasIndex.hpp"
#include "platform/assets/FrameFamilies.hpp"
#include "platform/display/BitmapData.hpp"

#include <cmath>
#include <map>
#include <set>

namespace fs = std::filesystem;

namespace assetcheck {

namespace {

// Reads the atlases of one scale folder; reports unreadable indexes, pages and frames.
std::map<std::string, tools::AtlasIndex> readFolder(const fs::path& dir, Report& report) {
    std::map<std::string, tools::AtlasIndex> atlases;
    for (const fs::path& xml : filesIn(dir, ".xml")) {
        std::string error;
        auto index = tools::readAtlasIndex(xml, error);
        if (!index) {
            report.error(xml, "not a texture atlas: " + error);
            continue;
        }
        // The page's size from its header; the frame edge check decodes the whole page and reports
        // a page whose pixels cannot be read.
        const fs::path page = xml.parent_path() / index->imagePath;
        int w = 0, h = 0;
        if (!platform::BitmapData::pngSize(page.string(), &w, &h)) {
            report.error(page, "the atlas picture cannot be read");
        } else {
            for (const tools::AtlasFrame& f : index->frames) {
                if (f.width <= 0 || f.height <= 0 || f.x < 0 || f.y < 0 || f.x + f.width > w || f.y + f.height > h) {
                    report.error(xml, "frame \"" + f.name + "\" lies outside its " + std::to_string(w) + "x" +
                                          std::to_string(h) + " picture");
                }
                if (f.hasFrame && (f.frameX > 0 || f.frameY > 0 || f.frameWidth < f.width || f.frameHeight < f.height)) {
                    report.error(xml, "frame \"" + f.name + "\" has an untrimmed frame smaller than its region");
                }
            }
        }
        atlases[xml.stem().string()] = *index;
    }
    return atlases;
}

// The double-size copy of a frame measures twice the full-size one: its untrimmed box (rasterised
// sizes round up, so one pixel over) and its pivot. An empty string when it does.
std::string doubleSizeMismatch(const tools::AtlasFrame& full, const tools::AtlasFrame& twice) {
    const auto boxOf = [](const tools::AtlasFrame& f) {
        return std::pair{f.hasFrame ? f.frameWidth : f.width, f.hasFrame ? f.frameHeight : f.height};
    };
    const auto [w1, h1] = boxOf(full);
    const auto [w2, h2] = boxOf(twice);
    const auto near = [](int single, int doubled) { return doubled >= 2 * single - 1 && doubled <= 2 * single; };
    if (!near(w1, w2) || !near(h1, h2))
        return "frame \"" + full.name + "\" is " + std::to_string(w2) + "x" + std::to_string(h2) + ", not twice " +
               std::to_string(w1) + "x" + std::to_string(h1);
    if (full.hasPivot != twice.hasPivot || std::fabs(twice.pivotX - 2 * full.pivotX) > 0.01 ||
        std::fabs(twice.pivotY - 2 * full.pivotY) > 0.01)
        return "frame \"" + full.name + "\" has its pivot elsewhere than twice the full-size one";
    return "";
}

} // namespace

// Every atlas of both scales reads, its frames lie on its page (its size read from its header),
// and both scales hold the same atlases with the same frames, the double-size ones twice as large
// with the pivot twice as far.
void checkAtlases(const fs::path& assets, Report& report) {
    const fs::path full = assets / "gpu" / "scale1", twice = assets / "gpu" / "scale2";
    const auto fullAtlases = readFolder(full, report);
    const auto twiceAtlases = readFolder(twice, report);
    std::size_t frames = 0;
    for (const auto& [name, index] : fullAtlases) {
        frames += index.frames.size();
        auto other = twiceAtlases.find(name);
        if (other == twiceAtlases.end()) {
            report.error(twice / (name + ".xml"), "the double-size copy of atlas " + name + " is missing");
            continue;
        }
        std::map<std::string, const tools::AtlasFrame*> a, b;
        for (const auto& f : index.frames) a[f.name] = &f;
        for (const auto& f : other->second.frames) b[f.name] = &f;
        bool same = a.size() == b.size();
        for (const auto& [frame, f] : a) {
            auto it = b.find(frame);
            if (it == b.end()) {
                same = false;
            } else if (const std::string problem = doubleSizeMismatch(*f, *it->second); !problem.empty()) {
                report.error(other->second.xmlPath, problem);
            }
        }
        if (!same) report.error(other->second.xmlPath, "holds other frames than " + index.xmlPath.string());
    }
    for (const auto& [name, index] : twiceAtlases) {
        if (!fullAtlases.count(name)) report.error(full / (name + ".xml"), "the full-size copy of atlas " + name + " is missing");
    }
    report.note(std::to_string(fullAtlases.size()) + " atlases with " + std::to_string(frames) + " frames at each scale");
}

// No frame name occurs twice, and no lookup of a frame sequence by its prefix can catch a frame
// of another family.
void checkFrameFamilies(const fs::path& assets, Report& report) {
    const fs::path full = assets / "gpu" / "scale1";
    std::vector<std::string> names;
    std::map<std::string, fs::path> where;
    for (const fs::path& xml : filesIn(full, ".xml")) {
        std::string error;
        auto index = tools::readAtlasIndex(xml, error);
        if (!index) continue;  // reported by the atlas check
        for (const auto& f : index->frames) {
            names.push_back(f.name);
            auto [it, fresh] = where.emplace(f.name, xml);
            if (!fresh && it->second != xml) report.error(xml, "frame \"" + f.name + "\" is also in " + it->second.string());
        }
    }
    // Loose pictures are textures by their file name.
    for (const fs::path& png : filesIn(full, ".png")) {
        const std::string stem = png.stem().string();
        bool isPage = false;
        for (const fs::path& xml : filesIn(full, ".xml")) isPage = isPage || xml.stem() == png.stem();
        if (!isPage) {
            names.push_back(stem);
            where.emplace(stem, png);
        }
    }
    std::vector<std::string> duplicates;
    for (const auto& clash : platform::FrameFamilies::findClashes(names, &duplicates)) {
        report.error(where[clash.name], "frame \"" + clash.name + "\" is caught by the lookup of frame family \"" +
                                            clash.family + "\"; rename one of the families");
    }
    for (const auto& d : duplicates) {
        if (where.count(d)) report.error(where[d], "frame name \"" + d + "\" is used twice");
    }
}

} // namespace assetcheck
