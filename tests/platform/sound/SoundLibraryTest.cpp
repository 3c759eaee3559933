/*
 * Loads the sound library made by the build, compares its names with a fixed list, then measures
 * the samples themselves: peaks, edges, loop seams, lengths, frequency bands and loudness. These
 * tests share one lazily loaded, read-only library, so none of them may depend on having run
 * first. Two other tests write small libraries of their own into a temporary folder, to check
 * progress reports and the error text for broken manifests or WAV files. The helpers further down
 * turn raw samples into energy shares and RMS levels, which the last test compares between
 * families of sounds.
 */
#include "platform/sound/SoundLibrary.hpp"
#include "platform/sound/SoundLibraryError.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace fs = std::filesystem;
using platform::SoundLibrary;
using platform::SoundLibraryError;
using platform::WavFile;

namespace {

// Every sound the game asks for by name.
const std::vector<std::string> GAME_SOUNDS = {
    "Msc_Bg_Berlin_01", "Msc_Bg_Bulge_01", "Msc_Bg_Egypt_01", "Msc_Bg_Kursk_01", 
    "Msc_Bg_Leningrad_01", "Msc_Bg_Moscow_01", "Msc_Bg_Normandy_01", "Msc_Bg_Stalingrad_01", 
    "Msc_Bg_Tunisia_01", "Msc_Bg_Wolfenstein_01", "Msc_Intro_01", "Msc_Jingle_End_Screen_01", 
    "Msc_Jingle_Lose_01", "Msc_Jingle_Mission_Unlocked_01", "Msc_Jingle_New_XP_Level_01", 
    "Msc_Jingle_Win_01", "Msc_Main_Menu_01", "Sfx_Atom_Bomb_Alarm_01", "Sfx_Collect_Point_01", 
    "Sfx_Collect_Point_02", "Sfx_Destruction_Concrete_01", "Sfx_Destruction_Concrete_02", 
    "Sfx_Destruction_Concrete_03", "Sfx_Destruction_Grass_01", "Sfx_Destruction_Grass_02", 
    "Sfx_Destruction_Grass_03", "Sfx_Destruction_Grass_04", "Sfx_Destruction_Metal_01", 
    "Sfx_Destruction_Metal_02", "Sfx_Destruction_Metal_03", "Sfx_Destruction_Wood_01", 
    "Sfx_Destruction_Wood_02", "Sfx_Destruction_Wood_03", "Sfx_Explosion_Radius_01", 
    "Sfx_Impact_Concrete_01", "Sfx_Impact_Concrete_02", "Sfx_Impact_Concrete_03", 
    "Sfx_Impact_Metal_01", "Sfx_Impact_Metal_02", "Sfx_Impact_Metal_03", "Sfx_Impact_Metal_04", 
    "Sfx_Impact_Titan_01", "Sfx_Impact_Titan_02", "Sfx_Impact_Titan_03", "Sfx_Intro_Movie_01", "Sfx_Load_Weapon_01", 
    "Sfx_Mechanic_Chains_Down_01", "Sfx_Mechanic_Chains_Up_01", "Sfx_Mechanic_Mumble_01", 
    "Sfx_Menu_Click_01", "Sfx_Menu_Hover_01", "Sfx_No_Ammo_01", "Sfx_Plane_Flyby_RL_01", 
    "Sfx_Score_Counter_01", "Sfx_Score_Gained_01", "Sfx_Soldier_Head_Pop_01", 
    "Sfx_Supply_Drop_Counter_01", "Sfx_Supply_Drop_Load_01", "Sfx_Switch_Weapon_01", 
    "Sfx_Tank_Cannon_Down_01", "Sfx_Tank_Cannon_Up_01", "Sfx_Tank_Move_01", 
    "Sfx_Tuning_Bumper_Front_01", "Sfx_Tuning_Color_01", "Sfx_Tuning_Engine_Front_01", 
    "Sfx_Tuning_Exhaust_Rear_01", "Sfx_Tuning_Silencer_01", "Sfx_Tuning_Spoiler_Rear_01", 
    "Sfx_Tuning_Sticker_01", "Sfx_Tuning_Tracks_01", "Sfx_Tuning_Wheels_01", "Sfx_Typewriter_01", 
    "Sfx_Ui_Denied_01", "Sfx_Ui_Popup_01", "Sfx_Ui_Switch_01", "Sfx_Victory_Medals_01", 
    "Sfx_Victory_Medals_02", "Sfx_Victory_Medals_03", "Sfx_Weapon1_Exp_01", "Sfx_Weapon1_Fire_01", 
    "Sfx_Weapon2_Exp_01", "Sfx_Weapon2_Fire_01", "Sfx_Weapon2_Split_01", "Sfx_Weapon3_Exp_01", 
    "Sfx_Weapon3_Fire_01", "Sfx_Weapon4_Bounce_01", "Sfx_Weapon4_Fire_01", "Sfx_Zombie_Death_01", 
    "Sfx_Zombie_Death_02", "Sfx_Zombie_Death_03", "Sfx_Zombie_Death_04", "Sfx_Zombie_Death_05", 
    "Sfx_Zombie_Death_06", "Sfx_Zombie_Death_07", "Sfx_Zombie_Death_08", "Sfx_Zombie_Growl_01", 
    "Sfx_Zombie_Growl_02", "Sfx_Zombie_Growl_03", "Sfx_Zombie_Growl_04", "Sfx_Zombie_Growl_05", 
    "Sfx_Zombie_Growl_06", "Sfx_Zombie_Laugh_01", "Sfx_Zombie_Laugh_02", "Sfx_Zombie_Laugh_03", 
    "Sfx_Zombie_Laugh_04", "Sfx_Zombie_Laugh_05", "Sfx_Zombie_Moan_01", "Sfx_Zombie_Moan_02", 
    "Sfx_Zombie_Moan_03", "Sfx_Zombie_Moan_04", "Sfx_Zombie_Moan_05",
};

// Three effects and eleven music tracks. Each must carry the loop flag in the manifest and pass
// the seam test; the names starting with Msc_ must also meet the music rules on length, rate and
// channels.
const std::vector<std::string> LOOPING = {
    "Sfx_Supply_Drop_Counter_01", "Sfx_Score_Counter_01", "Sfx_Tank_Move_01", "Msc_Main_Menu_01",
    "Msc_Bg_Normandy_01", "Msc_Bg_Tunisia_01", "Msc_Bg_Egypt_01", "Msc_Bg_Bulge_01", "Msc_Bg_Berlin_01",
    "Msc_Bg_Kursk_01", "Msc_Bg_Leningrad_01", "Msc_Bg_Moscow_01", "Msc_Bg_Stalingrad_01", "Msc_Bg_Wolfenstein_01",
};

std::string builtLibrary() { return std::string(BRUM_ASSETS_OUT) + "/rsls"; }

// The local static is loaded on the first call and lives until the program ends, so references
// taken from it stay usable across tests. If load() throws, the static stays uninitialised and the
// next call tries again, so each test that needs the library reports the failure itself.
const SoundLibrary& built() {
    static auto lib = SoundLibrary::load(builtLibrary());
    return *lib;
}

// Works only inside a running test, because the folder name is built from the current test's suite
// and name. The process id keeps parallel runs apart, and clearing the folder first removes what
// an aborted run with the same id may have left.
fs::path tempDir() {
    const auto* info = testing::UnitTest::GetInstance()->current_test_info();
    auto dir = fs::temp_directory_path() /
               ("brum_" + std::string(info->test_suite_name()) + "_" + info->name() + "_" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

// The temporary stream is destroyed at the end of the statement, which flushes and closes the file
// before the caller goes on to load it.
void writeText(const fs::path& p, const std::string& text) { std::ofstream(p) << text; }

// Writes a sine of amplitude 1000 at 22050 Hz and returns the size on disk, which a manifest has
// to state exactly. 2205 frames last 100 ms and 4410 last 200 ms.
uint64_t writeTone(const fs::path& p, int frames) {
    WavFile wav;
    wav.sampleRate = 22050;
    for (int i = 0; i < frames; ++i) wav.samples.push_back(int16_t(1000 * std::sin(i * 0.1)));
    wav.write(p.string());
    return fs::file_size(p);
}

} // namespace

TEST(SoundLibrary, BuiltLibraryHoldsExactlyTheGameSounds) {
    auto expected = GAME_SOUNDS;
    // names() is expected in sorted order, while the list above is grouped for reading, so a copy
    // is sorted before the two are compared.
    std::sort(expected.begin(), expected.end());
    // Guards the list itself: a name added or dropped by accident stops the test here. Change this
    // number together with the list.
    ASSERT_EQ(expected.size(), 111u);
    EXPECT_EQ(built().names(), expected);
    for (const auto& name : {"Sfx_Collect_Point_01", "Sfx_Collect_Point_02"}) {
        ASSERT_TRUE(built().has(name));
        EXPECT_EQ(built().getSound(name)->name(), name);
    }
    EXPECT_FALSE(built().has("Sfx_Collect_Point_03"));
    // An unknown name gives a null pointer, not an exception, so callers have to check has() or
    // the pointer.
    EXPECT_EQ(built().getSound("Sfx_Collect_Point_03"), nullptr);
    // Variants of one family (Sfx_Zombie_Death_01..08) sound different from each other.
    const auto names = built().names();
    // Starting j at i + 1 visits each pair once and never compares a sound with itself.
    for (std::size_t i = 0; i < names.size(); ++i) {
        for (std::size_t j = i + 1; j < names.size(); ++j) {
            // Dropping the two variant digits leaves the family: Sfx_Zombie_Death_01 and
            // Sfx_Zombie_Death_02 both become "Sfx_Zombie_Death_" and are compared, while
            // Sfx_Zombie_Growl_01 is skipped against them.
            if (names[i].substr(0, names[i].size() - 2) != names[j].substr(0, names[j].size() - 2)) continue;
            EXPECT_NE(built().getSound(names[i])->samples(), built().getSound(names[j])->samples())
                << names[i] << " and " << names[j];
        }
    }
}

TEST(SoundLibrary, EverySoundIsAudibleBelowFullScaleAndEndsQuietly) {
    for (const auto& e : built().entries()) {
        SCOPED_TRACE(e.name);
        const auto& s = built().getSound(e.name)->samples();
        ASSERT_FALSE(s.empty());
        int peak = 0;
        // Both ends of the 16-bit range count as clipped: -32768 becomes 32768 as an int, and
        // 32767 fails the strict comparison below as well.
        for (int16_t v : s) peak = std::max(peak, std::abs(int(v)));
        EXPECT_LT(peak, 32767) << "clipped";
        // 3000 of 32768 is about 9 percent of full scale.
        EXPECT_GT(peak, 3000) << "nearly silent";
        // Looping sounds may start and end at any level, since their end runs into their start;
        // the seam test judges them instead. For the others 300 is just under 1 percent of full
        // scale.
        if (!e.loop) {
            EXPECT_LT(std::abs(int(s.front())), 300) << "starts with a click";
            EXPECT_LT(std::abs(int(s.back())), 300) << "ends with a click";
        }
    }
}

TEST(SoundLibrary, LoopsJoinWithoutAJumpAndMusicLastsThirtySeconds) {
    for (const auto& name : LOOPING) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(built().has(name));
        // The search result is dereferenced without a check against end(), which relies on the
        // has() assertion above having stopped the test for a missing name.
        const auto& entry = *std::find_if(built().entries().begin(), built().entries().end(),
                                          [&](const auto& e) { return e.name == name; });
        EXPECT_TRUE(entry.loop);
        const auto& sound = *built().getSound(name);
        const auto& s = sound.samples();
        const std::size_t channels = std::size_t(sound.channels());
        // More than 100 frames means at least 100 steps per channel, so the percentile index below
        // always falls inside a filled vector.
        ASSERT_GT(sound.frames(), 100u);
        // In every channel, the step from the last sample back to the first must look like any
        // step inside the sound: no larger than the 99.9th percentile of the steps in its body.
        for (std::size_t c = 0; c < channels; ++c) {
            std::vector<int> steps;
            // Samples are interleaved, so the previous sample of the same channel lies `channels`
            // places back. In stereo, channel 1 compares index 3 with 1, then 5 with 3, and so on.
            for (std::size_t i = channels + c; i < s.size(); i += channels)
                steps.push_back(std::abs(int(s[i]) - int(s[i - channels])));
            std::sort(steps.begin(), steps.end());
            // With 100000 steps the index is 99900, which leaves the 99 largest steps out, so a
            // few sharp transients cannot excuse a bad seam. The floor of 64 keeps a very quiet or
            // smooth loop from failing over a tiny step.
            const int typical = std::max(steps[steps.size() * 999 / 1000], 64);
            // Compares the channel's first sample with its sample in the last frame: for 8 stereo
            // values, channel 1 uses index 1 and index 7.
            EXPECT_LE(std::abs(int(s[c]) - int(s[s.size() - channels + c])), typical) << "channel " << c;
        }
        if (name.rfind("Msc_", 0) == 0) {
            EXPECT_GE(built().getSound(name)->lengthMs(), 30000.0);
            // Music at full quality, in stereo, and the manifest says so.
            EXPECT_EQ(sound.sampleRate(), 44100);
            EXPECT_EQ(sound.channels(), 2);
            EXPECT_EQ(entry.channels, 2);
            EXPECT_EQ(entry.rate, 44100);
        }
    }
    // The intro is not in the looping list, so the loop above does not cover its length.
    EXPECT_GE(built().getSound("Msc_Intro_01")->lengthMs(), 30000.0);
}

TEST(SoundLibrary, LoadsWithRisingProgressAndAnswersByName) {
    const auto dir = tempDir();
    const uint64_t a = writeTone(dir / "a.wav", 2205);
    const uint64_t b = writeTone(dir / "b.wav", 4410);
    writeText(dir / "Sounds.json", R"({"library":"Sounds","version":1,"sounds":[)"
                                       R"({"name":"Sfx_A_01","file":"a.wav","bytes":)" + std::to_string(a) +
                                       R"(,"lengthMs":100},{"name":"Sfx_B_01","file":"b.wav","bytes":)" +
                                       std::to_string(b) + R"(,"lengthMs":200,"loop":true}]})");
    std::vector<std::pair<uint64_t, uint64_t>> progress;
    // The callback is expected once per file, with the bytes done so far and the total of both:
    // first (a, a + b), then (a + b, a + b). There is no opening call with zero.
    auto lib = SoundLibrary::load(dir.string(), [&](uint64_t done, uint64_t total) { progress.push_back({done, total}); });
    EXPECT_EQ(progress, (std::vector<std::pair<uint64_t, uint64_t>>{{a, a + b}, {a + b, a + b}}));
    EXPECT_EQ(lib->names(), (std::vector<std::string>{"Sfx_A_01", "Sfx_B_01"}));
    EXPECT_DOUBLE_EQ(lib->getSound("Sfx_B_01")->lengthMs(), 200.0);
    // Entries keep the manifest's order here, so index 1 is b.wav. The first entry has no "loop"
    // key and still loads, which shows the key is optional.
    EXPECT_TRUE(lib->entries()[1].loop);
    fs::remove_all(dir);
}

TEST(SoundLibrary, DamagedLibrariesFailWithTheFileNamed) {
    struct Case {
        const char* what;
        std::string manifest; // empty: no manifest file
        std::string expected;  // part of the error message
    };
    const auto dir = tempDir();
    const uint64_t good = writeTone(dir / "good.wav", 441);
    // These are exactly 16 bytes, the size the "damaged wav" case declares. With a matching size
    // the loader gets past the size check and the WAV parser is what fails.
    writeText(dir / "bad.wav", "RIFF....WAVEjunk");
    const std::string bytes = std::to_string(good);
    // Builds a manifest with a single sound. The size is passed as text and inserted without
    // quotes, so it becomes a JSON number.
    auto entry = [&](const std::string& file, const std::string& size) {
        return R"({"sounds":[{"name":"Sfx_X_01","file":")" + file + R"(","bytes":)" + size + "}]}";
    };
    // Each case has one fault and is otherwise well formed, so the message shows which check
    // caught it. The "listed twice" case, for instance, uses an existing file with its true size,
    // leaving the repeated name as the only problem.
    const Case cases[] = {
        {"no manifest", "", "Sounds.json"},
        {"not json", "{ nope", "Sounds.json is not valid JSON"},
        {"no list", R"({"library":"Sounds"})", "has no \"sounds\" list"},
        {"entry without file", R"({"sounds":[{"name":"Sfx_X_01","bytes":3}]})", "malformed entry"},
        {"path in file name", entry("../good.wav", bytes), "bad file name for Sfx_X_01"},
        {"missing wav", entry("gone.wav", bytes), "gone.wav (Sfx_X_01)"},
        {"size differs", entry("good.wav", "12"), "good.wav has " + bytes + " bytes, the manifest says 12"},
        {"damaged wav", entry("bad.wav", "16"), "bad.wav: no format chunk"},
        {"listed twice", R"({"sounds":[{"name":"A","file":"good.wav","bytes":)" + bytes + R"(},{"name":"A","file":"good.wav","bytes":)" + bytes + "}]}", "lists A twice"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Removes the manifest of the case before, so that an empty manifest text really means
        // that no file exists.
        fs::remove(dir / "Sounds.json");
        if (!c.manifest.empty()) writeText(dir / "Sounds.json", c.manifest);
        try {
            SoundLibrary::load(dir.string());
            ADD_FAILURE() << "loaded";
        } catch (const SoundLibraryError& e) {
            EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
        }
    }
    EXPECT_THROW(SoundLibrary::load((dir / "nowhere").string()), SoundLibraryError);
    fs::remove_all(dir);
}

namespace {

// Share of the energy of samples [from, to) seconds below (low) or above (!low) `hz`, through a
// two-pole low-pass.
double bandShare(const platform::Sound& sound, double hz, bool low, double from, double to) {
    const auto& s = sound.samples();
    const double rate = sound.sampleRate();
    // Smoothing factor of a one-pole low-pass with its cutoff at hz. At 44100 Hz, a cutoff of 150
    // gives about 0.021 and one of 3000 about 0.35.
    const double a = 1 - std::exp(-2 * 3.14159265358979 * hz / rate);
    double y1 = 0, y2 = 0, band = 0, all = 0;
    // Each sample counts as one frame, so the times and the cutoff are those of a mono sound.
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double x = s[i] / 32768.0;
        y1 += a * (x - y1);
        y2 += a * (y1 - y2);
        const double t = double(i) / rate;
        // The filter is updated before this check, so it has already followed the sound when the
        // window opens. Skipping earlier samples sooner would start it from zero at `from` and
        // distort the result.
        if (t < from || t >= to) continue;
        // The high part is what remains after subtracting the low-passed signal. The filter also
        // delays the signal, so the low and high shares at one cutoff need not add up to 1.
        const double part = low ? y2 : x - y2;
        band += part * part;
        all += x * x;
    }
    // A silent or empty window gives 0 instead of dividing by zero, so a check for a minimum share
    // fails on it.
    return all > 0 ? band / all : 0;
}

// The largest RMS over 50 ms windows ending in [from, to) seconds (over all channels).
double loudestBetween(const platform::Sound& sound, double from, double to) {
    const auto& s = sound.samples();
    const std::size_t channels = std::size_t(sound.channels());
    // Window length in interleaved values: at 44100 Hz in stereo it is 2205 frames times 2, or
    // 4410.
    const std::size_t win = std::size_t(sound.sampleRate() / 20) * channels;
    double acc = 0, best = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        acc += double(s[i]) * s[i];
        // The running sum gains the newest square and loses the one leaving the window, so the
        // cost does not depend on the window length. The squares are whole numbers far below the
        // limit of a double's exact range, so no rounding error builds up.
        if (i >= win) acc -= double(s[i - win]) * s[i - win];
        const double t = double(i / channels) / sound.sampleRate();
        if (t >= from && t < to) best = std::max(best, acc);
    }
    // The sum is always divided by a full window, so a sound shorter than 50 ms reads lower than
    // its own RMS. The result is relative to full scale, and a range beyond the end of the sound
    // gives 0.
    return std::sqrt(best / double(win)) / 32768.0;
}

// A billion seconds lies beyond the end of any sound here, so the whole length is searched.
double loudest(const platform::Sound& sound) { return loudestBetween(sound, 0, 1e9); }

double lengthOf(const std::string& name) { return built().getSound(name)->lengthMs(); }

} // namespace

