/*
 * Walks the tuning workshop end to end by tapping display objects by name, then checks the editor,
 * the parts strip, the recorded sounds, the log and the stored record. A rig subclass reaches into
 * the open workshop, and both tests hand a list of steps to walk, each pairing a target and a wait
 * with a check. The steps of a list share one running game, so each starts from the state its
 * predecessors left, and reordering them changes what the checks mean.
 */
#include "game/mvc/ui/screens/overlay/OverlayRig.hpp"

#include "game/mvc/data/tanks/SelectedTankVO.hpp"
#include "game/mvc/services/StorageServiceProvider.hpp"
#include "game/mvc/sounds/Sounds.hpp"
#include "game/mvc/ui/screens/overlay/tuning/PartsScrollbar.hpp"
#include "game/mvc/ui/screens/overlay/tuning/TankTuningVisualisation.hpp"
#include "game/mvc/ui/screens/overlay/tuning/TuningOverlay.hpp"
#include "platform/clips/EditorClip.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/store/LocalStore.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>

namespace {

using game::TuningOverlay;

// The start screen of a fresh profile (every accessory slot of the tanks empty), with the workshop
// one tap away.
struct WorkshopRig : OverlayRig {
    explicit WorkshopRig(const std::string& name) : OverlayRig(name) {}
    static std::shared_ptr<TuningOverlay> workshop() {
        // Null when no overlay is set or it is of another type.
        return std::dynamic_pointer_cast<TuningOverlay>(overlays().tuningOverlay);
    }
    // Dereferences without a check, as strip() does, so call both only while the workshop is open;
    // hence the tests first assert the "Tuning" state.
    static game::TankTuningVisualisation& editor() { return *workshop()->tuneTank; }
    static game::PartsScrollbar& strip() { return *workshop()->_partsScrollbar; }
    // Looks for membership, not equality, so other sounds played in the same step do not matter.
    bool played(const std::string& sound) const {
        const auto names = plays();
        return std::find(names.begin(), names.end(), sound) != names.end();
    }
    bool logged(const std::string& line) const { return lineIndex(line) >= 0; }
    bool warningShown() const {
        auto w = workshop();
        // The overlay may still hold a warning that has left the display, so having a parent is
        // what counts as shown.
        return w && w->warning && w->warning->parent();
    }
    platform::StoreValue storedTanks() const {
        // Pending writes must reach the disk first, or the file read below could predate the save
        // being checked.
        platform::LocalStore::drainAll();
        std::ifstream in(dir / "profile" / "playerObject.json");
        return platform::StoreValue::parse(in, nullptr, false)["playerObject"]["tanks"];
    }
};

using Step = OverlayRig::Step;

// Every part of the tank, the placeholders of the empty accessory slots among them, picked by a
// tap on its name: the slot becomes the edited one, the strip shows its parts, its sound plays, and
// nothing counts as a change. The head is picked again after the strip has left it.
TEST(WorkshopControls, EveryPartOfTheTankTappedByName) {
    WorkshopRig rig("workshop-parts");
    ASSERT_TRUE(rig.tapName("btnMyTank"));
    rig.seconds(1);
    ASSERT_EQ(rig.machineState(), "Tuning");
    ASSERT_TRUE(rig.workshop() && rig.workshop()->tuneTank);
    rig.shoot("workshop_placeholders.png");
    // The slot name is the key for everything checked: "bumper" gives the clip "bumperMC", the
    // edited slot, the strip's slot and the variant's set.
    struct Part {
        std::string slot;
        std::string sound;
    };
    using S = game::Sounds;
    const std::vector<Part> parts = {
        {"bumper", S::PART_BUMPER}, {"exhaust", S::PART_EXHAUST}, {"hood", S::PART_HOOD},
        {"spoiler", S::PART_SPOILER}, {"silencer", S::PART_SILENCER}, {"tower", S::PART_TOWER},
        // (the tracks' centre lies under a wheel: they are tapped at their belt, not by name)
        {"head", S::PART_HEAD}, {"wheels", S::PART_WHEELS}, {"sticker", S::PART_STICKER}, {"hull", S::PART_HULL}, {"cannon", S::PART_CANNON},
        {"head", S::PART_HEAD},
    };
    std::vector<Step> steps;
    for (const Part& p : parts) {
        // Each check keeps its own copy of the part and refers to the rig, which outlives the
        // walk.
        steps.push_back({"TuningOverlay/visualsHolderMC/" + p.slot + "MC", 0.3, [&rig, p] {
                             EXPECT_EQ(rig.editor().editedSlot, p.slot);
                             EXPECT_TRUE(rig.logged("TankTuningVisualisation picked " + p.slot));
                             EXPECT_EQ(rig.strip().slot, p.slot);
                             EXPECT_TRUE(rig.played(p.sound)) << p.sound;
                             // The flag is not reset between steps, so this also covers every pick
                             // before this one.
                             EXPECT_FALSE(rig.editor().modified) << "picking a slot changes nothing";
                             const auto* set = rig.editor().modifiedVO->slot(p.slot);
                             const auto& accessories = game::TankVO::ACCESSORY_SLOTS;
                             const bool accessory = std::find(std::begin(accessories), std::end(accessories), p.slot) != std::end(accessories);
                             // An empty accessory slot holds "set0" and its placeholder is drawn
                             // at half alpha until edited; other slots may hold "set0" as a real
                             // part, so they are left out.
                             if (accessory && set && *set == "set0") {
                                 EXPECT_FLOAT_EQ(rig.editor().pictureOf(p.slot)->alpha(), 1.0f) << "the edited placeholder shows fully";
                             }
                         }});
    }
    rig.walk(steps);
    rig.shoot("workshop_placeholders_head_again.png");
}

// The workshop's buttons, the strip's buttons and tiles and the warning, each tapped by name, with
// what they change.
TEST(WorkshopControls, EveryButtonTappedByName) {
    WorkshopRig rig("workshop-buttons");
    float stripX = 0;
    // Looked up at each call: no workshop exists while the list is being built, and the walk later
    // opens new ones.
    auto scrollable = [&] { return rig.strip().scrollable; };
    // An ASSERT in a check leaves only that lambda. The wait of 0.6 outlasts the strip's
    // half-second scroll, during which its buttons are ignored.
    const std::vector<Step> steps = {
        {"btnMyTank", 1, [&] { ASSERT_EQ(rig.machineState(), "Tuning"); }},
        {"TuningOverlayMC/btn_send", 0.1, [&] { EXPECT_TRUE(rig.played("Sfx_Ui_Denied_01")); }},
        {"TuningOverlayMC/btn_brumvale", 0.1, [&] { EXPECT_EQ(rig.plays(), std::vector<std::string>{}) << "nothing"; }},
        {"TuningOverlay/visualsHolderMC/wheelsMC", 0.6, [&] {
             ASSERT_EQ(rig.strip().slot, "wheels");
             // Kept for the next two steps, which compare against this resting position.
             stripX = scrollable()->x();
         }},
        {"TuningOverlayMC/btn_next_part", 0.6, [&] {
             EXPECT_TRUE(rig.played("Sfx_Ui_Switch_01"));
             // Holds as long as the strip does not rest on its last tile, where next would jump
             // back to the first and raise x. With a pitch of 48, a strip at 237 goes to 189, and
             // previous brings it back.
             EXPECT_LT(scrollable()->x(), stripX) << "the strip moves left";
         }},
        {"TuningOverlayMC/btn_prev_part", 0.6, [&] {
             EXPECT_TRUE(rig.played("Sfx_Ui_Switch_01"));
             EXPECT_FLOAT_EQ(scrollable()->x(), stripX);
             EXPECT_FALSE(rig.editor().modified) << "the buttons change no part";
         }},
        {"canvas_parts/tile_set0", 0.3, [&] {
             EXPECT_EQ(rig.editor().modifiedVO->wheels, "set0");
             // Choosing a set marks the tank modified even if it was already on, so "set0" is
             // enough to bring up the warning below.
             EXPECT_TRUE(rig.editor().modified) << "a tile puts its part on";
             EXPECT_TRUE(rig.played("Sfx_Tuning_Wheels_01"));
         }},
        {"TuningOverlayMC/btn_close", 0.3, [&] {
             EXPECT_TRUE(rig.warningShown()) << "unsaved: the warning";
             EXPECT_EQ(rig.machineState(), "Tuning");
         }},
        {"WarningTankNotSaved/btnClose", 1, [&] {
             EXPECT_FALSE(rig.warningShown());
             EXPECT_EQ(rig.machineState(), "Post") << "closed without storing";
             // A missing list and an empty one both count as nothing stored.
             EXPECT_FALSE(rig.storedTanks().contains("tunedTanks") && !rig.storedTanks()["tunedTanks"].empty());
         }},
        {"btnMyTank", 1, [&] { ASSERT_EQ(rig.machineState(), "Tuning"); }},
        {"TuningOverlayMC/btn_garage", 1, [&] { EXPECT_EQ(rig.machineState(), "Garage") << "nothing changed: no warning"; }},
        {"GarageOverlayMC/btnTuneMyTank", 1, [&] { ASSERT_EQ(rig.machineState(), "Tuning"); }},
        {"btnReset", 0.3, [&] {
             EXPECT_TRUE(rig.editor().modified);
             EXPECT_EQ(rig.editor().modifiedVO->bumper, "set0");
         }},
        {"TuningOverlayMC/btn_garage", 0.3, [&] { EXPECT_TRUE(rig.warningShown()); }},
        {"WarningTankNotSaved/btnOk", 2, [&] {
             EXPECT_TRUE(rig.logged("saving - check if icon exists , v3"));
             EXPECT_EQ(rig.machineState(), "Post") << "the save flow ends on the start screen";
             const auto tanks = rig.storedTanks();
             // The earlier close stored nothing, so the first custom variant was still free to
             // take this save.
             EXPECT_EQ(tanks["selectedTank"]["accessor"], "mod_1") << tanks.dump();
         }},
        {"btnMyTank", 1, [&] { ASSERT_EQ(rig.machineState(), "Tuning"); }},
        {"TuningOverlay/visualsHolderMC/bumperMC", 0.6, [&] { ASSERT_EQ(rig.strip().slot, "bumper"); }},
        {"canvas_parts/tile_set0", 0.3, [&] { EXPECT_TRUE(rig.editor().modified); }},
        {"TuningOverlayMC/btn_save", 2, [&] {
             EXPECT_EQ(rig.machineState(), "Post");
             // The log spans the whole walk and already holds the save made through the warning.
             // If that line is at 40, the search restarts at 41 and must find another; a single
             // save would give -1.
             EXPECT_GE(rig.lineIndex("saving - check if icon exists , v3", rig.lineIndex("saving - check if icon exists , v3") + 1), 0)
                 << "saved a second time";
         }},
    };
    rig.walk(steps);
}

} // namespace
