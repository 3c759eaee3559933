#pragma once

#include "platform/core/CallHandle.hpp"

#include <functional>
#include <memory>
#include <string>

namespace platform {
class DisplayObject;
class FrameLoop;
class Stage;
} // namespace platform

namespace game {

// The battle layer's renderer as the game drives it: made with its root class and options but not
// started, then started by the hub, stopped while the app is in the background and started again.
//
// Starting asks for a drawing context; the context arrives at the next advance of the runtime clock
// (so the hub's poll sees the renderer run one frame later), the root is made then and put at the
// bottom of the stage's battle layer. Stopping with rendering suspended freezes the animation clock
// and the drawing of frames; starting again resumes both.
class GpuRenderer final {
public:
    using RootFactory = std::function<std::shared_ptr<platform::DisplayObject>()>;

    struct Options {
        bool handleLostContext = true;
        bool multitouchEnabled = false;
        int antiAliasing = 0;
        bool enableErrorChecking = false;
        // The viewport and the size of the renderer's stage, in device pixels.
        float viewPortWidth = 0;
        float viewPortHeight = 0;
        float stageWidth = 0;
        float stageHeight = 0;
    };

    GpuRenderer(std::shared_ptr<platform::Stage> stage, platform::FrameLoop& loop, RootFactory rootClass,
                Options options, std::string driverInfo);
    ~GpuRenderer();
    GpuRenderer(const GpuRenderer&) = delete;
    GpuRenderer& operator=(const GpuRenderer&) = delete;

    void start();
    void stop(bool suspendRendering = false);
    // True once the context has come after a start and until the next stop.
    bool isStarted() const { return _started && _contextReady; }
    bool contextReady() const { return _contextReady; }
    // The root object, the first child of the battle layer; null until the context came.
    const std::shared_ptr<platform::DisplayObject>& root() const { return _root; }
    // The renderer's driver description, e.g. "opengl" or "software".
    const std::string& driverInfo() const { return _driverInfo; }
    const Options& options() const { return _options; }

    // Whether a context can be had at all (false: a device that never gives one).
    void setContextAvailable(bool available) { _contextAvailable = available; }

private:
    void contextCreated();

    std::weak_ptr<platform::Stage> _stage;
    platform::FrameLoop* _loop;
    RootFactory _rootClass;
    Options _options;
    std::string _driverInfo;
    std::shared_ptr<platform::DisplayObject> _root;
    platform::CallHandle _contextCall;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
    bool _started = false;
    bool _contextReady = false;
    bool _contextAvailable = true;
};

} // namespace game
