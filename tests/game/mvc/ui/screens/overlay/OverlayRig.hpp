#pragma once

#include "StartupRig.hpp"

#include "game/mvc/ui/screens/manager/ScreensManager.hpp"
#include "game/mvc/ui/screens/manager/systems/OverlaySystem.hpp"
#include "platform/app/InputEvent.hpp"
#include "platform/app/Keyboard.hpp"
#include "platform/display/Renderer.hpp"
#include "platform/display/Stage.hpp"
#include "platform/sound/RecordingMixer.hpp"
#include "stateMachine/StateMachine.hpp"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

// The game booted to its start screen on a fresh profile (menus run 60 frames a second), with taps
// at device points or on display objects, the sounds played, and screenshots into the build folder.
struct OverlayRig : StartupRig {
    // Then `settle` frames more in the menu.
    explicit OverlayRig(const std::string& name, const Options& options = Options{}, int settle = 60)
        : StartupRig(name, options) {
        EXPECT_TRUE(runUntil([&] { return inMenu(); }, 700));
        frames(settle);
    }
    static game::OverlaySystem& overlays() { return *game::ScreensManager::instance().overlay(); }
    static std::string machineState() {
        const auto& s = game::ScreensManager::instance().stateMachine().state();
        return s ? *s : "null";
    }
    void frames(int n) { runTo(app->frameCount() + n); }
    void seconds(double s) { frames(int(std::lround(s * 60))); }
    void tapAt(float x, float y) {
        using platform::InputEvent;
        app->handleInput(InputEvent::pointer(InputEvent::Kind::PointerMove, x, y));
        app->handleInput(InputEvent::pointer(InputEvent::Kind::PointerDown, x, y));
        frames(1);
        app->handleInput(InputEvent::pointer(InputEvent::Kind::PointerUp, x, y));
        frames(1);
    }
    // A tap on the visible object PATH names, as a script's `tapname` makes it: a press at the
    // centre of its stage bounds, released a frame later where it was made. Answers whether PATH
    // named a visible object (else the App ends the run, as it does for a script).
    bool tapName(const std::string& path) {
        static int tapId = 5000;
        using platform::InputEvent;
        const int id = ++tapId;
        app->handleInput(InputEvent::named(InputEvent::Kind::TapNameDown, path, "test", id));
        frames(1);
        app->handleInput(InputEvent::named(InputEvent::Kind::TapNameUp, path, "test", id));
        frames(1);
        return !app->quitRequested();
    }
    // One row of a screen's control table: the control tapped by name, the seconds let run after
    // the tap (slides), and what the tap must have changed.
    struct Step {
        std::string path;
        double settle;
        std::function<void()> check;
    };
    // The rows in order, the sounds of each tap alone in plays(); stops at the first fatal failure.
    void walk(const std::vector<Step>& steps) {
        for (const Step& step : steps) {
            SCOPED_TRACE(step.path);
            clearPlays();
            ASSERT_TRUE(tapName(step.path)) << "nothing visible at " << step.path;
            seconds(step.settle);
            step.check();
            if (::testing::Test::HasFatalFailure()) return;
        }
    }
    // A key of the device's keyboard, pressed and released.
    void key(const std::string& name) {
        using platform::InputEvent;
        const auto code = platform::Keyboard::codeForName(name);
        ASSERT_TRUE(code) << name;
        app->handleInput(InputEvent::key(InputEvent::Kind::KeyDown, *code, platform::Keyboard::nameForCode(*code)));
        app->handleInput(InputEvent::key(InputEvent::Kind::KeyUp, *code, platform::Keyboard::nameForCode(*code)));
        frames(1);
    }
    // Text typed on the device's keyboard, as the window's text input gives it.
    void type(const std::string& text) {
        app->handleInput(platform::InputEvent::typed(text));
        frames(1);
    }
    // A tap in the middle of the object's stage bounds.
    void tapOn(const platform::DisplayObject& object) {
        const auto b = object.getBounds(nullptr);
        tapAt(b.x + b.width / 2, b.y + b.height / 2);
    }
    std::vector<std::string> plays() const {
        std::vector<std::string> names;
        if (auto mixer = std::dynamic_pointer_cast<platform::RecordingMixer>(app->mixer()))
            for (const auto& call : mixer->calls())
                if (call.op == "play") names.push_back(call.sound);
        return names;
    }
    void clearPlays() {
        if (auto mixer = std::dynamic_pointer_cast<platform::RecordingMixer>(app->mixer())) mixer->clearCalls();
    }
    void shoot(const std::string& file) {
        frames(1);
        if (auto* renderer = platform::Renderer::current()) renderer->writePng(std::string(BRUM_BUILD_DIR) + "/" + file);
    }
};
