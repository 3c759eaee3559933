#pragma once

#include "cfg/enum/TankModelsEnum.hpp"

namespace cfg {

// Display names of the 15 tank models; each equals the model id, so the texts are the ids'.
class TankNamesEnum : public TankModelsEnum {};

} // namespace cfg
