#pragma once

#include <memory>
#include <optional>
#include <string>

namespace platform {
class DisplayObject;
} // namespace platform

namespace game {

class ScreenLifetime;

// The backdrop of the level selection: fades in over 1 s (`show`) and out over 1 s (`killMe`),
// then leaves the display. The picture is scaled by the device factors; the fades belong to the
// lifetime of the menu that shows it.
class BackgroundInMenu final {
public:
    explicit BackgroundInMenu(std::shared_ptr<platform::DisplayObject> bitmap);

    // The backdrop's class for a faction (1-3) and mission (1-6); none outside the table.
    static std::optional<std::string> backdropFor(int faction, int mission);

    void show(ScreenLifetime& menu);
    void killMe(ScreenLifetime& menu);

    std::shared_ptr<platform::DisplayObject> art;
};

} // namespace game
