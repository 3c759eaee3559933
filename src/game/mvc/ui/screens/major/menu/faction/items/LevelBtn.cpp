/*
 * Prepares one level clip: the level number doubles as the frame of its number clip, and only an
 * unlocked level gets a SingleFactionMapItem, so a locked one never reaches the click handler. A
 * null clip leaves the object empty.
 */
#include "game/mvc/ui/screens/major/menu/faction/items/LevelBtn.hpp"

#include "game/mvc/ui/screens/major/menu/MenuClips.hpp"
#include "game/mvc/ui/screens/major/menu/faction/items/SingleFactionMapItem.hpp"
#include "game/mvc/utils/UIMaker.hpp"
#include "platform/clips/EditorClip.hpp"

namespace game {

LevelBtn::LevelBtn(int level, bool locked, const std::shared_ptr<platform::EditorClip>& clip, std::function<void(int)> clickHandler) {
    if (!clip) return;
    if (auto number = clip->getClipByName("levelNum")) number->gotoAndStop(level);
    if (locked) {
        if (auto lock = selectionClip("LevelLock")) {
            lock->setName("LevelLock");
            clip->addChild(lock);
            UIMaker::makeDisabledUIElement(lock);
        }
        return;
    }
    _item = std::make_unique<SingleFactionMapItem>(clip, std::move(clickHandler), level);
}

LevelBtn::~LevelBtn() = default;

} // namespace game
