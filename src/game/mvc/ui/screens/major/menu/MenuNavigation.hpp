#pragma once

#include "platform/display/Sprite.hpp"

#include <memory>

namespace platform {
class EditorClip;
} // namespace platform

namespace game {

// The bottom bar of the selection panels: the back button of `QuillmarkNavigationBtns` at the
// bottom left corner of the design stage (x 5, y 590 minus its height). A click sends a
// MenuEvents "back" with no option. Scaled by the device factors. The bar is made with the menu
// at boot, before the atlases are read; `build` (once, at the menu's first display) makes its clip.
class MenuNavigation final : public platform::Sprite {
public:
    static std::shared_ptr<MenuNavigation> make();
    void build();
    const std::shared_ptr<platform::EditorClip>& background() const { return _background; }

private:
    MenuNavigation() = default;
    std::shared_ptr<platform::EditorClip> _background;
};

} // namespace game
