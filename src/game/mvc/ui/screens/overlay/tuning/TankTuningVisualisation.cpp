#include "game/mvc/ui/screens/overlay/tuning/TankTuningVisualisation.hpp"

#include "game/mvc/data/tuning/TankFactory.hpp"

namespace game {

std::shared_ptr<TankTuningVisualisation> TankTuningVisualisation::make(std::shared_ptr<TankVO> tank) {
    std::shared_ptr<TankTuningVisualisation> v(new TankTuningVisualisation(std::move(tank)));
    v->refresh();
    return v;
}

void TankTuningVisualisation::refresh() {
    removeChildren();
    addChild(TankFactory::retrieveGarageTankVisualisation(_tank).picture);
}

} // namespace game
