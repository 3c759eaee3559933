#pragma once

#include "platform/display/Sprite.hpp"

#include <memory>

namespace game {

class LevelsModel;

// The battle root: the first child of the battle layer. It holds the battle's models, controllers
// and views for the whole run; `init` builds them once the packaged assets are in.
class GpuGamePlay : public platform::Sprite {
public:
    static std::shared_ptr<GpuGamePlay> make() { return std::shared_ptr<GpuGamePlay>(new GpuGamePlay()); }

    // The mission model: the game sounds' start and end of missions are heard on it.
    std::shared_ptr<platform::EventDispatcher> gamePlayModel;
    std::shared_ptr<LevelsModel> levelsModel;

    // Builds the battle once; a second call does nothing.
    void init();
    bool initialized() const { return _initialized; }

protected:
    GpuGamePlay();

private:
    bool _initialized = false;
};

} // namespace game
