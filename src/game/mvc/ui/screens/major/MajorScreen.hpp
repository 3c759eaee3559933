#pragma once

#include "game/mvc/utils/ScreenLifetime.hpp"
#include "platform/display/Point.hpp"
#include "platform/display/Sprite.hpp"

#include <memory>
#include <optional>

namespace game {

// A full screen that the screens manager swaps on the underlay: the menu and the intro film.
// `beginIntro` puts it on top of the parent it was given; a subclass ends its outro with
// `onOutroFinished`, which takes it off the display. The parent is held weakly: the underlay
// outlives every full screen. Everything a full screen schedules goes through its lifetime
// (`after`, `tween`, `on<E>`), so nothing of it runs once it is gone.
class MajorScreen : public platform::Sprite, protected ScreenLifetime {
public:
    ~MajorScreen() override = default;

    virtual void beginIntro();
    virtual void beginOutro() {}
    virtual void onOutroFinished();

    platform::DisplayObjectContainer* screenParent() const { return _parent.lock().get(); }

protected:
    explicit MajorScreen(std::weak_ptr<platform::DisplayObjectContainer> parent) : _parent(std::move(parent)) {}
    virtual void onIntroFinished() {}

    // Where a subclass keeps its resting position (the start screen does).
    std::optional<platform::Point> _originPosition;
    std::weak_ptr<platform::DisplayObjectContainer> _parent;
};

} // namespace game
