/*
 * Parses each .fnt description at both sizes, compares its page picture with the declared size,
 * and looks for the double-size twin of each full-size font.
 */
#include "assetcheck/Checks.hpp"

#include "platform/text/BitmapFont.hpp"

#include <cairo.h>

#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace assetcheck {

// Every bitmap font of both sizes parses and its page picture reads at the size it declares.
void checkFonts(const fs::path& assets, Report& report) {
    const fs::path full = assets / "gpu" / "fonts", twice = full / "scale2";
    int count = 0;
    for (const fs::path& dir : {full, twice}) {
        for (const fs::path& fnt : filesIn(dir, ".fnt")) {
            // Counted before parsing, so a folder with only malformed fonts gets their own errors
            // and not "no bitmap fonts" as well.
            ++count;
            std::ifstream in(fnt, std::ios::binary);
            std::ostringstream text;
            text << in.rdbuf();
            std::string error;
            auto font = platform::BitmapFont::parse(text.str(), error);
            if (!font) {
                report.error(fnt, "malformed bitmap font: " + error);
                // Skips the twin lookup too, not just the picture.
                continue;
            }
            const fs::path page = dir / font->pageFile();
            // Cairo returns a surface object even when loading fails, so the status tells success
            // and the destroy below runs in either case.
            cairo_surface_t* image = cairo_image_surface_create_from_png(page.c_str());
            if (cairo_surface_status(image) != CAIRO_STATUS_SUCCESS) {
                report.error(page, "the font picture cannot be read");
            } else if (cairo_image_surface_get_width(image) != font->pageWidth() ||
                       cairo_image_surface_get_height(image) != font->pageHeight()) {
                report.error(page, "the font picture is not the size its description gives");
            }
            cairo_surface_destroy(image);
            // Twins are matched by file name, on the full-size pass only.
            if (dir == full && !fs::exists(twice / fnt.filename()))
                report.error(twice / fnt.filename(), "the double-size font is missing");
        }
    }
    if (count == 0) report.error(full, "no bitmap fonts");
}

} // namespace assetcheck
