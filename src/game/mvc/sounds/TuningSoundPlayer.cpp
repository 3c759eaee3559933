/*
 * Starts the sound that belongs to a changed tuning slot. A caller either uses the slot's own
 * method or gives the slot's name to playSound, which finds that same method in a table. Nothing
 * here calls Sounds::getInstance, so the catalogue must have been built before the first sound is
 * asked for.
 */
#include "game/mvc/sounds/TuningSoundPlayer.hpp"

#include "game/mvc/sounds/Sounds.hpp"
#include "sound/SoundManager.hpp"
#include "sound/SoundItem.hpp"

#include <map>

namespace game {

namespace {

void start(const std::string& name) { sound::sound().item(name)->play(); }

} // namespace

void TuningSoundPlayer::playHeadChangeSfx() { start(Sounds::PART_HEAD); }
// Tower, hull and cannon all reach the same registry item, because their constants hold one
// string.
void TuningSoundPlayer::playTowerChangeSfx() { start(Sounds::PART_TOWER); }
void TuningSoundPlayer::playHullChangeSfx() { start(Sounds::PART_HULL); }
void TuningSoundPlayer::playCannonChangeSfx() { start(Sounds::PART_CANNON); }
void TuningSoundPlayer::playSilencerChangeSfx() { start(Sounds::PART_SILENCER); }
void TuningSoundPlayer::playStickerChangeSfx() { start(Sounds::PART_STICKER); }
void TuningSoundPlayer::playTracksChangeSfx() { start(Sounds::PART_TRACKS); }
void TuningSoundPlayer::playWheelsChangeSfx() { start(Sounds::PART_WHEELS); }
void TuningSoundPlayer::playHoodChangeSfx() { start(Sounds::PART_HOOD); }
void TuningSoundPlayer::playBumperChangeSfx() { start(Sounds::PART_BUMPER); }
void TuningSoundPlayer::playSpoilerChangeSfx() { start(Sounds::PART_SPOILER); }
void TuningSoundPlayer::playExhaustChangeSfx() { start(Sounds::PART_EXHAUST); }

void TuningSoundPlayer::playSound(const std::string& slot) {
    // Built once, at the first call. Plain function pointers are enough because the methods are
    // static. A new slot needs a row here besides its method.
    static const std::map<std::string, void (*)()> bySlot = {
        {"head", playHeadChangeSfx},         {"tower", playTowerChangeSfx},     {"hull", playHullChangeSfx},
        {"cannon", playCannonChangeSfx},     {"silencer", playSilencerChangeSfx}, {"sticker", playStickerChangeSfx},
        {"tracks", playTracksChangeSfx},     {"wheels", playWheelsChangeSfx},   {"hood", playHoodChangeSfx},
        {"bumper", playBumperChangeSfx},     {"spoiler", playSpoilerChangeSfx}, {"exhaust", playExhaustChangeSfx},
    };
    // The lookup uses find, so an unknown slot adds no row and throws nothing.
    if (auto it = bySlot.find(slot); it != bySlot.end()) it->second();
}

} // namespace game
