// clipcheck: validates clip documents against the packed atlases and the baked fonts, then copies
// them into the packaged clips folder.
//
//   clipcheck --atlases DIR [--atlases DIR ...] --fonts DIR [--out DIR] [--stamp FILE] DOC.xml...
//
// Every image must name a frame found in the atlas XMLs of every --atlases folder (full and half
// size), every text field a font DIR/<Font>.fnt, every nested clip a class of one of the documents.
// Prints one line per problem and exits 1 when there is any; nothing is copied then.

#include "platform/clips/ClipDocument.hpp"
#include "platform/clips/ClipValidator.hpp"

#include <pugixml.hpp>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using platform::ClipDocument;
using platform::ClipDocumentError;
using platform::ClipValidator;

namespace {

int usage(const std::string& why) {
    std::cerr << "clipcheck: " << why << "\n"
              << "usage: clipcheck --atlases DIR [--atlases DIR ...] --fonts DIR [--out DIR] [--stamp FILE] DOC.xml...\n";
    return 2;
}

// Frame names of every atlas XML in a folder; problems reading them are reported.
bool readAtlasFrames(const fs::path& dir, std::set<std::string>& frames) {
    if (!fs::is_directory(dir)) {
        std::cerr << "clipcheck: atlas folder " << dir.string() << " does not exist\n";
        return false;
    }
    bool ok = true;
    for (const auto& entry : fs::directory_iterator(dir)) {
        if (entry.path().extension() != ".xml") continue;
        pugi::xml_document doc;
        auto res = doc.load_file(entry.path().c_str());
        if (!res) {
            std::cerr << entry.path().string() << ": malformed atlas XML: " << res.description() << "\n";
            ok = false;
            continue;
        }
        for (auto sub : doc.child("TextureAtlas").children("SubTexture")) frames.insert(sub.attribute("name").value());
    }
    return ok;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<fs::path> atlasDirs, docs;
    fs::path fontsDir, outDir, stamp;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) throw std::invalid_argument(a + " needs a value");
            return argv[++i];
        };
        try {
            if (a == "--atlases") atlasDirs.emplace_back(value());
            else if (a == "--fonts") fontsDir = value();
            else if (a == "--out") outDir = value();
            else if (a == "--stamp") stamp = value();
            else if (a.rfind("--", 0) == 0) return usage("unknown option " + a);
            else docs.emplace_back(a);
        } catch (const std::invalid_argument& e) {
            return usage(e.what());
        }
    }
    if (docs.empty()) return usage("no clip documents given");

    bool ok = true;
    std::vector<ClipDocument> parsed;
    for (const auto& d : docs) {
        try {
            parsed.push_back(ClipDocument::load(d.string()));
        } catch (const ClipDocumentError& e) {
            std::cerr << e.what() << "\n";
            ok = false;
        }
    }

    // A frame must exist at every scale, so intersect the folders' frame sets.
    std::vector<std::set<std::string>> frameSets;
    for (const auto& dir : atlasDirs) {
        frameSets.emplace_back();
        ok = readAtlasFrames(dir, frameSets.back()) && ok;
    }
    ClipValidator validator;
    if (!atlasDirs.empty())
        validator.hasTexture = [&](const std::string& name) {
            for (const auto& s : frameSets)
                if (!s.count(name)) return false;
            return true;
        };
    if (!fontsDir.empty()) {
        if (!fs::is_directory(fontsDir)) {
            std::cerr << "clipcheck: fonts folder " << fontsDir.string() << " does not exist\n";
            ok = false;
        }
        validator.hasFont = [&](const std::string& name) { return fs::is_regular_file(fontsDir / (name + ".fnt")); };
    }
    for (const auto& problem : validator.validate(parsed)) {
        std::cerr << problem << "\n";
        ok = false;
    }
    if (!ok) {
        std::cerr << "clipcheck: clip documents have problems; nothing was packaged\n";
        return 1;
    }

    if (!outDir.empty()) {
        std::error_code ec;
        fs::create_directories(outDir, ec);
        for (const auto& d : docs) {
            fs::copy_file(d, outDir / d.filename(), fs::copy_options::overwrite_existing, ec);
            if (ec) {
                std::cerr << "clipcheck: cannot copy " << d.string() << " to " << outDir.string() << ": " << ec.message() << "\n";
                return 1;
            }
        }
    }
    if (!stamp.empty()) {
        fs::create_directories(stamp.parent_path());
        std::ofstream(stamp) << parsed.size() << " clip documents checked\n";
    }
    std::size_t classes = 0;
    for (const auto& d : parsed) classes += d.classes().size();
    std::cout << "clipcheck: " << parsed.size() << " documents, " << classes << " classes ok\n";
    return 0;
}