TEST(SoundLibrary, SoundsHaveTheCharacterOfWhatTheyName) {
    // Shots: a low thump and a sharp crack at the start. Explosions: a thump and a long tail.
    for (const char* name : {"Sfx_Weapon1_Fire_01", "Sfx_Weapon2_Fire_01", "Sfx_Weapon3_Fire_01", "Sfx_Weapon4_Fire_01"}) {
        SCOPED_TRACE(name);
        const auto& s = *built().getSound(name);
        EXPECT_GT(bandShare(s, 150, true, 0, 0.3), 0.25) << "thump";
        EXPECT_GT(bandShare(s, 3000, false, 0, 0.04), 0.05) << "crack";
    }
    for (const char* name : {"Sfx_Weapon1_Exp_01", "Sfx_Weapon2_Exp_01", "Sfx_Weapon3_Exp_01", "Sfx_Explosion_Radius_01"}) {
        SCOPED_TRACE(name);
        EXPECT_GT(bandShare(*built().getSound(name), 150, true, 0, 0.3), 0.25) << "thump";
        EXPECT_GT(lengthOf(name), 1000);
    }
    // Menu sounds are soft and short.
    for (const char* name : {"Sfx_Menu_Click_01", "Sfx_Menu_Hover_01", "Sfx_Ui_Denied_01", "Sfx_Ui_Switch_01", "Sfx_Ui_Popup_01"}) {
        SCOPED_TRACE(name);
        EXPECT_LE(lengthOf(name), 300);
        // Half the RMS level is about 6 dB quieter than the reference shot.
        EXPECT_LT(loudest(*built().getSound(name)), 0.5 * loudest(*built().getSound("Sfx_Weapon1_Fire_01")));
    }
    // Destruction lasts longer than any impact on the same material.
    for (const auto& [impact, destruction] : std::vector<std::pair<std::string, std::string>>{
             {"Sfx_Impact_Concrete_0", "Sfx_Destruction_Concrete_0"}, {"Sfx_Impact_Metal_0", "Sfx_Destruction_Metal_0"}}) {
        // The starting values are extremes, so the first matching name replaces them. Comparing
        // the shortest destruction with the longest impact covers every pairing of variants at
        // once.
        double longestImpact = 0, shortestDestruction = 1e9;
        for (const auto& name : built().names()) {
            if (name.rfind(impact, 0) == 0) longestImpact = std::max(longestImpact, lengthOf(name));
            if (name.rfind(destruction, 0) == 0) shortestDestruction = std::min(shortestDestruction, lengthOf(name));
        }
        EXPECT_GT(shortestDestruction, longestImpact) << destruction;
    }
    // Zombie voices live in the voice band; metal rings on well after the hit.
    for (const auto& name : built().names()) {
        if (name.rfind("Sfx_Zombie_", 0) != 0) continue;
        SCOPED_TRACE(name);
        const auto& s = *built().getSound(name);
        // Subtracting the share below 90 Hz from the share below 3000 Hz leaves roughly the band
        // between them. Shares of 0.85 and 0.10 give 0.75, which passes.
        EXPECT_GT(bandShare(s, 3000, true, 0, 10) - bandShare(s, 90, true, 0, 10), 0.6);
    }
    for (const auto& name : built().names()) {
        if (name.rfind("Sfx_Impact_Metal_", 0) != 0 && name.rfind("Sfx_Impact_Titan_", 0) != 0) continue;
        const auto& s = *built().getSound(name);
        // Windows ending between 0.3 and 0.5 s must still reach 5 percent of the loudest window,
        // about 26 dB down. An impact shorter than 0.3 s yields 0 and fails.
        EXPECT_GT(loudestBetween(s, 0.3, 0.5), 0.05 * loudest(s)) << name << " does not ring";
    }
    // Battle music sits under the effects.
    for (const auto& name : LOOPING) {
        // Skips the three looping effects; the menu track is held to the same limit as the battle
        // music.
        if (name.rfind("Msc_", 0) != 0) continue;
        EXPECT_LT(loudest(*built().getSound(name)), loudest(*built().getSound("Sfx_Weapon1_Fire_01"))) << name;
    }
}
