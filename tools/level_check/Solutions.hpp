#pragma once

#include "TurnPlayer.hpp"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace levelcheck {

// The stored winning shots of the levels, a JSON document kept beside the level document:
//   {"tank": "Cromwell mod_0",
//    "levels": {"F1M1L1": {"shots": [{"kind": 0, "angle": -17.5, "power": 31.5}], "wonAt": 140, "steady": 4}}}
// "tank" names the tank the shots were fired from (angles are its barrel angles);
// "press" is added to a shot that splits; "wonAt" (the frame of the last kill, counted from the start)
// "steady" (how many of four nudged last shots also win) and "window" (the share of the first shot's
// grid of aims that wins alone) are figures of the search.
struct StoredSolution {
    std::vector<PlannedShot> shots;
    std::uint64_t wonAt = 0;
    int steady = 0;
    double window = 0;
};

class Solutions {
public:
    // nullopt and a message naming the file and the fault when it cannot be read.
    // `tank` receives the file's tank (empty when it names none).
    static std::optional<std::map<std::string, StoredSolution>> read(const std::string& path, std::string* error,
                                                                     std::string* tank = nullptr);
    // Writes every level on a line of its own, in campaign order, through a temporary file.
    static bool write(const std::string& path, const std::map<std::string, StoredSolution>& solutions, const std::string& tank,
                      std::string* error);
    // "F1M2L3" order: faction, mission, level as numbers.
    static bool before(const std::string& a, const std::string& b);
};

} // namespace levelcheck
