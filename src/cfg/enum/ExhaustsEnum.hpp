#pragma once

#include "cfg/enum/PartSetEnum.hpp"

namespace cfg {

// Part-set ids of the exhaust slot ("set0".."set30"; "set0" is the first set).
class ExhaustsEnum : public PartSetEnum {};

} // namespace cfg
