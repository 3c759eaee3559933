/*
 * Fills a fixed set of garage rows with the tank groups of the current page, each row holding a
 * stock tank and its two custom variants. The clip and slots are built once; after that, whatever
 * changes the page goes through refresh, which cleans the slots and fills them from
 * TankGroupsProvider. The two intros first run introWork, which picks the page of the selected
 * tank, so a caller wanting another page must ask for it after the intro. Closing and tuning go
 * through the overlay system, and both ways out end in onHideComplete.
 */
#include "game/mvc/ui/screens/overlay/garage/GarageOverlay.hpp"

#include "cfg/loaders/ConfigLoader.hpp"
#include "game/mvc/data/GameplayVals.hpp"
#include "game/mvc/data/stats/StatsProvider.hpp"
#include "game/mvc/data/tanks/SelectedTankVO.hpp"
#include "game/mvc/data/tanks/TankGroupsProvider.hpp"
#include "game/mvc/ui/screens/DesignStage.hpp"
#include "game/mvc/ui/screens/manager/ScreensManager.hpp"
#include "game/mvc/ui/screens/manager/systems/OverlaySystem.hpp"
#include "game/mvc/ui/screens/overlay/garage/GaragePage.hpp"
#include "game/mvc/utils/UIMaker.hpp"
#include "platform/clips/ClipLibrary.hpp"
#include "platform/clips/EditorClip.hpp"
#include "platform/core/Log.hpp"
#include "platform/display/GlowFilter.hpp"
#include "platform/text/TextField.hpp"

#include <cmath>

