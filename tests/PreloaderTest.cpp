#include "StartupRig.hpp"

#include "game/GpuRenderer.hpp"
#include "cfg/loaders/CoreAssetsLoader.hpp"
#include "game/gamePlay/GpuGamePlay.hpp"
#include "game/gamePlay/mvc/ui/WarningInfoPanel.hpp"

#include "game/mvc/ui/screens/major/menu/Menu.hpp"
#include "game/mvc/ui/screens/major/menu/StartScreen.hpp"
#include "platform/clips/EditorClip.hpp"

#include <algorithm>
#include <set>
#include "platform/display/Stage.hpp"

#include <gtest/gtest.h>

// The whole road from the entry to the start screen, on the frame clock.
TEST(Startup, ArrivesInMenuWithItsLinesInOrder) {
    StartupRig rig("menu");
    ASSERT_TRUE(rig.runUntil([&] { return rig.inMenu(); }, 600)) << "no \"Menu\" after 600 frames";
    const std::vector<std::string> expected = {
        "GameplayVals.DEVICE_WIDTH = 1280",
        "GameplayVals.DEVICE_HEIGHT = 720",
        "GameplayVals.DEVICE_SCALE = 0.8",
        "[Preloader] logo shown at 0.000 s",
        "Firebase Config file is not found!",
        "[Preloader] logo removed, loading clip shown at 3.000 s",
        "[Preloader] renderer created at 3.200 s",
        "UI loading",
        "BootCheck run",
        "------- bootcheck done -------",
        "Game init called",
        "Game assetsLoaded",
        "parts loading",
        "fb texts should be parsed",
        "dataLoadedInit",
        "[GpuGamePlay] init",
    };
    int at = 0;
    for (const std::string& line : expected) {
        const int found = rig.lineIndex(line, at);
        ASSERT_GE(found, 0) << "missing or out of order: " << line;
        at = found + 1;
    }
    // The state is announced twice: none, then "Menu" by the start screen.
    ASSERT_EQ(rig.states.size(), 2u);
    EXPECT_FALSE(rig.states[0]);
    EXPECT_EQ(rig.states[1], std::optional<std::string>("Menu"));
    // The loading clip is gone; the screens are on the loading screen with the start screen.
    EXPECT_EQ(rig.screen->preloader, nullptr);
    EXPECT_EQ(rig.screen->sepia_logo_mc, nullptr);
    auto& screens = game::ScreensManager::instance();
    ASSERT_TRUE(screens.container());
    EXPECT_EQ(screens.container()->parent(), rig.screen.get());
    // The menu is the one full screen; its start screen shows its art.
    ASSERT_EQ(screens.underlayContainer()->numChildren(), 1);
    auto menu = std::dynamic_pointer_cast<game::Menu>(screens.underlayContainer()->getChildAt(0));
    ASSERT_TRUE(menu);
    ASSERT_TRUE(menu->_post && menu->_post->menuClip());
    EXPECT_EQ(menu->_post->parent(), menu.get());
    EXPECT_EQ(menu->_post->menuClip()->className(), "QuillmarkMenuPost");
    // The battle root is the battle layer's first child.
    ASSERT_TRUE(game::Game::instance().gpuGamePlay);
    EXPECT_EQ(rig.app->stage()->battleLayer()->getChildAt(0), std::static_pointer_cast<platform::DisplayObject>(game::Game::instance().gpuGamePlay));
    EXPECT_TRUE(rig.screen->failure().empty());
}

// Start-up variants, each a headless run of its own.
TEST(Startup, VariantsOfTheRoad) {
    const std::string analytics = R"({"analytics": {"projectId": "p", "appId": "a", "apiKey": "k"}})";
    struct Row {
        const char* name;
        std::string settings;
        std::vector<std::string> present, absent;
    };
    const Row rows[] = {
        {"no-analytics", "", {"Firebase Config file is not found!"}, {"initFirebaseAnalytics Ok"}},
        {"analytics", analytics,
         {"initFirebaseAnalytics Ok", "checkGoogleAvailability result = SUCCESS"},
         {"Firebase Config file is not found!"}},
        {"broken-analytics", R"({"analytics": {"projectId": "p"}})",
         {"Firebase is not initiated", "Firebase Config file is not found!"}, {"initFirebaseAnalytics Ok"}},
    };
    for (const Row& row : rows) {
        StartupRig::Options options;
        options.settingsJson = row.settings;
        StartupRig rig(row.name, options);
        EXPECT_TRUE(rig.runUntil([&] { return rig.inMenu(); }, 600)) << row.name;
        for (const auto& line : row.present) EXPECT_GE(rig.lineIndex(line), 0) << row.name << ": " << line;
        for (const auto& line : row.absent) EXPECT_LT(rig.lineIndex(line), 0) << row.name << ": " << line;
        // The services never hold up the logo.
        EXPECT_GE(rig.lineIndex("[Preloader] logo removed, loading clip shown at 3.000 s"), 0) << row.name;
    }
}

