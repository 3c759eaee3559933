#pragma once

#include <functional>
#include <memory>

namespace platform {
class EditorClip;
} // namespace platform

namespace game {

class SingleFactionMapItem;

// One level button of the level map: its number, and a padlock (locked) or its button (unlocked).
class LevelBtn final {
public:
    LevelBtn(int level, bool locked, const std::shared_ptr<platform::EditorClip>& clip, std::function<void(int)> clickHandler);
    ~LevelBtn();

private:
    std::unique_ptr<SingleFactionMapItem> _item;
};

} // namespace game
