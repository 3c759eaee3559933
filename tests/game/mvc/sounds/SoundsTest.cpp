/*
 * Checks the game's sound catalogue, its volumes, the music and effect shortcuts, and their
 * agreement with the built assets. A test that plays something makes a RegistryRig, requests a
 * sound, ticks the rig so that the request starts, and then asks what was played and what is
 * sounding. Explicit stops show without a tick, and several checks rely on that. The registry, the
 * sounds document and the random streams are reached through static members, so the order of steps
 * within a test matters.
 */
#include "sound/RegistryRig.hpp"

#include "platform/core/EventDispatcher.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Random.hpp"
#include "platform/sound/SoundLibrary.hpp"

#include <gtest/gtest.h>

#include <set>

using game::MusicPlayer;
using game::Sounds;
using game::SoundsPlayer;

namespace {

// Parses the text and makes it the current sounds document. When parsing fails, the ASSERT leaves
// only this helper, not the calling test, and the document set before stays in place. The macro
// also needs the return type to be void.
void useSoundsDocument(const char* text) {
    auto doc = std::make_shared<pugi::xml_document>();
    ASSERT_TRUE(doc->load_string(text));
    cfg::ConfigLoader::sounds = doc;
}

} // namespace

TEST(Sounds, CatalogueRegistersEveryNameOnce) {
    RegistryRig rig;
    // The list has 112 entries but only 109 items get registered, because three entries repeat a
    // name that is already there. Different constants can therefore lead to one item, as the two
    // pairs below do.
    EXPECT_EQ(Sounds::registrationList().size(), 112u);
    EXPECT_EQ(Sounds::registrationList().back(), "Msc_Bg_Wolfenstein_01");
    std::set<std::string> distinct(Sounds::registrationList().begin(), Sounds::registrationList().end());
    EXPECT_EQ(distinct.count("Sfx_Collect_Point_02"), 0u);
    Sounds::getInstance();
    EXPECT_EQ(sound::sound().length(), 109u);
    EXPECT_EQ(sound::sound().item(Sounds::PART_HULL), sound::sound().item(Sounds::PART_CANNON));
    EXPECT_EQ(sound::sound().item(Sounds::PART_HEAD), sound::sound().item(Sounds::HEAD_POP));
    EXPECT_FALSE(sound::sound().has(Sounds::COLLECT_POINT_SOUND2));
    EXPECT_TRUE(sound::sound().has(Sounds::COLLECT_POINT_SOUND1));
}

TEST(Sounds, VolumesFromTheSoundsDocument) {
    RegistryRig rig;
    useSoundsDocument(R"(<sounds>
        <sound name="Sfx_Menu_Click_01" volume="0.3"/><sound name="Sfx_Menu_Click_01" volume="0.5"/>
        <sound name="Sfx_Ui_Denied_01" volume="0"/><sound name="Sfx_Ui_Switch_01" volume="abc"/>
        <sound name="Sfx_Ui_Popup_01"/></sounds>)");
    struct Row { const std::string& name; double volume; };
    const Row rows[] = {{Sounds::MENU_CLICK, 0.5},      // a later row overrides
                        {Sounds::SFX_UI_DENIED, 1},     // 0 plays at 1, not silently
                        {Sounds::SFX_UI_SWITCH, 1},     // not a number
                        {Sounds::SFX_POPUP, 1},         // no volume
                        {Sounds::CANNON_DOWN, 1}};      // no row
    for (const Row& row : rows) {
        Sounds::play(row.name);
        rig.tick();
        ASSERT_EQ(rig.playsOf(row.name).size(), 1u) << row.name;
        // Reads what the channel got instead of the stored table, so the fallback to 1 is covered
        // wherever it is applied.
        EXPECT_DOUBLE_EQ(RegistryRig::channelVolume(row.name), row.volume) << row.name;
    }
}

