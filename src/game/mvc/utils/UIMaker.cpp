#include "game/mvc/utils/UIMaker.hpp"

#include "game/mvc/sounds/SoundsPlayer.hpp"
#include "platform/clips/EditorClip.hpp"
#include "platform/core/ResetRegistry.hpp"
#include "platform/core/Subscription.hpp"
#include "platform/core/Tweener.hpp"
#include "platform/display/TouchEvent.hpp"

#include <map>
#include <vector>

namespace game {

using platform::DisplayObject;
using platform::Event;
using platform::TouchEvent;
using platform::TouchPhase;

namespace {

struct Binding {
    std::weak_ptr<DisplayObject> object;
    std::vector<platform::Subscription> listeners;
};

// The behaviour given to each object, so that making it a button again replaces it.
std::map<const DisplayObject*, Binding>& bindings() {
    static std::map<const DisplayObject*, Binding> b;
    return b;
}

Binding& bindingFor(const std::shared_ptr<DisplayObject>& object) {
    auto& all = bindings();
    for (auto it = all.begin(); it != all.end();) {
        if (it->second.object.expired()) it = all.erase(it);
        else ++it;
    }
    Binding& b = all[object.get()];
    b.listeners.clear();
    b.object = object;
    return b;
}

} // namespace

void UIMaker::makeThreeStateButtonOfMC(const std::shared_ptr<platform::EditorClip>& clip, ClickHandler onClick,
                                       bool withoutClickSound, bool withoutHoverSound) {
    if (!clip) return;
    // The clip answers for its children, whose pictures change from frame to frame.
    clip->setTouchGroup(true);
    clip->gotoAndStop(1);
    std::weak_ptr<platform::EditorClip> weak = clip;
    Binding& b = bindingFor(clip);
    b.listeners.push_back(clip->addEventListener(TouchEvent::ROLL_OVER, [weak, withoutHoverSound](Event& e) {
        auto c = weak.lock();
        auto* touch = dynamic_cast<TouchEvent*>(&e);
        if (!c || (touch && touch->buttonDown())) return;
        c->gotoAndStop(2);
        if (!withoutHoverSound) SoundsPlayer::playUIHover();
    }));
    b.listeners.push_back(clip->addEventListener(TouchEvent::ROLL_OUT, [weak](Event&) {
        if (auto c = weak.lock()) c->gotoAndStop(1);
    }));
    b.listeners.push_back(clip->addEventListener(TouchEvent::TOUCH, [weak](Event& e) {
        auto c = weak.lock();
        auto* touch = dynamic_cast<TouchEvent*>(&e);
        if (!c || !touch) return;
        if (touch->phase() == TouchPhase::Began) {
            c->gotoAndStop(3);
        } else if (touch->phase() == TouchPhase::Ended && touch->isOver(c.get())) {
            c->gotoAndStop(2);
        }
    }));
    if (!withoutClickSound)
        b.listeners.push_back(clip->addEventListener(TouchEvent::CLICK, [](Event&) { SoundsPlayer::playClick(); }));
    if (onClick) b.listeners.push_back(clip->addEventListener(TouchEvent::CLICK, std::move(onClick)));
}

void UIMaker::makeSimpleButton(const std::shared_ptr<DisplayObject>& object) {
    if (!object) return;
    object->setUseHandCursor(true);
    std::weak_ptr<DisplayObject> weak = object;
    Binding& b = bindingFor(object);
    auto scaleTo = [weak](double scale) {
        if (auto o = weak.lock()) platform::Tweener::instance().to(o, 0.2, {{"scaleX", scale}, {"scaleY", scale}});
    };
    b.listeners.push_back(object->addEventListener(TouchEvent::ROLL_OVER, [scaleTo](Event&) { scaleTo(1.02); }));
    b.listeners.push_back(object->addEventListener(TouchEvent::ROLL_OUT, [scaleTo](Event&) { scaleTo(1); }));
    b.listeners.push_back(object->addEventListener(TouchEvent::CLICK, [](Event&) { SoundsPlayer::playClick(); }));
}

void UIMaker::makeDisabledUIElement(const std::shared_ptr<DisplayObject>& clip) {
    if (!clip) return;
    Binding& b = bindingFor(clip);
    b.listeners.push_back(clip->addEventListener(TouchEvent::CLICK, [](Event&) { SoundsPlayer::playUIDenied(); }));
}

bool UIMaker::isButton(const DisplayObject* object) {
    auto it = bindings().find(object);
    return it != bindings().end() && !it->second.object.expired() && !it->second.listeners.empty();
}

void UIMaker::reset() { bindings().clear(); }

namespace {
const platform::ResetRegistry::Entry registered("UIMaker", platform::ResetRegistry::GAME, [] {
    UIMaker::reset();
});
} // namespace

} // namespace game
