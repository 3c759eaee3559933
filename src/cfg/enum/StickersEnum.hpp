#pragma once

#include "cfg/enum/PartSetEnum.hpp"

#include <string>
#include <vector>

namespace cfg {

// Part-set ids of the sticker slot ("set1".."set30"; there is no "set0" sticker): the shared texts
// of PartSetEnum without its first.
class StickersEnum final : private PartSetEnum {
public:
    using PartSetEnum::SET_1;
    using PartSetEnum::SET_2;
    using PartSetEnum::SET_3;
    using PartSetEnum::SET_4;
    using PartSetEnum::SET_5;
    using PartSetEnum::SET_6;
    using PartSetEnum::SET_7;
    using PartSetEnum::SET_8;
    using PartSetEnum::SET_9;
    using PartSetEnum::SET_10;
    using PartSetEnum::SET_11;
    using PartSetEnum::SET_12;
    using PartSetEnum::SET_13;
    using PartSetEnum::SET_14;
    using PartSetEnum::SET_15;
    using PartSetEnum::SET_16;
    using PartSetEnum::SET_17;
    using PartSetEnum::SET_18;
    using PartSetEnum::SET_19;
    using PartSetEnum::SET_20;
    using PartSetEnum::SET_21;
    using PartSetEnum::SET_22;
    using PartSetEnum::SET_23;
    using PartSetEnum::SET_24;
    using PartSetEnum::SET_25;
    using PartSetEnum::SET_26;
    using PartSetEnum::SET_27;
    using PartSetEnum::SET_28;
    using PartSetEnum::SET_29;
    using PartSetEnum::SET_30;

    // Every constant above, in declaration order.
    static const std::vector<std::string>& values() {
        static const std::vector<std::string> all(PartSetEnum::values().begin() + 1, PartSetEnum::values().end());
        return all;
    }
};

} // namespace cfg