TEST(Sounds, ShippedDocumentGivesEveryRowFullVolume) {
    RegistryRig rig;
    cfg::ConfigLoader::sounds = cfg::ConfigLoader::readDocument(std::string(BRUM_ASSETS_OUT) + "/gpu/xml", "sounds");
    ASSERT_TRUE(cfg::ConfigLoader::sounds);
    const auto& volumes = Sounds::getInstance().volumes();
    EXPECT_EQ(volumes.size(), 111u);
    for (const auto& [name, volume] : volumes) EXPECT_EQ(volume, 1.0) << name;
    // Without a row there is no entry in the table either; the test before shows that this sound
    // then plays at 1.
    EXPECT_EQ(volumes.count(Sounds::CANNON_DOWN), 0u);
}

TEST(Sounds, MissionStartAndEndStopAllButTheBattleMusic) {
    RegistryRig rig;
    platform::EventDispatcher missionModel;
    // Connects the sounds to the events of missionModel, so it has to come before the dispatches
    // below.
    Sounds::getInstance().startup(missionModel);
    MusicPlayer::setGameplayMusic(MusicPlayer::trackForLocation(0));
    MusicPlayer::playGameplayBgMusic();
    SoundsPlayer::startAmmoSupplyTicking();
    rig.tick();
    ASSERT_TRUE(rig.isSounding(Sounds::SFX_SUPPLY_DROP_COUNTER));

    // The battle track and the supply ticking are the two sounds that have to outlive these
    // events.
    for (const char* type : {"gamePlayPause", "gamePlayResume", "gameReset"}) {
        missionModel.dispatchEventWith(type);
        EXPECT_EQ(rig.sounding().size(), 2u) << type;
    }
    for (const char* type : {"gameEnd", "gameStart"}) {
        SoundsPlayer::playClick();  // requested in the handler before the stop-all: still starts
        missionModel.dispatchEventWith(type);
        // The track is spared because starting it made it the registry's exception. The click is
        // absent here only because it hasn't started yet; it shows up after the tick.
        EXPECT_EQ(rig.sounding(), std::vector<std::string>{"Msc_Bg_Normandy_01"}) << type;
        rig.tick();
        EXPECT_TRUE(rig.isSounding(Sounds::MENU_CLICK)) << type;
        rig.listen(1100);
    }
}

TEST(MusicPlayer, MusicRoad) {
    RegistryRig rig;
    // The menu track starts once and plays on when asked again from the maps.
    MusicPlayer::playMainMenuBgMusic();
    rig.tick();
    MusicPlayer::playMainMenuBgMusic();
    rig.tick();
    EXPECT_EQ(rig.playsOf(Sounds::MAIN_MENU_MUSIC).size(), 1u);
    // 2147483647 is the largest 32-bit signed value, in practice an endless loop. The intro
    // further down has 0 and plays once.
    EXPECT_EQ(rig.playsOf(Sounds::MAIN_MENU_MUSIC)[0].loops, 2147483647);
    MusicPlayer::stopMainMenuMusic();
    EXPECT_TRUE(rig.sounding().empty());

    // Nothing set: nothing plays and the exception stays.
    MusicPlayer::playGameplayBgMusic();
    EXPECT_EQ(sound::sound().exception, nullptr);

    // The battle track of a location loops and becomes the exception.
    MusicPlayer::setGameplayMusic(MusicPlayer::trackForLocation(4));
    MusicPlayer::playGameplayBgMusic();
    rig.tick();
    EXPECT_EQ(MusicPlayer::gameplayMusic(), "Msc_Bg_Berlin_01");
    EXPECT_EQ(sound::sound().exception, sound::sound().item("Msc_Bg_Berlin_01"));
    EXPECT_EQ(rig.playsOf("Msc_Bg_Berlin_01").at(0).loops, 2147483647);

    // The same track again: no restart, still the exception.
    MusicPlayer::setGameplayMusic(MusicPlayer::trackForLocation(4));
    MusicPlayer::playGameplayBgMusic();
    rig.tick();
    EXPECT_EQ(rig.playsOf("Msc_Bg_Berlin_01").size(), 1u);
    EXPECT_EQ(sound::sound().exception, sound::sound().item("Msc_Bg_Berlin_01"));

    // Another location: the old track stops at once, the new one waits for the next start.
    MusicPlayer::setGameplayMusic(MusicPlayer::trackForLocation(9));
    EXPECT_TRUE(rig.sounding().empty());
    EXPECT_EQ(sound::sound().exception, nullptr);
    MusicPlayer::playGameplayBgMusic();
    rig.tick();
    EXPECT_EQ(rig.sounding(), std::vector<std::string>{"Msc_Bg_Wolfenstein_01"});

    // Leaving the battle stops it; the exception still names the silent item.
    MusicPlayer::stopGameplayBgMusic();
    EXPECT_TRUE(rig.sounding().empty());
    EXPECT_EQ(MusicPlayer::gameplayMusic(), "");
    EXPECT_EQ(sound::sound().exception, sound::sound().item("Msc_Bg_Wolfenstein_01"));

    MusicPlayer::playIntroBgMusic();
    rig.tick();
    EXPECT_EQ(rig.playsOf(Sounds::INTRO_MUSIC).at(0).loops, 0);
    // Locations run from 0 to 9; the numbers just outside give an empty name instead of failing.
    EXPECT_EQ(MusicPlayer::trackForLocation(10), "");
    EXPECT_EQ(MusicPlayer::trackForLocation(-1), "");
}

