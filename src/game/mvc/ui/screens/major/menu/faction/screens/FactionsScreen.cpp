/*
 * Lets the player slide three faction cards past a frame and pick the centred one. The first
 * arrival on the stage builds the children in setUp and then runs intro. Cards, arrows, dots and
 * the box end in chooseFaction, which compares the asked faction with _currentState: a different
 * one is slid to the middle, the same one is stored in LevelsDataProvider. The strip, dots,
 * arrows, description and _currentState describe one position, so a change to one of them has to
 * be matched in the others.
 */
#include "game/mvc/ui/screens/major/menu/faction/screens/FactionsScreen.hpp"

#include "game/mvc/data/levels/FactionVO.hpp"
#include "game/mvc/data/levels/LevelsData.hpp"
#include "game/mvc/data/levels/LevelsDataProvider.hpp"
#include "game/mvc/events/OrientationEvent.hpp"
#include "game/mvc/sounds/SoundsPlayer.hpp"
#include "game/mvc/ui/buttons/MenuButton.hpp"
#include "game/mvc/ui/screens/DesignStage.hpp"
#include "game/mvc/ui/screens/major/menu/MenuClips.hpp"
#include "game/mvc/ui/screens/major/menu/faction/items/Orientation.hpp"
#include "game/mvc/utils/UIMaker.hpp"
#include "platform/clips/EditorClip.hpp"
#include "platform/display/DisplayEvents.hpp"
#include "platform/display/TouchEvent.hpp"

