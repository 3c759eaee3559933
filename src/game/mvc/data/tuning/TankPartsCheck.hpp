#pragma once

#include "platform/clips/ClipLibrary.hpp"

#include <string>
#include <vector>

namespace game {

// Checks the tank part libraries of a clip library against the part tables and the set lists:
// every library class exists, every pivot clip has the nine anchors, every default clip places
// hull, tower and cannon, and every set of every list is in its library with its marker ("center"
// on cannons). Each problem names the class and the missing child.
class TankPartsCheck final {
public:
    // Reads the tables of TuningTanksPartsProvider, TuningAttachmentsPartsProvider and PartsData
    // (filled by the caller) and the fixed models' picture classes.
    static std::vector<std::string> problems(const platform::ClipLibrary& library);
};

} // namespace game