TEST(SoundsPlayer, VariantPicksFollowTheRoundedDraw) {
    struct Row { int count; std::vector<double> chances; };
    // The chances are those of round(r * (count - 1)) for a uniform r from 0 to 1. With 3 variants
    // r * 2 rounds to 0 below 0.25, to 1 up to 0.75 and to 2 above, hence 0.25, 0.5, 0.25. The
    // first and last variants come up half as often as the inner ones: with 8 the factor is 7, so
    // the ends get 1/14 and the others 1/7.
    const Row rows[] = {{3, {0.25, 0.5, 0.25}}, {4, {1.0 / 6, 1.0 / 3, 1.0 / 3, 1.0 / 6}},
                        {8, {1.0 / 14, 1.0 / 7, 1.0 / 7, 1.0 / 7, 1.0 / 7, 1.0 / 7, 1.0 / 7, 1.0 / 14}}};
    // The fixed seed makes the run repeatable. With 100000 draws the standard deviation of a share
    // is at most about 0.0016, so the tolerance of 0.01 is some six times that.
    platform::Random::cosmetic().reset(20261231);
    const int draws = 100000;
    for (const Row& row : rows) {
        std::vector<int> seen(row.count, 0);
        // at() throws for a pick outside 0 to count - 1, so the range is checked along with the
        // shares.
        for (int i = 0; i < draws; ++i) ++seen.at(static_cast<size_t>(SoundsPlayer::pickVariant(row.count)));
        for (int v = 0; v < row.count; ++v)
            EXPECT_NEAR(double(seen[v]) / draws, row.chances[v], 0.01) << row.count << " variants, #" << v;
    }
}

// Sound variants draw from the cosmetic stream: a sound more or less never shifts gameplay's numbers.
TEST(SoundsPlayer, VariantPicksLeaveTheGameplayStreamAlone) {
    platform::Random::reseed(7);
    // A separate generator with the same seed gives the first number of the global stream; after
    // ten picks that number must still be the next one.
    const std::uint64_t gameplay = platform::Random(7).next();
    for (int i = 0; i < 10; ++i) SoundsPlayer::pickVariant(8);
    EXPECT_EQ(platform::Random::global().next(), gameplay);
    EXPECT_NE(platform::Random::cosmeticSeed(7), 7u);
    // Puts the shared stream back to its default seed for tests that run later in the process.
    platform::Random::reseed(platform::Random::DEFAULT_SEED);
}

