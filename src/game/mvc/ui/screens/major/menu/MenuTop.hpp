#pragma once

#include "platform/display/Sprite.hpp"

#include <memory>
#include <optional>
#include <string>

namespace platform {
class EditorClip;
} // namespace platform

namespace game {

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

} // namespace game
