#include "game/mvc/ui/screens/overlay/TankOverlayRig.hpp"

#include "game/mvc/data/stats/StatsProvider.hpp"
#include "game/mvc/data/tanks/EditedTankVO.hpp"
#include "game/mvc/data/tanks/SelectedTankVO.hpp"
#include "game/mvc/data/tanks/TankGroupsProvider.hpp"
#include "game/mvc/services/StorageServiceProvider.hpp"
#include "game/mvc/ui/screens/manager/ScreensManager.hpp"
#include "game/mvc/ui/screens/manager/systems/OverlaySystem.hpp"
#include "game/mvc/ui/screens/overlay/garage/GarageOverlay.hpp"
#include "game/mvc/utils/UIMaker.hpp"
#include "platform/app/InputEvent.hpp"
#include "platform/app/ScriptTarget.hpp"
#include "platform/display/Stage.hpp"
#include "platform/clips/EditorClip.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Renderer.hpp"
#include "platform/sound/RecordingMixer.hpp"
#include "platform/store/LocalStore.hpp"
#include "platform/text/TextField.hpp"
#include "stateMachine/StateMachine.hpp"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using game::GarageOverlay;
using game::OverlaySystem;
using game::ScreensManager;
using platform::InputEvent;

std::shared_ptr<GarageOverlay> garage() { return std::dynamic_pointer_cast<GarageOverlay>(OverlayRig::overlays().garageOverlay); }

// The garage over the menu.
struct GarageRig : TankOverlayRig {
    using TankOverlayRig::TankOverlayRig;
    // Opens the garage and lets it come to rest.
    void open() {
        overlays().garage();
        frames(SETTLE_FRAMES);
    }
};

OverlaySystem& overlays() { return OverlayRig::overlays(); }
std::string machineState() { return OverlayRig::machineState(); }
using Rig = TankOverlayRig;

// The record of the garage's first showing: T26 just unlocked (queued, new), level 2 with 2000 XP.
std::filesystem::path seededProfile(const std::filesystem::path& where) {
    return Rig::seededProfile(where, "garage-seed", [] {
        auto tanks = game::StorageServiceProvider::getTanks();
        (*tanks)["defaultTanks"] = {"Cromwell", "T26"};
        (*tanks)["queue"] = {"T26"};
        (*tanks)["hilights"] = {"T26"};
        auto stats = game::StorageServiceProvider::getGameStats();
        (*stats)["playerLevel"] = 2;
        (*stats)["playerXP"] = 2000;
    });
}

const std::string SEEDED_ROW_1 = "GarageOverlay row 1 Cromwell [selectable,selected] [tuneable] [tuneable]";

// The whole road of a choice: the seeded garage, T26 chosen by its stock slot, closed; the record
// afterwards; the next start shows the choice with the star on it.
TEST(GarageOverlay, ChoosingTheNewTankIsStoredAndShownAtTheNextStart) {
    const auto seeded = seededProfile(std::filesystem::temp_directory_path() / ("brum-garage-seeded-" + std::to_string(getpid())));
    std::filesystem::path after = seeded.string() + "-after";
    {
        StartupRig::Options options;
        options.profileFrom = seeded;
        GarageRig rig("garage-choose", options);
        rig.open();
        EXPECT_EQ(machineState(), "Garage");
        EXPECT_TRUE(rig.hasEnding(" State Changed to Garage"));
        EXPECT_TRUE(rig.has("GarageOverlay level 2 neededXP 2000/574600"));
        EXPECT_TRUE(rig.has("GarageOverlay page 1/3"));
        EXPECT_TRUE(rig.has(SEEDED_ROW_1));
        EXPECT_TRUE(rig.has("GarageOverlay row 2 T26 [selectable,new,unlocking] [tuneable] [tuneable]"));
        EXPECT_TRUE(rig.has("GarageOverlay row 3 PanzerI [buyable] [parent-buyable] [parent-buyable]"));
        rig.frames(10);
        rig.shoot("garage_seeded_level2.png");

        rig.tap(244, 215);
        EXPECT_TRUE(rig.has("SelectedTankVO setSelectedTank saveSelectedTankChoice"));
        auto selected = game::SelectedTankVO::getTank();
        ASSERT_TRUE(selected);
        EXPECT_EQ(selected->name, "T26");
        rig.shoot("garage_seeded_t26_chosen.png");
        rig.tap(725, 35);
        rig.frames(40);
        EXPECT_TRUE(rig.hasEnding(" State Changed to Post"));
        EXPECT_EQ(overlays().garageOverlay, nullptr);

        const auto record = Rig::readJson(rig.profile() / "playerObject.json");
        const auto& tanks = record["playerObject"]["tanks"];
        EXPECT_EQ(tanks["selectedTank"], (platform::StoreValue{{"name", "T26"}, {"accessor", "mod_0"}}));
        EXPECT_EQ(tanks["queue"], platform::StoreValue::array());
        EXPECT_EQ(tanks["hilights"], (platform::StoreValue{"T26"}));
        const auto model = Rig::readJson(rig.profile() / "T26.json");
        ASSERT_TRUE(model.contains("selectedTank")) << model.dump();
        EXPECT_EQ(model["selectedTank"]["name"], "T26");
        std::filesystem::remove_all(after);
        std::filesystem::copy(rig.profile(), after, std::filesystem::copy_options::recursive);
    }
    {
        StartupRig::Options options;
        options.profileFrom = after;
        GarageRig rig("garage-restart", options);
        rig.open();
        EXPECT_TRUE(rig.has("GarageOverlay row 1 Cromwell [selectable] [tuneable] [tuneable]"));
        EXPECT_TRUE(rig.has("GarageOverlay row 2 T26 [selectable,selected,new] [tuneable] [tuneable]"));
        rig.shoot("garage_restart_t26.png");
    }
    std::filesystem::remove_all(seeded);
    std::filesystem::remove_all(after);
}

