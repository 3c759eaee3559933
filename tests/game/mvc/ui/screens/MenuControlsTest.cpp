#include "game/mvc/ui/screens/overlay/OverlayRig.hpp"

#include "game/Game.hpp"
#include "game/gamePlay/GpuGamePlay.hpp"
#include "game/mvc/data/levels/LevelsData.hpp"
#include "game/mvc/data/levels/LevelsDataProvider.hpp"
#include "game/mvc/ui/screens/major/menu/faction/screens/FactionsScreen.hpp"
#include "platform/app/ScriptTarget.hpp"
#include "platform/display/Renderer.hpp"
#include "platform/store/LocalStore.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

// Every control a player can tap on the start screen, the top bar and the small overlays, tapped
// by name the way a script taps it: a press and a release at the centre of what is drawn, through
// the application's pointer path. Each row says what the tap must change.
namespace {

struct MenuRig : OverlayRig {
    using OverlayRig::OverlayRig;

    std::shared_ptr<platform::DisplayObject> find(const std::string& path) const {
        const auto steps = platform::ScriptTarget::parsePath(path);
        return steps ? platform::ScriptTarget::find(*app->stage(), *steps) : nullptr;
    }
    bool logged(const std::string& line, int from) const { return lineIndex(line, from) >= 0; }
    int mark() const { return int(log.lines().size()); }
    // The colour drawn at the centre of the object PATH names, in the last frame.
    std::uint32_t drawnAt(const std::string& path) {
        // The pointer off every control first, so that no button shows its hover face.
        app->handleInput(platform::InputEvent::pointer(platform::InputEvent::Kind::PointerMove, 2, 2));
        frames(1);
        auto object = find(path);
        if (!object) return 0;
        const auto b = object->getBounds(nullptr);
        return platform::Renderer::current()->readPixel(int(b.x + b.width / 2), int(b.y + b.height / 2));
    }
};

// One control of a screen: its name, what must follow its tap (the screen state, a log line, an
// object that shows), and the control that closes what it opened.
struct Control {
    const char* path;
    const char* state;              // the state of the screens after the tap, when it changes
    const char* line;               // a log line the tap writes, when it writes one
    const char* shows;              // an object that is drawn after the tap, when one comes
    const char* close;              // the control that goes back to the start screen, when needed
};

void tapEach(MenuRig& rig, const std::vector<Control>& controls, const std::vector<std::string>& stillDrawn = {}) {
    std::vector<std::uint32_t> first;
    for (const auto& path : stillDrawn) first.push_back(rig.drawnAt(path));
    for (const Control& c : controls) {
        SCOPED_TRACE(c.path);
        const int from = rig.mark();
        ASSERT_TRUE(rig.tapName(c.path)) << "nothing visible at " << c.path;
        rig.seconds(0.7);
        if (c.state) {
            EXPECT_EQ(rig.machineState(), c.state);
        }
        if (c.line) {
            EXPECT_TRUE(rig.logged(c.line, from)) << c.line;
        }
        if (c.shows) {
            EXPECT_TRUE(rig.find(c.shows)) << c.shows << " is not drawn";
        }
        if (c.close) {
            ASSERT_TRUE(rig.tapName(c.close)) << "nothing visible at " << c.close;
            rig.seconds(1.0);
            EXPECT_EQ(rig.machineState(), "Post");
        }
        // Back on the start screen, what was drawn at first is drawn again, where it was.
        if (rig.machineState() != "Post") continue;
        for (std::size_t i = 0; i < stillDrawn.size(); ++i)
            EXPECT_EQ(rig.drawnAt(stillDrawn[i]), first[i]) << stillDrawn[i] << " is not drawn as at first";
    }
}

const std::vector<std::string> TOP_BAR = {"creditsBtn", "leaderboardBtn", "btnComingSoon", "btnJoinUs", "btnHelp"};

} // namespace

// The top bar's five buttons, each opening its screen; after every return to the start screen the
// bar is drawn again over it, button by button.
TEST(MenuControls, TopBar) {
    MenuRig rig("controls-top-bar");
    tapEach(rig,
            {
                {"creditsBtn", "Credis", nullptr, "CreditsMC", "CreditsMC/panel"},
                {"leaderboardBtn", "Leaderboard", nullptr, "LeaderboardView", "btnBack"},
                {"btnComingSoon", "Endscreen", nullptr, "EndscreensMC", "EndscreensMC/btnClose"},
                {"btnJoinUs", "Post", "Menu join-us: no http or https product web site is set; nothing opened", nullptr,
                 nullptr},
                {"btnHelp", "Help", nullptr, "HelpScreen", "HelpScreen/btnClose"},
            },
            TOP_BAR);
}