// A software renderer: the warning first; the start screen only once a tap has closed it.
TEST(Startup, SoftwareRendererWarnsUntilTheWarningIsClosed) {
    StartupRig::Options options;
    options.settingsJson = R"({"renderer": {"driverInfo": "Software Rasterizer"}})";
    // The close button's middle on a 1280 x 720 device (the body at 0.8 of its size).
    options.script = "400 tap 638 392\n";
    StartupRig rig("software", options);
    rig.runTo(399);
    const auto& state = game::Game::instance().state();
    EXPECT_FALSE(state) << "the start screen opened before the warning was closed";
    ASSERT_EQ(rig.states.size(), 1u);
    std::shared_ptr<game::WarningInfoPanel> panel;
    for (int i = 0; i < rig.screen->numChildren(); ++i)
        if (auto p = std::dynamic_pointer_cast<game::WarningInfoPanel>(rig.screen->getChildAt(i))) panel = p;
    ASSERT_TRUE(panel) << "no warning panel on the loading screen";
    EXPECT_FLOAT_EQ(panel->alpha(), 1);
    const platform::Rectangle button = panel->closeButton()->getBounds(nullptr);
    ASSERT_TRUE(button.contains(638, 392)) << "the close button moved: " << button.x << "," << button.y;
    // It lies above the screens' container.
    EXPECT_GT(rig.screen->getChildIndex(panel.get()),
              rig.screen->getChildIndex(game::ScreensManager::instance().container().get()));
    rig.runTo(402);
    EXPECT_TRUE(rig.inMenu());
    EXPECT_EQ(panel->background()->parent(), nullptr);  // the picture goes at once
    EXPECT_EQ(panel->parent(), rig.screen.get());       // the panel fades out first
    rig.runTo(402 + 30);
    EXPECT_EQ(panel->parent(), nullptr);
}

// Failures that end start-up: a message on screen and, headless, a failure status.
TEST(Startup, FailuresShowTheirMessageAndEndTheRun) {
    namespace fs = std::filesystem;
    // A packaged tree without one of its XML documents.
    auto without = [](const std::string& document) {
        return [document](const fs::path& where) {
            partialAssets(where, {"rsls", "clips"});
            for (const char* folder : {"scale1", "scale2", "fonts"}) {
                fs::create_directories(where / "gpu");
                fs::create_directory_symlink(fs::path(BRUM_ASSETS_OUT) / "gpu" / folder, where / "gpu" / folder);
            }
            fs::create_directories(where / "gpu/xml");
            for (const auto& doc : fs::directory_iterator(fs::path(BRUM_ASSETS_OUT) / "gpu/xml"))
                if (doc.path().filename() != document) fs::copy(doc.path(), where / "gpu/xml" / doc.path().filename());
        };
    };
    struct Row {
        const char* name;
        std::function<void(const fs::path&)> prepare;
        std::string line;  // logged and shown
        bool gameClassCreated;
    };
    const Row rows[] = {
        {"no-sounds", [](const fs::path& w) { partialAssets(w, {"gpu", "clips"}); }, "RSL Libraries unable to load.", false},
        {"no-clips", [](const fs::path& w) { partialAssets(w, {"gpu", "rsls"}); }, "Crash from Preloader", false},
        {"no-game-configs", without("game_configs.xml"), "missing or unreadable game_configs.xml", true},
        {"no-level-data", without("data.xml"), "missing or unreadable data.xml", true},
    };
    for (const Row& row : rows) {
        const auto assets = fs::temp_directory_path() / (std::string("brum-assets-") + row.name + "-" + std::to_string(getpid()));
        fs::remove_all(assets);
        row.prepare(assets);
        StartupRig::Options options;
        options.assetsDir = assets.string();
        {
            StartupRig rig(row.name, options);
            EXPECT_FALSE(rig.runUntil([&] { return rig.inMenu(); }, 600)) << row.name;
            EXPECT_TRUE(rig.app->quitRequested()) << row.name;
            EXPECT_EQ(rig.app->exitStatus(), 1) << row.name;
            EXPECT_LT(rig.app->frameCount(), 300) << row.name << ": the run went on";
            bool logged = false;
            for (const auto& l : rig.log.lines()) logged = logged || l.find(row.line) != std::string::npos;
            EXPECT_TRUE(logged) << row.name;
            EXPECT_NE(rig.screen->failure().find(row.line), std::string::npos) << row.name;
            EXPECT_EQ(rig.lineIndex("UI loading") >= 0, row.gameClassCreated) << row.name;
        }
        fs::remove_all(assets);
    }
}

