#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class DisplayObject;
} // namespace platform

namespace game {

class ScreenLifetime;

// The backdrop of the level selection: fades in over 1 s (`show`) and out over 1 s (`killMe`),
// then leaves the display. The picture is scaled by the device factors; the fades belong to the
// lifetime of the menu that shows it.
//
// `covered` are the layers behind it that it hides whole once it is fully in (the menu backdrop's
// hills, under its ground and the level panel): they are left out of the frame while it stays
// fully in and are shown again as soon as it starts to fade out or goes.
class BackgroundInMenu final {
public:
    explicit BackgroundInMenu(std::shared_ptr<platform::DisplayObject> bitmap,
                              std::vector<std::weak_ptr<platform::DisplayObject>> covered = {});
    ~BackgroundInMenu();
    BackgroundInMenu(const BackgroundInMenu&) = delete;
    BackgroundInMenu& operator=(const BackgroundInMenu&) = delete;

    // The backdrop's class for a faction (1-3) and mission (1-6); none outside the table.
    static std::optional<std::string> backdropFor(int faction, int mission);

    void show(ScreenLifetime& menu);
    void killMe(ScreenLifetime& menu);

    std::shared_ptr<platform::DisplayObject> art;

private:
    void showCovered(bool shown);

    std::vector<std::weak_ptr<platform::DisplayObject>> _covered;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace game
