#pragma once

#include "platform/core/EventDispatcher.hpp"

#include <any>

namespace game {

// The model of a battle triad: a dispatcher whose `onUpdate` announces MVCGpuEvent "updateEvt"
// (without a value; listeners read what they need from the models).
class AbstractGpuModel : public platform::EventDispatcher {
public:
    virtual void onUpdate(const std::any& payload = {});
};

} // namespace game
