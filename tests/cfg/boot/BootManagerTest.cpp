#include "StartupRig.hpp"

#include "cfg/boot/BootManager.hpp"
#include "game/mvc/data/tuning/PartsData.hpp"
#include "platform/store/LocalStore.hpp"

#include <gtest/gtest.h>

// After the boot: the consumed documents are out of the asset manager, the holders still answer,
// the part lists are filled, and a first start has written its record.
TEST(BootManager, PartsReleaseDocumentsTheHoldersKeep) {
    StartupRig rig("boot");
    ASSERT_TRUE(rig.runUntil([&] { return rig.inMenu(); }, 600));
    const auto held = platform::AssetManager::instance().getXmlNames();
    for (const std::string& name : cfg::BootManager::releasedDocuments())
        EXPECT_EQ(std::count(held.begin(), held.end(), name), 0) << name << " is still in the asset manager";
    for (const char* name : {"layers", "layers1"})
        EXPECT_EQ(std::count(held.begin(), held.end(), name), 1) << name;
    ASSERT_TRUE(cfg::ConfigLoader::unlocks);
    EXPECT_GT(std::distance(cfg::ConfigLoader::unlocks->first_child().children("unlock").begin(),
                            cfg::ConfigLoader::unlocks->first_child().children("unlock").end()), 0);
    EXPECT_TRUE(cfg::ConfigLoader::sounds);
    EXPECT_TRUE(cfg::ConfigLoader::facebookTexts);
    EXPECT_EQ(game::PartsData::wheels_sets.size(), 15u);
    EXPECT_EQ(game::PartsData::wheels_sets, cfg::ConfigLoader::getWheels());
    for (const char* slot : {"tower", "hull", "cannon", "tracks", "bumper", "exhaust", "head", "hood", "silencer",
                             "spoiler", "sticker"})
        EXPECT_FALSE(game::PartsData::getSetBySlot(slot)->empty()) << slot;
    // The order of the boot's lines.
    const int ui = rig.lineIndex("UI loading"), check = rig.lineIndex("BootCheck run"),
              done = rig.lineIndex("------- bootcheck done -------"), parts = rig.lineIndex("parts loading");
    EXPECT_LT(ui, check);
    EXPECT_LT(check, done);
    EXPECT_LT(done, parts);
    // A first start: the record is on the device with the mute off.
    auto store = platform::LocalStore::make(rig.dir / "profile");
    EXPECT_EQ(store->open("playerObject")["playerObject"]["config"]["mute"], false);
}

// A saved mute is applied by the boot, before any sound plays.
TEST(BootManager, CoreAppliesTheSavedMute) {
    const auto saved = std::filesystem::temp_directory_path() / ("brum-boot-mute-saved-" + std::to_string(getpid()));
    std::filesystem::remove_all(saved);
    {
        StartupRig first("boot-mute");
        ASSERT_TRUE(first.runUntil([&] { return first.inMenu(); }, 600));
        game::Game::instance().mute(true);
        // The player's profile as a quit would leave it: every save on the device.
        platform::LocalStore::drainAll();
        std::filesystem::copy(first.dir / "profile", saved);
    }
    StartupRig::Options options;
    options.profileFrom = saved;
    StartupRig second("boot-mute-again", options);
    second.runTo(193);  // the boot has run
    EXPECT_GE(second.lineIndex("------- bootcheck done -------"), 0);
    EXPECT_DOUBLE_EQ(platform::Mixer::shared()->masterVolume(), 0);
    std::filesystem::remove_all(saved);
}
