#pragma once

#include <memory>
#include <string>

namespace platform {
class BitmapData;
}

namespace game {

// The battle's three bitmap faces ("CCBattleCryBlue", "CCBattleCryOrange", "CCBattleCryYellow",
// baked from assets/fonts and registered by the asset loader) and ICON_BG, the tile the tuning
// workshop draws a tank icon on.
class CustomFonts final {
public:
    static inline const std::string BLUE = "CCBattleCryBlue";
    static inline const std::string ORANGE = "CCBattleCryOrange";
    static inline const std::string YELLOW = "CCBattleCryYellow";
    static constexpr int ICON_SIZE = 160;

    // Checks that the three faces are registered; a missing one is logged by name.
    bool registerFonts() const;
    // A new copy of the icon tile (160 x 160, khaki, rounded, with the dark outline): each use
    // may draw on its own.
    static std::shared_ptr<platform::BitmapData> ICON_BG();
};

} // namespace game
