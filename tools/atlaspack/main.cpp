// atlaspack: turns a folder of SVG pictures into texture atlases.
//
//   atlaspack --name NAME --src DIR --out DIR:SCALE [--out DIR:SCALE ...]
//             [--max 2048] [--padding 2] [--stamp FILE]
//
// Every DIR/<Frame>.svg becomes a frame named <Frame>. An optional DIR/<Frame>.pivot holds the
// registration point "x y" in full-size pixels of the picture. For each output folder the pictures
// are rasterised at that scale, trimmed to their opaque pixels, padded and packed into NAME.png +
// NAME.xml (TextureAtlas format). When the frames do not fit one page of --max pixels (times the
// scale above 1, so a picture that fits a full-size page fits the double-size one), the pages are
// NAME_1, NAME_2, ... instead. Old pages of the atlas in the output folder are removed first.

#include "atlaspack/RectPacker.hpp"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

// SVG text goes through fontconfig and pango, which keep their caches for the life of the process;
// under the leak checker those caches are not our leaks.
extern "C" const char* __lsan_default_suppressions() {
    // LeakSanitizer looks this function up by name, so the name and C linkage must stay. A leak is
    // ignored when a pattern after "leak:" matches a frame of its allocation stack.
    return "leak:libfontconfig.so\nleak:libpango-1.0.so\nleak:libpangoft2-1.0.so\nleak:libpangocairo-1.0.so\n"
           "leak:libharfbuzz.so\nleak:libglib-2.0.so\nleak:libgobject-2.0.so\n";
}

namespace {

struct Output {
    fs::path dir;
    double scale = 1.0;
};

// An empty path in stamp means that no stamp file is written. maxSize is the page side for scales
// up to 1; writeAtlas enlarges it for bigger ones. padding is added on each side of a frame, so
// neighbours are at least twice that apart, 4 pixels by default.
struct Options {
    std::string name;
    fs::path src;
    std::vector<Output> outputs;
    int maxSize = 2048;
    int padding = 2;
    fs::path stamp;
};

// One source picture, loaded once and rendered again for each output. Copies share the same raw
// handle; main releases it once, after the last output.
struct Picture {
    std::string frame;
    fs::path file;
    RsvgHandle* handle = nullptr;
    double width = 0;   // full-size pixels
    double height = 0;
    bool hasPivot = false;
    double pivotX = 0;
    double pivotY = 0;
};

// One picture at one scale. The struct has no destructor: writeAtlas destroys the surface once all
// pages are drawn.
struct Rendered {
    cairo_surface_t* surface = nullptr;  // the whole frame at this scale
    int frameWidth = 0;
    int frameHeight = 0;
    int trimX = 0;  // opaque region inside the frame
    int trimY = 0;
    int trimWidth = 0;
    int trimHeight = 0;
};

// Ends the process without unwinding the stack, so destructors of the callers' locals don't run
// and files already written stay. Being noreturn, it lets callers go on without an else branch.
[[noreturn]] void fail(const std::string& message) {
    std::cerr << "atlaspack: " << message << "\n";
    std::exit(1);
}

// Apostrophes pass through unchanged, which is fine because the attributes are written in double
// quotes.
std::string xmlEscape(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

// Six significant digits with no trailing zeros: 12.5 stays "12.5" and a third becomes "0.333333".
std::string formatNumber(double v) {
    std::ostringstream s;
    s.precision(6);
    s << v;
    return s.str();
}

Options parseOptions(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Advances the loop's own index, so the loop then steps past the value. Call it once per
        // option.
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) fail("missing value after " + a);
            return argv[++i];
        };
        if (a == "--name") o.name = value();
        else if (a == "--src") o.src = value();
        else if (a == "--stamp") o.stamp = value();
        else if (a == "--max") o.maxSize = std::atoi(value().c_str());
        else if (a == "--padding") o.padding = std::atoi(value().c_str());
        else if (a == "--out") {
            std::string v = value();
            // The last colon splits the argument, so the folder may hold colons itself:
            // "C:/out:0.5" gives "C:/out" and 0.5.
            auto colon = v.rfind(':');
            if (colon == std::string::npos) fail("--out wants DIR:SCALE, got " + v);
            Output out;
            out.dir = v.substr(0, colon);
            out.scale = std::atof(v.substr(colon + 1).c_str());
            // atof gives 0 for text that isn't a number, which this range refuses; the negated
            // form refuses NaN too.
            if (!(out.scale > 0.0 && out.scale <= 4.0)) fail("bad scale in --out " + v);
            o.outputs.push_back(out);
        } else {
            fail("unknown option " + a);
        }
    }
    if (o.name.empty() || o.src.empty() || o.outputs.empty()) {
        fail("usage: atlaspack --name NAME --src DIR --out DIR:SCALE [--out DIR:SCALE] "
             "[--max N] [--padding N] [--stamp FILE]");
    }
    if (o.maxSize < 16 || o.padding < 0) fail("bad --max or --padding");
    return o;
}

