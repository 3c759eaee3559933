#pragma once

#include "cfg/enum/PartSetEnum.hpp"

namespace cfg {

// Part-set ids of the bumper slot ("set0".."set30"; "set0" is the first set).
class BumpersEnum : public PartSetEnum {};

} // namespace cfg
