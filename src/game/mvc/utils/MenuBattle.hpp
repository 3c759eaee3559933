#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class DisplayObject;
}

namespace game {

class LevelsModel;

// What the menus use of the battle: its level list (the level a menu starts, the places of the
// missions), the backdrop's layers the menu shows behind its panels, and what Back acts on in a
// mission. The battle root gives it; the screens get it handed as a `MenuBattleSource`, which
// answers null until the game has its battle.
class MenuBattle {
public:
    virtual LevelsModel& battleLevels() = 0;
    // The backdrop's parallax layers, the sky first.
    virtual std::vector<std::weak_ptr<platform::DisplayObject>> backdropLayers() const = 0;
    // Closes the first-use help of a shell; false when none shows.
    virtual bool closeShellHelp() = 0;
    // The name of the open screen that ends the attempt (victory, new XP level, out of
    // ammunition); "" when none is open.
    virtual std::string attemptEndScreen() const = 0;

protected:
    ~MenuBattle() = default;
};

using MenuBattleSource = std::function<std::shared_ptr<MenuBattle>()>;

} // namespace game