// Without a side file hasPivot stays false and the index gets no pivot attributes; a side file
// that doesn't start with two numbers ends the run.
void readPivot(Picture& p) {
    fs::path side = p.file;
    side.replace_extension(".pivot");
    if (!fs::exists(side)) return;
    std::ifstream in(side);
    double x = 0, y = 0;
    if (!(in >> x >> y)) fail(side.string() + ": expected \"x y\"");
    p.hasPivot = true;
    p.pivotX = x;
    p.pivotY = y;
}

Picture loadPicture(const fs::path& file) {
    Picture p;
    p.file = file;
    p.frame = file.stem().string();
    GError* error = nullptr;
    p.handle = rsvg_handle_new_from_file(file.c_str(), &error);
    if (!p.handle) {
        std::string why = error ? error->message : "unknown error";
        if (error) g_error_free(error);
        fail(file.string() + ": cannot read SVG: " + why);
    }
    gdouble w = 0, h = 0;
    // This fails when the SVG gives no absolute size, for example a width of 100%. The viewBox
    // then supplies the size, one unit counting as one pixel.
    if (!rsvg_handle_get_intrinsic_size_in_pixels(p.handle, &w, &h)) {
        gboolean hasViewBox = FALSE;
        RsvgRectangle viewBox{};
        rsvg_handle_get_intrinsic_dimensions(p.handle, nullptr, nullptr, nullptr, nullptr, &hasViewBox,
                                             &viewBox);
        if (!hasViewBox) fail(file.string() + ": the SVG has neither a size nor a viewBox");
        w = viewBox.width;
        h = viewBox.height;
    }
    // The test is written as a negated "greater than 0" so that NaN is refused as well.
    if (!(w > 0 && h > 0) || w > 8192 || h > 8192) fail(file.string() + ": unusable picture size");
    p.width = w;
    p.height = h;
    readPivot(p);
    return p;
}

// Draws the whole picture at the given scale, then scans its alpha for the smallest box holding
// every visible pixel. The surface isn't cropped; the box is only recorded, and the caller owns
// the surface.
Rendered render(const Picture& p, double scale) {
    Rendered r;
    // Rounds up so that a partly covered last column is kept: 101 at scale 0.5 gives 51. The small
    // subtraction absorbs floating-point noise: 100 * 1.1 comes out slightly above 110 and would
    // otherwise become 111.
    r.frameWidth = std::max(1, static_cast<int>(std::ceil(p.width * scale - 1e-6)));
    r.frameHeight = std::max(1, static_cast<int>(std::ceil(p.height * scale - 1e-6)));
    r.surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, r.frameWidth, r.frameHeight);
    cairo_t* cr = cairo_create(r.surface);
    RsvgRectangle viewport{0, 0, p.width * scale, p.height * scale};
    GError* error = nullptr;
    if (!rsvg_handle_render_document(p.handle, cr, &viewport, &error)) {
        std::string why = error ? error->message : "unknown error";
        if (error) g_error_free(error);
        fail(p.file.string() + ": cannot render: " + why);
    }
    cairo_destroy(cr);
    // Cairo requires a flush before the pixels are read directly.
    cairo_surface_flush(r.surface);

    // Trim to the pixels that are not fully transparent.
    const unsigned char* data = cairo_image_surface_get_data(r.surface);
    // The stride is in bytes and may exceed four times the width, so rows are found by byte offset
    // before the cast.
    const int stride = cairo_image_surface_get_stride(r.surface);
    // The bounds start inside out, so the first visible pixel sets all four, and maxX stays -1 if
    // there is none.
    int minX = r.frameWidth, minY = r.frameHeight, maxX = -1, maxY = -1;
    for (int y = 0; y < r.frameHeight; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(data + y * stride);
        for (int x = 0; x < r.frameWidth; ++x) {
            // ARGB32 pixels are native-endian 32-bit values with alpha in the top bits, so the
            // shift works on either byte order.
            if ((row[x] >> 24) != 0) {
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
                minY = std::min(minY, y);
                maxY = std::max(maxY, y);
            }
        }
    }
    if (maxX < 0) {  // an empty picture keeps one transparent pixel
        minX = minY = maxX = maxY = 0;
    }
    r.trimX = minX;
    r.trimY = minY;
    // Both ends are inclusive: columns 10 to 29 make a width of 20.
    r.trimWidth = maxX - minX + 1;
    r.trimHeight = maxY - minY + 1;
    return r;
}

