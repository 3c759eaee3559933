/*
 * Opens the collections over the start menu with one stored count, pages through the ten rows in
 * both directions past the ends, then closes the screen. The counts live in the storage service's
 * record, which the test changes directly; the overlay shows a change when a page opens. It uses
 * StartupRig alone, so it settles the menu and makes its taps itself.
 */
#include "StartupRig.hpp"

#include "game/mvc/services/StorageServiceProvider.hpp"
#include "game/mvc/ui/screens/manager/ScreensManager.hpp"
#include "game/mvc/ui/screens/manager/systems/OverlaySystem.hpp"
#include "game/mvc/ui/screens/overlay/collections/CollectionsOverlay.hpp"
#include "platform/app/InputEvent.hpp"
#include "platform/app/ScriptTarget.hpp"
#include "platform/clips/EditorClip.hpp"
#include "platform/display/Renderer.hpp"
#include "platform/display/Stage.hpp"
#include "platform/text/TextField.hpp"
#include "stateMachine/StateMachine.hpp"

#include <gtest/gtest.h>

namespace {

using game::CollectionsOverlay;
using platform::InputEvent;

// Looked up anew at each call, so it answers null once the system has dropped the overlay.
std::shared_ptr<CollectionsOverlay> collections() {
    return std::dynamic_pointer_cast<CollectionsOverlay>(game::ScreensManager::instance().overlay()->collectionsOverlay);
}

// The rows shown, by their number in the table (from 1).
std::vector<int> shownRows(const CollectionsOverlay& overlay) {
    std::vector<int> rows;
    // Rows without a view are skipped; indexes 3, 4 and 5 visible give {4, 5, 6}.
    for (std::size_t i = 0; i < overlay.collectionRows.size(); ++i)
        if (overlay.collectionRows[i].view && overlay.collectionRows[i].view->visible()) rows.push_back(int(i) + 1);
    return rows;
}

} // namespace

TEST(CollectionsOverlay, PagesOfThreeRowsWithTheStoredCounts) {
    StartupRig rig("collections");
    ASSERT_TRUE(rig.runUntil([&] { return rig.inMenu(); }, 700));
    // runTo takes an absolute frame number, so a wait is added to the current count.
    rig.runTo(rig.app->frameCount() + 40);
    (*game::StorageServiceProvider::getCollections())["t7"] = 3;
    game::ScreensManager::instance().overlay()->collections();
    rig.runTo(rig.app->frameCount() + 40);
    auto c = collections();
    ASSERT_TRUE(c);
    EXPECT_EQ(c->page, 0);
    // Finds the text field again at each call, so it reads what the page shows at that moment.
    auto field = [&](const char* row, const char* name) {
        return c->view->getClipByName(row)->getDescendant<platform::TextField>(name)->text();
    };
    EXPECT_EQ(field("bg2_tunisia", "field2"), "3");
    EXPECT_EQ(field("bg2_tunisia", "field1"), "0") << "an absent key";
    if (auto* renderer = platform::Renderer::current()) renderer->writePng(std::string(BRUM_BUILD_DIR) + "/collections_page0.png");

    // Presses and releases on separate frames at a point worked out before the press; the name
    // must be a direct child of the view.
    auto tap = [&](const char* name) {
        const auto p = platform::ScriptTarget::tapPoint(*c->view->getChildByName(name), *rig.app->stage());
        rig.app->handleInput(InputEvent::pointer(InputEvent::Kind::PointerDown, p.x, p.y));
        rig.runTo(rig.app->frameCount() + 1);
        rig.app->handleInput(InputEvent::pointer(InputEvent::Kind::PointerUp, p.x, p.y));
        rig.runTo(rig.app->frameCount() + 1);
    };
    // Ten rows in threes make four pages, numbered 0 to 3, the last with a single row.
    const std::vector<std::vector<int>> pages = {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {10}};
    EXPECT_EQ(shownRows(*c), pages[0]);
    tap("btnPrevious");
    EXPECT_EQ(c->page, 0) << "nothing before the first page";
    EXPECT_EQ(shownRows(*c), pages[0]);
    for (int p = 1; p <= 3; ++p) {
        tap("btnNext");
        EXPECT_EQ(c->page, p);
        EXPECT_EQ(shownRows(*c), pages[std::size_t(p)]);
    }
    if (auto* renderer = platform::Renderer::current()) renderer->writePng(std::string(BRUM_BUILD_DIR) + "/collections_page3.png");
    tap("btnNext");
    EXPECT_EQ(c->page, 3) << "nothing after the last page";
    EXPECT_EQ(shownRows(*c), pages[3]);

    // Counts are read when a page opens.
    (*game::StorageServiceProvider::getCollections())["t7"] = 5;
    // The new count was stored while page 3 was showing; opening page 0 again brings it into the
    // field.
    c->openPage(0);
    EXPECT_EQ(field("bg2_tunisia", "field2"), "5");

    tap("btnClose");
    rig.runTo(rig.app->frameCount() + 40);
    EXPECT_EQ(collections(), nullptr);
    // The state may be empty; value_or turns that into a failed comparison.
    const auto& s = game::ScreensManager::instance().stateMachine().state();
    EXPECT_EQ(s.value_or(""), "Post");
}
