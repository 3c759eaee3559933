/*
 * Loads the clip documents, gathers the frame and font names present in the assets, and lets
 * ClipValidator resolve references against those names through two callbacks. Load failures and
 * validator findings go to the same report.
 */
#include "assetcheck/Checks.hpp"

#include "atlaspack/AtlasIndex.hpp"
#include "platform/clips/ClipDocument.hpp"
#include "platform/clips/ClipValidator.hpp"

#include <set>

namespace fs = std::filesystem;

namespace assetcheck {

namespace {

// An index that cannot be read adds no names and raises no error here, since checkAtlases reports
// it.
std::set<std::string> framesIn(const fs::path& dir) {
    std::set<std::string> frames;
    for (const fs::path& xml : filesIn(dir, ".xml")) {
        std::string error;
        if (auto index = tools::readAtlasIndex(xml, error)) {
            for (const auto& f : index->frames) frames.insert(f.name);
        }
    }
    return frames;
}

} // namespace

// Every clip document reads, and every child resolves: frames at both scales, fonts, nested classes.
void checkClips(const fs::path& assets, Report& report) {
    const fs::path clips = assets / "clips";
    std::vector<platform::ClipDocument> documents;
    for (const fs::path& file : filesIn(clips, ".xml")) {
        // A document that throws is reported and left out, so the others are still validated and
        // the final note counts loaded ones only.
        try {
            documents.push_back(platform::ClipDocument::load(file.string()));
        } catch (const platform::ClipDocumentError& e) {
            report.error(file, e.what());
        }
    }
    const std::set<std::string> full = framesIn(assets / "gpu" / "scale1");
    const std::set<std::string> half = framesIn(assets / "gpu" / "scale2");
    std::set<std::string> fonts;
    for (const fs::path& fnt : filesIn(assets / "gpu" / "fonts", ".fnt")) fonts.insert(fnt.stem().string());

    platform::ClipValidator validator;
    // Both callbacks hold the local sets by reference, so they are valid only within this
    // function. A frame present at one scale alone counts as no texture.
    validator.hasTexture = [&](const std::string& name) { return full.count(name) && half.count(name); };
    validator.hasFont = [&](const std::string& name) { return fonts.count(name) != 0; };
    for (const std::string& problem : validator.validate(documents)) report.error(clips, problem);
    report.note(std::to_string(documents.size()) + " clip documents read");
}

} // namespace assetcheck
