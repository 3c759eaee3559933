/*
 * Runs the built synthesiser as a separate process and judges it from outside, by its exit status,
 * its printed text and the files it leaves. Each test writes a recipe into a temporary directory
 * of its own, renders it into an output directory there and reads back the sounds and the
 * Sounds.json manifest. Successive runs within a test share that output directory on purpose,
 * since what the tool keeps, remakes or removes depends on what the run before left there. The
 * order of the runs therefore matters.
 */
#include "platform/sound/WavFile.hpp"
#include "soundsynth/MixGroups.hpp"
#include "soundsynth/SoundMeter.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// The status is the tool's exit code, or -1 when the pipe could not be opened or the process did
// not exit normally.
struct Run {
    int status;
    std::string output;
};

// Runs the synthesiser with `args`, its output and errors together.
Run runTool(const std::string& args) {
    // The command passes through a shell, so callers must quote the paths in args. The redirection
    // is needed because popen captures standard output only, while the tests also look for error
    // messages.
    const std::string cmd = std::string(BRUM_BUILD_DIR) + "/tools/soundsynth " + args + " 2>&1";
    Run run{-1, ""};
    FILE* pipe = popen(cmd.c_str(), "r");
    if (!pipe) return run;
    std::array<char, 512> buf;
    while (fgets(buf.data(), int(buf.size()), pipe)) run.output += buf.data();
    // Called after the output has been read to its end; it waits for the process and returns a
    // wait status, not the exit code itself.
    const int rc = pclose(pipe);
    // WEXITSTATUS means something only after a normal exit. A crash by signal becomes -1, which
    // cannot be mistaken for the 0, 1 or 2 the tests expect.
    run.status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
    return run;
}

// Single quotes keep paths with spaces in one piece. The extra options go in unquoted, so they may
// hold several words.
Run synth(const fs::path& out, const fs::path& recipe, const std::string& extra = "") {
    return runTool("--jobs 2 " + extra + " --out '" + out.string() + "' '" + recipe.string() + "'");
}

// Must be called from a running test, whose suite and name go into the path. The process id keeps
// test processes that run at the same time apart.
fs::path tempDir() {
    const auto* info = testing::UnitTest::GetInstance()->current_test_info();
    auto dir = fs::temp_directory_path() /
               ("brum_" + std::string(info->test_suite_name()) + "_" + info->name() + "_" + std::to_string(getpid()));
    // A process id can come round again, so leftovers under the same name are cleared; old sounds
    // would upset the counts of made and unchanged ones.
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

// Binary mode keeps the bytes as they are for exact comparison. A file that cannot be opened reads
// as an empty string.
std::string readAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Replaces earlier content. The temporary stream closes at the end of the statement, so the text
// is on file before the tool starts.
void write(const fs::path& p, const std::string& text) { std::ofstream(p) << text; }

// Two blocks but three sounds, as 01..02 makes two variants. The noise of the tick would run from
// 0.2 to 0.3 s, past the stated length of 0.25 s.
const std::string TWO_SOUNDS = R"(
sound Sfx_Beep_01..02
  sine f=400~800 len=0.1
end
sound Sfx_Tick_01
  loop
  length 0.25
  noise at=0.2 len=0.1 lp=2000
end
)";

} // namespace

TEST(SoundSynth, RendersRepeatablyAndOnlyWhatChanged) {
    const auto dir = tempDir();
    const auto recipe = dir / "r.txt";
    const auto out = dir / "out";
    write(recipe, TWO_SOUNDS);
    auto run = synth(out, recipe);
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("3 sounds (3 made, 0 unchanged)"), std::string::npos) << run.output;
    const std::string beep1 = readAll(out / "Sfx_Beep_01.wav");
    const std::string beep2 = readAll(out / "Sfx_Beep_02.wav");
    EXPECT_NE(beep1, beep2) << "variants draw differently";

    run = synth(out, recipe);
    EXPECT_NE(run.output.find("(0 made, 3 unchanged)"), std::string::npos) << run.output;

    write(recipe, TWO_SOUNDS + "sound Sfx_New_01\n  tri f=300 len=0.05\nend\n");
    run = synth(out, recipe);
    EXPECT_NE(run.output.find("4 sounds (1 made, 3 unchanged)"), std::string::npos) << run.output;

    // Without --force the old file would simply stay, and comparing it with beep1 would say
    // nothing about whether rendering repeats.
    run = synth(out, recipe, "--force");
    EXPECT_NE(run.output.find("(4 made, 0 unchanged)"), std::string::npos) << run.output;
    EXPECT_EQ(readAll(out / "Sfx_Beep_01.wav"), beep1) << "same recipe, same bytes";

    const auto manifest = nlohmann::json::parse(readAll(out / "Sounds.json"));
    ASSERT_EQ(manifest["sounds"].size(), 4u);
    for (const auto& e : manifest["sounds"]) {
        EXPECT_EQ(e["bytes"].get<uint64_t>(), fs::file_size(out / e["file"].get<std::string>()));
        EXPECT_EQ(e["loop"].get<bool>(), e["name"] == "Sfx_Tick_01");
    }
    // Entry 3 is the tick, though the recipe names Sfx_New_01 last: the manifest is in name order.
    // Its 250 ms show that the stated length cuts off the noise that would end at 300 ms.
    EXPECT_DOUBLE_EQ(manifest["sounds"][3]["lengthMs"].get<double>(), 250.0);

    // A sound dropped from the recipes leaves the library.
    write(recipe, TWO_SOUNDS);
    run = synth(out, recipe);
    EXPECT_FALSE(fs::exists(out / "Sfx_New_01.wav"));
    fs::remove_all(dir);
}

