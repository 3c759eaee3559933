#include "assetcheck/Checks.hpp"
#include "assetcheck/FrameEdges.hpp"

#include "atlaspack/AtlasIndex.hpp"
#include "platform/display/BitmapData.hpp"

#include <cairo.h>

#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace assetcheck {

namespace {

// The frames listed as full-bleed in gpu/full-bleed.txt (written from assets/art/full-bleed.txt,
// whose head describes the format): an atlas-name start and a frame-name start per line.
struct FullBleed {
    std::string atlasPrefix;
    std::string framePrefix;  // empty: every frame of the atlas
};

bool startsWith(const std::string& s, const std::string& prefix) { return s.rfind(prefix, 0) == 0; }

bool readFullBleed(const fs::path& file, std::vector<FullBleed>& out, Report& report) {
    std::ifstream in(file);
    if (!in) {
        report.error(file, "the list of full-bleed frames is missing");
        return false;
    }
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        line = line.substr(0, line.find('#'));
        std::istringstream words(line);
        std::string atlas, frames, extra;
        if (!(words >> atlas)) continue;
        if (!(words >> frames) || (words >> extra)) {
            report.error(file, "line " + std::to_string(number) + ": give an atlas and a frame-name start (or *)");
            continue;
        }
        out.push_back({atlas, frames == "*" ? "" : frames});
    }
    return true;
}

bool isFullBleed(const std::vector<FullBleed>& list, const std::string& atlas, const std::string& frame) {
    for (const FullBleed& entry : list) {
        if (startsWith(atlas, entry.atlasPrefix) && startsWith(frame, entry.framePrefix)) return true;
    }
    return false;
}

void checkFolder(const fs::path& dir, const std::vector<FullBleed>& fullBleed, Report& report) {
    for (const fs::path& xml : filesIn(dir, ".xml")) {
        std::string error;
        const auto index = tools::readAtlasIndex(xml, error);
        if (!index) continue;  // reported by the atlas check
        const fs::path page = xml.parent_path() / index->imagePath;
        cairo_surface_t* image = cairo_image_surface_create_from_png(page.c_str());
        int w = 0, h = 0;
        if (cairo_surface_status(image) != CAIRO_STATUS_SUCCESS && platform::BitmapData::pngSize(page.string(), &w, &h)) {
            // A page whose header reads is left to this check, the only one that decodes it whole.
            report.error(page, "the atlas picture cannot be read");
        } else if (cairo_surface_status(image) == CAIRO_STATUS_SUCCESS) {
            cairo_surface_flush(image);
            const PagePixels pixels{cairo_image_surface_get_data(image), cairo_image_surface_get_width(image),
                                    cairo_image_surface_get_height(image), cairo_image_surface_get_stride(image)};
            const std::string atlas = xml.stem().string();
            for (const tools::AtlasFrame& f : index->frames) {
                if (isFullBleed(fullBleed, atlas, f.name)) continue;
                const EdgeCut cut = findEdgeCut(pixels, f);
                if (cut.side) {
                    report.error(xml, "frame \"" + f.name + "\" is cut at its " + cut.side + " edge: " +
                                          std::to_string(cut.pixels) + " opaque pixel(s) on its outer " +
                                          (cut.side == std::string("left") || cut.side == std::string("right") ? "column" : "row") +
                                          "; draw it inside the frame or list it as full-bleed");
                }
            }
        }
        cairo_surface_destroy(image);  // a page without a header is reported by the atlas check
    }
}

} // namespace

// No frame of either scale has an opaque pixel on its outer rows and columns unless it is listed
// as full-bleed.
void checkFrameEdges(const fs::path& assets, Report& report) {
    std::vector<FullBleed> fullBleed;
    if (!readFullBleed(assets / "gpu" / "full-bleed.txt", fullBleed, report)) return;
    checkFolder(assets / "gpu" / "scale1", fullBleed, report);
    checkFolder(assets / "gpu" / "scale2", fullBleed, report);
}

} // namespace assetcheck
