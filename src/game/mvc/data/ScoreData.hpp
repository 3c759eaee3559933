#pragma once

#include "data/xml/ConfigField.hpp"

#include <cstdint>
#include <vector>

namespace game {

// Points and XP per enemy rank and material, the leftover-ammunition bonus, the medal shares and the
// XP level thresholds; filled from game_configs.xml and xp_config.xml at start-up.
class ScoreData final {
public:
    static inline double BRONZE_MEDAL_PERCENT = 0.25;
    static inline double SILVER_MEDAL_PERCENT = 0.5;
    static inline double GOLD_MEDAL_PERCENT = 0.75;
    static inline double PRIVATE_DESTROY_POINTS = 5;
    static inline double CAPTAIN_DESTROY_POINTS = 10;
    static inline double MAJOR_DESTROY_POINTS = 15;
    static inline double GENERAL_DESTROY_POINTS = 20;
    static inline double PRIVATE_DROP_POINTS = 50;
    static inline double CAPTAIN_DROP_POINTS = 100;
    static inline double MAJOR_DROP_POINTS = 150;
    static inline double GENERAL_DROP_POINTS = 200;
    static inline double PRIVATE_DESTROY_XP = 10;
    static inline double CAPTAIN_DESTROY_XP = 20;
    static inline double MAJOR_DESTROY_XP = 30;
    static inline double GENERAL_DESTROY_XP = 40;
    static inline double WOOD_DESTROY_POINTS = 2;
    static inline double CONCRETE_DESTROY_POINTS = 4;
    static inline double STEEL_DESTROY_POINTS = 6;
    static inline double WOOD_DROP_POINTS = 10;
    static inline double CONCRETE_DROP_POINTS = 20;
    static inline double STEEL_DROP_POINTS = 30;
    static inline double WOOD_DAMAGE_POINTS = 0;
    static inline double CONCRETE_DAMAGE_POINTS = 2;
    static inline double STEEL_DAMAGE_POINTS = 2;
    static inline double WOOD_DESTROY_XP = 2;
    static inline double CONCRETE_DESTROY_XP = 4;
    static inline double STEEL_DESTROY_XP = 6;
    static inline double WOOD_DAMAGE_XP = 0;
    static inline double CONCRETE_DAMAGE_XP = 2;
    static inline double STEEL_DAMAGE_XP = 2;
    static inline double LEFT_AMMO_POINTS = 1000;
    static inline double LEFT_AMMO_XP = 200;

    // Cumulative XP thresholds in document order. The last shipped one (100000574599) does not fit
    // 32 bits and is held wrapped, as 1216326791.
    static inline std::vector<std::int32_t> XP_LEVEL_RANGES;

    static constexpr int MAX_XP_LEVEL = 54;

    // The XP level of a player with this much XP: 1 plus the number of thresholds at or below it,
    // never above MAX_XP_LEVEL. Every reader of XP levels goes through here.
    static int levelForXP(double xp);

    // The values game_configs.xml sets, in document-table order.
    static std::vector<data::ConfigField> configFields();

    static void reset();
};

} // namespace game
