/*
 * Steps through the current level's tutorial by announcing a part index, with the text itself left
 * in `textString`.
 */
#include "game/gamePlay/mvc/model/ui/panels/TutorialPanelModel.hpp"

#include "game/gamePlay/mvc/model/levels/LevelsModel.hpp"

namespace game {

void TutorialPanelModel::runTutorial() {
    _index = 0;
    const vo::LevelVO* level = _levels.currentLevelVO();
    // Set before the announcement, so listeners find the new text; without a current level it is
    // empty.
    textString = level ? level->tutorial.txt : std::string();
    onUpdate(_index);
}

void TutorialPanelModel::next() {
    ++_index;
    onUpdate(_index);
}

} // namespace game
