#include "assetcheck/Checks.hpp"

namespace fs = std::filesystem;

namespace assetcheck {

// The sound library: the folder exists once the library is built. The checks of the names in
// sounds.xml against the library and of every library sound belong here.
void checkSounds(const fs::path& assets, Report& report) {
    const fs::path library = assets / "rsls";
    if (!fs::is_directory(library)) {
        report.note("no sound library in " + library.string() + " yet");
        return;
    }
}

} // namespace assetcheck
