/*
 * Looks up what bunker elements are worth, by material number and the kind derived from the item
 * ID. The destruction and maximum-score lookups are pure, while the damage lookup also pays its
 * amount into the mission model. Numbers outside a table are worth 0 and are not treated as
 * errors.
 */
#include "game/gamePlay/utils/ScoreSystemFactory.hpp"

#include "game/gamePlay/core/shapes/ShapeBase.hpp"
#include "game/gamePlay/mvc/model/GamePlayModel.hpp"
#include "game/mvc/data/ScoreData.hpp"

namespace game {

ScoreSystemFactory::Amount ScoreSystemFactory::getDestroyPoints(std::int32_t material, std::int32_t itemId) {
    using S = ScoreData;
    // For a soldier the material number is a rank, so the kind must be settled first: 1 means
    // captain here but concrete below.
    if (ShapeBase::kindOf(itemId) == ShapeBase::SOLDIER) {
        switch (material) {
            case 0: return {S::PRIVATE_DESTROY_POINTS, S::PRIVATE_DESTROY_XP};
            case 1: return {S::CAPTAIN_DESTROY_POINTS, S::CAPTAIN_DESTROY_XP};
            case 2: return {S::MAJOR_DESTROY_POINTS, S::MAJOR_DESTROY_XP};
            case 3: return {S::GENERAL_DESTROY_POINTS, S::GENERAL_DESTROY_XP};
            default: return {0, 0};
        }
    }
    switch (material) {
        case 0: return {S::WOOD_DESTROY_POINTS, S::WOOD_DESTROY_XP};
        case 1: return {S::CONCRETE_DESTROY_POINTS, S::CONCRETE_DESTROY_XP};
        case 2: return {S::STEEL_DESTROY_POINTS, S::STEEL_DESTROY_XP};
        default: return {0, 0};
    }
}

std::optional<ScoreSystemFactory::Amount> ScoreSystemFactory::addDamagePoints(GamePlayModel& mission, std::int32_t material,
                                                                              std::int32_t itemId) {
    using S = ScoreData;
    // Leaves before the mission is touched. The empty result differs from a paid {0, 0}, which a
    // caller can tell apart.
    if (ShapeBase::kindOf(itemId) == ShapeBase::SOLDIER) return std::nullopt;
    Amount paid{0, 0};
    switch (material) {
        case 0: paid = {S::WOOD_DAMAGE_POINTS, S::WOOD_DAMAGE_XP}; break;
        case 1: paid = {S::CONCRETE_DAMAGE_POINTS, S::CONCRETE_DAMAGE_XP}; break;
        case 2: paid = {S::STEEL_DAMAGE_POINTS, S::STEEL_DAMAGE_XP}; break;
        // Keeps {0, 0}, which still goes through addScore below.
        default: break;
    }
    mission.addScore(paid.first, paid.second);
    return paid;
}

double ScoreSystemFactory::getMaxScorePoints(std::int32_t material, std::int32_t itemId) {
    using S = ScoreData;
    const auto kind = ShapeBase::kindOf(itemId);
    if (kind == ShapeBase::SOLDIER) {
        switch (material) {
            // An element's maximum is its destruction points plus its drop points; XP plays no
            // part.
            case 0: return S::PRIVATE_DESTROY_POINTS + S::PRIVATE_DROP_POINTS;
            case 1: return S::CAPTAIN_DESTROY_POINTS + S::CAPTAIN_DROP_POINTS;
            case 2: return S::MAJOR_DESTROY_POINTS + S::MAJOR_DROP_POINTS;
            case 3: return S::GENERAL_DESTROY_POINTS + S::GENERAL_DROP_POINTS;
            default: return 0;
        }
    }
    // Only blocks count beyond this point. getDestroyPoints has no such test and prices every
    // non-soldier kind by its material.
    if (kind != ShapeBase::BLOCK) return 0;
    switch (material) {
        case 0: return S::WOOD_DESTROY_POINTS + S::WOOD_DROP_POINTS;
        case 1: return S::CONCRETE_DESTROY_POINTS + S::CONCRETE_DROP_POINTS;
        case 2: return S::STEEL_DESTROY_POINTS + S::STEEL_DROP_POINTS;
        default: return 0;
    }
}

} // namespace game
