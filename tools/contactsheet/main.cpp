// contactsheet: one review picture per texture atlas.
//
//   contactsheet --atlases DIR --out DIR
//
// For every atlas index DIR/<Atlas>.xml, writes OUT/<Atlas>.png: each frame in its own cell on a
// checkerboard (so transparency shows), the untrimmed frame outlined in blue, the registration
// point as a red cross, and the frame's name and size below it.

#include "atlaspack/AtlasIndex.hpp"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// This is also the side of the checkerboard, which is drawn in 8 px squares, 20 to a side.
constexpr int CELL_MAX = 160;   // largest picture size in a cell
constexpr int LABEL = 28;       // room for two lines of text
constexpr int GAP = 8;

// Returns 0 or 1, which main combines into the exit status. The page picture is looked up beside
// the index file, not in the working folder.
int writeSheet(const tools::AtlasIndex& index, const fs::path& out) {
    const fs::path pagePath = index.xmlPath.parent_path() / index.imagePath;
    cairo_surface_t* page = cairo_image_surface_create_from_png(pagePath.c_str());
    if (cairo_surface_status(page) != CAIRO_STATUS_SUCCESS) {
        std::cerr << "contactsheet: " << pagePath << ": cannot read\n";
        // Cairo returns a surface object even when loading fails, so it is released here too.
        cairo_surface_destroy(page);
        return 1;
    }
    std::vector<tools::AtlasFrame> frames = index.frames;
    std::sort(frames.begin(), frames.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
    // Counting at least one frame keeps an empty atlas from giving zero rows; its sheet has the
    // title and one blank cell.
    const int count = std::max<int>(1, int(frames.size()));
    // The factor 1.4 makes the grid wider than tall in cells, as each cell is taller than wide.
    // Ten frames give ceil(sqrt(14)) = 4 columns and 3 rows, so a sheet of 4 x 168 + 8 = 680 by 3
    // x 196 + 8 + 24 = 620 px.
    const int columns = std::max(1, int(std::ceil(std::sqrt(count * 1.4))));
    const int rows = (count + columns - 1) / columns;
    const int cellW = CELL_MAX + GAP, cellH = CELL_MAX + LABEL + GAP;
    const int width = columns * cellW + GAP, height = rows * cellH + GAP + 24;

    cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    cairo_t* cr = cairo_create(sheet);
    cairo_set_source_rgb(cr, 0.18, 0.19, 0.21);
    cairo_paint(cr);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, 13);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_move_to(cr, GAP, 17);
    const std::string title = index.xmlPath.stem().string() + "  (" + std::to_string(frames.size()) + " frames, " +
                              std::to_string(cairo_image_surface_get_width(page)) + "x" +
                              std::to_string(cairo_image_surface_get_height(page)) + " px page)";
    cairo_show_text(cr, title.c_str());
    cairo_set_font_size(cr, 10);

    for (int i = 0; i < int(frames.size()); ++i) {
        const tools::AtlasFrame& f = frames[i];
        // The 24 is the title strip. With 4 columns, frame 5 sits in column 1, row 1, at x = 8 +
        // 168 = 176 and y = 24 + 8 + 196 = 228.
        const int cx = GAP + (i % columns) * cellW, cy = 24 + GAP + (i / columns) * cellH;
        // A trimmed frame is measured by its untrimmed size, so the scale, the blue outline and
        // the printed size refer to the whole frame.
        const int fw = f.hasFrame ? f.frameWidth : f.width, fh = f.hasFrame ? f.frameHeight : f.height;
        // Small frames are enlarged (up to 4x) so that they can be seen; large ones shrink to fit.
        const double s = std::min(4.0, double(CELL_MAX) / std::max(1, std::max(fw, fh)));
        // Checkerboard behind the frame.
        for (int y = 0; y < CELL_MAX; y += 8) {
            for (int x = 0; x < CELL_MAX; x += 8) {
                const bool dark = ((x + y) / 8) % 2;
                cairo_set_source_rgb(cr, dark ? 0.55 : 0.7, dark ? 0.55 : 0.7, dark ? 0.55 : 0.7);
                cairo_rectangle(cr, cx + x, cy + y, 8, 8);
                cairo_fill(cr);
            }
        }
        // The scale is confined to the picture; the outline, cross and labels below are drawn in
        // sheet pixels and must not inherit it.
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_scale(cr, s, s);
        // The trim offset is stored negated: a frameX of -5 puts the trimmed picture 5 px in from
        // the left of the whole frame.
        const int ox = f.hasFrame ? -f.frameX : 0, oy = f.hasFrame ? -f.frameY : 0;
        // The page is shifted so that its pixel (f.x, f.y) lands on (ox, oy). The rectangle then
        // limits painting to this frame, else its neighbours on the page would show.
        cairo_set_source_surface(cr, page, ox - f.x, oy - f.y);
        cairo_rectangle(cr, ox, oy, f.width, f.height);
        cairo_fill(cr);
        cairo_restore(cr);
        cairo_set_line_width(cr, 1);
        cairo_set_source_rgb(cr, 0.2, 0.5, 1.0);
        // The half pixel centres the 1 px line on a pixel column instead of blurring it over two.
        cairo_rectangle(cr, cx + 0.5, cy + 0.5, fw * s - 1, fh * s - 1);
        cairo_stroke(cr);
        if (f.hasPivot) {
            // The pivot is measured from the corner of the untrimmed frame. Its position scales
            // with the picture, but the arms stay 5 px long.
            const double px = cx + f.pivotX * s, py = cy + f.pivotY * s;
            cairo_set_source_rgb(cr, 1, 0.15, 0.15);
            cairo_move_to(cr, px - 5, py);
            cairo_line_to(cr, px + 5, py);
            cairo_move_to(cr, px, py - 5);
            cairo_line_to(cr, px, py + 5);
            cairo_stroke(cr);
        }
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_move_to(cr, cx, cy + CELL_MAX + 11);
        cairo_show_text(cr, f.name.c_str());
        const std::string size = std::to_string(fw) + "x" + std::to_string(fh) +
                                 (f.hasFrame ? " (trim " + std::to_string(f.width) + "x" + std::to_string(f.height) + ")" : "");
        cairo_set_source_rgb(cr, 0.75, 0.75, 0.75);
        cairo_move_to(cr, cx, cy + CELL_MAX + 23);
        cairo_show_text(cr, size.c_str());
    }
    cairo_destroy(cr);
    const fs::path target = out / (index.xmlPath.stem().string() + ".png");
    const bool ok = cairo_surface_write_to_png(sheet, target.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(sheet);
    cairo_surface_destroy(page);
    if (!ok) {
        std::cerr << "contactsheet: " << target << ": cannot write\n";
        return 1;
    }
    std::cout << "contactsheet: " << target.string() << "\n";
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    fs::path atlases, out;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string a = argv[i];
        if (a == "--atlases") atlases = argv[i + 1];
        else if (a == "--out") out = argv[i + 1];
        else {
            std::cerr << "contactsheet: unknown option " << a << "\n";
            return 2;
        }
    }
    if (atlases.empty() || out.empty()) {
        std::cerr << "usage: contactsheet --atlases DIR --out DIR\n";
        return 2;
    }
    std::error_code ec;
    fs::create_directories(out, ec);
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(atlases, ec)) {
        if (e.path().extension() == ".xml") files.push_back(e.path());
    }
    // Directory order is unspecified; sorting gives the same order of output on each run.
    std::sort(files.begin(), files.end());
    int status = 0;
    for (const auto& f : files) {
        std::string error;
        auto index = tools::readAtlasIndex(f, error);
        if (!index) continue;  // not an atlas index
        // One failed sheet sets the exit status to 1 without stopping the sheets after it.
        status |= writeSheet(*index, out);
    }
    return status;
}
