#include "game/mvc/ui/screens/overlay/TankOverlayRig.hpp"

#include "game/mvc/data/tanks/EditedTankVO.hpp"
#include "game/mvc/data/tanks/SelectedTankVO.hpp"
#include "game/mvc/data/tanks/TankGroup.hpp"
#include "game/mvc/data/tanks/TankGroupsProvider.hpp"
#include "game/mvc/data/tuning/PartsData.hpp"
#include "game/mvc/data/tuning/TuningUnlocker.hpp"
#include "game/mvc/services/StorageServiceProvider.hpp"
#include "game/mvc/services/uploader/PictureServer.hpp"
#include "game/mvc/services/uploader/UploadService.hpp"
#include "platform/encode/ImageEncoder.hpp"
#include "game/mvc/sounds/TuningSoundPlayer.hpp"
#include "game/mvc/ui/screens/manager/ScreensManager.hpp"
#include "game/mvc/ui/screens/manager/systems/OverlaySystem.hpp"
#include "game/mvc/ui/screens/overlay/tuning/PartsScrollbar.hpp"
#include "game/mvc/ui/screens/overlay/tuning/TankTuningVisualisation.hpp"
#include "game/mvc/ui/screens/overlay/tuning/TuningOverlay.hpp"
#include "platform/app/InputEvent.hpp"
#include "platform/display/GlowFilter.hpp"
#include "platform/display/Renderer.hpp"
#include "platform/display/Stage.hpp"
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

std::shared_ptr<TuningOverlay> workshop() { return std::dynamic_pointer_cast<TuningOverlay>(OverlayRig::overlays().tuningOverlay); }

// The workshop over the menu; the sounds it played leave out the pointer's hovers.
struct TuningRig : TankOverlayRig {
    using TankOverlayRig::TankOverlayRig;
    // Opens the workshop and lets it come to rest.
    void open() {
        overlays().tuning();
        frames(SETTLE_FRAMES);
    }
    std::vector<std::string> plays() const {
        auto names = OverlayRig::plays();
        std::erase(names, std::string("Sfx_Menu_Hover_01"));
        return names;
    }
};

OverlaySystem& overlays() { return OverlayRig::overlays(); }
std::string machineState() { return OverlayRig::machineState(); }
using Rig = TankOverlayRig;

// A first boot's record with the head parts "set0" and "set1" owned.
std::filesystem::path seededProfile(const std::filesystem::path& where) {
    return Rig::seededProfile(where, "tuning-seed", [] {
        auto parts = game::StorageServiceProvider::getTankParts();
        (*parts)["head"] = {"set0", "set1"};
    });
}

