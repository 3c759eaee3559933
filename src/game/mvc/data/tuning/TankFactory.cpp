#include "game/mvc/data/tuning/TankFactory.hpp"

#include "game/mvc/data/tuning/TuningAttachmentsPartsProvider.hpp"
#include "game/mvc/data/tuning/TuningTanksPartsProvider.hpp"

namespace game {

void TankFactory::initialize() {
    TuningTanksPartsProvider::initialize();
    TuningAttachmentsPartsProvider::initialize();
}

} // namespace game
