/*
 * Keeps one table from accessory slot to clip class, empty until initialize fills it. Filling
 * replaces the whole content, so a repeated call leaves the same seven entries, and reset empties
 * it in place.
 */
#include "game/mvc/data/tuning/TuningAttachmentsPartsProvider.hpp"

namespace game {
namespace {
std::map<std::string, std::string>& table() {
    static std::map<std::string, std::string> t;
    return t;
}
} // namespace

void TuningAttachmentsPartsProvider::initialize() {
    table() = {{"silencer", "Silencers"}, {"bumper", "Bumpers"}, {"exhaust", "Exhausts"}, {"head", "Heads"},
               {"hood", "Hoods"},         {"spoiler", "Spoilers"}, {"sticker", "Stickers"}};
}

const std::map<std::string, std::string>& TuningAttachmentsPartsProvider::accessories() { return table(); }
void TuningAttachmentsPartsProvider::reset() { table().clear(); }

} // namespace game
