/*
 * Tells four-character ids from others by their decimal text: 1111 passes, 999 does not.
 */
#include "vo/ElementVO.hpp"

#include <string>

namespace vo {

bool ElementVO::isZombie() const {
    return std::to_string(itemID).size() == 4;
}

} // namespace vo
