#pragma once

#include "data/xml/ConfigField.hpp"

#include <cstdint>
#include <vector>

namespace game {

// Device metrics measured once at start-up and the built-in battle tuning values; GRAVITY,
// TOTAL_BOUNCER_HITS and the energies are replaced from game_configs.xml (GameConfigParser).
//
// Each value's built-in is written once, at its declaration below. One table in GameplayVals.cpp
// names every value: it gives game_configs.xml its fields (configFields()) and puts every value
// back to its built-in (reset()), so a new tunable is declared here and listed there, nothing more.
class GameplayVals final {
public:
    // Device metrics.
    static inline double X_STAGE_WIDTH = 760;
    static inline double X_STAGE_HEIGHT = 590;
    static inline double DEVICE_WIDTH = 0;
    static inline double DEVICE_HEIGHT = 0;
    static inline double STAGE_WIDTH = 0;
    static inline double STAGE_HEIGHT = 0;
    static inline double DEVICE_SCALE_X = 0;
    static inline double DEVICE_SCALE_Y = 0;
    static inline double PLAY_PANEL_SCALE = 0.8;
    static inline double PLAY_SCREEN_SCALE = 1;
    static inline double USER_CONFIG_SCALE = 0.6;
    // The viewport rectangle (0, 0, width, height).
    static inline double VIEWPORT_WIDTH = 0;
    static inline double VIEWPORT_HEIGHT = 0;

    // Battle values.
    static inline double TANK_SCALE = 0.8;
    static inline double FLAG_ENERGY = 5;
    static inline double MAX_FIRE_POWER = 35;
    static inline double MIN_FIRE_POWER = 10;
    static inline std::int32_t GRAVITY = 30;
    static inline std::int32_t TOTAL_BOUNCER_HITS = 6;
    static inline std::int32_t TOP_BOUND = -800;
    static inline std::int32_t AMMO_SUPPLY_DELAY = 5;
    static inline double REMOVE_ENERGY_LIMIT = 12;
    static inline double WOOD_ENERGY = 30;
    static inline double CONCRETE_ENERGY = 40;
    static inline double STEEL_ENERGY = 50;
    static inline double TITAN_ENERGY = 1000000;
    static inline double PRIVATE_ENERGY = 10;
    static inline double CAPTAIN_ENERGY = 10;
    static inline double MAJOR_ENERGY = 10;
    static inline double GENERAL_ENERGY = 10;
    static inline std::int32_t BUNKER_INDEX = 1;
    static inline std::int32_t PASSIVE_INDEX = 10;
    static inline std::int32_t BULLET_INDEX = 11;
    static inline std::int32_t GROUND_INDEX = -2;
    static inline std::int32_t WALLS_INDEX = -4;
    static inline std::int32_t WORLD_VEL_ITER = 2;
    static inline std::int32_t WORLD_POS_ITER = 2;
    static inline double BULLET_MASS = 10;
    // Pixels to a physics unit (a metre of Box2D): the one place the battle's scale is written.
    static constexpr double PHYSICAL_SCALE = 60;
    static inline double BACKGROUND_WIDTH = 3210;
    static inline double BACKGROUND_HEIGHT = 1415;
    static inline double WORLD_STEP = 1.0 / 30.0;
    static inline double GAMEPLAY_FRAME_RATE = 30;
    static inline double GAMEUI_FRAME_RATE = 60;

    // Measures the device from the size the window, the headless surface or the full-screen mode
    // reports. The larger side is always the width, whatever the source, so the game is landscape.
    // Sets the device and stage sizes, the scale factors against 760 x 590, the viewport and the
    // scale steps, and logs them.
    static void setDeviceSize(double width, double height);

    // The launch speed for an aim power given in percent: factor * power / 10.
    static double NORMALIZE_POWER(double power, double factor);

    // The values game_configs.xml sets.
    static std::vector<data::ConfigField> configFields();

    // Back to the built-in values (tests, and a second boot in one process).
    static void reset();
};

} // namespace game