// The headless road from a garage slot: the garage button, Cromwell's first free custom slot; the
// workshop opens on that variant with the head strip, and its close stores nothing.
TEST(TuningOverlayScript, FromAGarageSlot) {
    StartupRig::Options options;
    options.script = "units design\n"
                     "430 tap 170 530\n"
                     "470 tap 108 330\n"
                     "520 texts TuningOverlay/TuningOverlayMC/tank_name\n"
                     "525 tapname TuningOverlayMC/btn_close\n";
    StartupRig rig("tuning-from-garage", options);
    ASSERT_TRUE(rig.runUntil([&] { return rig.inMenu(); }, 260));
    rig.runTo(469);
    EXPECT_EQ(machineState(), "Garage");
    rig.runTo(520);
    EXPECT_EQ(machineState(), "Tuning");
    EXPECT_GE(rig.lineIndex("TuningOverlay editing Cromwell mod_1"), 0);
    auto w = workshop();
    ASSERT_TRUE(w && w->_partsScrollbar);
    EXPECT_EQ(w->_partsScrollbar->slot, "head");
    EXPECT_EQ(w->x(), 0.0f) << "at rest";
    rig.runTo(530);
    EXPECT_GE(rig.lineIndex(R"(script texts TuningOverlay/TuningOverlayMC/tank_name: tank_name="Cromwell")"), 0);
    EXPECT_EQ(machineState(), "Post");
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
        const std::vector<std::string> expected = sound.empty() ? std::vector<std::string>{} : std::vector<std::string>{sound};
        EXPECT_EQ(played, expected) << slot;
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
        const auto record = Rig::readJson(rig.dir / "profile" / "playerObject.json")["playerObject"];
        const auto& tanks = record["tanks"];
        EXPECT_EQ(tanks["selectedTank"], (StoreValue{{"name", "Cromwell"}, {"accessor", "mod_1"}}));
        StoreValue tuned;
        for (const auto& r : tanks["tunedTanks"])
            if (r.value("name", "") == "Cromwell" && r.value("accessor", "") == "mod_1") tuned = r;
        ASSERT_TRUE(tuned.is_object()) << tanks["tunedTanks"].dump();
        EXPECT_EQ(tuned["head"], "set1");
        EXPECT_FALSE(tuned.contains("bumper"));
        const auto model = Rig::readJson(rig.dir / "profile" / "Cromwell.json");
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


std::shared_ptr<game::TankGroup> groupOf(const std::string& model) {
    for (const auto& g : game::TankGroupsProvider::tanks())
        if (g && g->mod_0 && g->mod_0->name == model) return g;
    return nullptr;
}

void setParts(const std::string& key, StoreValue value) {
    auto parts = game::StorageServiceProvider::getTankParts();
    (*parts)[key] = std::move(value);
}

StoreValue partsOf(const std::string& key) {
    auto parts = game::StorageServiceProvider::getTankParts();
    return parts->contains(key) ? (*parts)[key] : StoreValue();
}

// The editor: placeholders, outlines, the record written by a save, the mudflaps copy.
TEST(TankTuningVisualisation, PlaceholdersOutlinesSavingAndTheMudflaps) {
    TuningRig rig("tuning-editor");
    rig.open();
    auto w = workshop();
    ASSERT_TRUE(w && w->tuneTank);
    auto& editor = *w->tuneTank;
    EXPECT_EQ(editor.originalVO, game::EditedTankVO::editedPlayerTank()) << "the record itself, not a copy";
    for (const std::string slot : {"bumper", "exhaust", "hood", "spoiler", "silencer"}) {
        EXPECT_EQ(*editor.modifiedVO->slot(slot), "set0") << slot;
        EXPECT_FLOAT_EQ(editor.pictureOf(slot)->alpha(), 0.5f) << slot;
    }
    EXPECT_FLOAT_EQ(editor.pictureOf("head")->alpha(), 1.0f) << "the edited placeholder shows fully";

    // The tower glows at 100 as the edited slot, at 10 under the pointer.
    editor.editedSlot = "tower";
    editor.removeOutlines();
    editor.setOutlines();
    rig.frames(10);
    ASSERT_TRUE(editor.glowOf("tower"));
    EXPECT_FLOAT_EQ(editor.glowOf("tower")->strength(), 100.0f);
    EXPECT_FLOAT_EQ(editor.glowOf("tower")->blurX(), 2.0f);
    editor.editedSlot = "hull";
    editor.onPartOver("tower");
    rig.frames(10);
    EXPECT_FLOAT_EQ(editor.glowOf("tower")->strength(), 10.0f);
    EXPECT_FLOAT_EQ(editor.glowOf("hull")->strength(), 10.0f);
    editor.onPartOut("tower");
    rig.frames(10);
    EXPECT_FLOAT_EQ(editor.glowOf("tower")->strength(), 0.0f);

    // Re-applying a set marks the tank modified; a save keeps "set0" for the head only.
    editor.modified = false;
    editor.changePartInSlot("hull", *editor.modifiedVO->hull);
    EXPECT_TRUE(editor.modified);
    *editor.modifiedVO->bumper = "set0";
    editor.modifiedVO->head = "set0";
    editor.saveVO();
    EXPECT_FALSE(editor.originalVO->bumper.has_value());
    EXPECT_EQ(editor.originalVO->head, "set0");
    EXPECT_TRUE(editor.modified) << "saveVO leaves the flag to the workshop";

    // A tap on the Sherman's mudflaps copy, which covers the wheels, picks the hull.
    overlays().none();
    rig.frames(40);
    auto sherman = groupOf("Sherman");
    ASSERT_TRUE(sherman);
    game::EditedTankVO::setEditedPlayerTank(sherman->mod_1 ? sherman->mod_0 : sherman->mod_0);
    game::EditedTankVO::setEditedTank(sherman, "mod_1");
    rig.open();
    w = workshop();
    ASSERT_TRUE(w && w->tuneTank && w->tuneTank->mudFlap);
    auto flaps = w->tuneTank->mudFlap;
    EXPECT_EQ(w->tuneTank->visualsHolderMC->getChildIndex(flaps.get()),
              w->tuneTank->visualsHolderMC->getChildIndex(w->tuneTank->wheelsMC.get()) + 1);
    rig.clearPlays();
    const auto b = flaps->getBounds(flaps.get());
    rig.tapOn(*flaps, {b.x + b.width / 2, b.y + b.height / 2});
    EXPECT_EQ(w->tuneTank->editedSlot, "hull");
    EXPECT_EQ(rig.plays(), std::vector<std::string>{"Sfx_Tuning_Color_01"});
    EXPECT_EQ(w->_partsScrollbar->slot, "hull");
    rig.shoot("tuning_sherman_hull.png");
}

bool inList(const StoreValue& list, const std::string& entry) {
    if (!list.is_array()) return false;
    for (const auto& v : list)
        if (v == entry) return true;
    return false;
}

// The strip: locks, cycling, the buttons' wraps and the scroll guard, one tile, no tile, a set
// without a tile, and stored entries that name no tile.
TEST(PartsScrollbar, TilesCyclingButtonsAndGuards) {
    TuningRig rig("tuning-strip");
    setParts("head", {"set0", "set2"});
    setParts("hilights", {"head,set9"});
    setParts("queue", {"head,set9"});
    rig.open();
    auto w = workshop();
    ASSERT_TRUE(w && w->_partsScrollbar && w->tuneTank);
    auto& strip = *w->_partsScrollbar;
    auto& editor = *w->tuneTank;
    ASSERT_EQ(strip.slot, "head");
    ASSERT_EQ(strip.parts.size(), game::PartsData::heads_sets.size());
    ASSERT_GE(strip.parts.size(), 4u);
    const int n = int(strip.parts.size());
    EXPECT_EQ(strip.slotWidth, 48);
    EXPECT_EQ(strip.scrollable->x(), 237.0f);
    EXPECT_EQ(strip.slotIndex, 0);
    std::vector<bool> locks;
    for (const auto& tile : strip.parts) locks.push_back(tile->locked);
    EXPECT_EQ(locks[0], false) << "the no-part tile is never locked";
    EXPECT_EQ(locks[1], true);
    EXPECT_EQ(locks[2], false);

    // A locked tile refuses; an owned tile puts its part on, with the head's sound.
    rig.clearPlays();
    rig.tap(428, 470);
    EXPECT_EQ(rig.plays(), std::vector<std::string>{"Sfx_Ui_Denied_01"});
    EXPECT_EQ(*editor.modifiedVO->head, "set0");
    EXPECT_FALSE(editor.modified);

    // Tapping the tank's head cycles past the locked set1 to set2, scrolling there in 0.5 s;
    // meanwhile the buttons and cycling are ignored, but a tile tap selects.
    rig.clearPlays();
    editor.onPartTapped("head");
    rig.frames(1);  // sounds start at the clock's next step
    EXPECT_EQ(*editor.modifiedVO->head, "set2");
    EXPECT_TRUE(editor.modified);
    EXPECT_EQ(strip.slotIndex, 2);
    EXPECT_EQ(rig.plays(), std::vector<std::string>{"Sfx_Soldier_Head_Pop_01"});
    rig.frames(3);
    ASSERT_TRUE(strip.isScrolling);
    rig.clearPlays();
    strip.previousItem();
    strip.nextItem();
    strip.nextItemWhenPartGetClicked();
    EXPECT_TRUE(rig.plays().empty());
    EXPECT_EQ(*editor.modifiedVO->head, "set2");
    strip.parts[0]->selectSlot();
    EXPECT_EQ(*editor.modifiedVO->head, "set0") << "tile taps still select while scrolling";
    rig.frames(30);
    EXPECT_FALSE(strip.isScrolling);
    EXPECT_EQ(strip.scrollable->x(), float(237 - 2 * 48)) << "tween ends are exact";

    // Previous on the first tile jumps to the last, which becomes current; next there jumps back.
    strip.centerOnItem("set0");
    rig.clearPlays();
    strip.previousItem();
    EXPECT_FALSE(strip.isScrolling);
    EXPECT_EQ(strip.scrollable->x(), float(237 - (n - 1) * 48));
    EXPECT_EQ(strip.slotIndex, n - 1);
    rig.frames(1);
    strip.nextItem();
    rig.frames(1);
    EXPECT_EQ(strip.scrollable->x(), 237.0f);
    EXPECT_EQ(strip.slotIndex, 0);
    EXPECT_EQ(rig.plays(), std::vector<std::string>(2, "Sfx_Ui_Switch_01"));
    // Off the ends the buttons move one pitch and leave the current tile alone.
    strip.nextItem();
    rig.frames(31);
    EXPECT_EQ(strip.scrollable->x(), float(237 - 48));
    EXPECT_EQ(strip.slotIndex, 0);

    // The stored entries that name no tile are left alone.
    EXPECT_TRUE(inList(partsOf("hilights"), "head,set9"));
    EXPECT_TRUE(inList(partsOf("queue"), "head,set9"));

    // One tile: both buttons sound, nothing moves. No tile: every use is guarded.
    const auto spoilers = game::PartsData::spoilers_sets;
    game::PartsData::spoilers_sets = {"set0"};
    strip.setSlot("spoiler");
    ASSERT_EQ(strip.parts.size(), 1u);
    rig.clearPlays();
    strip.previousItem();
    rig.frames(1);
    strip.nextItem();
    rig.frames(31);
    EXPECT_EQ(rig.plays(), std::vector<std::string>(2, "Sfx_Ui_Switch_01"));
    EXPECT_EQ(strip.scrollable->x(), 237.0f);
    game::PartsData::spoilers_sets = {};
    rig.log.clear();
    strip.setSlot("hull");
    strip.setSlot("spoiler");
    EXPECT_TRUE(rig.has("parts length equals 0"));
    EXPECT_EQ(strip.current(), nullptr);
    strip.previousItem();
    strip.nextItem();
    strip.setSlot("spoiler");
    strip.checkHilight();
    game::PartsData::spoilers_sets = spoilers;

    // A set without a tile makes the first tile current.
    editor.modifiedVO->spoiler = "set99";
    strip.setSlot("hull");
    strip.setSlot("spoiler");
    ASSERT_TRUE(strip.current());
    EXPECT_EQ(strip.slotIndex, 0);

    // A slot without an owned list owns nothing.
    auto parts = game::StorageServiceProvider::getTankParts();
    parts->erase("wheels");
    strip.setSlot("wheels");
    ASSERT_FALSE(strip.parts.empty());
    for (const auto& tile : strip.parts) EXPECT_TRUE(tile->locked) << tile->mname;
    rig.shoot("tuning_strip_wheels.png");
}

// A paint job unlock: hull, tower and cannon strips glow on the new set, and only the cannon's
// strip plays the unlock; its stored entries go at once.
TEST(PartsScrollbar, APaintJobGlowsOnThreeStripsAndAnimatesOnTheCannon) {
    TuningRig rig("tuning-paint");
    game::TuningUnlocker::unlock(4);
    rig.open();
    auto w = workshop();
    ASSERT_TRUE(w);
    auto& strip = *w->_partsScrollbar;
    for (const std::string slot : {"hull", "tower", "cannon"}) {
        strip.setSlot(slot);
        std::shared_ptr<game::PartsScrollbarSlot> tile;
        for (const auto& t : strip.parts)
            if (t->mname == "set1") tile = t;
        ASSERT_TRUE(tile) << slot;
        EXPECT_FALSE(tile->locked) << slot;
        EXPECT_TRUE(tile->hilighted()) << slot;
        EXPECT_EQ(tile->lockedMC->parent() != nullptr, slot == "cannon") << slot;
        if (slot == "cannon") {
            EXPECT_TRUE(tile->lockedMC->isPlaying());
            rig.frames(30);
            EXPECT_EQ(tile->lockedMC->parent(), nullptr) << "the lock is gone once it opened";
            EXPECT_FALSE(inList(partsOf("queue"), "cannon,set1"));
        }
        // Choosing the new part clears its glow and its stored entry.
        tile->selectSlot();
        EXPECT_FALSE(tile->hilighted());
        EXPECT_FALSE(inList(partsOf("hilights"), slot + ",set1")) << slot;
    }
    rig.shoot("tuning_paint_cannon.png");
}

std::shared_ptr<platform::DisplayObject> onStage(TuningRig& rig, const std::string& name) {
    return rig.app->stage()->getChildByName(name);
}

void tapChild(TuningRig& rig, const platform::DisplayObjectContainer& parent, const std::string& name) {
    auto child = parent.getChildByName(name);
    ASSERT_TRUE(child) << name;
    const auto b = child->getBounds(child.get());
    rig.tapOn(*child, {b.x + b.width / 2, b.y + b.height / 2});
}

// Leaving: unchanged at once; after Reset the warning, whose close stores nothing and keeps the
// variant free; its OK after the garage button saves and ends on the start screen; send is denied.
TEST(TuningOverlay, LeavingWithAndWithoutChanges) {
    TuningRig rig("tuning-leave");
    auto cromwell = groupOf("Cromwell");
    ASSERT_TRUE(cromwell && cromwell->mod_1);
    rig.open();
    rig.clearPlays();
    rig.tap(722, 90);  // btn_send
    rig.tap(668, 90);  // btn_brumvale
    EXPECT_EQ(rig.plays(), std::vector<std::string>{"Sfx_Ui_Denied_01"});
    EXPECT_EQ(machineState(), "Tuning");
    rig.tap(725, 35);
    EXPECT_EQ(machineState(), "Post") << "nothing changed: the workshop closes at once";
    EXPECT_EQ(onStage(rig, "WarningTankNotSaved"), nullptr);
    rig.frames(40);

    const auto before = Rig::readJson(rig.profile() / "playerObject.json");
    rig.open();
    rig.tap(80, 540);  // Reset
    EXPECT_TRUE(workshop()->tuneTank->modified);
    EXPECT_TRUE(cromwell->mod_1->temporal) << "Reset keeps the variant unsaved";
    rig.tap(60, 35);   // btn_garage
    auto warning = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(onStage(rig, "WarningTankNotSaved"));
    ASSERT_TRUE(warning);
    EXPECT_EQ(machineState(), "Tuning");
    rig.shoot("tuning_warning.png");
    rig.log.clear();
    tapChild(rig, *warning, "btnClose");
    EXPECT_EQ(machineState(), "Garage");
    EXPECT_EQ(onStage(rig, "WarningTankNotSaved"), nullptr);
    EXPECT_EQ(onStage(rig, "shadeSprite"), nullptr);
    rig.frames(40);
    EXPECT_TRUE(rig.has("GarageOverlay row 1 Cromwell [selectable,selected] [tuneable] [tuneable]"));
    EXPECT_EQ(Rig::readJson(rig.profile() / "playerObject.json"), before) << "the warning's close stores nothing";

    // OK after the garage button: the save flow, then the start screen.
    overlays().tuning();
    rig.frames(40);
    rig.tap(80, 540);
    rig.tap(60, 35);
    warning = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(onStage(rig, "WarningTankNotSaved"));
    ASSERT_TRUE(warning);
    tapChild(rig, *warning, "btnOk");
    EXPECT_TRUE(rig.has("saving - check if icon exists , v3"));
    rig.frames(100);
    EXPECT_EQ(machineState(), "Post");
    EXPECT_EQ(game::SelectedTankVO::getTank(), cromwell->mod_1);
    EXPECT_FALSE(cromwell->mod_1->temporal);
}

// The stock tank is edited once both custom slots are saved; opening on the head's own strip
// only centres it; a workshop opened within the last one's slide keeps its tank and saves it.
TEST(TuningOverlay, EditedTankOpeningOnAPartAndAQuickReturn) {
    TuningRig rig("tuning-choice");
    auto cromwell = groupOf("Cromwell");
    ASSERT_TRUE(cromwell && cromwell->mod_1 && cromwell->mod_2);

    // Opening on the head, which the strip already shows: no cycling, nothing changed.
    rig.open();
    auto w = workshop();
    w->openOnPart("head", "set1", {});
    EXPECT_EQ(*w->tuneTank->modifiedVO->head, "set0");
    EXPECT_FALSE(w->tuneTank->modified);
    EXPECT_EQ(w->_partsScrollbar->slotIndex, 1);
    EXPECT_EQ(w->_partsScrollbar->scrollable->x(), float(237 - 48));
    rig.tap(725, 35);
    EXPECT_EQ(machineState(), "Post") << "leaving raises no warning";
    rig.frames(40);

    // Tuning, to the garage, and at once a free slot: the new workshop keeps its tank.
    rig.open();
    EXPECT_EQ(game::EditedTankVO::editedPlayerTank(), cromwell->mod_1);
    rig.tap(60, 35);
    EXPECT_EQ(machineState(), "Garage");
    rig.frames(5);
    game::EditedTankVO::setEditedTank(cromwell, "mod_2");  // what a free slot's tap does
    overlays().tuning();
    rig.frames(40);
    EXPECT_EQ(game::EditedTankVO::editedPlayerTank(), cromwell->mod_2);
    ASSERT_TRUE(workshop() && workshop()->tuneTank);
    EXPECT_EQ(workshop()->tuneTank->originalVO, cromwell->mod_2);
    rig.tap(680, 540);
    rig.frames(100);
    EXPECT_EQ(machineState(), "Post");
    EXPECT_EQ(game::SelectedTankVO::getTank(), cromwell->mod_2);

    // Both custom slots saved: the stock tank itself is edited and stored as "mod_0".
    cromwell->mod_1->temporal = false;
    game::SelectedTankVO::setSelectedTank(cromwell->mod_0);
    rig.log.clear();
    rig.open();
    EXPECT_TRUE(rig.has("TuningOverlay editing Cromwell mod_0"));
    rig.tap(680, 540);
    rig.frames(100);
    bool stock = false;
    const auto tanks = Rig::readJson(rig.profile() / "playerObject.json")["playerObject"]["tanks"];
    for (const auto& r : tanks["tunedTanks"])
        if (r.value("name", "") == "Cromwell" && r.value("accessor", "") == "mod_0") stock = true;
    EXPECT_TRUE(stock) << tanks["tunedTanks"].dump();
}

// The silent save of an unlocked part: a paint job, though owned for hull, tower and cannon, goes
// onto the hull of a new variant only, which becomes the selected tank; a hull set owned alone goes
// onto the hull. Nothing shows.
TEST(TuningOverlay, SilentSaveOfAnUnlockedPart) {
    TuningRig rig("tuning-silent");
    auto cromwell = groupOf("Cromwell");
    ASSERT_TRUE(cromwell && cromwell->mod_1);
    game::TuningUnlocker::unlock(4);
    overlays().gotoTuningAndSaveOnPart("hull", "set1");
    EXPECT_EQ(machineState(), "Post");
    auto chosen = game::SelectedTankVO::getTank();
    ASSERT_EQ(chosen, cromwell->mod_1);
    EXPECT_FALSE(chosen->temporal);
    EXPECT_EQ(chosen->hull, "set1");
    EXPECT_EQ(chosen->tower, "set0") << "the tower keeps its paint";
    EXPECT_EQ(chosen->cannon, "set0") << "the cannon keeps its paint";
    rig.frames(40);
    EXPECT_EQ(game::EditedTankVO::editedPlayerTank(), nullptr);

    setParts("hull", {"set0", "set1", "set2"});
    overlays().gotoTuningAndSaveOnPart("hull", "set2");
    rig.frames(40);
    EXPECT_EQ(game::SelectedTankVO::getTank(), cromwell->mod_1) << "the selected variant itself takes the part";
    EXPECT_EQ(cromwell->mod_1->hull, "set2");
    EXPECT_EQ(cromwell->mod_1->tower, "set0");
    const auto model = Rig::readJson(rig.profile() / "Cromwell.json");
    EXPECT_EQ(model["selectedTank"]["hull"], "set2") << model.dump();
}

} // namespace

