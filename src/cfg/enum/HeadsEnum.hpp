#pragma once

#include "cfg/enum/PartSetEnum.hpp"

namespace cfg {

// Part-set ids of the head slot ("set0".."set30"; "set0" is the first set).
class HeadsEnum : public PartSetEnum {};

} // namespace cfg