// A good library is made first, then each bad recipe is rendered into the same directory. Every
// one must end with status 1 and leave the manifest byte for byte as it was.
TEST(SoundSynth, BadRecipesAreRejectedWithTheLineAndKeepTheLibrary) {
    struct Case {
        std::string recipe;
        std::string expected;
    };
    // Lines count from 1. Faults of a whole block, such as a missing 'end' or a loop without a
    // length, are reported at the line that opens it.
    const Case cases[] = {
        {"sound Sfx_A_01\n  wobble len=1\nend\n", "r.txt:2: unknown layer kind 'wobble'"},
        {"sound Sfx_A_01\n  sine len=1\n", "r.txt:1: block without 'end'"},
        {"sound Sfx_A_01\n  sine f=4x0\nend\n", "r.txt:2: not a number: '4x0'"},
        {"sound Sfx_A_01\n  loop\n  sine len=1\nend\n", "r.txt:1: a loop needs an explicit length"},
        {"sound Sfx_A_01\n  level 1.2\n  sine\nend\n", "r.txt:2: peak must lie in (0, 0.97)"},
        {"sound Sfx_A_01\n  sine vowel=y\nend\n", "r.txt:2: unknown vowel 'y'"},
        {"sound Sfx_A_01\nend\nsound Sfx_A_01\n  sine\nend\n", "Sfx_A_01 is made twice"},
        {"sine f=3\n", "r.txt:1: 'sine' outside a sound or music block"},
        {"music Msc_A_01\n  key H minor\nend\n", "r.txt:2: bad note 'H'"},
        {"music Msc_A_01\n  key C sad\nend\n", "r.txt:2: unknown mode 'sad'"},
        {"music Msc_A_01\n  bars 2\n  part d drum=gong\nend\n", "r.txt:3: unknown drum 'gong'"},
        {"music Msc_A_01\n  loop\n  part p wave=sine seq=\"C4:1\"\nend\n", "a looping track needs its bar count"},
        {"sound Sfx_A_01..x\n  sine\nend\n", "r.txt:1: "},
    };
    const auto dir = tempDir();
    const auto recipe = dir / "r.txt";
    const auto out = dir / "out";
    write(recipe, TWO_SOUNDS);
    ASSERT_EQ(synth(out, recipe).status, 0);
    const std::string manifest = readAll(out / "Sounds.json");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.recipe);
        write(recipe, c.recipe);
        const auto run = synth(out, recipe);
        EXPECT_EQ(run.status, 1) << run.output;
        EXPECT_NE(run.output.find(c.expected), std::string::npos) << run.output;
        EXPECT_EQ(readAll(out / "Sounds.json"), manifest);
    }
    fs::remove_all(dir);
}

