#pragma once

#include <functional>
#include <string>
#include <vector>

namespace game {

// One play operation per occasion of the game. "Plays" goes through Sounds::play (the sounds.xml
// volume, once); "starts" calls the registry item's own play().
class SoundsPlayer final {
public:
    static void playClick();
    static void playUIHover();
    static void playUIDenied();
    static void playUISwitch();
    static void playPopup();
    static void playMechanicUp();
    static void playMechanicDown();
    static void playMechanicMumble();
    static void playTypeWritter();  // stops first, so the typing restarts from its beginning
    static void stopTypeWritter();
    static void playJingleNewLevel();
    static void playNoAmmoJingle();
    static void playJingleWin();
    static void playBronzeMedal();
    static void playSilverMedal();
    static void playGoldMedal();
    static void playMissionUnlockJingle();
    static void playJingleEndscreen();
    static void playWeaponLoad();
    // The switch sound, then the alarm is cut and started again once when the nuclear shell is
    // the chosen kind (asked through isNukeLoaded).
    static void playChangeWeapon();
    static void playAtomAlarm();
    static void cutAtomAlarm();
    static void playCannonUp();
    static void playCannonDown();
    static void playTripplingSound();
    static void playPlaneRightToLeft();
    static void startAmmoSupplyTicking();  // endless until stopAmmoSupplyTicking or a stop-all
    static void stopAmmoSupplyTicking();
    static void playSupplyDropHitTank();
    static void playAtomBombHit();
    static void playImpactConcrete();
    static void playImpactMetal();
    static void playImpactTitan();
    static void playDestructionWood();
    static void playDestructionConcrete();
    static void playDestructionMetal();
    static void playDestructionGrass();
    static void playSoldierDeath();
    static void playZombieLaugh();
    static void playZombieGrowl();
    static void playZombieMoan();

    // Whether the HUD's ammunition panel has the nuclear shell chosen; the HUD installs it.
    static inline std::function<bool()> isNukeLoaded;

    // The position of the variant to play from a group of `count`: a draw from [0, count - 1) of
    // the game's seeded generator, rounded to the nearest (halves up). The two ends are therefore
    // half as likely as each variant between them.
    static int pickVariant(int count);
    static const std::vector<std::string>& group(const std::string& name);

    static void reset();

private:
    static void playRandom(const std::string& groupName);
};

} // namespace game
