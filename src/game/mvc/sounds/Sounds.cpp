/*
 * Registers the game's sounds with the sound registry and plays them by name at the volume set in
 * the sounds document. The single instance is built on first use, and its constructor does the
 * registering and reads the volumes, so the document must be loaded before anything calls
 * getInstance or play. Volumes are not read again until resetInstance drops the instance and a
 * later call builds a new one.
 */
#include "game/mvc/sounds/Sounds.hpp"

#include "cfg/loaders/ConfigLoader.hpp"
#include "data/xml/XmlNumber.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/ResetRegistry.hpp"
#include "sound/SoundManager.hpp"

#include <cmath>

namespace game {

namespace {

// Holds the one instance; empty before the first use and after a reset.
std::unique_ptr<Sounds>& instanceSlot() {
    static std::unique_ptr<Sounds> instance;
    return instance;
}

} // namespace

// The constructor registers just the names listed here, so a new sound constant has to be added to
// this list as well. The list is built on the first call and then shared.
const std::vector<std::string>& Sounds::registrationList() {
    static const std::vector<std::string> list = {
        MENU_CLICK,
        SFX_HOVER,
        SFX_UI_DENIED,
        SFX_UI_SWITCH,
        SFX_POPUP,
        SFX_TYPEWRITTER,
        SFX_MECHANIC_UP,
        SFX_MECHANIC_DOWN,
        SFX_MECHANIC_MUMBLE,
        PART_HULL,
        PART_TOWER,
        PART_CANNON,
        PART_HEAD,
        PART_SILENCER,
        PART_HOOD,
        PART_BUMPER,
        PART_EXHAUST,
        PART_SPOILER,
        PART_STICKER,
        PART_TRACKS,
        PART_WHEELS,
        HEAD_POP,
        CANNON_UP,
        CANNON_DOWN,
        TANK_MOVE,
        LOAD_WEAPON,
        NO_AMMO,
        AMMO_CHANGE,
        SFX_ATOM_BOMB_ALARM,
        WEAPON_FIRE1,
        WEAPON_FIRE2,
        WEAPON_FIRE3,
        WEAPON_FIRE4,
        EXPLOSION1_SOUND,
        EXPLOSION2_SOUND,
        SFX_ATOM_BOMB_DESTROY,
        EXPLOSION3_SOUND,
        BOUNCE_SOUND,
        SFX_BULLET_TRIPPLING,
        IMPACT_CONCRETE_1,
        IMPACT_CONCRETE_2,
        IMPACT_CONCRETE_3,
        IMPACT_METAL_1,
        IMPACT_METAL_2,
        IMPACT_METAL_3,
        IMPACT_METAL_4,
        IMPACT_TITAN_1,
        IMPACT_TITAN_2,
        IMPACT_TITAN_3,
        DESTRUCTION_WOOD_1,
        DESTRUCTION_WOOD_2,
        DESTRUCTION_WOOD_3,
        DESTRUCTION_CONCRETE_1,
        DESTRUCTION_CONCRETE_2,
        DESTRUCTION_CONCRETE_3,
        DESTRUCTION_METAL_1,
        DESTRUCTION_METAL_2,
        DESTRUCTION_METAL_3,
        DESCTRUCTION_GRASS_1,
        DESCTRUCTION_GRASS_2,
        DESCTRUCTION_GRASS_3,
        DESCTRUCTION_GRASS_4,
        SFX_ZOMBIE_DEATH_1,
        SFX_ZOMBIE_DEATH_2,
        SFX_ZOMBIE_DEATH_3,
        SFX_ZOMBIE_DEATH_4,
        SFX_ZOMBIE_DEATH_5,
        SFX_ZOMBIE_DEATH_6,
        SFX_ZOMBIE_DEATH_7,
        SFX_ZOMBIE_DEATH_8,
        SFX_ZOMBIE_LAUGH_1,
        SFX_ZOMBIE_LAUGH_2,
        SFX_ZOMBIE_LAUGH_3,
        SFX_ZOMBIE_LAUGH_4,
        SFX_ZOMBIE_LAUGH_5,
        SFX_ZOMBIE_GROWL_1,
        SFX_ZOMBIE_GROWL_2,
        SFX_ZOMBIE_GROWL_3,
        SFX_ZOMBIE_GROWL_4,
        SFX_ZOMBIE_GROWL_5,
        SFX_ZOMBIE_GROWL_6,
        SFX_ZOMBIE_MOAN_1,
        SFX_ZOMBIE_MOAN_2,
        SFX_ZOMBIE_MOAN_3,
        SFX_ZOMBIE_MOAN_4,
        SFX_ZOMBIE_MOAN_5,
        SFX_PLANE_RIGHT_TO_LEFT,
        SFX_SUPPLY_DROP_COUNTER,
        SFX_SUPPLY_DROP_HIT_TANK,
        SCORE_COUNTER,
        SCORE_GAINED_SOUND,
        COLLECT_POINT_SOUND1,
        SFX_MEDAL_BRONZE,
        SFX_MEDAL_SILVER,
        SFX_MEDAL_GOLD,
        SFX_JINGLE_WIN,
        SFX_JINGLE_LEVEL_FAIL,
        SFX_JINGLE_NEW_LEVEL,
        SFX_JINGLE_LEVEL_UNLOCK,
        MSC_JINGLE_END_SCREEN_01,
        MAIN_MENU_MUSIC,
        INTRO_MUSIC,
        MSC_NORMANDY,
        MSC_TUNISIA,
        MSC_EGYPT,
        MSC_BULGE,
        MSC_BERLIN,
        MSC_KURSK,
        MSC_LENINGRAD,
        MSC_MOSCOW,
        MSC_STALINGRAD,
        MSC_WOLFENSTEIN,
    };
    return list;
}

Sounds::Sounds() {
    sound::SoundManager& registry = sound::sound();
    // Each name serves both as the registry key and as the key by which its sound is found.
    for (const std::string& name : registrationList()) registry.add(name, registry.findSound(name));
    if (cfg::ConfigLoader::sounds) {
        pugi::xml_node root = data::XmlNumber::root(*cfg::ConfigLoader::sounds);
        // Rows are keyed by name, so when a name occurs twice the later row wins. A row for a name
        // outside the registration list is stored but registers nothing.
        for (pugi::xml_node row : root.children("sound"))
            _volumes[data::XmlNumber::text(row.attribute("name"))] = data::XmlNumber::number(row.attribute("volume"));
    } else {
        platform::Log::warn("[Sounds] no sounds document; every sound plays at volume 1");
    }
}

// Builds the instance on demand. Callers that go straight to the registry, as MusicPlayer does,
// call this first for the sake of the registering and ignore the result.
Sounds& Sounds::getInstance() {
    auto& instance = instanceSlot();
    if (!instance) instance.reset(new Sounds());
    return *instance;
}

void Sounds::resetInstance() {
    instanceSlot().reset();
}

namespace {
// Ties the instance to the game-level reset, so volumes from an earlier document don't outlive it.
const platform::ResetRegistry::Entry registered("Sounds", platform::ResetRegistry::GAME, [] {
    Sounds::resetInstance();
});
} // namespace

void Sounds::play(const std::string& name, int loops) {
    const Sounds& sounds = getInstance();
    double volume = 1;
    auto it = sounds._volumes.find(name);
    // A name with no row, a volume that isn't a number and a volume of 0 all fall back to 1. A row
    // with 0.4 plays at 0.4, while one with 0 plays at full volume and so can't be used to mute a
    // sound.
    if (it != sounds._volumes.end() && !std::isnan(it->second) && it->second != 0) volume = it->second;
    auto item = sound::sound().item(name);
    // The volume is set before play, so the sound starts at the right level.
    item->vol(volume);
    item->play(loops, 0);
}

void Sounds::startup(platform::EventDispatcher& missionModel) {
    // This stop names no sound and is meant for all of them, sparing the registry's exception,
    // which is how the battle track plays on across a mission's start and end.
    auto stopAll = [](platform::Event&) { sound::sound().stop(); };
    // The returned subscriptions are stored so that they last beyond this call.
    _subscriptions.push_back(missionModel.addEventListener("gameStart", stopAll));
    _subscriptions.push_back(missionModel.addEventListener("gameEnd", stopAll));
}

} // namespace game
