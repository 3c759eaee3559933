#pragma once

#include "platform/store/LocalStore.hpp"

namespace game {

// The parts section: owned sets per slot and the new-part marks. Read where it is needed.
class PersistentParts final {
public:
    void initialize() {}
    void loadParts();
    static void makeDefaultParts(platform::StoreValue& record);
};

} // namespace game
