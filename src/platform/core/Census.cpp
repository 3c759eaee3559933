/*
 * Builds the one-line text report from the counters that the header keeps.
 */
#include "platform/core/Census.hpp"

namespace platform {

std::string Census::line() {
    return "census: " + std::to_string(displayObjects()) + " display objects, " + std::to_string(subscriptions()) +
           " subscriptions";
}

} // namespace platform