TEST(SoundsPlayer, ShortcutRules) {
    RegistryRig rig;
    // The alarm follows the chosen shell.
    bool nuke = true;
    // The hook reads the local by reference, so changing nuke is enough to switch the shell for
    // the next call.
    SoundsPlayer::isNukeLoaded = [&] { return nuke; };
    SoundsPlayer::playChangeWeapon();
    rig.tick();
    EXPECT_TRUE(rig.isSounding(Sounds::SFX_ATOM_BOMB_ALARM));
    nuke = false;
    SoundsPlayer::playChangeWeapon();
    rig.tick();
    EXPECT_FALSE(rig.isSounding(Sounds::SFX_ATOM_BOMB_ALARM));
    EXPECT_EQ(rig.playsOf(Sounds::AMMO_CHANGE).size(), 2u);

    // Barrel up and down exclude each other.
    SoundsPlayer::playCannonUp();
    rig.tick();
    SoundsPlayer::playCannonDown();
    rig.tick();
    EXPECT_FALSE(rig.isSounding(Sounds::CANNON_UP));
    EXPECT_TRUE(rig.isSounding(Sounds::CANNON_DOWN));

    // The supply ticking repeats until stopped; the typewriter restarts from the beginning.
    SoundsPlayer::startAmmoSupplyTicking();
    rig.tick();
    rig.listen(5000);
    EXPECT_TRUE(rig.isSounding(Sounds::SFX_SUPPLY_DROP_COUNTER));
    SoundsPlayer::stopAmmoSupplyTicking();
    EXPECT_FALSE(rig.isSounding(Sounds::SFX_SUPPLY_DROP_COUNTER));
    SoundsPlayer::playTypeWritter();
    rig.tick();
    rig.listen(200);
    SoundsPlayer::playTypeWritter();
    rig.tick();
    // The first play has run for 200 ms when the second one begins at 0. The count of 1 below
    // shows that it replaces the first instead of sounding over it.
    EXPECT_EQ(rig.playsOf(Sounds::SFX_TYPEWRITTER).back().startMs, 0);
    const auto names = rig.sounding();
    EXPECT_EQ(std::count(names.begin(), names.end(), Sounds::SFX_TYPEWRITTER), 1);

    // A random laugh is one of the five.
    SoundsPlayer::playZombieLaugh();
    rig.tick();
    const auto& laughs = SoundsPlayer::group("laugh");
    int sounding = 0;
    // isSounding gives a bool, so the sum counts the laughs that sound, whichever was drawn.
    for (const auto& name : laughs) sounding += rig.isSounding(name);
    EXPECT_EQ(sounding, 1);
}

TEST(Sounds, CatalogueAndSoundsDocumentAgainstTheSoundLibrary) {
    auto library = platform::SoundLibrary::load(std::string(BRUM_ASSETS_OUT) + "/rsls");
    std::set<std::string> catalogue(Sounds::registrationList().begin(), Sounds::registrationList().end());
    // This name is not registered, yet the library has to hold its sound: 109 distinct names and
    // this one make 110.
    catalogue.insert(Sounds::COLLECT_POINT_SOUND2);
    EXPECT_EQ(catalogue.size(), 110u);
    for (const std::string& name : catalogue) EXPECT_TRUE(library->has(name)) << name;

    // Rows of sounds.xml outside the library are exactly the four names no field holds.
    auto doc = cfg::ConfigLoader::readDocument(std::string(BRUM_ASSETS_OUT) + "/gpu/xml", "sounds");
    ASSERT_TRUE(doc);
    std::set<std::string> outside;
    for (pugi::xml_node row : doc->document_element().children("sound"))
        if (!library->has(row.attribute("name").value())) outside.insert(row.attribute("name").value());
    // Comparing whole sets catches a new row without a sound as well as one of these four that
    // goes away or gains a sound. "Sfx_Collect_Point_01..02" is a single name, dots included.
    EXPECT_EQ(outside, (std::set<std::string>{"Sfx_Collect_Point_01..02", "Msc_Jingle_One_Bullet_01",
                                              "Sfx_No_Ammo_Screen_01", "Sfx_Tuning_Generic_01"}));
}
