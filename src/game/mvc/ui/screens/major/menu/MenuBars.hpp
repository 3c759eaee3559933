#pragma once

#include "platform/display/Sprite.hpp"

#include <memory>
#include <optional>
#include <string>

namespace platform {
class DisplayObject;
class EditorClip;
} // namespace platform

namespace game {

class ScreenLifetime;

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

// The top bar of the menus (`QuillmarkMenuTop`): credits, leaderboard, the end screen, join-us and
// help. Scaled by the device factors; like the bottom bar, its clip is made by `build`.
class MenuTop final : public platform::Sprite {
public:
    static std::shared_ptr<MenuTop> make();
    void build();
    const std::shared_ptr<platform::EditorClip>& background() const { return _background; }

    // The join-us page of the product's web site, with its tracking query; none when `site` is
    // empty. A trailing slash of the site is dropped.
    static std::optional<std::string> joinUsAddress(const std::string& site);
    // Opens the join-us page when the setting "productWebSite" names one; else logs why not.
    static void openJoinUs();

private:
    MenuTop() = default;
    std::shared_ptr<platform::EditorClip> _background;
};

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
