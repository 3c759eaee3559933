#include "StartupRig.hpp"

#include "game/mvc/data/tanks/EditedTankVO.hpp"
#include "game/mvc/data/tanks/SelectedTankVO.hpp"
#include "game/mvc/data/tanks/TankGroup.hpp"
#include "game/mvc/data/tanks/TankGroupsProvider.hpp"
#include "game/mvc/services/StorageServiceProvider.hpp"
#include "game/mvc/sounds/TuningSoundPlayer.hpp"
#include "game/mvc/ui/screens/manager/ScreensManager.hpp"
#include "game/mvc/ui/screens/manager/systems/OverlaySystem.hpp"
#include "game/mvc/ui/screens/overlay/tuning/PartsScrollbar.hpp"
#include "game/mvc/ui/screens/overlay/tuning/TankTuningVisualisation.hpp"
#include "game/mvc/ui/screens/overlay/tuning/TuningOverlay.hpp"
#include "platform/app/InputEvent.hpp"
#include "platform/display/GlowFilter.hpp"
#include "platform/display/Renderer.hpp"
#include "platform/sound/RecordingMixer.hpp"
#include "platform/store/LocalStore.hpp"
#include "stateMachine/StateMachine.hpp"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using game::OverlaySystem;
using game::ScreensManager;
using game::TuningOverlay;
using platform::InputEvent;
using platform::StoreValue;

OverlaySystem& overlays() { return *ScreensManager::instance().overlay(); }

std::string machineState() {
    const auto& s = ScreensManager::instance().stateMachine().state();
    return s ? *s : "null";
}

StoreValue readJson(const std::filesystem::path& file) {
    platform::LocalStore::drainAll();
    std::ifstream in(file);
    return StoreValue::parse(in, nullptr, false);
}

// The game booted to its menu, with taps at design points and the sounds it played.
struct TuningRig : StartupRig {
    TuningRig(const std::string& name, const Options& options) : StartupRig(name, options) {
        EXPECT_TRUE(runUntil([&] { return inMenu(); }, 700));
        frames(40);
    }
    explicit TuningRig(const std::string& name) : TuningRig(name, Options{}) {}
    void frames(int n) { runTo(app->frameCount() + n); }
    void tap(float x, float y) {
        const float sx = 1280.0f / 760.0f, sy = 720.0f / 590.0f;
        app->handleInput(InputEvent::pointer(InputEvent::Kind::PointerMove, x * sx, y * sy));
        app->handleInput(InputEvent::pointer(InputEvent::Kind::PointerDown, x * sx, y * sy));
        frames(1);
        app->handleInput(InputEvent::pointer(InputEvent::Kind::PointerUp, x * sx, y * sy));
        frames(1);
    }
    // Opens the workshop and lets it come to rest.
    void open() {
        overlays().tuning();
        frames(40);
    }
    std::vector<std::string> plays() const {
        std::vector<std::string> names;
        auto mixer = std::dynamic_pointer_cast<platform::RecordingMixer>(app->mixer());
        if (!mixer) return names;
        for (const auto& call : mixer->calls())
            if (call.op == "play" && call.sound != "Sfx_Menu_Hover_01") names.push_back(call.sound);
        return names;
    }
    void clearPlays() {
        if (auto mixer = std::dynamic_pointer_cast<platform::RecordingMixer>(app->mixer())) mixer->clearCalls();
    }
    bool has(const std::string& line) const { return lineIndex(line) >= 0; }
    bool hasEnding(const std::string& words) const {
        for (const auto& l : log.lines())
            if (l.size() >= words.size() && l.compare(l.size() - words.size(), words.size(), words) == 0) return true;
        return false;
    }
    void shoot(const std::string& file) {
        frames(1);
        if (auto* renderer = platform::Renderer::current()) renderer->writePng(std::string(BRUM_BUILD_DIR) + "/" + file);
    }
    std::filesystem::path profile() const { return dir / "profile"; }
};

// A first boot's record with the head parts "set0" and "set1" owned.
std::filesystem::path seededProfile(const std::filesystem::path& where) {
    {
        TuningRig first("tuning-seed");
        auto parts = game::StorageServiceProvider::getTankParts();
        (*parts)["head"] = {"set0", "set1"};
        game::StorageServiceProvider::saveFile();
        platform::LocalStore::drainAll();
        std::filesystem::remove_all(where);
        std::filesystem::copy(first.profile(), where, std::filesystem::copy_options::recursive);
    }
    return where;
}

