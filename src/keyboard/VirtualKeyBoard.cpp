#include "keyboard/VirtualKeyBoard.hpp"

#include "platform/core/ResetRegistry.hpp"
#include "platform/display/DisplayEvents.hpp"
#include "platform/display/Stage.hpp"

#include <stdexcept>

namespace game {

namespace {
std::unique_ptr<VirtualKeyBoard>& slot() {
    static std::unique_ptr<VirtualKeyBoard> s;
    return s;
}
} // namespace

VirtualKeyBoard& VirtualKeyBoard::getInstance() {
    if (!slot()) slot() = std::make_unique<VirtualKeyBoard>();
    return *slot();
}

void VirtualKeyBoard::resetInstance() { slot().reset(); }

namespace {
const platform::ResetRegistry::Entry registered("VirtualKeyBoard", platform::ResetRegistry::GAME, [] {
    VirtualKeyBoard::resetInstance();
});
} // namespace

void VirtualKeyBoard::init(platform::DisplayObject& onStage) {
    platform::Stage* stage = onStage.stage();
    if (!stage) throw std::runtime_error("VirtualKeyBoard.init: the object is not on the stage");
    _stage = stage;
    _resize = stage->addEventListener(platform::DisplayEvents::RESIZE, [this](platform::Event&) { placePad(); });
    placePad();
}

void VirtualKeyBoard::placePad() {
    if (!_stage) return;
    _padY = _stage->stageHeight() + (_shown ? 0.0f : 50.0f);
}

} // namespace game
