/*
 * Numbers call groups atomically from 1, keeping 0 for "no group".
 */
#include "platform/core/CallHandle.hpp"

#include <atomic>

namespace platform {

CallGroup newCallGroup() {
    static std::atomic<CallGroup> next{1};
    return next.fetch_add(1);
}

} // namespace platform
