/*
 * Shows a level's wind and its name on two HUD panels. The wind controller takes the level from
 * the event and stores a spin, which gameStep then applies step by step. The name controller
 * ignores the event's content and reads the current level from the levels model.
 */
#include "game/gamePlay/mvc/controller/ui/panels/WindPanelController.hpp"

#include "game/gamePlay/mvc/model/GamePlayModel.hpp"
#include "game/gamePlay/mvc/model/levels/LevelsModel.hpp"
#include "game/gamePlay/utils/WorldCommonElemsData.hpp"
#include "game/mvc/data/levels/LevelsDataProvider.hpp"
#include "game/mvc/events/MVCEvent.hpp"
#include "platform/clips/EditorClip.hpp"
#include "platform/core/Log.hpp"
#include "platform/text/TextField.hpp"

#include <algorithm>
#include <cstdint>
#include <numbers>

namespace game {

void WindPanelController::onUpdate(MVCEvent& e) {
    const auto* level = e.valueAs<GamePlayModel::Level>();
    if (!level || !*level) return;
    platform::Log::info("WindPanelController onUpdate");
    _levelVO = *level;
    // Wide enough for any wind a level document can hold.
    const std::int64_t wind = _levelVO->wind;
    const bool shown = wind != 0;
    const int scaleX = _levelVO->windDirection != 0 ? -1 : 1;
    // Wind 0 gives frame 1 and wind 3 frame 4; a wind beyond the clip's frames stays on the last
    // one. The clip needs at least one frame for the clamp's bounds to be valid.
    if (power) power->gotoAndStop(int(std::clamp<std::int64_t>(wind + 1, 1, power->totalFrames())));
    if (body) body->setVisible(shown);
    _spinFactor = -6 * wind;
    if (panel) panel->setScaleX(float(scaleX));
    platform::Log::info("WindPanel: frame " + std::to_string(power ? power->currentFrame() : wind + 1) + ", body " +
                        (shown ? "shown" : "hidden") + ", scaleX " + std::to_string(scaleX) + ", spin " +
                        std::to_string(_spinFactor));
}

void WindPanelController::gameStep() {
    // The angle carries over between levels, so a new wind changes the speed without a jump: wind
    // 3 adds -18 degrees a step, and wind 0 leaves the windmill where it stopped.
    _rotation += _spinFactor;
    // The sum is kept in degrees, while setRotation is given radians.
    if (windmill) windmill->setRotation(float(_rotation * std::numbers::pi / 180.0));
}

BackgroundNamePanelController::BackgroundNamePanelController(std::shared_ptr<platform::EventDispatcher> model,
                                                             LevelsModel& levels)
    : AbstractController(std::move(model)), _levels(levels), _names(WorldCommonElemsData::getBackgroundNames()) {}

// With no name for the location, the text keeps its trailing space, as in "1-2 ".
std::string BackgroundNamePanelController::textFor(int mission, int level, int location) const {
    const std::string name = location >= 0 && std::size_t(location) < _names.size() ? _names[std::size_t(location)] : "";
    return std::to_string(mission) + "-" + std::to_string(level) + " " + name;
}

void BackgroundNamePanelController::onUpdate(MVCEvent&) {
    const vo::LevelVO* level = _levels.currentLevelVO();
    // No current level counts as location -1, which takes the same path as an unknown location: a
    // warning, an empty name, and the numbers still shown.
    const int location = level ? level->location : -1;
    if (location < 0 || std::size_t(location) >= _names.size())
        platform::Log::warn("[BackgroundNamePanel] no battle name for location " + std::to_string(location));
    _currentName = location >= 0 && std::size_t(location) < _names.size() ? _names[std::size_t(location)] : "";
    const std::string shown = textFor(LevelsDataProvider::curMissionNum(), LevelsDataProvider::curLevelNum(), location);
    if (TXT) TXT->setText(shown);
    platform::Log::info("BackgroundNamePanel: " + shown);
}

} // namespace game
