#include "game/gamePlay/mvc/model/ui/panels/TutorialPanelModel.hpp"

#include "game/gamePlay/GpuGamePlay.hpp"
#include "game/gamePlay/mvc/model/levels/LevelsModel.hpp"

namespace game {

void TutorialPanelModel::runTutorial() {
    _index = 0;
    auto* root = GpuGamePlay::current();
    const vo::LevelVO* level = root && root->levelsModel ? root->levelsModel->currentLevelVO() : nullptr;
    textString = level ? level->tutorial.txt : std::string();
    onUpdate(_index);
}

void TutorialPanelModel::next() {
    ++_index;
    onUpdate(_index);
}

} // namespace game
