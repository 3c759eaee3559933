#pragma once

#include "cfg/enum/PartSetEnum.hpp"

namespace cfg {

// Part-set ids of the tracks slot ("set0".."set30"; "set0" is the first set).
class TracksEnum : public PartSetEnum {};

} // namespace cfg