// Paging from the stock Cromwell's page: left dimmed and silent, right twice to the last page.
TEST(GarageOverlay, PagesRunFromTheSelectedTanksPageToTheLast) {
    GarageRig rig("garage-paging");
    rig.open();
    auto g = garage();
    ASSERT_TRUE(g);
    EXPECT_EQ(g->page, 1);
    EXPECT_EQ(g->btnScrollLeft->currentFrame(), 1);
    EXPECT_EQ(g->btnScrollRight->currentFrame(), 2);
    rig.clearPlays();
    rig.tap(22, 330);
    EXPECT_EQ(g->page, 1);
    EXPECT_EQ(g->btnScrollLeft->currentFrame(), 1);
    EXPECT_TRUE(rig.plays().empty()) << "a dimmed button is silent";

    rig.tap(738, 330);
    EXPECT_EQ(g->page, 2);
    EXPECT_EQ(rig.plays(), (std::vector<std::string>{"Sfx_Menu_Hover_01", "Sfx_Menu_Click_01"}));
    EXPECT_TRUE(rig.has("GarageOverlay page 2/3"));
    EXPECT_TRUE(rig.has("GarageOverlay row 1 PanzerII [buyable] [parent-buyable] [parent-buyable]"));
    rig.tap(738, 330);
    EXPECT_EQ(g->page, 3);
    EXPECT_TRUE(rig.has("GarageOverlay page 3/3"));
    EXPECT_EQ(g->btnScrollRight->currentFrame(), 1);
    EXPECT_FALSE(game::UIMaker::isEnabled(g->btnScrollRight.get()));
    rig.tap(738, 330);
    EXPECT_EQ(g->page, 3);
    rig.shoot("garage_page3.png");

    // The level texts of every stock tank, page by page; at level 54 the caption keeps the art's.
    std::map<std::string, std::string> levels;
    for (int page = 1; page <= 3; ++page) {
        g->openOnPage(page);
        for (const auto& row : g->garageVisualSlots) levels[row.slot_1->name->text()] = row.slot_1->level->text();
    }
    ASSERT_EQ(levels.size(), 15u);
    for (const auto& [model, level] : levels)
        EXPECT_EQ(level, model == "Cromwell" ? "1" : model == "T26" ? "54" : "999") << model;
    EXPECT_EQ(GarageOverlay::neededXPText(1, 0), std::optional<std::string>("0/574600"));
    EXPECT_EQ(GarageOverlay::neededXPText(53, 574000), std::optional<std::string>("574000/574600"));
    EXPECT_EQ(GarageOverlay::neededXPText(54, 600000), std::nullopt);
    game::StatsProvider::setPlayerLevel(54);
    overlays().none();
    rig.frames(40);
    rig.log.clear();
    rig.open();
    EXPECT_TRUE(rig.has("GarageOverlay level 54 neededXP MAX LEVEL"));
    // openOnTankPage: the page of a tank by its displayed name, page 1 for a name no group has.
    garage()->openOnTankPage("no such tank");
    EXPECT_EQ(garage()->page, 1);
}

