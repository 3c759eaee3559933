// assetcheck: checks the packaged assets of a build.
//
//   assetcheck --assets DIR
//
// DIR is the packaged tree (build/assets). Exits 1 when any check finds a problem; every problem
// is printed with the file it concerns.

#include "assetcheck/Checks.hpp"

#include <algorithm>
#include <cstring>

namespace fs = std::filesystem;

namespace assetcheck {

std::vector<fs::path> filesIn(const fs::path& dir, const char* extension) {
    std::vector<fs::path> out;
    std::error_code ec;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->is_regular_file(ec) && it->path().extension() == extension) out.push_back(it->path());
    }
    std::sort(out.begin(), out.end());
    return out;
}

} // namespace assetcheck

int main(int argc, char** argv) {
    fs::path assets;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--assets") == 0) assets = argv[i + 1];
    }
    if (assets.empty()) {
        std::cerr << "usage: assetcheck --assets DIR\n";
        return 2;
    }
    assetcheck::Report report;
    if (!fs::is_directory(assets)) {
        report.error(assets, "no such folder");
        return 1;
    }
    for (const assetcheck::Check& check : assetcheck::allChecks()) {
        const int before = report.errors();
        check.run(assets, report);
        report.note(std::string(check.name) + ": " +
                    (report.errors() == before ? "ok" : std::to_string(report.errors() - before) + " problem(s)"));
    }
    return report.errors() == 0 ? 0 : 1;
}