namespace game {

namespace {

// The accessor that marks a group's stock tank, as against "mod_1" and "mod_2" for its custom
// variants.
const std::string STOCK = "mod_0";

// Turns a position counted from 0 into a page counted from 1. With five rows a page, position 4
// gives ceil(5 / 5) = 1 and position 5 gives ceil(6 / 5) = 2.
int pageOf(int position) { return int(std::ceil(double(position + 1) / GARAGE_PAGE_SIZE)); }

OverlaySystem* overlays() { return ScreensManager::instance().overlay(); }

// Whether the tank is a stock tank whose two custom variants are both saved.
bool stockWithBothSaved(const std::shared_ptr<TankVO>& tank) {
    if (!tank || tank->accessor != STOCK) return false;
    auto group = tank->group.lock();
    if (!group) return false;
    // A variant still marked temporal is a free place. One that does not exist at all is not
    // counted as free.
    const bool free1 = group->mod_1 && group->mod_1->temporal;
    const bool free2 = group->mod_2 && group->mod_2->temporal;
    return !free1 && !free2;
}

} // namespace

std::shared_ptr<GarageOverlay> GarageOverlay::make() {
    auto garage = std::shared_ptr<GarageOverlay>(new GarageOverlay());
    // Runs after construction because build needs shared_from_this for the slots' owner and the
    // weak handlers.
    garage->build();
    return garage;
}

GarageOverlay::~GarageOverlay() {
    // The slots' star is static and shared between garages, so it is cleared just when it is still
    // this garage's own; a newer garage may have put its star there already.
    if (GarageVisualSlot::starMC == starMC) GarageVisualSlot::starMC.reset();
}

void GarageOverlay::registerMaker() {
    OverlaySystem::setMaker(OverlaySystem::GARAGE_OVERLAY, [] { return std::shared_ptr<Overlay>(GarageOverlay::make()); });
}

void GarageOverlay::build() {
    setName("GarageOverlay");
    const auto& library = platform::ClipLibrary::shared();
    starMC = library->create("GarageStarMC");
    if (starMC) {
        starMC->setPosition(104, 10);
        // The star must not take touches meant for the slot beneath it.
        starMC->setTouchable(false);
    }
    GarageVisualSlot::starMC = starMC;
    garageMC = library->create("GarageOverlayMC");
    if (!garageMC) {
        platform::Log::error("GarageOverlay: the clip GarageOverlayMC is missing; the garage shows nothing");
        return;
    }
    auto self = std::static_pointer_cast<GarageOverlay>(shared_from_this());
    std::weak_ptr<GarageOverlay> weak = self;
    auto clip = [this](const std::string& name) { return garageMC->getClipByName(name); };
    auto text = [this](const std::string& name) { return garageMC->getDescendant<platform::TextField>(name); };
    for (int row = 1; row <= GARAGE_PAGE_SIZE; ++row) {
        const std::string n = std::to_string(row);
        // The stock slot also gets the row's name, level and fill clips; the two custom slots have
        // none of these and receive their lock as a shade instead.
        auto stock = GarageVisualSlot::make(clip("slot" + n + "a"), clip("out" + n + "a"), clip("slot" + n + "aLock"),
                                            clip("slot" + n + "aHilight"), text("name_" + n), text("level_" + n),
                                            clip("blueFill_" + n));
        auto first = GarageVisualSlot::make(clip("slot" + n + "b"), clip("out" + n + "b"));
        auto second = GarageVisualSlot::make(clip("slot" + n + "c"), clip("out" + n + "c"));
        first->setShade(clip("slot" + n + "bLock"));
        second->setShade(clip("slot" + n + "cLock"));
        for (const auto& slot : {stock, first, second}) slot->setOwner(self);
        garageVisualSlots.emplace_back(stock, first, second);
    }
    if (auto bar = clip("progressBar")) {
        thermometer = std::make_unique<GarageThermometer>(bar->getClipByName("canvas"), bar->getClipByName("fillLeftOverlay"));
        thermometer->setFillings(clip("fill1"), clip("fill2"), clip("fill3"), clip("fill4"), clip("fill5"));
    }
    _closeBtn = clip("closeBtn");
    _btnTune = clip("btnTuneMyTank");
    _btnShop = clip("btnShop");
    // The button handlers hold the garage weakly: the garage owns the clips, so a strong capture
    // would form a cycle and keep it alive.
    UIMaker::makeThreeStateButtonOfMC(_closeBtn, [weak](platform::Event&) {
        if (auto garage = weak.lock()) garage->closeClick();
    });
    UIMaker::makeThreeStateButtonOfMC(_btnTune, [weak](platform::Event&) {
        if (auto garage = weak.lock()) garage->tuneClick();
    });
    if (_btnShop) _btnShop->setTouchGroup(true);
    UIMaker::makeDisabledUIElement(_btnShop);
    btnScrollLeft = clip("btnScrollLeft");
    btnScrollRight = clip("btnScrollRight");
    UIMaker::makeFourStateButtonOfMC(btnScrollLeft, [weak](platform::Event&) {
        if (auto garage = weak.lock()) garage->scroll(-1);
    });
    UIMaker::makeFourStateButtonOfMC(btnScrollRight, [weak](platform::Event&) {
        if (auto garage = weak.lock()) garage->scroll(1);
    });
    currentLevel = text("currentLevel");
    currentXPText = text("currentXPText");
    _neededXP = text("neededXP");
    const int groups = int(TankGroupsProvider::tanks().size());
    // Rounded up so that a part-filled last page counts: 11 groups make ceil(2.2) = 3 pages.
    // refresh works this out again, as it does the state of both arrows.
    totalIndex = int(std::ceil(groups / 5.0));
    UIMaker::setEnabled(btnScrollLeft, page > 1);
    UIMaker::setEnabled(btnScrollRight, page < totalIndex);
}

// Flattens the rows into one list, row by row, so that work on all slots needs no nested loops.
std::vector<std::shared_ptr<GarageVisualSlot>> GarageOverlay::allSlots() const {
    std::vector<std::shared_ptr<GarageVisualSlot>> slots;
    for (const auto& row : garageVisualSlots)
        for (const auto& slot : {row.slot_1, row.slot_2, row.slot_3})
            if (slot) slots.push_back(slot);
    return slots;
}

// Gives the text "current XP/needed XP" for the next tank to unlock. It takes the first tank entry
// above the level in document order, so the unlock table has to list its tanks by rising level.
// When no tank is left above the level there is no text.
std::optional<std::string> GarageOverlay::neededXPText(int level, int xp) {
    const auto& doc = cfg::ConfigLoader::unlocks;
    if (!doc) return std::nullopt;
    for (const auto& row : doc->document_element().children("unlock")) {
        if (std::string(row.attribute("type").as_string()) != "tank") continue;
        const int n = row.attribute("level").as_int();
        if (n <= level) continue;
        // Level N is reached at the table's entry N - 1 (from 1): the level is 1 + the index of
        // the first entry above the XP.
        const auto& table = StatsProvider::_xpRanges();
        // A tank at level 4 needs table[2], so the table must hold at least three entries. A
        // shorter table, or a level below 2, gives no text instead of reading outside it.
        if (n < 2 || std::size_t(n - 1) > table.size()) return std::nullopt;
        return std::to_string(xp) + "/" + std::to_string(table[std::size_t(n - 2)]);
    }
    return std::nullopt;
}

// Prepares what does not depend on the page's slots: the page number, the level and XP texts and
// their glow. It draws no rows, so refresh has to follow it.
void GarageOverlay::introWork() {
    auto selected = SelectedTankVO::getTank();
    const auto& groups = TankGroupsProvider::tanks();
    // With no selected tank, or one whose group is not in the list, the garage opens on the first
    // page.
    int position = 0;
    if (selected) {
        auto group = selected->group.lock();
        for (std::size_t i = 0; i < groups.size(); ++i)
            if (groups[i] == group) position = int(i);
    }
    page = pageOf(position);
    // The clip is attached at the first intro, not in build; later intros find it in place and do
    // not add it again.
    if (garageMC && garageMC->parent() != this) addChild(garageMC);
    const int level = StatsProvider::getPlayerLevel();
    if (currentLevel) currentLevel->setText(std::to_string(level));
    for (const auto& field : {currentLevel, currentXPText}) {
        if (!field) continue;
        // Each field gets a filter of its own, starting invisible, which the tween then fades in.
        auto glow = std::make_shared<platform::GlowFilter>(0x000000, 0.0f, 3.0f, 3.0f, 10.0f);
        field->setFilter(glow);
        tween(glow, 0.1, {{"alpha", 1}});
    }
    // Without a caption the field keeps the text it already had.
    if (auto caption = neededXPText(level, StatsProvider::getPlayerXP()); caption && _neededXP) _neededXP->setText(*caption);
    platform::Log::info("GarageOverlay level " + std::to_string(level) + " neededXP " +
                        (_neededXP ? _neededXP->text() : std::string()));
}

// Redraws the whole page from the current tank data. Call it after any change of page or tanks: it
// updates the page count and arrows, empties the slots of their former page, fills them again and
// moves the thermometer along.
void GarageOverlay::refresh() {
    const int groups = int(TankGroupsProvider::tanks().size());
    totalIndex = int(std::ceil(groups / 5.0));
    UIMaker::setEnabled(btnScrollLeft, page > 1);
    UIMaker::setEnabled(btnScrollRight, page < totalIndex);
    cleanUp();
    setSlots();
    if (thermometer) thermometer->showOnPage(page);
    platform::Log::info("GarageOverlay page " + std::to_string(page) + "/" + std::to_string(totalIndex));
    for (std::size_t k = 0; k < garageVisualSlots.size(); ++k) {
        const auto& row = garageVisualSlots[k];
        // Pages count from 1 and rows from 0, so with five rows a page the first row of page 2 is
        // group 5.
        const std::size_t index = std::size_t((page - 1) * GARAGE_PAGE_SIZE) + k;
        const auto& list = TankGroupsProvider::tanks();
        const std::string model = index < list.size() && list[index] && list[index]->mod_0 ? list[index]->mod_0->name : "none";
        platform::Log::info("GarageOverlay row " + std::to_string(k + 1) + " " + model + " [" + row.slot_1->describe() +
                            "] [" + row.slot_2->describe() + "] [" + row.slot_3->describe() + "]");
    }
}

void GarageOverlay::setSlots() {
    // The table of unlock levels by tank name is filled on the first call and kept afterwards.
    // Cromwell is put in first at level 1, so it has a level even without an entry in the
    // document; an entry of that name would replace it.
    if (tanksLevels.empty()) {
        tanksLevels["Cromwell"] = "1";
        if (const auto& doc = cfg::ConfigLoader::unlocks)
            for (const auto& row : doc->document_element().children("unlock"))
                if (std::string(row.attribute("type").as_string()) == "tank")
                    tanksLevels[row.attribute("name").as_string()] = row.attribute("level").as_string();
    }
    showButton();
    const auto& groups = TankGroupsProvider::tanks();
    for (std::size_t k = 0; k < garageVisualSlots.size(); ++k) {
        auto& row = garageVisualSlots[k];
        indexes = (page - 1) * GARAGE_PAGE_SIZE + int(k);
        std::shared_ptr<TankGroup> group =
            indexes >= 0 && std::size_t(indexes) < groups.size() ? groups[std::size_t(indexes)] : nullptr;
        // Rows beyond the last group are blanked. With 12 groups and five rows a page, page 3
        // covers indexes 10 to 14, so its last three rows end up here.
        if (!group || !group->mod_0) {
            for (const auto& slot : {row.slot_1, row.slot_2, row.slot_3}) slot->refreshSlotAsUnavalable();
            continue;
        }
        row.slot_1->setTankData(group, STOCK, tanksLevels);
        // A locked group shows its stock tank as buyable, and its variants merely reflect that:
        // they get no tank data, since they depend on owning the parent.
        if (group->locked()) {
            row.slot_1->refreshParentSlotAsBuyable();
            row.slot_2->refreshChildSlotAsParentBuyable();
            row.slot_3->refreshChildSlotAsParentBuyable();
            continue;
        }
        row.slot_1->refreshParentSlotAsSelectable();
        const std::pair<std::shared_ptr<GarageVisualSlot>, std::string> customs[] = {{row.slot_2, "mod_1"}, {row.slot_3, "mod_2"}};
        for (const auto& [slot, variant] : customs) {
            slot->setTankData(group, variant, tanksLevels);
            auto tank = group->getByAccessor(variant);
            // A saved variant can be selected; a missing or temporal one is offered for tuning.
            if (tank && !tank->temporal) slot->refreshChildSlotAsSelectable();
            else slot->refreshChildSlotAsTuneable();
        }
    }
}

void GarageOverlay::showButton() {
    if (_btnTune) _btnTune->setVisible(true);
}

void GarageOverlay::hideButton() {
    if (_btnTune) _btnTune->setVisible(false);
}

void GarageOverlay::refreshAllOutlines() {
    for (const auto& slot : allSlots()) slot->resetOutline();
}

void GarageOverlay::cleanUp() {
    for (const auto& slot : allSlots()) slot->cleanUpSlot();
}

void GarageOverlay::defaultIntroTransition() {
    // The base sets up the drop from above, introWork then chooses the page and refresh draws it;
    // swapping the last two would draw the former page.
    Overlay::defaultIntroTransition();
    introWork();
    refresh();
}

// The sideways counterpart of the usual intro: the garage starts one stage width to the right and
// slides to x 0. y is set to 0 as well, because an earlier outro may have left it above the stage.
void GarageOverlay::showFromTuning() {
    setPosition(float(GameplayVals::STAGE_WIDTH), 0);
    tween(std::static_pointer_cast<GarageOverlay>(shared_from_this()), SCREEN_SLIDE_SECONDS, {{"x", 0}});
    introWork();
    refresh();
}

void GarageOverlay::hideFromTuning() {
    // Ends a slide-in still running, which would otherwise pull x the other way.
    endScheduled();
    std::weak_ptr<GarageOverlay> weak = std::static_pointer_cast<GarageOverlay>(shared_from_this());
    tween(std::static_pointer_cast<GarageOverlay>(shared_from_this()), SCREEN_SLIDE_SECONDS, {{"x", GameplayVals::STAGE_WIDTH}},
          platform::TweenOptions().onComplete([weak] {
              // Ends in the same hook as the upward outro, so the slots are cleaned and the garage
              // detached either way.
              if (auto self = weak.lock()) self->onHideComplete();
          }));
}

void GarageOverlay::onHideComplete() {
    cleanUp();
    Overlay::onHideComplete();
}

// Looks for the group whose stock tank has this displayed name, which is not the internal `name`
// used in the log. No match leads to page 1, and among equal names the last one wins.
void GarageOverlay::openOnTankPage(const std::string& tankName) {
    const auto& groups = TankGroupsProvider::tanks();
    int position = 0;
    for (std::size_t i = 0; i < groups.size(); ++i)
        if (groups[i] && groups[i]->mod_0 && groups[i]->mod_0->displayedName == tankName) position = int(i);
    page = pageOf(position);
    refresh();
}

// Pages count from 1. The number is taken as given; for one outside the range the index check in
// setSlots turns the rows unavailable.
void GarageOverlay::openOnPage(int newPage) {
    page = newPage;
    refresh();
}

void GarageOverlay::scroll(int step) {
    if (step < 0) {
        if (page <= 1) return;
        --page;
    } else {
        // Counted again before the test, so that the limit follows the present number of groups.
        // At either end the method returns without a redraw.
        totalIndex = int(std::ceil(double(TankGroupsProvider::tanks().size()) / 5.0));
        if (page >= totalIndex) return;
        ++page;
    }
    refresh();
}

void GarageOverlay::tuneClick() {
    // Read before the garage is told to leave. With a stock tank whose variants are both saved
    // there is no free place to tune, so the button just closes the garage.
    const bool onlyClose = stockWithBothSaved(SelectedTankVO::getTank());
    auto* o = overlays();
    if (!o) return;
    // The garage leaves first and the workshop is requested after it, so the request for tuning is
    // the last one made.
    o->none();
    if (!onlyClose) o->tuning();
}

void GarageOverlay::closeClick() {
    auto* o = overlays();
    if (!o) return;
    // Handing back to a battle opened from the new XP level panel, as the workshop does.
    auto callback = std::move(o->gotoTuningOnVictoryReturnCallback);
    // A moved-from std::function has no guaranteed state, so it is emptied explicitly. This
    // happens before anything else runs, so a later close cannot call the same callback again.
    o->gotoTuningOnVictoryReturnCallback = nullptr;
    o->none();
    // Called last, from the local copy, once the overlay system has been told to leave the garage.
    if (callback) callback();
}

} // namespace game
