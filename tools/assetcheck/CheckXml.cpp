/*
 * Walks the asset tree recursively and parses each .xml file, reporting the parser's message and
 * offset.
 */
#include "assetcheck/Checks.hpp"

#include <pugixml.hpp>

namespace fs = std::filesystem;

namespace assetcheck {

// Every XML file of the packaged tree is well formed.
void checkXmlDocuments(const fs::path& assets, Report& report) {
    std::error_code ec;
    int count = 0;
    // The error_code overloads report failures through ec instead of throwing, and a set ec ends
    // the walk.
    for (fs::recursive_directory_iterator it(assets, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec) || it->path().extension() != ".xml") continue;
        pugi::xml_document doc;
        const pugi::xml_parse_result r = doc.load_file(it->path().c_str());
        if (!r) report.error(it->path(), std::string("malformed XML: ") + r.description() + " at offset " + std::to_string(r.offset));
        ++count;
    }
    // With no assets folder the loop never runs, so this test still yields an error.
    if (!fs::is_directory(assets / "gpu" / "xml")) report.error(assets / "gpu" / "xml", "the XML documents folder is missing");
    report.note(std::to_string(count) + " XML files read");
}

} // namespace assetcheck
