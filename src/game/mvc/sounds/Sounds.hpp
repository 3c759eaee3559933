/*
 * Names the game's sounds as string constants and keeps one shared catalogue object that adds
 * their volumes and the listeners on the mission model. Control starts at a constant: a caller
 * such as SoundsPlayer hands it to play, and the string selects both the registry item and the
 * volume. Code that goes to a registry item directly, as the cannon sounds do, has to call
 * getInstance first, because that first call does the registering. The link to the mission model
 * is a separate step, made through startup.
 */
#pragma once

#include "platform/core/EventDispatcher.hpp"
#include "platform/core/Subscription.hpp"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace game {

// The catalogue of the game's sounds. Each field holds a sound name, which is at once the sound's
// name in the sound library, its row in sounds.xml and its id in the sound registry.
class Sounds final {
public:
    // The fields are inline, so the whole program shares one string object per field and no source
    // file has to define them. Changing a string here means changing the library entry and the
    // sounds.xml row with it, while renaming a field touches only C++ callers.
    static inline const std::string MENU_CLICK = "Sfx_Menu_Click_01";
    static inline const std::string SFX_HOVER = "Sfx_Menu_Hover_01";
    static inline const std::string SFX_UI_DENIED = "Sfx_Ui_Denied_01";
    static inline const std::string SFX_UI_SWITCH = "Sfx_Ui_Switch_01";
    static inline const std::string SFX_POPUP = "Sfx_Ui_Popup_01";
    static inline const std::string SFX_TYPEWRITTER = "Sfx_Typewriter_01";
    static inline const std::string SFX_MECHANIC_UP = "Sfx_Mechanic_Chains_Up_01";
    static inline const std::string SFX_MECHANIC_DOWN = "Sfx_Mechanic_Chains_Down_01";
    static inline const std::string SFX_MECHANIC_MUMBLE = "Sfx_Mechanic_Mumble_01";
    // Hull, tower and cannon hold the same string, so they share one registry item and one volume.
    // Stopping or retuning the sound of one does the same to the other two. To give one its own
    // sound, change its string and supply a library entry and a row for it.
    static inline const std::string PART_HULL = "Sfx_Tuning_Color_01";
    static inline const std::string PART_TOWER = "Sfx_Tuning_Color_01";
    static inline const std::string PART_CANNON = "Sfx_Tuning_Color_01";
    // The same string as HEAD_POP, so the head slot of the workshop and any use of HEAD_POP act on
    // one item.
    static inline const std::string PART_HEAD = "Sfx_Soldier_Head_Pop_01";
    static inline const std::string PART_SILENCER = "Sfx_Tuning_Silencer_01";
    static inline const std::string PART_HOOD = "Sfx_Tuning_Engine_Front_01";
    static inline const std::string PART_BUMPER = "Sfx_Tuning_Bumper_Front_01";
    static inline const std::string PART_EXHAUST = "Sfx_Tuning_Exhaust_Rear_01";
    static inline const std::string PART_SPOILER = "Sfx_Tuning_Spoiler_Rear_01";
    static inline const std::string PART_STICKER = "Sfx_Tuning_Sticker_01";
    static inline const std::string PART_TRACKS = "Sfx_Tuning_Tracks_01";
    static inline const std::string PART_WHEELS = "Sfx_Tuning_Wheels_01";
    static inline const std::string HEAD_POP = "Sfx_Soldier_Head_Pop_01";
    // SoundsPlayer stops one of these two before it starts the other, so the pair must keep
    // different strings. With one shared string each call would stop and restart the same item.
    static inline const std::string CANNON_UP = "Sfx_Tank_Cannon_Up_01";
    static inline const std::string CANNON_DOWN = "Sfx_Tank_Cannon_Down_01";
    static inline const std::string TANK_MOVE = "Sfx_Tank_Move_01";
    static inline const std::string LOAD_WEAPON = "Sfx_Load_Weapon_01";
    static inline const std::string NO_AMMO = "Sfx_No_Ammo_01";
    static inline const std::string AMMO_CHANGE = "Sfx_Switch_Weapon_01";
    // SoundsPlayer cuts this item by name at each weapon change. Any other field given the same
    // string would be silenced along with it.
    static inline const std::string SFX_ATOM_BOMB_ALARM = "Sfx_Atom_Bomb_Alarm_01";
    static inline const std::string WEAPON_FIRE1 = "Sfx_Weapon1_Fire_01";
    static inline const std::string WEAPON_FIRE2 = "Sfx_Weapon2_Fire_01";
    static inline const std::string WEAPON_FIRE3 = "Sfx_Weapon3_Fire_01";
    static inline const std::string WEAPON_FIRE4 = "Sfx_Weapon4_Fire_01";
    static inline const std::string EXPLOSION1_SOUND = "Sfx_Weapon1_Exp_01";
    static inline const std::string EXPLOSION2_SOUND = "Sfx_Weapon2_Exp_01";
    // Played by SoundsPlayer::playAtomBombHit. Despite its place between the weapon explosions, it
    // is not one of the numbered EXPLOSION fields.
    static inline const std::string SFX_ATOM_BOMB_DESTROY = "Sfx_Explosion_Radius_01";
    static inline const std::string EXPLOSION3_SOUND = "Sfx_Weapon3_Exp_01";
    static inline const std::string BOUNCE_SOUND = "Sfx_Weapon4_Bounce_01";
    static inline const std::string SFX_BULLET_TRIPPLING = "Sfx_Weapon2_Split_01";
    // The numbered fields from here to the zombie moans are variants of one occasion, from which
    // SoundsPlayer draws one per play. Its groups list the fields one by one, so a new variant
    // needs an entry there as well as in registrationList. A field added only here is never drawn.
    static inline const std::string IMPACT_CONCRETE_1 = "Sfx_Impact_Concrete_01";
    static inline const std::string IMPACT_CONCRETE_2 = "Sfx_Impact_Concrete_02";
    static inline const std::string IMPACT_CONCRETE_3 = "Sfx_Impact_Concrete_03";
    // Groups may differ in size, four for metal against three for concrete and titan, since the
    // draw takes its count from the group's list.
    static inline const std::string IMPACT_METAL_1 = "Sfx_Impact_Metal_01";
    static inline const std::string IMPACT_METAL_2 = "Sfx_Impact_Metal_02";
    static inline const std::string IMPACT_METAL_3 = "Sfx_Impact_Metal_03";
    static inline const std::string IMPACT_METAL_4 = "Sfx_Impact_Metal_04";
    static inline const std::string IMPACT_TITAN_1 = "Sfx_Impact_Titan_01";
    static inline const std::string IMPACT_TITAN_2 = "Sfx_Impact_Titan_02";
    static inline const std::string IMPACT_TITAN_3 = "Sfx_Impact_Titan_03";
    static inline const std::string DESTRUCTION_WOOD_1 = "Sfx_Destruction_Wood_01";
    static inline const std::string DESTRUCTION_WOOD_2 = "Sfx_Destruction_Wood_02";
    static inline const std::string DESTRUCTION_WOOD_3 = "Sfx_Destruction_Wood_03";
    static inline const std::string DESTRUCTION_CONCRETE_1 = "Sfx_Destruction_Concrete_01";
    static inline const std::string DESTRUCTION_CONCRETE_2 = "Sfx_Destruction_Concrete_02";
    static inline const std::string DESTRUCTION_CONCRETE_3 = "Sfx_Destruction_Concrete_03";
    static inline const std::string DESTRUCTION_METAL_1 = "Sfx_Destruction_Metal_01";
    static inline const std::string DESTRUCTION_METAL_2 = "Sfx_Destruction_Metal_02";
    static inline const std::string DESTRUCTION_METAL_3 = "Sfx_Destruction_Metal_03";
    static inline const std::string DESCTRUCTION_GRASS_1 = "Sfx_Destruction_Grass_01";
    static inline const std::string DESCTRUCTION_GRASS_2 = "Sfx_Destruction_Grass_02";
    static inline const std::string DESCTRUCTION_GRASS_3 = "Sfx_Destruction_Grass_03";
    static inline const std::string DESCTRUCTION_GRASS_4 = "Sfx_Destruction_Grass_04";
    // These eight are the "death" group, which SoundsPlayer::playSoldierDeath uses. With eight
    // variants the first and the last each come up once in 14 plays on average, and the six
    // between them once in 7.
    static inline const std::string SFX_ZOMBIE_DEATH_1 = "Sfx_Zombie_Death_01";
    static inline const std::string SFX_ZOMBIE_DEATH_2 = "Sfx_Zombie_Death_02";
    static inline const std::string SFX_ZOMBIE_DEATH_3 = "Sfx_Zombie_Death_03";
    static inline const std::string SFX_ZOMBIE_DEATH_4 = "Sfx_Zombie_Death_04";
    static inline const std::string SFX_ZOMBIE_DEATH_5 = "Sfx_Zombie_Death_05";
    static inline const std::string SFX_ZOMBIE_DEATH_6 = "Sfx_Zombie_Death_06";
    static inline const std::string SFX_ZOMBIE_DEATH_7 = "Sfx_Zombie_Death_07";
    static inline const std::string SFX_ZOMBIE_DEATH_8 = "Sfx_Zombie_Death_08";
    static inline const std::string SFX_ZOMBIE_LAUGH_1 = "Sfx_Zombie_Laugh_01";
    static inline const std::string SFX_ZOMBIE_LAUGH_2 = "Sfx_Zombie_Laugh_02";
    static inline const std::string SFX_ZOMBIE_LAUGH_3 = "Sfx_Zombie_Laugh_03";
    static inline const std::string SFX_ZOMBIE_LAUGH_4 = "Sfx_Zombie_Laugh_04";
    static inline const std::string SFX_ZOMBIE_LAUGH_5 = "Sfx_Zombie_Laugh_05";
    static inline const std::string SFX_ZOMBIE_GROWL_1 = "Sfx_Zombie_Growl_01";
    static inline const std::string SFX_ZOMBIE_GROWL_2 = "Sfx_Zombie_Growl_02";
    static inline const std::string SFX_ZOMBIE_GROWL_3 = "Sfx_Zombie_Growl_03";
    static inline const std::string SFX_ZOMBIE_GROWL_4 = "Sfx_Zombie_Growl_04";
    static inline const std::string SFX_ZOMBIE_GROWL_5 = "Sfx_Zombie_Growl_05";
    static inline const std::string SFX_ZOMBIE_GROWL_6 = "Sfx_Zombie_Growl_06";
    static inline const std::string SFX_ZOMBIE_MOAN_1 = "Sfx_Zombie_Moan_01";
    static inline const std::string SFX_ZOMBIE_MOAN_2 = "Sfx_Zombie_Moan_02";
    static inline const std::string SFX_ZOMBIE_MOAN_3 = "Sfx_Zombie_Moan_03";
    static inline const std::string SFX_ZOMBIE_MOAN_4 = "Sfx_Zombie_Moan_04";
    static inline const std::string SFX_ZOMBIE_MOAN_5 = "Sfx_Zombie_Moan_05";
    static inline const std::string SFX_PLANE_RIGHT_TO_LEFT = "Sfx_Plane_Flyby_RL_01";
    // SoundsPlayer plays this one with a loop count of -1, so it has to be stopped by name. It
    // therefore needs a string that no other field uses.
    static inline const std::string SFX_SUPPLY_DROP_COUNTER = "Sfx_Supply_Drop_Counter_01";
    static inline const std::string SFX_SUPPLY_DROP_HIT_TANK = "Sfx_Supply_Drop_Load_01";
    static inline const std::string SCORE_COUNTER = "Sfx_Score_Counter_01";
    static inline const std::string SCORE_GAINED_SOUND = "Sfx_Score_Gained_01";
    static inline const std::string COLLECT_POINT_SOUND1 = "Sfx_Collect_Point_01";
    // The 113 fields less this one give the 112 entries of registrationList. Three of those
    // entries only repeat a name, two for the tuning colour sound and one for the head pop, which
    // leaves 109 different names.
    static inline const std::string COLLECT_POINT_SOUND2 = "Sfx_Collect_Point_02";
    static inline const std::string SFX_MEDAL_BRONZE = "Sfx_Victory_Medals_01";
    static inline const std::string SFX_MEDAL_SILVER = "Sfx_Victory_Medals_02";
    static inline const std::string SFX_MEDAL_GOLD = "Sfx_Victory_Medals_03";
    // The prefix of a field name carries no meaning for the code: these jingles start with SFX_
    // although their strings start with Msc_. Only the string decides which item and volume are
    // used.
    static inline const std::string SFX_JINGLE_WIN = "Msc_Jingle_Win_01";
    // SoundsPlayer::playNoAmmoJingle plays this jingle, while NO_AMMO above is a different sound.
    static inline const std::string SFX_JINGLE_LEVEL_FAIL = "Msc_Jingle_Lose_01";
    static inline const std::string SFX_JINGLE_NEW_LEVEL = "Msc_Jingle_New_XP_Level_01";
    static inline const std::string SFX_JINGLE_LEVEL_UNLOCK = "Msc_Jingle_Mission_Unlocked_01";
    static inline const std::string MSC_JINGLE_END_SCREEN_01 = "Msc_Jingle_End_Screen_01";
    // SoundsPlayer has no operation for the music from here down, so code that wants a track
    // passes the field itself. The default loop count of play is 0, so a track meant to repeat
    // needs an explicit count.
    static inline const std::string MAIN_MENU_MUSIC = "Msc_Main_Menu_01";
    static inline const std::string INTRO_MUSIC = "Msc_Intro_01";
    static inline const std::string MSC_NORMANDY = "Msc_Bg_Normandy_01";
    static inline const std::string MSC_TUNISIA = "Msc_Bg_Tunisia_01";
    static inline const std::string MSC_EGYPT = "Msc_Bg_Egypt_01";
    static inline const std::string MSC_BULGE = "Msc_Bg_Bulge_01";
    static inline const std::string MSC_BERLIN = "Msc_Bg_Berlin_01";
    static inline const std::string MSC_KURSK = "Msc_Bg_Kursk_01";
    static inline const std::string MSC_LENINGRAD = "Msc_Bg_Leningrad_01";
    static inline const std::string MSC_MOSCOW = "Msc_Bg_Moscow_01";
    static inline const std::string MSC_STALINGRAD = "Msc_Bg_Stalingrad_01";
    static inline const std::string MSC_WOLFENSTEIN = "Msc_Bg_Wolfenstein_01";

