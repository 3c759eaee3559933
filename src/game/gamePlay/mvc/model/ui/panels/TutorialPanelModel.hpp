#pragma once

#include "game/gamePlay/mvc/model/core/AbstractModel.hpp"

#include <string>

namespace game {

// The tutorial panel's text: `runTutorial` takes the running level's tutorial text and announces
// part 0; each `next` announces the part after.
class TutorialPanelModel : public AbstractModel {
public:
    std::string textString;

    void runTutorial();
    void next();
    int index() const { return _index; }

private:
    int _index = 0;
};

} // namespace game
