/*
 * Defers creation of the drawing context to a timer on the runtime clock, then builds the root
 * object when that timer fires. Starting and stopping only flip a flag and the frame loop's
 * rendering switch. Context and root survive a stop, so a restart reuses them.
 */
#include "game/GpuRenderer.hpp"

#include "platform/core/FrameLoop.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/RuntimeClock.hpp"
#include "platform/display/Stage.hpp"

namespace game {

GpuRenderer::GpuRenderer(std::shared_ptr<platform::Stage> stage, platform::FrameLoop& loop, RootFactory rootClass,
                         Options options, std::string driverInfo)
    : _stage(stage), _loop(&loop), _rootClass(std::move(rootClass)), _options(options),
      _driverInfo(std::move(driverInfo)) {}

GpuRenderer::~GpuRenderer() { _contextCall.cancel(); }

void GpuRenderer::start() {
    _started = true;
    _loop->setRenderingStopped(false);
    // A second start while the timer is pending must not queue another context.
    if (_contextReady || _contextCall.pending() || !_contextAvailable) return;
    std::weak_ptr<int> alive = _alive;
    _contextCall = platform::RuntimeClock::instance().setTimeout(
        [this, alive] {
            // The weak token expires with the renderer, so a late call never touches a dead
            // `this`.
            if (alive.lock()) contextCreated();
        },
        0, platform::CallOptions(alive));
}

void GpuRenderer::stop(bool suspendRendering) {
    // A pending context call is left running: the root may be made while stopped, and isStarted()
    // stays false until the next start.
    _started = false;
    if (suspendRendering) _loop->setRenderingStopped(true);
}

void GpuRenderer::contextCreated() {
    _contextReady = true;
    auto stage = _stage.lock();
    if (!_root && _rootClass) {
        _root = _rootClass();
        if (stage && _root) stage->battleLayer()->addChildAt(_root, 0);
    }
}

} // namespace game
