/*
 * Wraps a clip in a menu button whose tap passes the stored number on to the handler, if one was
 * given.
 */
#include "game/mvc/ui/screens/major/menu/faction/items/SingleFactionMapItem.hpp"

#include "game/mvc/ui/buttons/MenuButton.hpp"
#include "platform/clips/EditorClip.hpp"

namespace game {

SingleFactionMapItem::SingleFactionMapItem(std::shared_ptr<platform::EditorClip> clip, std::function<void(int)> clickHandler,
                                           int sublevelNbr)
    : _clickHandler(std::move(clickHandler)), _sublevelNbr(sublevelNbr) {
    _mc = std::make_unique<MenuButton>(std::move(clip), [this](platform::Event&) {
        if (_clickHandler) _clickHandler(_sublevelNbr);
    });
}

// Defined here because the header only declares MenuButton, and unique_ptr needs the full type to
// delete it.
SingleFactionMapItem::~SingleFactionMapItem() = default;

} // namespace game