TEST(SoundSynth, StereoTracksAndGroupLevels) {
    // A stereo track places its parts by pan; effects of a mix group come out at the group's
    // loudness whatever their recipe's gain, with the peaks held under -1 dBFS; the manifest gives
    // rate and channels.
    const auto dir = tempDir();
    const auto recipe = dir / "r.txt";
    const auto out = dir / "out";
    // The gains are far apart on purpose: 0.05 for the shot against 30 and 3 for the explosion.
    // The explosion's 10 ms burst towers over its body, so reaching the group's loudness pulls
    // against the peak limit.
    write(recipe, R"(
music Msc_Bg_Test_01
  stereo
  loop
  tempo 120
  bars 2
  part left wave=saw oct=3 rhythm="x---x---x---x---" notes=root gain=0.3 pan=-1
  part pad wave=sine oct=4 rhythm="x---------------" notes=root gain=0.05 detune=0.01
end
sound Sfx_Weapon9_Fire_01
  noise len=0.3 bp=1200 gain=0.05
end
sound Sfx_Weapon9_Exp_01
  noise len=0.01 hp=3000 gain=30
  noise len=0.5 bp=800 gain=3
end
)");
    auto run = synth(out, recipe, "--stats");
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("weapons and explosions"), std::string::npos) << run.output;
    const auto track = platform::WavFile::read((out / "Msc_Bg_Test_01.wav").string());
    EXPECT_EQ(track.channels, 2);
    EXPECT_EQ(track.sampleRate, 44100);
    double energy[2] = {0, 0};
    // Samples alternate left and right, so even indexes are the left channel. The factor of 4
    // below is about 6 dB; the right need not be silent, as the pad has no pan.
    for (std::size_t i = 0; i < track.samples.size(); ++i) energy[i % 2] += double(track.samples[i]) * track.samples[i];
    EXPECT_GT(energy[0], 4 * energy[1]) << "the part panned left is louder on the left";
    for (const char* name : {"Sfx_Weapon9_Fire_01", "Sfx_Weapon9_Exp_01"}) {
        SCOPED_TRACE(name);
        const auto wav = platform::WavFile::read((out / (std::string(name) + ".wav")).string());
        // Measured from the written file, so the check covers the level a player of the file gets,
        // not one the tool reports.
        const auto m = soundsynth::SoundMeter::measure(wav.samples, wav.channels, wav.sampleRate);
        EXPECT_NEAR(m.loudnessDb, soundsynth::MixGroups::WEAPONS_DB, 0.3);
        EXPECT_LT(m.peakDb, -1.0);
    }
    const auto manifest = nlohmann::json::parse(readAll(out / "Sounds.json"));
    for (const auto& e : manifest["sounds"]) {
        const bool music = e["name"] == "Msc_Bg_Test_01";
        EXPECT_EQ(e["channels"].get<int>(), music ? 2 : 1) << e["name"];
        EXPECT_EQ(e["rate"].get<int>(), 44100) << e["name"];
    }
    fs::remove_all(dir);
}

// Status 1 stands for a file that cannot be read or written, status 2 for a wrong number of paths.
TEST(SoundSynth, SpectrogramDrawsASoundAndRefusesWhatItCannotReadOrWrite) {
    const auto dir = tempDir();
    const auto recipe = dir / "r.txt";
    const auto out = dir / "out";
    write(recipe, TWO_SOUNDS);
    ASSERT_EQ(synth(out, recipe).status, 0);
    const auto png = dir / "tick.png";
    auto drawn = runTool("--spectrogram '" + (out / "Sfx_Tick_01.wav").string() + "' '" + png.string() + "'");
    ASSERT_EQ(drawn.status, 0) << drawn.output;
    const std::string bytes = readAll(png);
    // Guards the reads below, which reach byte 23.
    ASSERT_GT(bytes.size(), 24u);
    EXPECT_EQ(bytes.substr(1, 3), "PNG");
    // PNG stores numbers with the high byte first: width at byte 16, height at byte 20. The cast
    // to uint8_t comes first because char may be signed, and a byte of 0x80 or more would
    // otherwise spread ones into the higher bits.
    auto be32 = [&](std::size_t at) {
        return (uint32_t(uint8_t(bytes[at])) << 24) | (uint32_t(uint8_t(bytes[at + 1])) << 16) |
               (uint32_t(uint8_t(bytes[at + 2])) << 8) | uint32_t(uint8_t(bytes[at + 3]));
    };
    // The picture plus its scales and title.
    EXPECT_GT(be32(16), 900u);
    EXPECT_GT(be32(20), 300u);

    // A missing input, an input that is no WAV file, and an output in a directory that does not
    // exist.
    const struct {
        std::string args;
        std::string says;
    } bad[] = {
        {"'" + (dir / "missing.wav").string() + "' '" + (dir / "m.png").string() + "'", "missing.wav"},
        {"'" + recipe.string() + "' '" + (dir / "r.png").string() + "'", "r.txt"},
        {"'" + (out / "Sfx_Tick_01.wav").string() + "' '" + (dir / "no" / "such" / "x.png").string() + "'", "x.png"},
    };
    for (const auto& b : bad) {
        SCOPED_TRACE(b.args);
        const auto r = runTool("--spectrogram " + b.args);
        EXPECT_EQ(r.status, 1) << r.output;
        EXPECT_NE(r.output.find(b.says), std::string::npos) << r.output;
    }
    // A failed read must not leave an empty or partial picture behind.
    EXPECT_FALSE(fs::exists(dir / "m.png"));
    EXPECT_FALSE(fs::exists(dir / "r.png"));
    EXPECT_EQ(runTool("--spectrogram '" + png.string() + "'").status, 2) << "one path is not enough";
    fs::remove_all(dir);
}
