#pragma once

#include <memory>

namespace platform {

// Counts one advance of a clock as under way for as long as it runs, however it ends. A clock
// destroyed during its own advance (by a call it ran) clears `alive`, and its count is left alone.
class AdvanceDepth final {
public:
    AdvanceDepth(int& depth, const std::shared_ptr<bool>& alive) : _depth(depth), _alive(alive) { ++_depth; }
    ~AdvanceDepth() {
        if (*_alive) --_depth;
    }
    AdvanceDepth(const AdvanceDepth&) = delete;
    AdvanceDepth& operator=(const AdvanceDepth&) = delete;

private:
    int& _depth;
    const std::shared_ptr<bool>& _alive;
};

} // namespace platform
