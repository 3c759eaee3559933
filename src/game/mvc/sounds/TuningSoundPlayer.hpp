#pragma once

#include <string>

namespace game {

// The change sound of each slot of the tuning workshop. Each starts the registry item of its sound
// once, straight on the item: the per-sound volume of sounds.xml is not applied.
class TuningSoundPlayer final {
public:
    static void playHeadChangeSfx();
    static void playTowerChangeSfx();
    static void playHullChangeSfx();
    static void playCannonChangeSfx();
    static void playSilencerChangeSfx();
    static void playStickerChangeSfx();
    static void playTracksChangeSfx();
    static void playWheelsChangeSfx();
    static void playHoodChangeSfx();
    static void playBumperChangeSfx();
    static void playSpoilerChangeSfx();
    static void playExhaustChangeSfx();

    // The sound of the slot by its name; any other name plays nothing.
    static void playSound(const std::string& slot);
};

} // namespace game
