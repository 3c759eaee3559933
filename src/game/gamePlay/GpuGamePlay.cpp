#include "game/gamePlay/GpuGamePlay.hpp"

#include "game/gamePlay/mvc/model/levels/LevelsModel.hpp"
#include "platform/core/Log.hpp"

namespace game {

GpuGamePlay::GpuGamePlay()
    : gamePlayModel(std::make_shared<platform::EventDispatcher>()), levelsModel(std::make_shared<LevelsModel>()) {
    setName("GpuGamePlay");
}

void GpuGamePlay::init() {
    if (_initialized) return;
    _initialized = true;
    platform::Log::info("[GpuGamePlay] init");
}

} // namespace game
