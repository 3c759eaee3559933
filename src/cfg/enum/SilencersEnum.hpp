#pragma once

#include "cfg/enum/PartSetEnum.hpp"

namespace cfg {

// Part-set ids of the silencer slot ("set0".."set30"; "set0" is the first set).
class SilencersEnum : public PartSetEnum {};

} // namespace cfg
