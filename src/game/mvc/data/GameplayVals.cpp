#include "game/mvc/data/GameplayVals.hpp"

#include "platform/core/Log.hpp"

#include <algorithm>
#include <sstream>

namespace game {

namespace {

std::string numberText(double value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

} // namespace

void GameplayVals::setDeviceSize(double width, double height) {
    const double w = std::max(width, height);
    const double h = std::min(width, height);
    DEVICE_WIDTH = w;
    DEVICE_HEIGHT = h;
    STAGE_WIDTH = w;
    STAGE_HEIGHT = h;
    platform::Log::info("GameplayVals.DEVICE_WIDTH = " + numberText(w));
    platform::Log::info("GameplayVals.DEVICE_HEIGHT = " + numberText(h));
    DEVICE_SCALE_X = w / X_STAGE_WIDTH;
    DEVICE_SCALE_Y = h / X_STAGE_HEIGHT;
    VIEWPORT_WIDTH = w;
    VIEWPORT_HEIGHT = h;

    PLAY_PANEL_SCALE = 0.8;
    PLAY_SCREEN_SCALE = 1;
    USER_CONFIG_SCALE = 0.6;
    if (w > 1900) {
        PLAY_PANEL_SCALE = 1.5;
        PLAY_SCREEN_SCALE = 2;
        USER_CONFIG_SCALE = 0.8;
    }
    if (w > 2200) {
        PLAY_PANEL_SCALE = 1.6;
        PLAY_SCREEN_SCALE = 2.2;
        USER_CONFIG_SCALE = 1.6;
    }
    if (w < 640) {
        PLAY_PANEL_SCALE = 0.8;
        PLAY_SCREEN_SCALE = 0.8;
        USER_CONFIG_SCALE = 0.4;
    }
    platform::Log::info("GameplayVals.DEVICE_SCALE = " + numberText(PLAY_PANEL_SCALE));
}

double GameplayVals::NORMALIZE_POWER(double power, double factor) {
    return factor * (power / 100.0) / 0.1;
}

std::vector<data::ConfigField> GameplayVals::configFields() {
    return {
        {"GRAVITY", &GRAVITY, 30, false},
        {"TOTAL_BOUNCER_HITS", &TOTAL_BOUNCER_HITS, 6, false},
        {"WOOD_ENERGY", &WOOD_ENERGY, 30, true},
        {"CONCRETE_ENERGY", &CONCRETE_ENERGY, 40, true},
        {"STEEL_ENERGY", &STEEL_ENERGY, 50, true},
        {"TITAN_ENERGY", &TITAN_ENERGY, 1000000, true},
        {"PRIVATE_ENERGY", &PRIVATE_ENERGY, 10, true},
        {"CAPTAIN_ENERGY", &CAPTAIN_ENERGY, 10, true},
        {"MAJOR_ENERGY", &MAJOR_ENERGY, 10, true},
        {"GENERAL_ENERGY", &GENERAL_ENERGY, 10, true},
    };
}

void GameplayVals::reset() {
    X_STAGE_WIDTH = 760;
    X_STAGE_HEIGHT = 590;
    DEVICE_WIDTH = DEVICE_HEIGHT = STAGE_WIDTH = STAGE_HEIGHT = 0;
    DEVICE_SCALE_X = DEVICE_SCALE_Y = 0;
    VIEWPORT_WIDTH = VIEWPORT_HEIGHT = 0;
    PLAY_PANEL_SCALE = 0.8;
    PLAY_SCREEN_SCALE = 1;
    USER_CONFIG_SCALE = 0.6;
    TANK_SCALE = 0.8;
    FLAG_ENERGY = 5;
    MAX_FIRE_POWER = 35;
    MIN_FIRE_POWER = 10;
    GRAVITY = 30;
    TOTAL_BOUNCER_HITS = 6;
    TOP_BOUND = -800;
    AMMO_SUPPLY_DELAY = 5;
    REMOVE_ENERGY_LIMIT = 12;
    WOOD_ENERGY = 30;
    CONCRETE_ENERGY = 40;
    STEEL_ENERGY = 50;
    TITAN_ENERGY = 1000000;
    PRIVATE_ENERGY = CAPTAIN_ENERGY = MAJOR_ENERGY = GENERAL_ENERGY = 10;
    BUNKER_INDEX = 1;
    PASSIVE_INDEX = 10;
    BULLET_INDEX = 11;
    GROUND_INDEX = -2;
    WALLS_INDEX = -4;
    WORLD_VEL_ITER = 2;
    WORLD_POS_ITER = 2;
    BULLET_MASS = 10;
    PHYSICAL_SCALE = 60;
    BACKGROUND_WIDTH = 3210;
    BACKGROUND_HEIGHT = 1415;
    WORLD_STEP = 1.0 / 30.0;
    GAMEPLAY_FRAME_RATE = 30;
    GAMEUI_FRAME_RATE = 60;
}

} // namespace game
