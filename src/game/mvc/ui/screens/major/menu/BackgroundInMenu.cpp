/*
 * Fades a mission's backdrop in and out and hides the layers behind it while it is fully in. The
 * layers are hidden only when the fade-in completes and shown before the fade-out starts, so no
 * gap appears behind a half-transparent picture.
 */
#include "game/mvc/ui/screens/major/menu/BackgroundInMenu.hpp"

#include "game/mvc/data/GameplayVals.hpp"
#include "game/mvc/utils/ScreenLifetime.hpp"
#include "platform/core/Tweener.hpp"
#include "platform/display/DisplayObject.hpp"

#include <array>
#include <utility>

namespace game {

BackgroundInMenu::BackgroundInMenu(std::shared_ptr<platform::DisplayObject> bitmap,
                                   std::vector<std::weak_ptr<platform::DisplayObject>> covered)
    : art(std::move(bitmap)), _covered(std::move(covered)) {
    if (!art) return;
    art->setScaleX(float(GameplayVals::DEVICE_SCALE_X));
    art->setScaleY(float(GameplayVals::DEVICE_SCALE_Y));
}

// Covers the case where the backdrop goes without killMe, so the layers do not stay hidden.
BackgroundInMenu::~BackgroundInMenu() { showCovered(true); }

void BackgroundInMenu::showCovered(bool shown) {
    for (const auto& layer : _covered)
        if (auto l = layer.lock()) l->setVisible(shown);
}

std::optional<std::string> BackgroundInMenu::backdropFor(int faction, int mission) {
    static const std::array<std::array<const char*, 6>, 3> table = {{
        {"bgdday", "bgtunisia", "bgegypt", "bgardhennes", "bgberlin", "bgwolfenstein"},
        {"bgmoscow", "bgstalingrad", "bgleningrad", "bgkursk", "bgberlin", "bgwolfenstein"},
        {"bgberlin", "bgtunisia", "bgardhennes", "bgdday", "bgkursk", "bgmoscow"},
    }};
    if (faction < 1 || faction > 3 || mission < 1 || mission > 6) return std::nullopt;
    // Factions and missions count from 1: faction 2, mission 3 reads table[1][2], "bgleningrad".
    return std::string(table[std::size_t(faction - 1)][std::size_t(mission - 1)]);
}

void BackgroundInMenu::show(ScreenLifetime& menu) {
    if (!art) return;
    // The callback holds a plain `this`; the token expires with the object and stops a late
    // callback from using it.
    std::weak_ptr<bool> alive = _alive;
    menu.tween(art, 1.0, {{"alpha", 1}}, platform::TweenOptions().onComplete([this, alive] {
        if (alive.lock()) showCovered(false);
    }));
}

void BackgroundInMenu::killMe(ScreenLifetime& menu) {
    showCovered(true);
    _covered.clear();
    if (!art) return;
    std::weak_ptr<platform::DisplayObject> weak = art;
    // Also drops the fade-in's completion, which would hide the layers again.
    platform::Tweener::instance().killTweensOf(art);
    menu.tween(art, 1.0, {{"alpha", 0}}, platform::TweenOptions().onComplete([weak] {
        if (auto picture = weak.lock()) picture->removeFromParent();
    }));
    art.reset();
}

} // namespace game