// Every slot has its own change sound; the paint-job slots share one; other names are silent.
TEST(TuningSoundPlayer, EachSlotPlaysItsSound) {
    TuningRig rig("tuning-sounds");
    const std::vector<std::pair<std::string, std::string>> table = {
        {"head", "Sfx_Soldier_Head_Pop_01"},      {"tower", "Sfx_Tuning_Color_01"},
        {"hull", "Sfx_Tuning_Color_01"},          {"cannon", "Sfx_Tuning_Color_01"},
        {"silencer", "Sfx_Tuning_Silencer_01"},   {"sticker", "Sfx_Tuning_Sticker_01"},
        {"tracks", "Sfx_Tuning_Tracks_01"},       {"wheels", "Sfx_Tuning_Wheels_01"},
        {"hood", "Sfx_Tuning_Engine_Front_01"},   {"bumper", "Sfx_Tuning_Bumper_Front_01"},
        {"spoiler", "Sfx_Tuning_Spoiler_Rear_01"}, {"exhaust", "Sfx_Tuning_Exhaust_Rear_01"},
        {"mudflaps", ""},                          {"", ""},
    };
    for (const auto& [slot, sound] : table) {
        rig.clearPlays();
        game::TuningSoundPlayer::playSound(slot);
        rig.frames(2);
        const auto played = rig.plays();
        if (sound.empty()) EXPECT_TRUE(played.empty()) << slot;
        else EXPECT_EQ(played, std::vector<std::string>{sound}) << slot;
    }
}

// The headless road: the start screen's my-tank button, head tile 1, save; the record; the next
// start's garage shows the tuned variant chosen.
TEST(TuningOverlayScript, FromMyTankASavedHeadIsStoredAndChosenAtTheNextStart) {
    const auto seeded = seededProfile(std::filesystem::temp_directory_path() / ("brum-tuning-road-seed-" + std::to_string(getpid())));
    std::filesystem::path after = seeded.string() + "-after";
    {
        StartupRig::Options options;
        options.profileFrom = seeded;
        options.script = "units design\n"
                         "430 tap 370 530\n"
                         "480 tap 428 470\n"
                         "500 tap 680 540\n";
        StartupRig rig("tuning-road", options);
        ASSERT_TRUE(rig.runUntil([&] { return rig.inMenu(); }, 260));
        rig.runTo(479);
        EXPECT_EQ(machineState(), "Tuning");
        const int editing = rig.lineIndex("TuningOverlay editing Cromwell mod_1");
        EXPECT_GE(editing, 0);
        rig.runTo(490);
        if (auto* renderer = platform::Renderer::current()) renderer->writePng(std::string(BRUM_BUILD_DIR) + "/tuning_workshop.png");
        rig.runTo(530);
        if (auto* renderer = platform::Renderer::current()) renderer->writePng(std::string(BRUM_BUILD_DIR) + "/tuning_mechanic.png");
        const int saving = rig.lineIndex("saving - check if icon exists , v3");
        EXPECT_GT(saving, editing);
        EXPECT_EQ(machineState(), "Tuning") << "the mechanic is still at work";
        rig.runTo(500 + 100);
        EXPECT_EQ(machineState(), "Post");
        platform::LocalStore::drainAll();
        const auto record = readJson(rig.dir / "profile" / "playerObject.json")["playerObject"];
        const auto& tanks = record["tanks"];
        EXPECT_EQ(tanks["selectedTank"], (StoreValue{{"name", "Cromwell"}, {"accessor", "mod_1"}}));
        StoreValue tuned;
        for (const auto& r : tanks["tunedTanks"])
            if (r.value("name", "") == "Cromwell" && r.value("accessor", "") == "mod_1") tuned = r;
        ASSERT_TRUE(tuned.is_object()) << tanks["tunedTanks"].dump();
        EXPECT_EQ(tuned["head"], "set1");
        EXPECT_FALSE(tuned.contains("bumper"));
        const auto model = readJson(rig.dir / "profile" / "Cromwell.json");
        EXPECT_EQ(model["selectedTank"]["head"], "set1") << model.dump();
        std::filesystem::remove_all(after);
        std::filesystem::copy(rig.dir / "profile", after, std::filesystem::copy_options::recursive);
    }
    {
        StartupRig::Options options;
        options.profileFrom = after;
        TuningRig rig("tuning-road-again", options);
        overlays().garage();
        rig.frames(40);
        EXPECT_TRUE(rig.has("GarageOverlay row 1 Cromwell [selectable] [selectable,selected] [tuneable]"));
    }
    std::filesystem::remove_all(seeded);
    std::filesystem::remove_all(after);
}

} // namespace
