/*
 * Makes the top bar as a scaled empty sprite, then on `build` adds its clip and ties five named
 * buttons to actions. Four of them go to the overlay system; the fifth builds a web address from
 * the settings and opens it if the app accepts it.
 */
#include "game/mvc/ui/screens/major/menu/MenuTop.hpp"

#include "game/mvc/data/GameplayVals.hpp"
#include "game/mvc/ui/screens/major/menu/MenuClips.hpp"
#include "game/mvc/ui/screens/manager/ScreensManager.hpp"
#include "game/mvc/ui/screens/manager/systems/OverlaySystem.hpp"
#include "game/mvc/utils/UIMaker.hpp"
#include "platform/app/App.hpp"
#include "platform/clips/EditorClip.hpp"
#include "platform/core/Log.hpp"
#include "platform/settings/Settings.hpp"

#include <array>

namespace game {

namespace {

OverlaySystem* overlays() { return ScreensManager::instance().overlay(); }

// The product's name as the tracking query spells it: its words joined by "%2B".
constexpr const char* PRODUCT_NAME_QUERY = "Brumvale";

} // namespace

std::shared_ptr<MenuTop> MenuTop::make() {
    std::shared_ptr<MenuTop> bar(new MenuTop());
    bar->setName("MenuTop");
    bar->setScaleX(float(GameplayVals::DEVICE_SCALE_X));
    bar->setScaleY(float(GameplayVals::DEVICE_SCALE_Y));
    return bar;
}

void MenuTop::build() {
    // Set only once a clip was made, so repeated calls change nothing and a failed one can be
    // repeated.
    if (_background) return;
    _background = selectionClip("QuillmarkMenuTop");
    if (!_background) return;
    addChild(_background);
    using Action = void (*)();
    // The lambdas capture nothing and so fit a plain function pointer. Each asks for the overlay
    // system when pressed and does nothing if there is none.
    const std::array<std::pair<const char*, Action>, 5> buttons = {{
        {"creditsBtn", [] { if (auto* o = overlays()) o->credits(); }},
        {"leaderboardBtn", [] { if (auto* o = overlays()) o->leaderboard(); }},
        {"btnComingSoon", [] { if (auto* o = overlays()) o->endscreen(); }},
        {"btnJoinUs", [] { openJoinUs(); }},
        {"btnHelp", [] { if (auto* o = overlays()) o->help(); }},
    }};
    for (const auto& [name, action] : buttons) {
        auto button = _background->getClipByName(name);
        // A clip lacking one of the names loses that button only.
        if (!button) continue;
        UIMaker::makeThreeStateButtonOfMC(button, [action = action](platform::Event&) { action(); });
    }
}

std::optional<std::string> MenuTop::joinUsAddress(const std::string& site) {
    // Works on a copy, cutting slashes until none is left at the end; a site made of slashes alone
    // counts as empty.
    std::string base = site;
    while (!base.empty() && base.back() == '/') base.pop_back();
    if (base.empty()) return std::nullopt;
    return base + "/join-us?utm_source=Game%3A" + PRODUCT_NAME_QUERY +
           "&utm_medium=game&utm_content=Join%2BUs&utm_campaign=Game%2BLinks";
}

void MenuTop::openJoinUs() {
    auto* app = platform::App::current();
    // A missing app reads as an empty site, which leads to the return below, so `app` is not null
    // where `openURL` is called.
    const std::string site = app ? app->settings().getString(platform::Settings::PRODUCT_WEB_SITE) : std::string();
    const auto address = joinUsAddress(site);
    if (!address || !platform::App::isOpenableURL(*address)) {
        platform::Log::info("Menu join-us: no http or https product web site is set; nothing opened");
        return;
    }
    platform::Log::info("Menu join-us: " + platform::Log::escape(*address));
    app->openURL(*address);
}

} // namespace game