// The bar for a level and a page: its width and the page's marks.
TEST(GarageOverlay, TheThermometerDrawsItsStretchOfTheBar) {
    GarageRig rig("garage-bar");
    rig.open();
    auto g = garage();
    ASSERT_TRUE(g && g->thermometer);
    auto& bar = *g->thermometer;
    struct Case {
        int level, page, width;
        bool drawn;
        int whites;
    };
    for (const Case c : {Case{1, 1, 68, true, 1}, Case{54, 1, 204, true, 5}, Case{27, 1, 134, true, 5},
                         Case{1, 2, 68, false, 0}, Case{10, 2, 91, false, 5}, Case{54, 2, 204, false, 5},
                         Case{54, 3, 204, false, 5}, Case{12, 3, 96, false, 2}}) {
        game::StatsProvider::setPlayerLevel(c.level);
        bar.showOnPage(c.page);
        EXPECT_EQ(bar.barWidth(), c.width) << c.level << "/" << c.page;
        EXPECT_EQ(bool(bar.displayBitmap()), c.drawn) << c.level << "/" << c.page;
        ASSERT_TRUE(bar.leftFill);
        EXPECT_EQ(bar.leftFill->visible(), c.drawn) << "the bar's left end shows with a stretch only: " << c.level << "/" << c.page;
        if (bar.displayBitmap()) {
            EXPECT_EQ(int(bar.displayBitmap()->width()), std::min(c.width, 680));
        }
        int whites = 0;
        for (const auto& mark : bar.fills) {
            const float white = mark->getChildByName("white")->alpha(), grey = mark->getChildByName("grey")->alpha();
            EXPECT_EQ(white + grey, 1.0f);
            whites += white == 1.0f;
        }
        EXPECT_EQ(whites, c.whites) << c.level << "/" << c.page;
    }
    EXPECT_EQ(bar.canvas->numChildren(), 1 + 0) << "no stretch left behind on a page without one";
    ASSERT_TRUE(bar.whole);
    EXPECT_EQ(bar.whole->getPixel32(0, 8), 0xFF000000u) << "column 0 stays black";
    EXPECT_EQ(bar.whole->getPixel32(30, 8), bar.mini->getPixel32(0, 8));
}

// Locked groups refuse; a free custom slot opens the workshop on a variant that, unsaved, stays free.
TEST(GarageOverlay, SlotsRefuseChooseAndOpenTheWorkshop) {
    GarageRig rig("garage-slots");
    rig.open();
    const auto before = Rig::readJson(rig.profile() / "playerObject.json");
    rig.clearPlays();
    for (const auto& [x, y] : std::vector<std::pair<float, float>>{{244, 215}, {244, 330}, {380, 430}}) rig.tap(x, y);
    std::vector<std::string> denied;
    for (const auto& name : rig.plays())
        if (name != "Sfx_Menu_Hover_01") denied.push_back(name);
    EXPECT_EQ(denied, std::vector<std::string>(3, "Sfx_Ui_Denied_01"));
    EXPECT_EQ(game::SelectedTankVO::getTank()->name, "Cromwell");
    EXPECT_EQ(Rig::readJson(rig.profile() / "playerObject.json"), before);
    EXPECT_EQ(machineState(), "Garage");

    // The selected stock tank with free variants: the workshop opens on a new one.
    rig.tap(108, 330);
    EXPECT_EQ(machineState(), "Tuning");
    auto cromwell = game::TankGroupsProvider::tanks()[0];
    EXPECT_EQ(game::EditedTankVO::editedPlayerTank(), cromwell->mod_1);
    EXPECT_TRUE(cromwell->mod_1->temporal);
    overlays().none();
    rig.frames(40);
    rig.log.clear();
    rig.open();
    EXPECT_TRUE(rig.has(SEEDED_ROW_1)) << "the unsaved variant shows free again";
    EXPECT_EQ(Rig::readJson(rig.profile() / "playerObject.json")["playerObject"]["tanks"]["tunedTanks"],
              platform::StoreValue::array());

    // Both variants saved: the tune button hides exactly on the page of that selected stock tank.
    for (const auto& variant : {cromwell->mod_1, cromwell->mod_2}) {
        variant->copyValuesFrom(*cromwell->mod_0);
        variant->temporal = false;
    }
    auto g = garage();
    g->openOnPage(1);
    auto tune = g->garageMC->getClipByName("btnTuneMyTank");
    EXPECT_FALSE(tune->visible());
    EXPECT_TRUE(rig.has("GarageOverlay row 1 Cromwell [selectable,selected] [selectable] [selectable]"));
    rig.shoot("garage_variants_saved.png");
    g->openOnPage(2);
    EXPECT_TRUE(tune->visible());
    g->openOnPage(1);
    rig.clearPlays();
    rig.tap(108, 215);  // the selected tank with no free slot: only the click
    EXPECT_EQ(machineState(), "Garage");
    rig.tap(108, 330);  // its saved variant: chosen, the button shows
    EXPECT_EQ(game::SelectedTankVO::getTank(), cromwell->mod_1);
    EXPECT_TRUE(tune->visible());
    EXPECT_TRUE(g->garageVisualSlots[0].slot_2->describe().find(",selected") != std::string::npos);
    rig.tap(108, 330);  // chosen again: the workshop opens on it
    EXPECT_EQ(machineState(), "Tuning");
    cromwell->mod_1->temporal = true;
    cromwell->mod_2->temporal = true;
}

