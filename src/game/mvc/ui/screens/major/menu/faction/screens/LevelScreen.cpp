/*
 * Builds the level buttons of one mission and turns a pick into the current level. On the first
 * stage arrival setUp makes the background, flags and buttons; intro then attaches the background
 * and the mission card, starts the slide and fills in the medals. Level data is looked up afresh
 * through levelOf by setUp, intro and chooseLevel. What follows a pick is left to whoever listens
 * for "next".
 */
#include "game/mvc/ui/screens/major/menu/faction/screens/LevelScreen.hpp"

#include "game/mvc/data/levels/FactionVO.hpp"
#include "game/mvc/data/levels/LevelVO.hpp"
#include "game/mvc/data/levels/LevelsData.hpp"
#include "game/mvc/data/levels/LevelsDataProvider.hpp"
#include "game/mvc/data/levels/MissionVO.hpp"
#include "game/mvc/sounds/SoundsPlayer.hpp"
#include "game/mvc/ui/screens/DesignStage.hpp"
#include "game/mvc/ui/screens/major/menu/MenuClips.hpp"
#include "game/mvc/ui/screens/major/menu/faction/items/LevelBtn.hpp"
#include "platform/clips/EditorClip.hpp"
#include "platform/display/DisplayEvents.hpp"

namespace game {

namespace {

// Null as soon as the data, the faction, the mission or the level is missing; callers treat null
// as locked or as having no medals.
std::shared_ptr<LevelVO> levelOf(int faction, int mission, int level) {
    auto data = LevelsDataProvider::levelsData();
    auto f = data ? data->getFaction(faction) : nullptr;
    auto m = f ? f->getMission(mission) : nullptr;
    return m ? m->getLevel(level) : nullptr;
}

} // namespace

LevelScreen::~LevelScreen() = default;

std::shared_ptr<LevelScreen> LevelScreen::make(int faction, int mission, std::shared_ptr<platform::DisplayObject> card) {
    std::shared_ptr<LevelScreen> panel(new LevelScreen(faction, mission));
    panel->setName("LevelScreen");
    panel->_mc = std::move(card);
    panel->on<platform::Event>(*panel, platform::DisplayEvents::ADDED_TO_STAGE, std::weak_ptr<LevelScreen>(panel),
                               [](LevelScreen& self, platform::Event& e) {
        if (e.target() != &self || self._arrived) return;
        self._arrived = true;
        self.setUp();
        self.intro();
    });
    return panel;
}

void LevelScreen::setUp() {
    _background = selectionClip("QuillmarkSingleMap");
    if (!_background) return;
    const int shown = LevelsDataProvider::curFactionNum();
    for (const char* name : {"flagAllies", "flagSoviet", "flagGerman"}) {
        auto flag = _background->getChildByName(name);
        // Null flags are pushed too, because the vector's size serves as the flag's faction
        // number: with faction 2 current, the second push makes the size 2 and shows flagSoviet,
        // while sizes 1 and 3 hide theirs.
        _flags.push_back(flag);
        if (flag) flag->setVisible(int(_flags.size()) == shown);
    }
    std::weak_ptr<LevelScreen> weak = std::static_pointer_cast<LevelScreen>(shared_from_this());
    for (int n = 1; n <= LevelsDataProvider::LEVELS; ++n) {
        // _level holds the mission number given to make, not a level. A level without data becomes
        // a locked button.
        const auto vo = levelOf(_faction, _level, n);
        allButtons.push_back(std::make_unique<LevelBtn>(n, !vo || vo->locked, _background->getClipByName("lvl" + std::to_string(n)),
                                                        [weak](int level) {
                                                            if (auto self = weak.lock()) self->chooseLevel(level);
                                                        }));
    }
}

void LevelScreen::intro() {
    MenuPanel::intro();
    if (_background) addChild(_background);
    if (_mc) {
        addChild(_mc);
        _mc->setPosition(390, 205);
    }
    // Started before the background check, so a panel without its background still finishes its
    // intro.
    slideInFromAbove();
    if (!_background) return;
    for (int n = 1; n <= LevelsDataProvider::LEVELS; ++n) {
        // Medals are looked up under the provider's current faction and mission, while the locks
        // use the numbers given to make, so the caller has to keep the two the same.
        const auto vo = levelOf(LevelsDataProvider::curFactionNum(), LevelsDataProvider::curMissionNum(), n);
        auto clip = _background->getClipByName("lvl" + std::to_string(n));
        auto group = clip ? clip->getClipByName("medalGroup") : nullptr;
        if (!group || !vo) continue;
        // A medal count of 2 moves m1 and m2 to frame 4 and leaves m3 as it is; a count above 3 is
        // cut to the three clips.
        for (int m = 1; m <= 3 && m <= vo->medal; ++m) {
            if (auto medal = group->getClipByName("m" + std::to_string(m))) medal->gotoAndStop(4);
        }
    }
}

void LevelScreen::outro() {
    MenuPanel::outro();
    slideOutDown();
}

// Undoes the y of 500 and the alpha of 0 that outro left. No finishing step runs afterwards.
void LevelScreen::backIntro() { slide(SCREEN_SLIDE_SECONDS, {{"y", 0}, {"alpha", 1}}, 0.3, nullptr); }

void LevelScreen::backOutro() { slide(SCREEN_SLIDE_SECONDS, {{"y", SCREEN_OFF_STAGE}, {"alpha", 0}}, 0, nullptr); }

void LevelScreen::chooseLevel(int level) {
    if (level < 1 || level > LevelsDataProvider::LEVELS) return;
    // The lock is read again at the tap, so it can differ from the one the button was built with.
    // The level is stored before "next" is sent, so listeners already see the pick.
    const auto vo = levelOf(_faction, _level, level);
    if (!vo || vo->locked) {
        SoundsPlayer::playUIDenied();
        return;
    }
    LevelsDataProvider::setCurLevelNum(level);
    dispatchNext();
}

} // namespace game
