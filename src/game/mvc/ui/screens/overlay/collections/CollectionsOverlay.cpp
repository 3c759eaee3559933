/*
 * Shows the stored collectable counts as pages of battle rows, all taken from one clip. Building
 * pairs each row clip with five storage keys, and opening a page hides all rows and then shows
 * those that belong to it. Showing a row is also what reads its counts, which go from
 * CollectionsData through the slots into the text fields. If the main clip is missing there are no
 * rows, and paging then changes nothing but the page number.
 */
#include "game/mvc/ui/screens/overlay/collections/CollectionsOverlay.hpp"

#include "game/mvc/data/collections/CollectionsData.hpp"
#include "game/mvc/ui/screens/manager/ScreensManager.hpp"
#include "game/mvc/ui/screens/manager/systems/OverlaySystem.hpp"
#include "platform/clips/ClipLibrary.hpp"
#include "platform/clips/EditorClip.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Tweener.hpp"
#include "platform/display/TouchEvent.hpp"
#include "platform/text/TextField.hpp"

namespace game {

void CollectionSlot::refresh() {
    if (field) field->setText(std::to_string(CollectionsData::getCollectable(accessor)));
}

CollectionRow::CollectionRow(std::shared_ptr<platform::EditorClip> clip, std::vector<CollectionSlot> counters)
    : view(std::move(clip)), slots(std::move(counters)) {
    // Slots count from 0 but the clip's fields from 1, so slots[0] takes "field1". Without a clip
    // the fields stay null and refresh passes over them.
    for (std::size_t i = 0; i < slots.size(); ++i)
        if (view) slots[i].field = view->getDescendant<platform::TextField>("field" + std::to_string(i + 1));
}

void CollectionRow::hide() {
    if (view) view->setVisible(false);
}

void CollectionRow::show() {
    if (view) view->setVisible(true);
    refresh();
}

void CollectionRow::refresh() {
    for (auto& slot : slots) slot.refresh();
}

const std::vector<std::string>& CollectionsOverlay::rowNames() {
    static const std::vector<std::string> names = {"bg1_normandy",  "bg2_tunisia",     "bg3_egypt",  "bg4_ardhennes",
                                                   "bg5_berlin",    "bg6_wolfenstein", "bg7_kursk",  "bg8_leningrad",
                                                   "bg9_stalingrad", "bg10_moscow"};
    return names;
}

std::shared_ptr<CollectionsOverlay> CollectionsOverlay::make() {
    auto overlay = std::shared_ptr<CollectionsOverlay>(new CollectionsOverlay());
    // Kept out of the constructor because build calls shared_from_this, which works once a
    // shared_ptr owns the object.
    overlay->build();
    return overlay;
}

void CollectionsOverlay::registerMaker() {
    OverlaySystem::setMaker(OverlaySystem::COLLECTIONS, [] { return std::shared_ptr<Overlay>(CollectionsOverlay::make()); });
}

CollectionsOverlay::~CollectionsOverlay() = default;

void CollectionsOverlay::build() {
    setName("CollectionsOverlay");
    view = platform::ClipLibrary::shared()->create("CollectionsView");
    if (!view) {
        platform::Log::error("CollectionsOverlay: the clip CollectionsView is missing; the collections show nothing");
        return;
    }
    addChild(view);
    const auto& names = rowNames();
    for (std::size_t row = 0; row < names.size(); ++row) {
        std::vector<CollectionSlot> counters;
        // Five keys a row, numbered on from the row before: row 0 gets t1 to t5, row 9 gets t46 to
        // t50.
        for (int i = 1; i <= 5; ++i) counters.emplace_back("t" + std::to_string(row * 5 + i));
        auto clip = view->getClipByName(names[row]);
        if (!clip) platform::Log::error("CollectionsOverlay: the row " + names[row] + " is missing");
        // A row without its clip is added all the same, so the rows after it keep their places and
        // pages.
        collectionRows.emplace_back(clip, std::move(counters));
    }
    std::weak_ptr<CollectionsOverlay> weak = std::static_pointer_cast<CollectionsOverlay>(shared_from_this());
    // Plain clicks: no button looks, no sounds.
    const std::pair<const char*, std::function<void(CollectionsOverlay&)>> buttons[] = {
        {"btnClose", [](CollectionsOverlay&) {
             if (auto* o = ScreensManager::instance().overlay()) o->none();
         }},
        {"btnPrevious", [](CollectionsOverlay& self) { self.previous(); }},
        {"btnNext", [](CollectionsOverlay& self) { self.next(); }},
    };
    for (const auto& [name, action] : buttons) {
        auto button = view->getChildByName(name);
        if (!button) continue;
        // The action is copied into the handler because the button table is local to build and
        // gone by the time of a click.
        on<platform::Event>(*button, platform::TouchEvent::CLICK, weak,
                            [action = action](CollectionsOverlay& self, platform::Event&) { action(self); });
    }
}

void CollectionsOverlay::defaultIntroTransition() {
    Overlay::defaultIntroTransition();
    // Each opening starts at the first page, which also reads its counts again.
    openPage(0);
}

void CollectionsOverlay::openPage(int p) {
    page = p;
    for (auto& row : collectionRows) row.hide();
    // The second bound matters on the last page: page 3 would cover rows 9 to 11, but with ten
    // rows it stops after row 9.
    for (int i = page * ROWS_PER_PAGE; i < page * ROWS_PER_PAGE + ROWS_PER_PAGE && i < int(collectionRows.size()); ++i)
        collectionRows[i].show();
}

void CollectionsOverlay::previous() {
    if (page > 0) openPage(page - 1);
}

void CollectionsOverlay::next() {
    if (page < LAST_PAGE) openPage(page + 1);
}

} // namespace game
