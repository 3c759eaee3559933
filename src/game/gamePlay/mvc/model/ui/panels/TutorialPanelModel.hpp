#pragma once

#include "game/gamePlay/mvc/model/core/AbstractModel.hpp"

#include <string>

namespace game {

class LevelsModel;

// The tutorial panel's text: `runTutorial` takes the running level's tutorial text and announces
// part 0; each `next` announces the part after.
class TutorialPanelModel final : public AbstractModel {
public:
    explicit TutorialPanelModel(LevelsModel& levels) : _levels(levels) {}

    std::string textString;

    void runTutorial();
    void next();
    int index() const { return _index; }

private:
    LevelsModel& _levels;
    int _index = 0;
};

} // namespace game