// A top bar that is not drawn takes no tap: hidden, its buttons cannot be found by name, and a tap
// where its help button was reaches nothing of it.
TEST(MenuControls, AHiddenTopBarTakesNoTap) {
    MenuRig rig("controls-top-bar-hidden");
    auto help = rig.find("btnHelp");
    auto bar = rig.find("MenuTop");
    ASSERT_TRUE(help && bar);
    const auto b = help->getBounds(nullptr);
    bar->setVisible(false);
    rig.frames(1);
    EXPECT_FALSE(rig.find("btnHelp"));
    rig.tapAt(b.x + b.width / 2, b.y + b.height / 2);
    rig.seconds(0.7);
    EXPECT_EQ(rig.machineState(), "Post");
}

// The start screen's controls; the top bar stays drawn over it whenever the player comes back.
TEST(MenuControls, StartScreen) {
    MenuRig rig("controls-start-screen");
    tapEach(rig,
            {
                {"QuillmarkMenuPost/soundsBtn", "Post", nullptr, "QuillmarkMenuPost/soundsBtn/close_bar", nullptr},
                {"QuillmarkMenuPost/soundsBtn", "Post", nullptr, nullptr, nullptr},
                {"QuillmarkMenuPost/btnGarage", "Garage", nullptr, "GarageOverlayMC", "GarageOverlayMC/closeBtn"},
                {"QuillmarkMenuPost/btnMyTank", "Tuning", nullptr, "TuningOverlayMC", "TuningOverlayMC/btn_close"},
                {"QuillmarkMenuPost/tank", "Tuning", nullptr, "TuningOverlayMC", "TuningOverlayMC/btn_close"},
                {"QuillmarkMenuPost/nickname", "Post", "OverlaySystem displayConfigEnter", "ConfigScreen",
                 "ConfigScreen/saveBtn"},
                {"QuillmarkMenuPost/playBtn", nullptr, "Menu postClickHandler", nullptr, nullptr},
            },
            {});
    EXPECT_FALSE(rig.find("QuillmarkMenuPost/soundsBtn/close_bar")) << "a second tap sounds again";
}

// The help closes by its control only; the credits by a tap anywhere on them; the end screen by its
// close button, while its share button does nothing.
TEST(MenuControls, HelpCreditsAndEndScreen) {
    MenuRig rig("controls-information");
    tapEach(rig,
            {
                {"btnHelp", "Help", nullptr, "HelpScreen/btnClose", nullptr},
                {"HelpScreen/panel", "Help", nullptr, "HelpScreen", nullptr},
                {"HelpScreen/btnClose", "Post", nullptr, nullptr, nullptr},
                {"creditsBtn", "Credis", nullptr, "CreditsMC", nullptr},
                {"CreditsMC/title", "Post", nullptr, nullptr, nullptr},
                {"btnComingSoon", "Endscreen", nullptr, "EndscreensMC", nullptr},
                {"EndscreensMC/btnShare", "Endscreen", nullptr, "EndscreensMC", nullptr},
                {"EndscreensMC/btnClose", "Post", nullptr, nullptr, nullptr},
            },
            TOP_BAR);
}

// The end screen's words are true both ways it opens: before the last level of the first faction
// is won it shows the road to it, afterwards the campaign complete.
TEST(MenuControls, TheEndScreenTellsWhatTheRecordHolds) {
    struct Case {
        int medal;  // of level 21 of mission 6 of the first faction
        const char* texts;
    };
    const Case cases[] = {
        {0, "script texts EndscreensMC: aheadTitle=\"THE ROAD AHEAD\" ahead=\"Win all six Allied missions, from Normandy "
            "to Wolfenstein, to complete the Allied campaign.\" soon=\"MORE TO COME\" aheadNews=\"Then the Soviet and "
            "German campaigns open: new fronts and new bunkers to break.\" label=\"SHARE\""},
        {2, "script texts EndscreensMC: title=\"CAMPAIGN COMPLETE\" won=\"You have fought through every level of the "
            "Allied campaign, from Normandy to Wolfenstein.\" soon=\"MORE TO COME\" news=\"The Soviet and German "
            "campaigns are open to you now: new fronts and new bunkers wait for you.\" label=\"SHARE\""},
    };
    MenuRig rig("controls-end-screen");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.medal);
        game::LevelsDataProvider::levelsData()->getFaction(1)->getMission(6)->getLevel(21)->medal = c.medal;
        ASSERT_TRUE(rig.tapName("btnComingSoon"));
        rig.seconds(0.7);
        const int from = rig.mark();
        rig.app->handleInput(platform::InputEvent::named(platform::InputEvent::Kind::Texts, "EndscreensMC", "end"));
        EXPECT_TRUE(rig.logged(c.texts, from)) << rig.log.lines().back();
        ASSERT_TRUE(rig.tapName("EndscreensMC/btnClose"));
        rig.seconds(1.0);
    }
}

