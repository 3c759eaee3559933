/*
 * Shows the mechanic with a shade behind him and takes both away after a tap. The public methods
 * call `show`, then set or clear `func`, the action for the tap. `show` builds the shade, starts
 * the intro and listens for touches; `onTap` runs the action and calls `hide`, which stops
 * listening and starts the outro. `_shown` tells `show` whether an earlier showing must be hidden
 * first.
 */
#include "game/mvc/ui/screens/manager/systems/PopupSystem.hpp"

#include "game/mvc/data/GameplayVals.hpp"
#include "game/mvc/ui/screens/overlay/Overlay.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/ResetRegistry.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/TouchEvent.hpp"

namespace game {

namespace {
PopupSystem::MechanicMaker& mechanicMaker() {
    static PopupSystem::MechanicMaker maker;
    return maker;
}

const platform::ResetRegistry::Entry resetMaker("PopupSystem", platform::ResetRegistry::GAME,
                                                [] { PopupSystem::setMechanicMaker({}); });
} // namespace

void PopupSystem::setMechanicMaker(MechanicMaker maker) { mechanicMaker() = std::move(maker); }

PopupSystem::PopupSystem(std::shared_ptr<platform::DisplayObjectContainer> overlayLayer)
    : container(platform::Sprite::make()) {
    container->setName("popupContainer");
    overlayLayer->addChild(container);
}

PopupSystem::~PopupSystem() = default;

void PopupSystem::mechanicOnSaveTank(std::function<void()> callback) {
    show();
    func = std::move(callback);
}

// Clearing `func` matters when a save-tank showing was replaced before its tap; otherwise the tap
// on this mechanic would run the old callback.
void PopupSystem::mechanicOnFullGarage() {
    show();
    func = nullptr;
}

void PopupSystem::mechanicOnShareTank() {
    show();
    func = nullptr;
}

void PopupSystem::mechanicOnLevelSharing() {
    show();
    func = nullptr;
}

void PopupSystem::show() {
    auto made = mechanicMaker() ? mechanicMaker()() : nullptr;
    if (!made) {
        platform::Log::info("PopupSystem: no mechanic to show");
        return;
    }
    // A mechanic still on screen from an earlier showing leaves with his shade.
    if (_shown) hide();
    // The earlier showing must be hidden before this point, because `hide` works on `mechanic` and
    // `shadeMask`, which are overwritten from here on.
    mechanic = std::move(made);
    auto shade = platform::Quad::make(float(GameplayVals::DEVICE_WIDTH), float(GameplayVals::DEVICE_HEIGHT), 0x000000);
    shadeMask = shade;
    container->addChild(shade);
    shade->setAlpha(1);
    _calls.tween(shade, 0.25, {{"alpha", 0.5}});
    container->addChild(mechanic);
    mechanic->defaultIntroTransition();
    _tap = container->addEventListener(platform::TouchEvent::TOUCH, [this](platform::Event& e) {
        auto* touch = dynamic_cast<platform::TouchEvent*>(&e);
        if (touch && touch->phase() == platform::TouchPhase::Ended) onTap();
    });
    _shown = true;
    if (auto bubble = mechanic->getChildByName("mechanicMC")) {
        if (auto* holder = dynamic_cast<platform::DisplayObjectContainer*>(bubble.get())) {
            if (auto speech = holder->getChildByName("bubble")) {
                // The speech bubble starts invisible, waits 0.6 s and fades in over 0.5 s, so it
                // is fully visible 1.1 s after the showing starts. A mechanic without these named
                // children simply has no fade.
                speech->setAlpha(0);
                _calls.tween(speech, 0.5, {{"alpha", 1}}, platform::TweenOptions().delay(0.6));
            }
        }
    }
}

void PopupSystem::onTap() {
    if (!mechanic || mechanic->isTweening()) return;
    // `func` is emptied before the call, so the callback cannot run twice and a value it stores in
    // `func` itself is not wiped.
    auto callback = std::move(func);
    func = nullptr;
    if (callback) callback();
    hide();
}

void PopupSystem::hide() {
    _tap.reset();
    _shown = false;
    // The delayed call remembers the shade of this showing, not the member, which may point to a
    // newer shade 0.6 s later. Being weak, it does not keep the shade alive.
    std::weak_ptr<platform::DisplayObject> shade = shadeMask;
    _shadeRemoval = _calls.after(0.6, [shade] {
        if (auto s = shade.lock(); s && s->parent()) s->removeFromParent();
    });
    if (mechanic) mechanic->defaultOutroTransition();
}

} // namespace game