namespace game {

namespace {

// Missing level data or an unknown faction counts as locked, so the Allies cannot lead on before
// the data is there.
bool factionLocked(int faction) {
    auto data = LevelsDataProvider::levelsData();
    auto vo = data ? data->getFaction(faction) : nullptr;
    return !vo || vo->locked;
}

} // namespace

std::shared_ptr<FactionsScreen> FactionsScreen::make() {
    std::shared_ptr<FactionsScreen> panel(new FactionsScreen());
    // init runs after construction because shared_from_this needs a shared_ptr that already owns
    // the object; in the constructor it would throw.
    panel->init();
    return panel;
}

FactionsScreen::~FactionsScreen() = default;

void FactionsScreen::init() {
    setName("FactionsScreen");
    on<platform::Event>(*this, platform::DisplayEvents::ADDED_TO_STAGE,
                        std::weak_ptr<FactionsScreen>(std::static_pointer_cast<FactionsScreen>(shared_from_this())),
                        [](FactionsScreen& self, platform::Event& e) {
        // A child's arrival carries another target and is ignored. _arrived is set before setUp,
        // so an arrival reported while the children are being added cannot start it twice.
        if (e.target() != &self || self._arrived) return;
        self._arrived = true;
        self.setUp();
        self.intro();
    });
}

std::shared_ptr<platform::EditorClip> FactionsScreen::card(int faction) const {
    return faction == ALLIES ? _allies : faction == SOVIETS ? _soviets : faction == GERAMNY ? _germany : nullptr;
}

void FactionsScreen::setUp() {
    if (_setUp) return;
    _setUp = true;
    // The handlers hold the panel weakly: the panel owns these children and buttons, and a strong
    // pointer in their handlers would keep it alive for good.
    std::weak_ptr<FactionsScreen> weak = std::static_pointer_cast<FactionsScreen>(shared_from_this());
    _frame = selectionClip("QuillmarkFactionFrame");
    if (_frame) {
        _frame->setX(155);
        addChild(_frame);
        if (auto box = _frame->getClipByName("box")) {
            on<platform::Event>(*box, platform::TouchEvent::CLICK, weak,
                                [](FactionsScreen& self, platform::Event&) { self.boxClick(); });
            on<platform::Event>(*box, platform::TouchEvent::ROLL_OVER, weak,
                                [](FactionsScreen&, platform::Event&) { SoundsPlayer::playUIHover(); });
        }
        if (auto left = _frame->getClipByName("left_arrow")) {
            _leftArrow = std::make_unique<MenuButton>(left, [weak](platform::Event&) {
                if (auto self = weak.lock()) self->leftArrowClick();
            }, std::nullopt, false);
        }
        if (auto right = _frame->getClipByName("right_arrow")) {
            _rightArrow = std::make_unique<MenuButton>(right, [weak](platform::Event&) {
                if (auto self = weak.lock()) self->rightArrowClick();
            }, std::nullopt, false);
        }
    }
    _orientation = Orientation::make(3);
    _orientation->setPosition(340, 555);
    addChild(_orientation);
    // The dots count from 0 and the factions from 1: index 2 puts the dots at 2 and asks for
    // faction 3. The dots are placed here, so chooseFaction runs without the tap flag and leaves
    // them alone.
    on<OrientationEvent>(*_orientation, OrientationEvent::ORIENTATION_EVENT, weak, [](FactionsScreen& self, OrientationEvent& e) {
        self._orientation->gotoPosition(e._index);
        self.chooseFaction(e._index + 1, false);
    });

    _container = platform::Sprite::make();
    _container->setName("strip");
    _allies = selectionClip("ChooseFactionAllies");
    _soviets = selectionClip("ChooseFactionSoviet");
    _germany = selectionClip("ChooseFactionGermany");
    // The cards stand 462 apart and the strip offsets undo that: 462 - 250 and 924 - 712 both give
    // 212, the x of the Allies card at AlliesOffset, so the centred card lands on the same spot.
    const std::array<std::pair<std::shared_ptr<platform::EditorClip>, float>, 3> cards = {{{_allies, 0}, {_soviets, 462}, {_germany, 924}}};
    for (int faction = ALLIES; faction <= GERAMNY; ++faction) {
        const auto& [clip, x] = cards[std::size_t(faction - 1)];
        if (!clip) continue;
        clip->setX(x);
        // The Allies carry the padlock only while locked. That is read once here, so a later
        // unlock shows only on a newly made panel.
        const bool padlock = faction != ALLIES || factionLocked(ALLIES);
        if (padlock) {
            if (auto lock = selectionClip("PadlockMC")) {
                lock->setName("padlock");
                lock->setPosition(120, 120);
                clip->addChild(lock);
            }
        }
        // The denied sound comes first on the two factions that never lead on.
        if (faction != ALLIES) UIMaker::makeDisabledUIElement(clip);
        clip->setUseHandCursor(true);
        clip->setTouchGroup(true);
        on<platform::Event>(*clip, platform::TouchEvent::CLICK, weak,
                            [faction](FactionsScreen& self, platform::Event&) { self.chooseFaction(faction, true); });
        _container->addChild(clip);
    }
    _texts = {selectionClip("alliestext"), selectionClip("soviettext"), selectionClip("germanytext")};
    _textContainer = platform::Sprite::make();
    _textContainer->setName("description");
    _textContainer->setTouchable(false);
    addChild(_textContainer);
    _container->setPosition(AlliesOffset, 115);
    addChild(_container);
}

void FactionsScreen::intro() {
    MenuPanel::intro();
    setPosition(700, 0);
    // The pointer is named through FactionsScreen because finishIntro is protected in
    // SelectionPanel: C++ refuses &SelectionPanel::finishIntro in a derived class, while this form
    // still has the type slide expects.
    slide(SCREEN_SLIDE_SECONDS, {{"x", 0}, {"y", 0}, {"alpha", 1}}, 0.3, &FactionsScreen::finishIntro);
    // The state is reset together with the arrows, dots, strip and text; the strip is put at its
    // offset directly, without a tween.
    _currentState = ALLIES;
    showArrow("left_arrow", false);
    showArrow("right_arrow", true);
    if (_orientation) _orientation->firstElement();
    if (_container) _container->setX(AlliesOffset);
    showDescription(ALLIES);
}

void FactionsScreen::outro() {
    MenuPanel::outro();
    slideOutDown();
}

// outro leaves y at 500 and backOutro leaves x at 700, so both are brought back to 0. The centred
// faction stays as it was, since nothing is reset here.
void FactionsScreen::backIntro() { SelectionPanel::slide(SCREEN_SLIDE_SECONDS, {{"x", 0}, {"y", 0}, {"alpha", 1}}, 0, nullptr); }

void FactionsScreen::backOutro() { slide(SCREEN_SLIDE_SECONDS, {{"x", 700}, {"alpha", 0}}, 0, &FactionsScreen::finishOutro); }

void FactionsScreen::showArrow(const char* name, bool visible) {
    if (!_frame) return;
    if (auto arrow = _frame->getClipByName(name)) arrow->setVisible(visible);
}

void FactionsScreen::slideStrip(int x) {
    if (_container) tween(_container, 0.2, {{"x", x}});
}

// Needs a faction from 1 to 3, since it indexes _texts with faction - 1; 0 would wrap to a huge
// index. chooseFaction checks the range before calling.
void FactionsScreen::showDescription(int faction) {
    if (!_textContainer) return;
    _textContainer->removeChildren();
    const auto& text = _texts[std::size_t(faction - 1)];
    if (!text) return;
    _textContainer->addChild(text);
    // Measured after the text is added, because the container's width comes from its child: at a
    // width of 300 the container starts 150 left of the centre.
    _textContainer->setPosition(DESIGN_CENTRE_X - _textContainer->width() / 2, 480);
}

// The first pick of a faction centres it and a second one confirms it, so `centred` is read before
// _currentState changes. From the Allies, asking for 3 slides the strip to -712, hides the right
// arrow and shows the third text; asking for 3 again stores the number and slides nothing.
// `tapped` tells that the dots have not been moved yet: the arrow and dot handlers move them first
// and pass false.
void FactionsScreen::chooseFaction(int faction, bool tapped) {
    if (faction < ALLIES || faction > GERAMNY) return;
    SoundsPlayer::playClick();
    const bool centred = _currentState == faction;
    if (faction == ALLIES) {
        showArrow("right_arrow", true);
        if (centred) {
            // Stored before "next" goes out, so a listener reading the current faction finds this
            // one. The number is stored even while the Allies are locked.
            LevelsDataProvider::setCurFactionNum(ALLIES);
            if (!factionLocked(ALLIES)) dispatchNext();
            return;
        }
        slideStrip(AlliesOffset);
        showArrow("left_arrow", false);
        if (tapped && _orientation) _orientation->previousElement();
    } else if (faction == SOVIETS) {
        if (centred) {
            LevelsDataProvider::setCurFactionNum(SOVIETS);
            return;
        }
        if (tapped && _orientation) _orientation->previousElement();
        showArrow("left_arrow", true);
        showArrow("right_arrow", true);
        slideStrip(SovietsOffset);
    } else {
        showArrow("left_arrow", true);
        if (centred) {
            LevelsDataProvider::setCurFactionNum(GERAMNY);
            return;
        }
        if (tapped && _orientation) _orientation->nextElement();
        showArrow("right_arrow", false);
        slideStrip(GermanOffset);
    }
    _currentState = faction;
    showDescription(faction);
}

// With Germany centred, the dots step back one and chooseFaction(2, false) slides the strip to
// -250. With the Allies centred nothing happens, not even the click sound.
void FactionsScreen::leftArrowClick() {
    if (_currentState <= ALLIES) return;
    if (_orientation) _orientation->previousElement();
    chooseFaction(_currentState - 1, false);
}

void FactionsScreen::rightArrowClick() {
    if (_currentState >= GERAMNY) return;
    if (_orientation) _orientation->nextElement();
    chooseFaction(_currentState + 1, false);
}

// Asking for the faction that is already centred takes the confirming branch, so the box never
// slides the strip.
void FactionsScreen::boxClick() { chooseFaction(_currentState, false); }

} // namespace game
