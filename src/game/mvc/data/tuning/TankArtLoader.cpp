/*
 * Loads everything the tank pictures need in one pass: atlases, clip documents, set lists and
 * finally the part tables. The first failure ends the call with a reason in error, and what was
 * loaded up to then stays in place. The atlases are checked before the shared clip library is
 * touched.
 */
#include "game/mvc/data/tuning/TankArtLoader.hpp"

#include "cfg/loaders/ConfigLoader.hpp"
#include "game/mvc/data/tuning/PartsData.hpp"
#include "game/mvc/data/tuning/TankFactory.hpp"
#include "platform/clips/ClipLibrary.hpp"
#include "platform/display/TextureAtlas.hpp"

#include <filesystem>
#include <map>
#include <vector>

namespace game {

bool TankArtLoader::loadPackaged(const std::string& assets, std::string& error) {
    namespace fs = std::filesystem;
    std::vector<std::shared_ptr<platform::TextureAtlas>> atlases;
    const fs::path scale1 = fs::path(assets) / "gpu" / "scale1";
    std::error_code ec;
    // With the error code, a folder that can't be opened gives an empty loop instead of an
    // exception, and the empty-list check below reports it.
    for (const auto& entry : fs::directory_iterator(scale1, ec)) {
        const std::string name = entry.path().filename().string();
        // Only files whose names begin with "Tank" and end in ".xml" are read as atlases.
        if (name.rfind("Tank", 0) != 0 || entry.path().extension() != ".xml") continue;
        auto atlas = platform::TextureAtlas::load(entry.path().string(), 1.0f, error);
        if (!atlas) return false;
        atlases.push_back(atlas);
    }
    if (atlases.empty()) {
        error = "no tank atlases in " + scale1.string();
        return false;
    }
    platform::ClipLibrary::resetShared();
    auto& library = platform::ClipLibrary::shared();
    try {
        library->loadFolder((fs::path(assets) / "clips").string());
    } catch (const std::exception& e) {
        // Exceptions from the clip documents are turned into the same false-and-reason result as
        // the other failures.
        error = e.what();
        return false;
    }
    // The lambda holds its own copy of the pointers, which keeps the atlases alive after this
    // function returns. The first atlas that has the name wins.
    library->setTextureResolver([atlases](const std::string& name) -> std::shared_ptr<platform::Texture> {
        for (const auto& atlas : atlases) {
            if (auto t = atlas->getTexture(name)) return t;
        }
        return nullptr;
    });
    const std::string xml = (fs::path(assets) / "gpu" / "xml").string();
    const std::map<std::string, std::vector<std::string>*> lists = {
        {"towers", &PartsData::tower_sets},      {"hulls", &PartsData::hull_sets},
        {"cannons", &PartsData::cannon_sets},    {"wheels", &PartsData::wheels_sets},
        {"tracks", &PartsData::tracks_sets},     {"bumpers", &PartsData::bumpers_sets},
        {"exhausts", &PartsData::exhaust_sets},  {"heads", &PartsData::heads_sets},
        {"hoods", &PartsData::hoods_sets},       {"silencers", &PartsData::silencers_sets},
        {"spoilers", &PartsData::spoilers_sets}, {"stickers", &PartsData::stickers_sets},
    };
    // The map runs in alphabetical order, so a failure at "hulls" leaves "bumpers" already
    // replaced.
    for (const auto& [name, list] : lists) {
        auto doc = cfg::ConfigLoader::readDocument(xml, name, &error);
        if (!doc) return false;
        *list = cfg::ConfigLoader::getArrayOfStringsOutOfXml(*doc);
    }
    TankFactory::initialize();
    return true;
}

} // namespace game
