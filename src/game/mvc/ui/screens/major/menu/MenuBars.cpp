/*
 * Builds the two bars of the menus and the backdrop behind the level selection. Each bar comes in
 * two steps: `make` gives a named, scaled sprite without a picture, and `build` later adds the
 * clip and wires its buttons. A press on the bottom bar becomes an event for whoever listens to
 * the bar, while the top bar acts itself, through the overlay system or the app's URL opening. The
 * backdrop runs its fades on the menu's ScreenLifetime.
 */
#include "game/mvc/ui/screens/major/menu/MenuBars.hpp"

#include "game/mvc/data/GameplayVals.hpp"
#include "game/mvc/events/MenuEvents.hpp"
#include "game/mvc/ui/screens/manager/ScreensManager.hpp"
#include "game/mvc/ui/screens/manager/systems/OverlaySystem.hpp"
#include "game/mvc/utils/ScreenLifetime.hpp"
#include "game/mvc/utils/UIMaker.hpp"
#include "platform/app/App.hpp"
#include "platform/clips/ClipLibrary.hpp"
#include "platform/clips/EditorClip.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Tweener.hpp"
#include "platform/settings/Settings.hpp"

#include <array>

namespace game {

namespace {

// Asks for the class before creating it, so a missing library or class ends in a warning and null,
// which both `build` methods test for.
std::shared_ptr<platform::EditorClip> menuClip(const std::string& className) {
    const auto& library = platform::ClipLibrary::shared();
    if (!library || !library->hasClass(className)) {
        platform::Log::warn("[Menu] no clip class " + className);
        return nullptr;
    }
    return library->create(className);
}

void scaleToDevice(platform::DisplayObject& object) {
    object.setScaleX(float(GameplayVals::DEVICE_SCALE_X));
    object.setScaleY(float(GameplayVals::DEVICE_SCALE_Y));
}

OverlaySystem* overlays() { return ScreensManager::instance().overlay(); }

// The product's name as the tracking query spells it: its words joined by "%2B".
constexpr const char* PRODUCT_NAME_QUERY = "Brumvale";

} // namespace

std::shared_ptr<MenuNavigation> MenuNavigation::make() {
    std::shared_ptr<MenuNavigation> bar(new MenuNavigation());
    bar->setName("MenuNavigation");
    scaleToDevice(*bar);
    return bar;
}

void MenuNavigation::build() {
    // A second call must not add the clip or wire the button again. After a failed lookup
    // `_background` is still null, so a later call tries once more.
    if (_background) return;
    _background = menuClip("QuillmarkNavigationBtns");
    if (!_background) return;
    addChild(_background);
    if (auto back = _background->getClipByName("backBtn")) {
        // The button's own height is taken off so that its lower edge lands on 590: one 60 high
        // goes to y 530.
        back->setPosition(5, 590 - back->height());
        // The handler hangs on a child of this bar, so a shared pointer in it could keep the bar
        // alive through its own button.
        std::weak_ptr<platform::DisplayObject> weak = shared_from_this();
        UIMaker::makeThreeStateButtonOfMC(back, [weak](platform::Event&) {
            auto self = weak.lock();
            if (!self) return;
            MenuEvents event(MenuEvents::BACK, std::string());
            self->dispatchEvent(event);
        });
    }
}

std::shared_ptr<MenuTop> MenuTop::make() {
    std::shared_ptr<MenuTop> bar(new MenuTop());
    bar->setName("MenuTop");
    scaleToDevice(*bar);
    return bar;
}

void MenuTop::build() {
    if (_background) return;
    _background = menuClip("QuillmarkMenuTop");
    if (!_background) return;
    addChild(_background);
    using Action = void (*)();
    // The overlay system is looked up at each press, not here, so the bar can be built before it
    // exists; a press without one does nothing.
    const std::array<std::pair<const char*, Action>, 5> buttons = {{
        {"creditsBtn", [] { if (auto* o = overlays()) o->credits(); }},
        {"leaderboardBtn", [] { if (auto* o = overlays()) o->leaderboard(); }},
        {"btnComingSoon", [] { if (auto* o = overlays()) o->endscreen(); }},
        {"btnJoinUs", [] { openJoinUs(); }},
        {"btnHelp", [] { if (auto* o = overlays()) o->help(); }},
    }};
    for (const auto& [name, action] : buttons) {
        auto button = _background->getClipByName(name);
        if (!button) continue;
        // The function pointer is copied into the handler because the table is local to `build`
        // and gone when a press comes.
        UIMaker::makeThreeStateButtonOfMC(button, [action = action](platform::Event&) { action(); });
    }
}

std::optional<std::string> MenuTop::joinUsAddress(const std::string& site) {
    // Every trailing slash goes, not just one: "site//" becomes "site", and "/" alone ends up
    // empty and gives no address.
    std::string base = site;
    while (!base.empty() && base.back() == '/') base.pop_back();
    if (base.empty()) return std::nullopt;
    return base + "/join-us?utm_source=Game%3A" + PRODUCT_NAME_QUERY +
           "&utm_medium=game&utm_content=Join%2BUs&utm_campaign=Game%2BLinks";
}

void MenuTop::openJoinUs() {
    auto* app = platform::App::current();
    // Without an app the site is empty and `joinUsAddress` gives none, so the early return below
    // also guards `app->openURL`.
    const std::string site = app ? app->settings().getString(platform::Settings::PRODUCT_WEB_SITE) : std::string();
    const auto address = joinUsAddress(site);
    if (!address || !platform::App::isOpenableURL(*address)) {
        platform::Log::info("Menu join-us: no http or https product web site is set; nothing opened");
        return;
    }
    platform::Log::info("Menu join-us: " + platform::Log::escape(*address));
    app->openURL(*address);
}

BackgroundInMenu::BackgroundInMenu(std::shared_ptr<platform::DisplayObject> bitmap) : art(std::move(bitmap)) {
    if (art) scaleToDevice(*art);
}

std::optional<std::string> BackgroundInMenu::backdropFor(int faction, int mission) {
    static const std::array<std::array<const char*, 6>, 3> table = {{
        {"bgdday", "bgtunisia", "bgegypt", "bgardhennes", "bgberlin", "bgwolfenstein"},
        {"bgmoscow", "bgstalingrad", "bgleningrad", "bgkursk", "bgberlin", "bgwolfenstein"},
        {"bgberlin", "bgtunisia", "bgardhennes", "bgdday", "bgkursk", "bgmoscow"},
    }};
    // Must come before the subtraction, since a 0 would wrap to a huge index. Faction 2 with
    // mission 3 reads row 1, column 2: "bgleningrad".
    if (faction < 1 || faction > 3 || mission < 1 || mission > 6) return std::nullopt;
    return std::string(table[std::size_t(faction - 1)][std::size_t(mission - 1)]);
}

// Fades from whatever alpha the picture has now; setting it to 0 and putting the picture on the
// display are up to the caller.
void BackgroundInMenu::show(ScreenLifetime& menu) {
    if (art) menu.tween(art, 1.0, {{"alpha", 1}});
}

void BackgroundInMenu::killMe(ScreenLifetime& menu) {
    if (!art) return;
    std::weak_ptr<platform::DisplayObject> weak = art;
    // A fade-in still running would work against the fade-out on the same alpha.
    platform::Tweener::instance().killTweensOf(art);
    menu.tween(art, 1.0, {{"alpha", 0}}, platform::TweenOptions().onComplete([weak] {
        if (auto picture = weak.lock()) picture->removeFromParent();
    }));
    // Let go at once, not when the fade ends, so a second `killMe` does nothing; the callback
    // reaches the picture through its weak pointer.
    art.reset();
}

} // namespace game
