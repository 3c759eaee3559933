#pragma once

#include "cfg/enum/PartSetEnum.hpp"

namespace cfg {

// Part-set ids of the hull slot ("set0".."set30"; "set0" is the first set).
class HullsEnum : public PartSetEnum {};

} // namespace cfg
