#pragma once

#include <map>
#include <string>

namespace game {

// Slot name -> editor-library clip class of that accessory, common to all models.
class TuningAttachmentsPartsProvider final {
public:
    static void initialize();
    static const std::map<std::string, std::string>& accessories();
    static void reset();
};

} // namespace game
