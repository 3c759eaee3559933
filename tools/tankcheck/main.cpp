// tankcheck: checks the packaged tank part libraries.
//
//   tankcheck --assets DIR
//
// Loads the clip documents and tank atlases of the packaged tree and checks every tank library
// class, anchor, set and marker the part tables and set lists call for. Exits 1 and names each
// missing clip or child when something is wrong.

#include "game/mvc/data/tuning/TankArtLoader.hpp"
#include "game/mvc/data/tuning/TankPartsCheck.hpp"
#include "platform/clips/ClipLibrary.hpp"

#include <iostream>
#include <string>

int main(int argc, char** argv) {
    std::string assets;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--assets" && i + 1 < argc) assets = argv[++i];
    }
    if (assets.empty()) {
        std::cerr << "usage: tankcheck --assets DIR\n";
        return 2;
    }
    std::string error;
    if (!game::TankArtLoader::loadPackaged(assets, error)) {
        std::cerr << "tankcheck: " << error << "\n";
        return 1;
    }
    const auto problems = game::TankPartsCheck::problems(*platform::ClipLibrary::shared());
    for (const auto& p : problems) std::cerr << "tankcheck: " << p << "\n";
    if (!problems.empty()) return 1;
    std::cout << "tankcheck: tank libraries complete\n";
    return 0;
}