// With a picture server, a save checks the tank's thumbnail and sends a missing one as a PNG of
// the icon tile; a refused upload only logs. No server: nothing is asked.
TEST(TuningOverlay, SaveSendsAMissingThumbnailToThePictureServer) {
    brumtest::PictureServer server;
    ASSERT_TRUE(server.ok());
    for (int postStatus : {200, 500, 0}) {
        TuningRig rig("tuning-thumbnail-" + std::to_string(postStatus));
        server.postStatus = postStatus == 0 ? 200 : postStatus;
        const auto before = server.requests().size();
        game::UploadService::setPictureServer(postStatus == 0 ? "" : server.base());
        rig.open();
        auto* workshop = game::TuningOverlay::instance().get();
        ASSERT_TRUE(workshop);
        const std::string name = workshop->tank_name;
        workshop->saveClick();
        for (int i = 0; postStatus != 0 && i < 400 && !rig.log.contains(postStatus == 500 ? "upload failed!" : "UploadService upload answered"); ++i) {
            rig.frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        rig.frames(120);
        const auto got = server.requests();
        if (postStatus == 0) {
            EXPECT_EQ(got.size(), before) << "no server: nothing is asked";
            EXPECT_FALSE(rig.log.contains("UploadService doesFileExists?"));
            game::UploadService::reset();
            continue;
        }
        ASSERT_EQ(got.size(), before + 2) << postStatus;
        EXPECT_EQ(got[before].line, "GET /fb/thumbnails/tanks/" + name + ".png HTTP/1.1");
        EXPECT_EQ(got[before + 1].line.rfind("POST /upload.php?filename=" + name + ".png&destination=fb%2Fthumbnails%2Ftanks ", 0), 0u)
            << got[before + 1].line;
        const auto& body = got[before + 1].body;
        const auto image = platform::ImageEncoder::decode(std::vector<std::uint8_t>(body.begin(), body.end()));
        EXPECT_GT(image.width, 0);
        EXPECT_EQ(image.pixels[3], 255) << "an opaque corner";
        EXPECT_EQ(rig.log.contains("upload failed!"), postStatus == 500);
        EXPECT_TRUE(rig.log.contains("UploadService uploadIcon {pictureServer}upload.php?filename="));
        EXPECT_FALSE(rig.log.contains(server.base()));
        game::UploadService::reset();
    }
}