// Close hands back to a battle waiting on the new XP level panel; a garage opened while the last
// one still slides out keeps its star.
TEST(GarageOverlay, CloseRunsTheReturnCallbackAndTheStarStaysWithTheNewGarage) {
    GarageRig rig("garage-close");
    rig.open();
    int returns = 0;
    overlays().gotoTuningOnVictoryReturnCallback = [&returns] { ++returns; };
    rig.tap(725, 35);
    EXPECT_EQ(returns, 1);
    EXPECT_FALSE(overlays().gotoTuningOnVictoryReturnCallback);
    EXPECT_EQ(machineState(), "Post");
    rig.frames(5);
    overlays().garage();  // within the first one's 0.5 s rise
    rig.frames(60);
    auto g = garage();
    ASSERT_TRUE(g);
    EXPECT_EQ(g->starMC->parent(), g->garageVisualSlots[0].slot_1->slotMC.get());
    EXPECT_NE(g->garageVisualSlots[0].slot_1->describe().find(",selected"), std::string::npos);
    EXPECT_EQ(returns, 1);
    rig.tap(725, 35);
    EXPECT_EQ(returns, 1) << "nothing set, nothing run";

    // The tune button closes through "None" (the start screen), then opens the workshop; with both
    // variants of the selected stock tank saved it only closes.
    auto cromwell = game::TankGroupsProvider::tanks()[0];
    for (bool bothSaved : {false, true}) {
        cromwell->mod_1->temporal = cromwell->mod_2->temporal = !bothSaved;
        rig.frames(40);
        rig.open();
        garage()->openOnPage(2);  // shown on a page without the selected tank
        rig.log.clear();
        rig.tap(380, 535);
        std::vector<std::string> changes;
        for (const auto& l : rig.log.lines())
            if (auto at = l.find(" State Changed to "); at != std::string::npos) changes.push_back(l.substr(at + 18));
        // "None" goes on at once to "Post": both changes log the state current by then.
        std::vector<std::string> expected{"Post", "Post"};
        if (!bothSaved) expected.push_back("Tuning");
        EXPECT_EQ(changes, expected);
        overlays().none();
    }
    cromwell->mod_1->temporal = cromwell->mod_2->temporal = true;

    // Handed over by the workshop, the garage slides in from the right, filled at once.
    rig.frames(40);
    overlays().tuning();
    rig.log.clear();
    overlays().garage();
    ASSERT_TRUE(garage());
    EXPECT_EQ(garage()->x(), 1280.0f);
    EXPECT_TRUE(rig.has(SEEDED_ROW_1));
    rig.frames(40);
    EXPECT_EQ(garage()->x(), 0.0f);
    auto leaving = garage();
    overlays().tuning();
    EXPECT_EQ(leaving->parent(), nullptr) << "off the layer at once";
}

// Tanks lists that are missing or no lists count as empty and keep their shape in the record.
TEST(GarageOverlay, DamagedTanksListsCountAsEmpty) {
    GarageRig rig("garage-damaged");
    auto tanks = game::StorageServiceProvider::getTanks();
    (*tanks)["defaultTanks"] = "Cromwell";
    (*tanks)["queue"] = 5;
    tanks->erase("hilights");
    game::StorageServiceProvider::saveFile();
    rig.open();
    auto g = garage();
    ASSERT_TRUE(g);
    const auto& stock = *g->garageVisualSlots[0].slot_1;
    EXPECT_TRUE(stock.lock->visible()) << "locked";
    EXPECT_EQ(stock.describe().find(",new"), std::string::npos);
    EXPECT_EQ(stock.describe().find(",unlocking"), std::string::npos);
    rig.tap(108, 330);  // the workshop from a free slot clears no list that is not there
    const auto stored = Rig::readJson(rig.profile() / "playerObject.json")["playerObject"]["tanks"];
    EXPECT_EQ(stored["defaultTanks"], "Cromwell");
    EXPECT_EQ(stored["queue"], 5);
    EXPECT_FALSE(stored.contains("hilights"));
    // An unknown model in the lists is ignored.
    (*tanks)["defaultTanks"] = {"Cromwell", "Tiger"};
    (*tanks)["queue"] = {"Tiger"};
    overlays().none();
    rig.frames(40);
    rig.log.clear();
    rig.open();
    EXPECT_TRUE(rig.has("GarageOverlay row 1 Cromwell [selectable,selected] [tuneable] [tuneable]"));
    EXPECT_EQ((*tanks)["queue"], (platform::StoreValue{"Tiger"}));
}

} // namespace

