#pragma once

#include <cstdint>

namespace vo {

// The shots of one shell kind a level grants; `id` is the kind (its position in the level's list).
struct AmmoVO {
    std::int32_t id = 0;
    std::int32_t shots = 0;
    std::int32_t supply = 0;  // 1 marks the kind a supply drop refills
};

} // namespace vo