    // The catalogue, built at the first call: every field but COLLECT_POINT_SOUND2 is registered with
    // the sound registry from the registry's sound library (a name the library lacks gives a silent
    // item), then the volumes are read from the sounds document of ConfigLoader.
    static Sounds& getInstance();
    // SoundsPlayer calls getInstance afresh in each operation that needs the catalogue and keeps
    // no reference to it, so its code does not depend on one instance lasting across this call.
    // New callers should do likewise.
    static void resetInstance();

    // Plays the registry item at its sounds.xml volume (1 when that is missing, 0 or not a number).
    static void play(const std::string& name, int loops = 0);

    // From now on the mission model's "gameStart" and "gameEnd" stop every sound but the
    // registry's exception item (the battle music).
    void startup(platform::EventDispatcher& missionModel);

    // The fields in registration order (112 entries, some names twice).
    static const std::vector<std::string>& registrationList();
    // A reference into the catalogue, valid only while that instance exists. The default of 1
    // belongs to play, so a reader of this map has to allow for a name that is not in it.
    const std::map<std::string, double>& volumes() const { return _volumes; }

private:
    // Private, so outside code obtains the catalogue through getInstance, which ties the volumes
    // to the registration of the sounds.
    Sounds();

    // Keyed by the sound's string, not by the field's name, so PART_HULL and PART_TOWER lead to
    // the same entry.
    std::map<std::string, double> _volumes;
    // Kept as members so that the subscriptions share the lifetime of the catalogue rather than
    // that of a single call.
    std::vector<platform::Subscription> _subscriptions;
};

} // namespace game