namespace {

// The garage driven by an input script: taps by name and by design units, texts read back.
TEST(GarageOverlayScript, TapsByNameChooseAndClose) {
    StartupRig::Options options;
    options.script = "units design\n"
                     "700 texts GarageOverlayMC/name_1\n"
                     "701 tapname GarageOverlayMC/btnScrollRight\n"
                     "720 tap 22 330\n"
                     "740 tapname GarageOverlayMC/out2a\n"
                     "760 tapname GarageOverlayMC/closeBtn\n";
    GarageRig rig("garage-script", options);
    ASSERT_LT(rig.app->frameCount(), 690);
    overlays().garage();
    rig.runTo(700);
    EXPECT_TRUE(rig.has("script texts GarageOverlayMC/name_1: name_1=\"Cromwell\""));
    rig.runTo(705);
    EXPECT_EQ(garage()->page, 2);
    rig.runTo(725);
    EXPECT_EQ(garage()->page, 1);
    rig.runTo(745);
    EXPECT_EQ(machineState(), "Garage") << "a locked tank is denied";
    EXPECT_EQ(overlays().garageOverlay->parent(), overlays().container.get());
    rig.runTo(790);
    EXPECT_TRUE(rig.hasEnding(" State Changed to Post"));
    EXPECT_FALSE(rig.app->quitRequested());
}

} // namespace

namespace {

// The headless road from the start screen: its garage button, T26's stock slot, close. It waits for
// a start screen that has the garage button; the seeded profile lives outside the rig's own folder,
// which the rig wipes when it starts.
TEST(GarageOverlayScript, FromTheStartScreensGarageButton) {
    const auto seeded = seededProfile(std::filesystem::temp_directory_path() / ("brum-garage-road-seed-" + std::to_string(getpid())));
    StartupRig::Options options;
    options.profileFrom = seeded;
    options.script = "units design\n"
                     "430 tap 170 530\n"
                     "480 tap 244 215\n"
                     "500 tap 725 35\n";
    StartupRig rig("garage-road", options);
    ASSERT_TRUE(rig.runUntil([&] { return rig.inMenu(); }, 260));
    rig.runTo(429);
    ASSERT_NE(platform::ScriptTarget::find(*rig.app->stage(), *platform::ScriptTarget::parsePath("btnGarage")), nullptr);
    std::filesystem::path keep = seeded;
    rig.runTo(479);
    EXPECT_EQ(machineState(), "Garage");
    EXPECT_GE(rig.lineIndex("GarageOverlay level 2 neededXP 2000/574600"), 0);
    EXPECT_GE(rig.lineIndex("GarageOverlay page 1/3"), 0);
    EXPECT_GE(rig.lineIndex(SEEDED_ROW_1), 0);
    EXPECT_GE(rig.lineIndex("GarageOverlay row 2 T26 [selectable,new,unlocking] [tuneable] [tuneable]"), 0);
    rig.runTo(540);
    platform::LocalStore::drainAll();
    EXPECT_GE(rig.lineIndex("SelectedTankVO setSelectedTank saveSelectedTankChoice"), 0);
    EXPECT_EQ(machineState(), "Post");
    const auto tanks = Rig::readJson(rig.dir / "profile" / "playerObject.json")["playerObject"]["tanks"];
    EXPECT_EQ(tanks["selectedTank"], (platform::StoreValue{{"name", "T26"}, {"accessor", "mod_0"}}));
    EXPECT_EQ(tanks["queue"], platform::StoreValue::array());
    EXPECT_EQ(tanks["hilights"], (platform::StoreValue{"T26"}));
    EXPECT_TRUE(std::filesystem::exists(rig.dir / "profile" / "T26.json"));
    std::filesystem::remove_all(keep);
}

} // namespace