// The credits never end on an empty well: after the whole roll has passed, its last heading is
// drawn in the middle of the well.
TEST(MenuControls, TheCreditsEndOnTheirLastHeading) {
    MenuRig rig("controls-credits-end");
    ASSERT_TRUE(rig.tapName("creditsBtn"));
    rig.seconds(24);
    auto roll = rig.find("CreditsMC/roll");
    auto last = rig.find("CreditsMC/roll/heading7");
    ASSERT_TRUE(roll && roll->mask() && last);
    auto well = roll->mask();
    const auto w = well->getBounds(nullptr), h = last->getBounds(nullptr);
    EXPECT_NEAR(h.y + h.height / 2, w.y + w.height / 2, 2.0f);
    // The heading's gold is drawn along its middle line.
    int gold = 0;
    for (int x = int(h.x); x < int(h.x + h.width); ++x) {
        const std::uint32_t c = platform::Renderer::current()->readPixel(x, int(h.y + h.height / 2));
        const int r = int(c >> 16 & 255), g = int(c >> 8 & 255), b = int(c & 255);
        if (r > 200 && g > 160 && b < 110) ++gold;
    }
    EXPECT_GT(gold, 20) << "THANK YOU FOR PLAYING is not drawn";
    ASSERT_TRUE(rig.tapName("CreditsMC/title"));
    EXPECT_EQ(rig.machineState(), "Post");
}

// The moving menu backdrop is seen behind the start screen: around its controls the picture
// changes as the backdrop pans.
TEST(MenuControls, TheMenuBackdropMovesBehindTheStartScreen) {
    MenuRig rig("controls-backdrop");
    auto row = [&] {
        std::vector<std::uint32_t> pixels;
        const int y = rig.app->stage()->stageHeight() * 0.8f;  // below the bay, above the buttons
        for (int x = 0; x < int(rig.app->stage()->stageWidth()); x += 4)
            pixels.push_back(platform::Renderer::current()->readPixel(x, y));
        return pixels;
    };
    const auto before = row();
    rig.seconds(3);
    const auto after = row();
    int changed = 0;
    for (std::size_t i = 0; i < before.size(); ++i) changed += before[i] != after[i];
    EXPECT_GT(changed, int(before.size()) / 4) << "the start screen hides the backdrop";
}

// The faction, mission and level panels and the back button between them, on a profile whose
// first Play leads to the factions (a first boot made it). Back on the start screen, the top bar
// is drawn as at first. The menu backdrop's hills are left out of the frame only while the level
// panel shows over its mission's backdrop, and are back on every other screen and in the battle.
TEST(MenuControls, SelectionPanels) {
    const auto saved = std::filesystem::temp_directory_path() / ("brum-saved-profile-for-panels-" + std::to_string(getpid()));
    std::filesystem::remove_all(saved);
    {
        MenuRig first("controls-panels-first");
        // The first boot's profile as a quit would leave it: a store still being written would
        // vanish from under the copy.
        platform::LocalStore::drainAll();
        std::filesystem::copy(first.dir / "profile", saved, std::filesystem::copy_options::recursive);
    }
    StartupRig::Options options;
    options.profileFrom = saved;
    MenuRig rig("controls-panels", options);
    struct Step {
        const char* path;
        const char* state;
        int centredFaction;  // the faction the carousel shows after the tap, when it is shown
    };
    const Step steps[] = {
        {"QuillmarkMenuPost/playBtn", "Faction", 1},
        {"FactionsScreen/right_arrow", "Faction", 2},
        {"FactionsScreen/left_arrow", "Faction", 1},
        {"MenuNavigation/backBtn", "Post", 0},
        {"QuillmarkMenuPost/playBtn", "Faction", 1},
        {"FactionsScreen/ChooseFactionAllies", "Mission", 0},
        {"MenuNavigation/backBtn", "Faction", 1},
        {"FactionsScreen/ChooseFactionAllies", "Mission", 0},
        {"MissionsScreen/level1", "Level", 0},
        {"MenuNavigation/backBtn", "Mission", 0},
        {"MissionsScreen/level1", "Level", 0},
        {"LevelScreen/lvl2", "Level", 0},  // locked
        {"LevelScreen/lvl1", "GamePlay", 0},
    };
    std::vector<std::uint32_t> bar;
    for (const auto& path : TOP_BAR) bar.push_back(rig.drawnAt(path));
    for (const Step& s : steps) {
        SCOPED_TRACE(s.path);
        ASSERT_TRUE(rig.tapName(s.path)) << "nothing visible at " << s.path;
        rig.seconds(1.2);
        EXPECT_EQ(rig.machineState(), s.state);
        const auto& layers = game::Game::instance().gpuGamePlay->parallaxLayers;
        for (std::size_t i = 1; i < 3 && i < layers.size(); ++i)
            EXPECT_EQ(layers[i]->visible(), std::string(s.state) != "Level") << "backdrop layer " << i;
        if (s.centredFaction) {
            auto factions = std::dynamic_pointer_cast<game::FactionsScreen>(rig.find("FactionsScreen"));
            ASSERT_TRUE(factions);
            EXPECT_EQ(factions->currentState(), s.centredFaction);
        }
        if (std::string(s.state) == "Post") {
            for (std::size_t i = 0; i < TOP_BAR.size(); ++i)
                EXPECT_EQ(rig.drawnAt(TOP_BAR[i]), bar[i]) << TOP_BAR[i] << " is not drawn as at first";
        }
    }
    std::filesystem::remove_all(saved);
}
