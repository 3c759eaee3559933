#pragma once

#include "cfg/enum/PartSetEnum.hpp"

namespace cfg {

// Part-set ids of the wheels slot ("set0".."set30"; "set0" is the first set).
class WheelsEnum : public PartSetEnum {};

} // namespace cfg
