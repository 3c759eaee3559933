#pragma once

#include <string>

namespace game {

// Makes the tank pictures available outside the game's start-up (tools and tests): loads the
// packaged clip documents into the shared clip library with the tank atlases of scale 1 as its
// textures, fills the part-set lists from the packaged XML and the part-library tables.
class TankArtLoader final {
public:
    // assets: the packaged tree (build/assets). False, with the reason, when something is missing.
    static bool loadPackaged(const std::string& assets, std::string& error);
};

} // namespace game
