#pragma once

#include "game/mvc/data/tanks/TankVO.hpp"
#include "platform/display/Sprite.hpp"

#include <memory>

namespace game {

// The tuning workshop's editable picture of a tank: the tank it edits and its layered picture.
// The workshop rebuilds the picture with refresh() after it changes a part of the tank.
class TankTuningVisualisation : public platform::Sprite {
public:
    static std::shared_ptr<TankTuningVisualisation> make(std::shared_ptr<TankVO> tank);

    const std::shared_ptr<TankVO>& tank() const { return _tank; }
    void refresh();

private:
    explicit TankTuningVisualisation(std::shared_ptr<TankVO> tank) : _tank(std::move(tank)) {}
    std::shared_ptr<TankVO> _tank;
};

} // namespace game