// The status line and the bar of the loading clip, frame by frame.
TEST(Startup, LoadingClipShowsSoundsThenAssets) {
    StartupRig rig("loading");
    struct Seen {
        std::string text;
        float bar;
    };
    std::vector<Seen> seen;
    bool clipWasUp = false;
    rig.runUntil([&] {
        auto clip = rig.screen->preloader;
        if (clip) {
            clipWasUp = true;
            auto txt = std::dynamic_pointer_cast<platform::TextField>(clip->getChildByName("TXT"));
            seen.push_back({txt ? txt->text() : "", clip->getChildByName("_mask")->width()});
        }
        return rig.inMenu();
    }, 600);
    ASSERT_TRUE(clipWasUp);
    auto first = [&](const std::string& text) {
        for (std::size_t i = 0; i < seen.size(); ++i)
            if (seen[i].text == text) return int(i);
        return -1;
    };
    const int sounds = first("LOADING SOUNDS..."), assets = first("LOADING ASSETS...");
    ASSERT_GE(sounds, 0);
    ASSERT_GT(assets, sounds);
    EXPECT_FLOAT_EQ(seen[std::size_t(sounds)].bar, 180);  // the library is in: the bar stands full
    float last = -1;
    std::set<float> steps;
    for (std::size_t i = std::size_t(assets); i < seen.size(); ++i) {
        EXPECT_EQ(seen[i].text, "LOADING ASSETS...");
        if (i > std::size_t(assets)) {
            EXPECT_GE(seen[i].bar, last);
        }
        last = seen[i].bar;
        steps.insert(seen[i].bar);
    }
    EXPECT_GE(steps.size(), 3u) << "the bar did not follow the asset manager's steps";
    EXPECT_EQ(rig.screen->preloader, nullptr);
}

// The sound library's progress on the bar: bytes loaded over bytes total of 180 px.
TEST(Startup, SoundProgressBar) {
    StartupRig rig("bar");
    rig.runTo(185);  // the loading clip is up, the library not yet loading
    ASSERT_TRUE(rig.screen->preloader);
    auto mask = rig.screen->preloader->getChildByName("_mask");
    struct Row {
        std::uint64_t loaded, total;
        float width;
    };
    const Row rows[] = {{0, 1000, 0}, {250, 1000, 45}, {1000, 1000, 180}, {0, 0, 180}, {2000, 1000, 180}};
    for (const Row& row : rows) {
        rig.screen->loadingProgress(row.loaded, row.total);
        EXPECT_FLOAT_EQ(mask->width(), row.width) << row.loaded << "/" << row.total;
    }
    // The real library reports bytes that rise to its total.
    std::vector<std::uint64_t> loaded;
    std::uint64_t total = 0;
    cfg::CoreAssetsLoader::loadRsls({}, [&](std::uint64_t l, std::uint64_t t) {
        loaded.push_back(l);
        total = t;
    });
    ASSERT_FALSE(loaded.empty());
    EXPECT_TRUE(std::is_sorted(loaded.begin(), loaded.end()));
    EXPECT_EQ(loaded.back(), total);
    EXPECT_GT(total, 0u);
}

// A push message or an invocation with a payload while the game runs changes nothing visible.
TEST(Startup, MessagesAndInvocationsChangeNothing) {
    auto firebase = std::make_shared<game::LocalFirebase>(
        platform::Settings::parse(R"({"analytics": {"projectId": "p", "appId": "a", "apiKey": "k"}})", "test"));
    StartupRig::Options options;
    options.firebase = firebase;
    StartupRig rig("messages", options);
    ASSERT_TRUE(rig.runUntil([&] { return rig.inMenu(); }, 600));
    EXPECT_TRUE(firebase->messagingStarted());
    const int children = rig.screen->numChildren();
    const auto states = rig.states.size();
    firebase->deliverMessage(R"({"screen": "garage", "coins": "500"})");
    firebase->deliverMessage("not a payload");
    firebase->refreshToken("secret-token-value");
    rig.screen->onInvoke({R"({"level": "F1M1L3"})"});
    for (int i = 0; i < 10; ++i) rig.app->runFrame();
    EXPECT_EQ(rig.screen->numChildren(), children);
    EXPECT_EQ(rig.states.size(), states);
    EXPECT_TRUE(rig.inMenu());
    EXPECT_GE(rig.lineIndex(R"(NativeApp onInvoke {"level": "F1M1L3"})"), 0);
    for (const auto& line : rig.log.lines()) EXPECT_EQ(line.find("secret-token-value"), std::string::npos);
}

