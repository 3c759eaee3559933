/*
 * Turns the clip it is given into a mission card driven by the levels data. The constructor does
 * all the wiring once: it reads the lock state, sets the medals and padlock, then installs either
 * a denied tap or hover plus a working tap. A card that already exists does not follow later
 * changes in the levels data. A tap on an unlocked card stores the mission number in
 * LevelsDataProvider before the handler runs, so the handler can already read it there.
 */
#include "game/mvc/ui/screens/major/menu/faction/items/FactionMapItem.hpp"

#include "game/mvc/data/levels/FactionVO.hpp"
#include "game/mvc/data/levels/LevelVO.hpp"
#include "game/mvc/data/levels/LevelsData.hpp"
#include "game/mvc/data/levels/LevelsDataProvider.hpp"
#include "game/mvc/data/levels/MissionVO.hpp"
#include "game/mvc/sounds/SoundsPlayer.hpp"
#include "game/mvc/ui/screens/major/menu/MenuClips.hpp"
#include "platform/clips/EditorClip.hpp"
#include "platform/display/TouchEvent.hpp"
#include "platform/text/TextField.hpp"

#include <array>

namespace game {

namespace {

// Missing data, an unknown faction or an unknown mission all end as null, which the callers treat
// as locked.
std::shared_ptr<MissionVO> missionOf(int faction, int mission) {
    auto data = LevelsDataProvider::levelsData();
    auto f = data ? data->getFaction(faction) : nullptr;
    return f ? f->getMission(mission) : nullptr;
}

bool levelUnlocked(const std::shared_ptr<MissionVO>& mission, int level) {
    auto vo = mission ? mission->getLevel(level) : nullptr;
    return vo && !vo->locked;
}

} // namespace

void FactionMapItem::setMedalsForLevel(const std::shared_ptr<platform::EditorClip>& medals, int faction, int mission) {
    if (!medals) return;
    static constexpr std::array<int, 5> levels = {5, 9, 13, 17, 21};
    const auto vo = missionOf(faction, mission);
    // Medal and level share an index: i = 2 pairs clip m3 with level 13. A medal whose level is
    // still locked keeps the frame it already shows.
    for (std::size_t i = 0; i < levels.size(); ++i) {
        auto medal = medals->getClipByName("m" + std::to_string(i + 1));
        if (medal && levelUnlocked(vo, levels[i])) medal->gotoAndStop(4);
    }
}

FactionMapItem::FactionMapItem(std::shared_ptr<platform::EditorClip> card, int faction, int mission, Handler clickHandler,
                               const std::string& place)
    : _faction(faction), _levelNbr(mission), _mc(std::move(card)), _clickHandler(std::move(clickHandler)) {
    if (!_mc) return;
    if (auto text = std::dynamic_pointer_cast<platform::TextField>(_mc->getChildByName("place"))) text->setText(place);
    _mc->setUseHandCursor(true);
    _mc->setTouchGroup(true);
    _oryginalScale = _mc->scaleX();
    setMedalsForLevel(_mc->getClipByName("medals"), faction, mission);
    const auto vo = missionOf(faction, mission);
    _locked = !vo || vo->locked;
    if (LevelsDataProvider::unlockedMission() == mission) {
        // Resetting the mark makes the opening padlock and the jingle a one-time event for this
        // unlock.
        LevelsDataProvider::setUnlockedMission(0);
        lockk = selectionClip("PadlockMC");
        if (lockk) {
            lockk->setPosition(-41, -56);
            _mc->addChild(lockk);
            if (auto insides = lockk->getClipByName("insides")) insides->gotoAndPlay(1);
        }
        SoundsPlayer::playMissionUnlockJingle();
    }
    if (_locked) {
        lockk = selectionClip("PadlockMC");
        if (lockk) {
            lockk->setPosition(-41, -56);
            _mc->addChild(lockk);
            if (auto insides = lockk->getClipByName("insides")) insides->gotoAndStop(1);
        }
        _listeners.push_back(onTap(_mc, [] { SoundsPlayer::playUIDenied(); }));
        // Leaving here keeps hover and the mission handler off a locked card.
        return;
    }
    std::weak_ptr<platform::EditorClip> weak = _mc;
    // Hover scales from this stored value, not the current one, so repeated hovers cannot add up:
    // 0.5 becomes 0.55 and returns to 0.5.
    const float scale = _oryginalScale;
    _listeners.push_back(_mc->addEventListener(platform::TouchEvent::ROLL_OVER, [weak, scale](platform::Event&) {
        auto card = weak.lock();
        if (!card) return;
        SoundsPlayer::playUIHover();
        // Moved to the top of its siblings so that the enlarged card is not covered by its
        // neighbours.
        if (auto* parent = card->parent()) parent->setChildIndex(card, parent->numChildren() - 1);
        card->setScale(1.1f * scale);
    }));
    _listeners.push_back(_mc->addEventListener(platform::TouchEvent::ROLL_OUT, [weak, scale](platform::Event&) {
        if (auto card = weak.lock()) card->setScale(scale);
    }));
    // Captures the raw `this`, so the item has to stay at its address while the listener lives.
    _listeners.push_back(onTap(_mc, [this] { tap(); }));
}

void FactionMapItem::tap() {
    if (_locked) {
        SoundsPlayer::playUIDenied();
        return;
    }
    LevelsDataProvider::setCurMissionNum(_levelNbr);
    SoundsPlayer::playClick();
    if (_clickHandler) _clickHandler(_levelNbr);
}

} // namespace game
