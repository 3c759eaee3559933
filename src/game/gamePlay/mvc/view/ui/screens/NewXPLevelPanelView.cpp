/*
 * Builds the new level panel and fades it in and out. `enable`, `disable` and the mission's start
 * event all change the same alpha and visible flag, so each first kills the view's running tweens;
 * otherwise an older fade could go on against the newer state.
 */
#include "game/gamePlay/mvc/view/ui/screens/NewXPLevelPanelView.hpp"

#include "game/gamePlay/events/GamePlayEvent.hpp"
#include "game/gamePlay/mvc/model/GamePlayModel.hpp"
#include "game/gamePlay/mvc/view/ui/panels/HudClips.hpp"
#include "game/mvc/data/GameplayVals.hpp"
#include "platform/clips/EditorClip.hpp"
#include "platform/core/Listen.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Tweener.hpp"
#include "platform/display/Quad.hpp"

#include <cmath>

namespace game {

void NewXPLevelPanelView::build() {
    setName("NewXPLevelPanelView");
    dim = hud::screenDim(*this, 0.9f);
    const float width = float(GameplayVals::DEVICE_WIDTH);
    const float height = float(GameplayVals::DEVICE_HEIGHT);
    std::weak_ptr<NewXPLevelPanelView> weak = std::static_pointer_cast<NewXPLevelPanelView>(shared_from_this());
    // Subscribing before the clip is fetched keeps the hiding in force even when there is no body.
    // The subscription is held in a member, and the view is passed weakly.
    _startListener = platform::listen<GamePlayEvent>(_mission, GamePlayEvent::GAME_PLAY_START, weak,
                                                     [](NewXPLevelPanelView& self, GamePlayEvent&) {
        platform::Tweener::instance().killTweensOf(self.shared_from_this());
        self.setVisible(false);
        self.setAlpha(0);
    });
    body = hud::clip("NextXPLevelPanelAsset");
    if (!body) return;
    body->setName("NextXPLevelPanelAsset");
    const float scale = float(GameplayVals::PLAY_SCREEN_SCALE);
    body->setScale(scale);
    const auto bounds = body->getBounds(body.get());
    const float w = bounds.width * scale, h = bounds.height * scale;
    // The extra 100 is halved by the centring: with height 700 and h 500, the top lies at 150
    // instead of 100. Flooring keeps the body at whole units.
    body->setPosition(std::floor((width - w) / 2 - bounds.x * scale), std::floor((height - h + 100) / 2 - bounds.y * scale));
    if (auto heads = hud::child(body, "heads")) heads->stop();
    addChild(body);
}

void NewXPLevelPanelView::enable() {
    platform::Log::info("Enable NewXPLevelPanelView");
    auto& tweens = platform::Tweener::instance();
    // Ends a fade-out still running, whose completion would hide the panel again.
    tweens.killTweensOf(shared_from_this());
    setVisible(true);
    // Alpha is not reset first, so opening during a fade-out goes on from the alpha reached.
    tweens.to(shared_from_this(), 0.5, {{"alpha", 1}}, platform::TweenOptions().delay(0.5));
}

void NewXPLevelPanelView::disable() {
    auto& tweens = platform::Tweener::instance();
    std::weak_ptr<platform::DisplayObject> weak = shared_from_this();
    tweens.killTweensOf(weak);
    // The view stays visible until the fade ends, since hiding it sooner would cut the fade off.
    // The callback holds it weakly and does nothing if it is gone.
    tweens.to(shared_from_this(), 0.5, {{"alpha", 0}}, platform::TweenOptions().onComplete([weak] {
        if (auto self = weak.lock()) self->setVisible(false);
    }));
}

} // namespace game
