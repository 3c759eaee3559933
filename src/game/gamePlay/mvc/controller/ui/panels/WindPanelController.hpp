#pragma once

#include "game/gamePlay/mvc/controller/core/AbstractController.hpp"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class DisplayObject;
class EditorClip;
class TextField;
} // namespace platform

namespace vo {
struct LevelVO;
}

namespace game {

class LevelsModel;

// The wind panel at every level start: strength frame wind + 1, the panel's body hidden at wind 0,
// the whole panel mirrored (scale x -1) when the wind blows toward the right, and a spin of
// -6 x wind degrees a step. `gameStep` turns the windmill once (the clouds call it every 1/30 s).
class WindPanelController final : public AbstractController {
public:
    using AbstractController::AbstractController;

    // Filled by the view.
    std::shared_ptr<platform::DisplayObject> panel;
    std::shared_ptr<platform::DisplayObject> body;
    std::shared_ptr<platform::EditorClip> power;
    std::shared_ptr<platform::DisplayObject> windmill;

    void gameStep();
    std::int64_t spinFactor() const { return _spinFactor; }
    // The windmill's turn so far, in degrees.
    double rotation() const { return _rotation; }

protected:
    void onUpdate(MVCEvent& e) override;

private:
    std::shared_ptr<const vo::LevelVO> _levelVO;
    std::int64_t _spinFactor = 0;
    double _rotation = 0;
};

// The mission name at the bottom: "<mission>-<level> <battle name>" by the level's location.
class BackgroundNamePanelController final : public AbstractController {
public:
    BackgroundNamePanelController(std::shared_ptr<platform::EventDispatcher> model, LevelsModel& levels);

    // Filled by the view.
    std::shared_ptr<platform::TextField> TXT;
    const std::string& currentName() const { return _currentName; }
    // The text shown for a mission and level number at a location (an unknown location: no name).
    std::string textFor(int mission, int level, int location) const;

protected:
    void onUpdate(MVCEvent& e) override;

private:
    std::string _currentName;
    LevelsModel& _levels;
    std::vector<std::string> _names;
};

} // namespace game