// Device metrics: the immersive size where the device has it, else the screen's sides (the larger as the
// width); measured before the logo, which is scaled by the two axes' factors and centred.
TEST(Startup, DeviceMetricsBeforeTheLogo) {
    struct FullScreen : game::ImmersiveMode {
        bool isSupported() const override { return true; }
        int immersiveWidth() const override { return 2400; }
        int immersiveHeight() const override { return 1080; }
    };
    struct Row {
        const char* size;
        bool immersive;
        double width, height, panelScale;
    };
    const Row rows[] = {{"1000x700", false, 1000, 700, 0.8}, {"1280x720", true, 2400, 1080, 1.6}};
    for (const Row& row : rows) {
        StartupRig::Options options;
        options.size = row.size;
        options.immersive = row.immersive ? std::make_shared<FullScreen>() : nullptr;
        StartupRig rig(row.immersive ? "immersive" : "screen", options);
        EXPECT_DOUBLE_EQ(game::GameplayVals::DEVICE_WIDTH, row.width) << row.size;
        EXPECT_DOUBLE_EQ(game::GameplayVals::DEVICE_HEIGHT, row.height) << row.size;
        EXPECT_DOUBLE_EQ(game::GameplayVals::PLAY_PANEL_SCALE, row.panelScale) << row.size;
        auto logo = rig.screen->sepia_logo_mc;
        ASSERT_TRUE(logo);
        EXPECT_FLOAT_EQ(logo->scaleX(), float(row.width / 760));
        EXPECT_FLOAT_EQ(logo->scaleY(), float(row.height / 590));
        EXPECT_FLOAT_EQ(logo->x(), float(row.width / 2));
        EXPECT_FLOAT_EQ(logo->y(), float(row.height / 2));
        // The keyboard already holds the stage.
        EXPECT_EQ(game::VirtualKeyBoard::getInstance().hostStage(), rig.app->stage().get());
    }
}

// The timeline on the frame clock (60 frames a second): the logo for exactly 3 s, the loading clip
// then, the renderer 0.2 s later.
TEST(Startup, TimelineInFrames) {
    StartupRig rig("timeline");
    struct Row {
        std::int64_t frame;
        bool logo, loadingClip, renderer;
    };
    const Row rows[] = {{1, true, false, false},    {179, true, false, false}, {180, false, true, false},
                        {191, false, true, false}, {192, false, true, true}};
    for (const Row& row : rows) {
        rig.runTo(row.frame);
        EXPECT_EQ(rig.screen->sepia_logo_mc != nullptr, row.logo) << "frame " << row.frame;
        EXPECT_EQ(rig.screen->preloader != nullptr, row.loadingClip) << "frame " << row.frame;
        EXPECT_EQ(game::Game::instance().gpuInstance != nullptr, row.renderer) << "frame " << row.frame;
    }
    // The loading clip fills the device; its own spinner is stopped, untouchable and hidden.
    auto clip = rig.screen->preloader;
    ASSERT_TRUE(clip);
    EXPECT_NEAR(clip->width(), 1280, 1);
    EXPECT_NEAR(clip->height(), 720, 1);
    auto spinner = clip->getClipByName("startupPreloader");
    ASSERT_TRUE(spinner);
    EXPECT_FALSE(spinner->isPlaying());
    EXPECT_FALSE(spinner->touchable());
    EXPECT_FALSE(spinner->visible());
    // The renderer is made with the loading screen's options.
    const auto& renderer = *game::Game::instance().gpuInstance;
    EXPECT_FALSE(renderer.options().multitouchEnabled);
    EXPECT_TRUE(renderer.options().handleLostContext);
    EXPECT_EQ(renderer.options().antiAliasing, 0);
    EXPECT_FLOAT_EQ(renderer.options().viewPortWidth, 1280);
    EXPECT_FLOAT_EQ(renderer.options().stageHeight, 720);
}
