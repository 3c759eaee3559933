#include "game/mvc/ui/screens/overlay/OverlayRig.hpp"

#include "game/mvc/data/tanks/SelectedTankVO.hpp"
#include "game/mvc/sounds/Sounds.hpp"
#include "game/mvc/ui/screens/overlay/garage/GarageOverlay.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

using game::GarageOverlay;

// The garage's controls on a fresh profile (Cromwell selected, its two custom slots free, the
// other tanks locked), each tapped by name on the stage in the order a player might, with what each
// must change.
TEST(GarageControls, EveryControlTappedByName) {
    OverlayRig rig("garage-controls");
    auto garage = [] { return std::dynamic_pointer_cast<GarageOverlay>(OverlayRig::overlays().garageOverlay); };
    auto played = [&](const std::string& sound) {
        const auto names = rig.plays();
        return std::find(names.begin(), names.end(), sound) != names.end();
    };
    auto selected = [] {
        auto t = game::SelectedTankVO::getTank();
        return t ? t->name + " " + t->accessor : std::string("none");
    };
    const std::vector<OverlayRig::Step> steps = {
        {"btnGarage", 1, [&] {
             ASSERT_EQ(rig.machineState(), "Garage");
             ASSERT_TRUE(garage());
             EXPECT_EQ(garage()->page, 1);
             EXPECT_GE(rig.lineIndex("GarageOverlay row 1 Cromwell [selectable,selected] [tuneable] [tuneable]"), 0);
         }},
        {"GarageOverlayMC/btnScrollRight", 0.6, [&] {
             EXPECT_EQ(garage()->page, 2);
             EXPECT_GE(rig.lineIndex("GarageOverlay page 2/" + std::to_string(garage()->totalIndex)), 0);
         }},
        {"GarageOverlayMC/btnScrollLeft", 0.6, [&] { EXPECT_EQ(garage()->page, 1); }},
        {"GarageOverlayMC/btnShop", 0.1, [&] { EXPECT_TRUE(played(game::Sounds::SFX_UI_DENIED)); }},
        // A locked tank's slot takes the tap but chooses nothing.
        {"GarageOverlayMC/out2a", 0.3, [&] {
             EXPECT_EQ(rig.machineState(), "Garage");
             EXPECT_EQ(selected(), "Cromwell mod_0");
         }},
        // The first free custom slot of the selected tank opens the workshop on a new variant.
        {"GarageOverlayMC/out1b", 1, [&] {
             EXPECT_EQ(rig.machineState(), "Tuning");
             EXPECT_GE(rig.lineIndex("TuningOverlay editing Cromwell mod_1"), 0);
         }},
        {"TuningOverlayMC/btn_garage", 1, [&] { EXPECT_EQ(rig.machineState(), "Garage"); }},
        {"GarageOverlayMC/btnTuneMyTank", 1, [&] { EXPECT_EQ(rig.machineState(), "Tuning"); }},
        {"TuningOverlayMC/btn_garage", 1, [&] { EXPECT_EQ(rig.machineState(), "Garage"); }},
        // The selected stock tank's slot tunes it, as the tune button does.
        {"GarageOverlayMC/out1a", 1, [&] {
             EXPECT_EQ(selected(), "Cromwell mod_0");
             EXPECT_EQ(rig.machineState(), "Tuning");
         }},
        {"TuningOverlayMC/btn_garage", 1, [&] { EXPECT_EQ(rig.machineState(), "Garage"); }},
        {"GarageOverlayMC/closeBtn", 1, [&] {
             EXPECT_EQ(rig.machineState(), "Post");
             EXPECT_FALSE(garage());
         }},
    };
    rig.walk(steps);
    if (HasFatalFailure()) return;
    // The garage that has gone takes no tap.
    EXPECT_FALSE(rig.tapName("GarageOverlayMC/closeBtn"));
}

} // namespace
