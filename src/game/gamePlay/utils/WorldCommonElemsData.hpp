#pragma once

#include <string>
#include <vector>

namespace game {

// Names shared by the battle's scenery and the HUD.
class WorldCommonElemsData {
public:
    // The ten battle names in backdrop order; a level's `location` indexes it. A new list each call.
    static std::vector<std::string> getBackgroundNames() {
        return {"Battle of Normandy", "North Africa: Tunisia", "North Africa: Egypt", "Battle of the Bulge",
                "Battle of Berlin",   "Battle of Kursk",       "Battle of Leningrad", "Battle of Moscow",
                "Battle of Stalingrad", "Battle of Wolfenstein"};
    }
};

} // namespace game
