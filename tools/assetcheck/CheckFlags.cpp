#include "assetcheck/Checks.hpp"

#include "atlaspack/AtlasIndex.hpp"
#include "game/mvc/data/flags/FlagsHolder.hpp"

#include <map>
#include <regex>
#include <set>

namespace fs = std::filesystem;

namespace assetcheck {

namespace {

// The frames of atlas "Flags" (its pages "Flags_1", "Flags_2", ... when it needs more than one) in
// one scale folder, by name, with their untrimmed sizes.
std::map<std::string, std::pair<int, int>> flagFrames(const fs::path& dir, std::vector<fs::path>& indexes) {
    static const std::regex page("Flags(_[0-9]+)?");
    std::map<std::string, std::pair<int, int>> frames;
    for (const fs::path& xml : filesIn(dir, ".xml")) {
        if (!std::regex_match(xml.stem().string(), page)) continue;
        std::string error;
        auto index = tools::readAtlasIndex(xml, error);
        if (!index) continue;  // reported by the atlas check
        indexes.push_back(xml);
        for (const auto& f : index->frames) {
            frames[f.name] = f.hasFrame ? std::make_pair(f.frameWidth, f.frameHeight) : std::make_pair(f.width, f.height);
        }
    }
    return frames;
}

} // namespace

// Every picture the flag table names is in atlas "Flags" at both scales, at the flag size (40 x 26
// at full size, 80 x 52 at double size), and the atlas holds no picture the table does not name.
void checkFlags(const fs::path& assets, Report& report) {
    const auto images = game::FlagsHolder::imageNames();
    const std::set<std::string> wanted(images.begin(), images.end());
    const struct {
        const char* folder;
        int width, height;
    } scales[] = {{"scale1", game::FlagsHolder::FLAG_WIDTH, game::FlagsHolder::FLAG_HEIGHT},
                  {"scale2", game::FlagsHolder::FLAG_WIDTH * 2, game::FlagsHolder::FLAG_HEIGHT * 2}};
    for (const auto& scale : scales) {
        const fs::path dir = assets / "gpu" / scale.folder;
        std::vector<fs::path> indexes;
        const auto frames = flagFrames(dir, indexes);
        const fs::path where = indexes.empty() ? dir / "Flags.xml" : indexes.front();
        if (indexes.empty()) {
            report.error(where, "atlas Flags is missing");
            continue;
        }
        for (const std::string& image : images) {
            auto it = frames.find(image);
            if (it == frames.end()) {
                report.error(where, "flag picture \"" + image + "\" is missing");
            } else if (it->second != std::make_pair(scale.width, scale.height)) {
                report.error(where, "flag picture \"" + image + "\" is " + std::to_string(it->second.first) + "x" +
                                        std::to_string(it->second.second) + ", not " + std::to_string(scale.width) + "x" +
                                        std::to_string(scale.height));
            }
        }
        for (const auto& [name, size] : frames) {
            if (!wanted.count(name)) report.error(where, "picture \"" + name + "\" is no flag of the flag table");
        }
    }
    report.note(std::to_string(game::FlagsHolder::rows().size()) + " places, " + std::to_string(images.size()) +
                " flag pictures at each scale");
}

} // namespace assetcheck
