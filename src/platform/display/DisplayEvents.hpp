#pragma once

#include "platform/core/Event.hpp"

namespace platform {

// Event types sent by the display tree.
struct DisplayEvents {
    static constexpr const char* ADDED = "added";                      // bubbles; target: the child added
    static constexpr const char* ADDED_TO_STAGE = "addedToStage";      // to the node and its subtree
    static constexpr const char* REMOVED = "removed";                  // bubbles; before the removal
    static constexpr const char* REMOVED_FROM_STAGE = "removedFromStage";  // before the removal
    static constexpr const char* ENTER_FRAME = "enterFrame";           // every frame, nodes on the stage
    static constexpr const char* COMPLETE = "complete";                // a frame or editor clip reached its end
    static constexpr const char* RESIZE = "resize";                    // the stage changed size
};

// Sent each frame to every display object on the stage that listens for it.
class EnterFrameEvent final : public Event {
public:
    explicit EnterFrameEvent(double passedTime) : Event(DisplayEvents::ENTER_FRAME), _passedTime(passedTime) {}
    double passedTime() const { return _passedTime; }

private:
    double _passedTime;
};

} // namespace platform
