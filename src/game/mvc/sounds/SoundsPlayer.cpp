/*
 * Turns occasions of the game into play and stop calls on named sounds. Simple occasions pass one
 * constant to Sounds::play, while impacts, destruction and voices first draw a variant from a
 * named group. Operations that must silence something act on the registry item itself, and they
 * call Sounds::getInstance beforehand because that is what registers the items. The one piece of
 * changeable state is the isNukeLoaded callback, which the game's reset clears.
 */
#include "game/mvc/sounds/SoundsPlayer.hpp"

#include "game/mvc/sounds/Sounds.hpp"
#include "platform/core/Random.hpp"
#include "platform/core/ResetRegistry.hpp"
#include "sound/SoundManager.hpp"

#include <cmath>
#include <map>

namespace game {

namespace {

using S = Sounds;

const std::map<std::string, std::vector<std::string>>& groups() {
    // Building the groups reads the catalogue, so the catalogue exists before any variant plays.
    Sounds::getInstance();
    // Built once, at the first call, with its own copies of the strings, so references handed out
    // by group stay valid for the rest of the run. The keys must match the literals passed to
    // playRandom below.
    static const std::map<std::string, std::vector<std::string>> all = {
        {"grass", {S::DESCTRUCTION_GRASS_1, S::DESCTRUCTION_GRASS_2, S::DESCTRUCTION_GRASS_3, S::DESCTRUCTION_GRASS_4}},
        {"laugh", {S::SFX_ZOMBIE_LAUGH_1, S::SFX_ZOMBIE_LAUGH_2, S::SFX_ZOMBIE_LAUGH_3, S::SFX_ZOMBIE_LAUGH_4,
                   S::SFX_ZOMBIE_LAUGH_5}},
        {"titan", {S::IMPACT_TITAN_1, S::IMPACT_TITAN_2, S::IMPACT_TITAN_3}},
        {"metal", {S::IMPACT_METAL_1, S::IMPACT_METAL_2, S::IMPACT_METAL_3, S::IMPACT_METAL_4}},
        {"concrete", {S::IMPACT_CONCRETE_1, S::IMPACT_CONCRETE_2, S::IMPACT_CONCRETE_3}},
        {"woodDestruction", {S::DESTRUCTION_WOOD_1, S::DESTRUCTION_WOOD_2, S::DESTRUCTION_WOOD_3}},
        {"metalDestruction", {S::DESTRUCTION_METAL_1, S::DESTRUCTION_METAL_2, S::DESTRUCTION_METAL_3}},
        {"concreteDestruction", {S::DESTRUCTION_CONCRETE_1, S::DESTRUCTION_CONCRETE_2, S::DESTRUCTION_CONCRETE_3}},
        {"death", {S::SFX_ZOMBIE_DEATH_1, S::SFX_ZOMBIE_DEATH_2, S::SFX_ZOMBIE_DEATH_3, S::SFX_ZOMBIE_DEATH_4,
                   S::SFX_ZOMBIE_DEATH_5, S::SFX_ZOMBIE_DEATH_6, S::SFX_ZOMBIE_DEATH_7, S::SFX_ZOMBIE_DEATH_8}},
        {"moan", {S::SFX_ZOMBIE_MOAN_1, S::SFX_ZOMBIE_MOAN_2, S::SFX_ZOMBIE_MOAN_3, S::SFX_ZOMBIE_MOAN_4,
                  S::SFX_ZOMBIE_MOAN_5}},
        {"growl", {S::SFX_ZOMBIE_GROWL_1, S::SFX_ZOMBIE_GROWL_2, S::SFX_ZOMBIE_GROWL_3, S::SFX_ZOMBIE_GROWL_4,
                   S::SFX_ZOMBIE_GROWL_5, S::SFX_ZOMBIE_GROWL_6}},
    };
    return all;
}

// Goes past Sounds::play, so the sounds.xml volume is not applied. The item is used at once, so
// the caller makes sure the catalogue exists first.
void startItem(const std::string& name) {
    sound::sound().item(name)->play();
}

void stopItem(const std::string& name) {
    sound::sound().item(name)->stop();
}

} // namespace

int SoundsPlayer::pickVariant(int count) {
    // A single variant needs no draw, so the generator does not advance. An empty group would also
    // get 0, which is no valid index, so every group must hold at least one name.
    if (count <= 1) return 0;
    double draw = platform::Random::cosmetic().nextRange(0, count - 1);
    // For four variants the draw lies in [0, 3): below 0.5 gives 0, up to 1.5 gives 1, up to 2.5
    // gives 2 and the rest gives 3. A draw of 2.9 becomes floor(3.4) = 3, so the result never
    // reaches the count.
    return static_cast<int>(std::floor(draw + 0.5));
}

const std::vector<std::string>& SoundsPlayer::group(const std::string& name) {
    // An unknown group name throws std::out_of_range rather than playing nothing.
    return groups().at(name);
}

void SoundsPlayer::playRandom(const std::string& groupName) {
    const auto& names = group(groupName);
    Sounds::play(names[static_cast<size_t>(pickVariant(static_cast<int>(names.size())))]);
}

void SoundsPlayer::playClick() { Sounds::play(S::MENU_CLICK); }
void SoundsPlayer::playUIHover() { Sounds::play(S::SFX_HOVER); }
void SoundsPlayer::playUIDenied() { Sounds::play(S::SFX_UI_DENIED); }
void SoundsPlayer::playUISwitch() { Sounds::play(S::SFX_UI_SWITCH); }
void SoundsPlayer::playPopup() { Sounds::play(S::SFX_POPUP); }
void SoundsPlayer::playMechanicUp() { Sounds::play(S::SFX_MECHANIC_UP); }
void SoundsPlayer::playMechanicDown() { Sounds::play(S::SFX_MECHANIC_DOWN); }
void SoundsPlayer::playMechanicMumble() { Sounds::play(S::SFX_MECHANIC_MUMBLE); }

void SoundsPlayer::playTypeWritter() {
    // The stop comes before Sounds::play, so the catalogue has to be fetched here for the item to
    // be registered.
    Sounds::getInstance();
    stopItem(S::SFX_TYPEWRITTER);
    Sounds::play(S::SFX_TYPEWRITTER);
}

void SoundsPlayer::stopTypeWritter() {
    Sounds::getInstance();
    stopItem(S::SFX_TYPEWRITTER);
}

void SoundsPlayer::playJingleNewLevel() { Sounds::play(S::SFX_JINGLE_NEW_LEVEL); }
void SoundsPlayer::playNoAmmoJingle() { Sounds::play(S::SFX_JINGLE_LEVEL_FAIL); }
void SoundsPlayer::playJingleWin() { Sounds::play(S::SFX_JINGLE_WIN); }
void SoundsPlayer::playBronzeMedal() { Sounds::play(S::SFX_MEDAL_BRONZE); }
void SoundsPlayer::playSilverMedal() { Sounds::play(S::SFX_MEDAL_SILVER); }
void SoundsPlayer::playGoldMedal() { Sounds::play(S::SFX_MEDAL_GOLD); }
void SoundsPlayer::playMissionUnlockJingle() { Sounds::play(S::SFX_JINGLE_LEVEL_UNLOCK); }
void SoundsPlayer::playJingleEndscreen() { Sounds::play(S::MSC_JINGLE_END_SCREEN_01); }
void SoundsPlayer::playWeaponLoad() { Sounds::play(S::LOAD_WEAPON); }

void SoundsPlayer::playChangeWeapon() {
    Sounds::play(S::AMMO_CHANGE);
    // Cut before the question is asked, so an alarm left from the previous choice ends even when
    // the new shell is an ordinary one.
    cutAtomAlarm();
    // Calling an empty std::function throws, so the callback is tested first. Without one no alarm
    // starts.
    if (isNukeLoaded && isNukeLoaded()) playAtomAlarm();
}

void SoundsPlayer::playAtomAlarm() { Sounds::play(S::SFX_ATOM_BOMB_ALARM); }

void SoundsPlayer::cutAtomAlarm() {
    Sounds::getInstance();
    stopItem(S::SFX_ATOM_BOMB_ALARM);
}

void SoundsPlayer::playCannonUp() {
    Sounds::getInstance();
    // Each direction silences the other, so a quick reversal of the cannon does not leave both
    // sounds running. The item's own earlier play is not stopped.
    stopItem(S::CANNON_DOWN);
    startItem(S::CANNON_UP);
}

void SoundsPlayer::playCannonDown() {
    Sounds::getInstance();
    stopItem(S::CANNON_UP);
    startItem(S::CANNON_DOWN);
}

void SoundsPlayer::playTripplingSound() { Sounds::play(S::SFX_BULLET_TRIPPLING); }
void SoundsPlayer::playPlaneRightToLeft() { Sounds::play(S::SFX_PLANE_RIGHT_TO_LEFT); }
void SoundsPlayer::startAmmoSupplyTicking() { Sounds::play(S::SFX_SUPPLY_DROP_COUNTER, -1); }

void SoundsPlayer::stopAmmoSupplyTicking() {
    Sounds::getInstance();
    stopItem(S::SFX_SUPPLY_DROP_COUNTER);
}

void SoundsPlayer::playSupplyDropHitTank() { Sounds::play(S::SFX_SUPPLY_DROP_HIT_TANK); }
void SoundsPlayer::playAtomBombHit() { Sounds::play(S::SFX_ATOM_BOMB_DESTROY); }
void SoundsPlayer::playImpactConcrete() { playRandom("concrete"); }
void SoundsPlayer::playImpactMetal() { playRandom("metal"); }
void SoundsPlayer::playImpactTitan() { playRandom("titan"); }
void SoundsPlayer::playDestructionWood() { playRandom("woodDestruction"); }
void SoundsPlayer::playDestructionConcrete() { playRandom("concreteDestruction"); }
void SoundsPlayer::playDestructionMetal() { playRandom("metalDestruction"); }
void SoundsPlayer::playDestructionGrass() { playRandom("grass"); }
void SoundsPlayer::playSoldierDeath() { playRandom("death"); }
void SoundsPlayer::playZombieLaugh() { playRandom("laugh"); }
void SoundsPlayer::playZombieGrowl() { playRandom("growl"); }
void SoundsPlayer::playZombieMoan() { playRandom("moan"); }

void SoundsPlayer::reset() {
    // Releases whatever the callback captured. Until it is installed again, a weapon change plays
    // its switch sound and cuts the alarm but does not restart it.
    isNukeLoaded = nullptr;
}

namespace {
// Nothing refers to this object by name; it exists for its constructor, which enters the reset
// during static initialization.
const platform::ResetRegistry::Entry registered("SoundsPlayer", platform::ResetRegistry::GAME, [] {
    SoundsPlayer::reset();
});
} // namespace

} // namespace game