// NAME.png|xml or NAME_<number>.png|xml
bool isPageOf(const fs::path& file, const std::string& name) {
    const std::string ext = file.extension().string();
    if (ext != ".png" && ext != ".xml") return false;
    const std::string stem = file.stem().string();
    if (stem == name) return true;
    // At least one digit must follow the underscore. For the name "hero", "hero_2" is a page,
    // while "hero_" and "hero_left" are not.
    if (stem.size() < name.size() + 2 || stem.compare(0, name.size(), name) != 0 || stem[name.size()] != '_') return false;
    for (std::size_t i = name.size() + 1; i < stem.size(); ++i) {
        if (stem[i] < '0' || stem[i] > '9') return false;
    }
    return true;
}

// Clears numbered and unnumbered pages alike, so an atlas that shrinks from three pages to one
// leaves no stale NAME_2 behind. Paths are collected first, because whether a directory iterator
// notices deletions made during the walk is unspecified.
void removeOldPages(const fs::path& dir, const std::string& name) {
    if (!fs::exists(dir)) return;
    std::vector<fs::path> doomed;
    for (const auto& entry : fs::directory_iterator(dir)) {
        if (isPageOf(entry.path(), name)) doomed.push_back(entry.path());
    }
    for (const auto& p : doomed) fs::remove(p);
}

