#pragma once

#include <functional>
#include <memory>

namespace platform {
class EditorClip;
} // namespace platform

namespace game {

class MenuButton;

// One unlocked level button: a menu button whose tap calls the handler with the level number.
class SingleFactionMapItem final {
public:
    SingleFactionMapItem(std::shared_ptr<platform::EditorClip> clip, std::function<void(int)> clickHandler, int sublevelNbr);
    ~SingleFactionMapItem();

private:
    std::unique_ptr<MenuButton> _mc;
    std::function<void(int)> _clickHandler;
    int _sublevelNbr;
};

} // namespace game
