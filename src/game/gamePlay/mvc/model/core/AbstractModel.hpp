#pragma once

#include "platform/core/EventDispatcher.hpp"

#include <any>
#include <functional>

namespace game {

// Model of a HUD triad (the panels and mission screens on the classic tree).
//
// `onUpdate(payload)` announces a change: with an update handler set, the handler gets the payload
// and no event is sent; otherwise one MVCEvent "updateEvt" (not bubbling) carries it. The payload
// is handed on as it is, never copied into something new: a model that announces one of its lists
// announces the shared_ptr it keeps, so every listener holds that very list and a change made
// through it is a change of the model's list.
class AbstractModel : public platform::EventDispatcher {
public:
    using UpdateHandler = std::function<void(const std::any&)>;

    // An empty handler removes the one set before.
    void setUpdateHandler(UpdateHandler handler = {}) { _updateHandler = std::move(handler); }
    virtual void onUpdate(const std::any& payload = {});

private:
    UpdateHandler _updateHandler;
};

} // namespace game