// Renders, packs and writes one atlas for one output. pictures, rendered and rects run in
// parallel: the same index means the same frame, and the packer fills in positions without
// reordering. Returns each page's PNG path followed by its XML path.
std::vector<fs::path> writeAtlas(const Options& o, const Output& out, const std::vector<Picture>& pictures) {
    std::vector<Rendered> rendered;
    std::vector<tools::PackRect> rects;
    for (const Picture& p : pictures) {
        rendered.push_back(render(p, out.scale));
        rects.push_back({rendered.back().trimWidth, rendered.back().trimHeight});
    }
    std::vector<tools::PackPage> pages;
    // A maximum of 2048 becomes 4096 at scale 2 but stays 2048 at scale 0.5.
    const int pageSize = static_cast<int>(std::lround(o.maxSize * std::max(1.0, out.scale)));
    tools::RectPacker packer(pageSize, o.padding);
    if (!packer.pack(rects, pages, true)) {
        // The packer reports just failure, so its size test is repeated here to name the picture
        // that is too large.
        for (std::size_t i = 0; i < rects.size(); ++i) {
            if (rects[i].width + 2 * o.padding > pageSize || rects[i].height + 2 * o.padding > pageSize) {
                fail(pictures[i].file.string() + ": larger than an atlas page of " +
                     std::to_string(pageSize) + " px at scale " + formatNumber(out.scale));
            }
        }
        fail(o.name + ": cannot pack the frames");
    }

    fs::create_directories(out.dir);
    // Comes after packing, so a picture that doesn't fit ends the run while this folder's old
    // pages are still there.
    removeOldPages(out.dir, o.name);
    std::vector<fs::path> written;
    for (std::size_t pageIndex = 0; pageIndex < pages.size(); ++pageIndex) {
        const std::string pageName =
            pages.size() == 1 ? o.name : o.name + "_" + std::to_string(pageIndex + 1);
        const tools::PackPage& page = pages[pageIndex];
        cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, page.width, page.height);
        cairo_t* cr = cairo_create(sheet);
        // SOURCE copies colour and alpha as they are instead of blending them onto the sheet.
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);

        std::ostringstream xml;
        xml << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
        xml << "<TextureAtlas imagePath=\"" << xmlEscape(pageName) << ".png\">\n";
        // Frames in name order, so that the index reads like the folder.
        std::vector<std::size_t> order;
        for (std::size_t i = 0; i < rects.size(); ++i) {
            if (rects[i].page == static_cast<int>(pageIndex)) order.push_back(i);
        }
        std::sort(order.begin(), order.end(),
                  [&](std::size_t a, std::size_t b) { return pictures[a].frame < pictures[b].frame; });
        for (std::size_t i : order) {
            const Rendered& r = rendered[i];
            const tools::PackRect& rect = rects[i];
            // Shifts the surface so that the trimmed box lands on the packed position: with trimX
            // 10 and rect.x 50 the surface starts at 40, and its column 10 falls on 50. The
            // rectangle below keeps the transparent margin from covering neighbours.
            cairo_set_source_surface(cr, r.surface, rect.x - r.trimX, rect.y - r.trimY);
            cairo_rectangle(cr, rect.x, rect.y, r.trimWidth, r.trimHeight);
            cairo_fill(cr);

            xml << "  <SubTexture name=\"" << xmlEscape(pictures[i].frame) << "\" x=\"" << rect.x
                << "\" y=\"" << rect.y << "\" width=\"" << r.trimWidth << "\" height=\"" << r.trimHeight << "\"";
            // An untrimmed frame gets no frame attributes, and readAtlasIndex then leaves hasFrame
            // false.
            const bool trimmed = r.trimX != 0 || r.trimY != 0 || r.trimWidth != r.frameWidth ||
                                 r.trimHeight != r.frameHeight;
            if (trimmed) {
                xml << " frameX=\"" << -r.trimX << "\" frameY=\"" << -r.trimY << "\" frameWidth=\""
                    << r.frameWidth << "\" frameHeight=\"" << r.frameHeight << "\"";
            }
            // The pivot is measured from the corner of the untrimmed picture, so it is scaled but
            // not shifted by the trim: 40 at scale 0.5 is written as 20.
            if (pictures[i].hasPivot) {
                xml << " pivotX=\"" << formatNumber(pictures[i].pivotX * out.scale) << "\" pivotY=\""
                    << formatNumber(pictures[i].pivotY * out.scale) << "\"";
            }
            xml << "/>\n";
        }
        xml << "</TextureAtlas>\n";
        cairo_destroy(cr);

        const fs::path png = out.dir / (pageName + ".png");
        const fs::path xmlPath = out.dir / (pageName + ".xml");
        if (cairo_surface_write_to_png(sheet, png.c_str()) != CAIRO_STATUS_SUCCESS) {
            fail(png.string() + ": cannot write");
        }
        cairo_surface_destroy(sheet);
        std::ofstream f(xmlPath, std::ios::binary);
        f << xml.str();
        // A failed open also leaves the stream in error, so this one test covers opening and
        // writing.
        if (!f) fail(xmlPath.string() + ": cannot write");
        written.push_back(png);
        written.push_back(xmlPath);
    }
    for (Rendered& r : rendered) cairo_surface_destroy(r.surface);
    return written;
}

} // namespace

int main(int argc, char** argv) {
    const Options o = parseOptions(argc, argv);
    if (!fs::is_directory(o.src)) fail(o.src.string() + ": not a folder");

    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(o.src)) {
        if (entry.is_regular_file() && entry.path().extension() == ".svg") files.push_back(entry.path());
    }
    // Directory order is unspecified; sorting gives the packer the same input each run, and its
    // stable sorts keep this order among equal sizes.
    std::sort(files.begin(), files.end());
    if (files.empty()) fail(o.src.string() + ": no SVG pictures");

    std::vector<Picture> pictures;
    // Every picture is loaded before the first output is touched, so an unreadable SVG or pivot
    // file leaves the old atlases in place.
    for (const auto& f : files) pictures.push_back(loadPicture(f));

    std::vector<fs::path> written;
    for (const Output& out : o.outputs) {
        auto w = writeAtlas(o, out, pictures);
        written.insert(written.end(), w.begin(), w.end());
    }
    for (Picture& p : pictures) g_object_unref(p.handle);

    // Written last, so a run that ends in fail leaves the stamp untouched. It lists the files
    // written, one path per line.
    if (!o.stamp.empty()) {
        fs::create_directories(o.stamp.parent_path());
        std::ofstream s(o.stamp);
        for (const auto& w : written) s << w.string() << "\n";
    }
    return 0;
}
