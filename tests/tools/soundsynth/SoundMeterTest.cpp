#include "soundsynth/MixGroups.hpp"
#include "soundsynth/SoundMeter.hpp"
#include "soundsynth/Spectrogram.hpp"

#include <gtest/gtest.h>

#include <cmath>

using soundsynth::MixGroups;
using soundsynth::SoundMeter;
using soundsynth::Spectrogram;

namespace {

constexpr int RATE = 44100;

std::vector<double> tone(double hz, double amplitude, double seconds, int channels = 1) {
    std::vector<double> out;
    const std::size_t n = std::size_t(seconds * RATE);
    for (std::size_t i = 0; i < n; ++i)
        for (int c = 0; c < channels; ++c) out.push_back(amplitude * std::sin(2 * M_PI * hz * double(i) / RATE));
    return out;
}

MixGroups::Row row(const std::string& name, double loudness, double phone, double share, bool loop = false) {
    MixGroups::Row r;
    r.name = name;
    r.loop = loop;
    r.m.loudnessDb = loudness;
    r.m.phoneDb = phone;
    r.m.shareAbove300 = share;
    r.m.peakDb = -3;
    return r;
}

} // namespace

TEST(SoundMeter, LoudnessFollowsTheWeightingAndTheChannels) {
    // A full-scale 1 kHz tone in one channel reads -3.01 LUFS; a second channel adds 3 dB; the
    // weighting lowers a 100 Hz tone and raises a 4 kHz one.
    EXPECT_NEAR(SoundMeter::loudness(tone(1000, 1, 2), 1, RATE), -3.01, 0.1);
    EXPECT_NEAR(SoundMeter::loudness(tone(1000, 0.1, 2), 1, RATE), -23.01, 0.1);
    EXPECT_NEAR(SoundMeter::loudness(tone(1000, 0.1, 2, 2), 2, RATE), -20.0, 0.1);
    EXPECT_LT(SoundMeter::loudness(tone(100, 0.1, 2), 1, RATE), -23.5);
    EXPECT_GT(SoundMeter::loudness(tone(4000, 0.1, 2), 1, RATE), -21.0);
    // A 50 ms click is measured over its own length, not diluted.
    EXPECT_NEAR(SoundMeter::loudness(tone(1000, 0.1, 2), 1, RATE) - SoundMeter::loudness(tone(1000, 0.1, 0.05), 1, RATE),
                0.0, 0.3);
    // Silence after the sound hardly lowers it: the gate leaves out the silent blocks (a plain
    // mean over the three seconds would read 4.8 dB lower), only the blocks across the end count.
    auto withGap = tone(1000, 0.1, 1);
    withGap.resize(withGap.size() * 3, 0.0);
    EXPECT_NEAR(SoundMeter::loudness(withGap, 1, RATE), -23.01, 1.0);
    EXPECT_EQ(SoundMeter::loudness(std::vector<double>(RATE, 0.0), 1, RATE), SoundMeter::FLOOR_DB);
}

TEST(SoundMeter, PhoneSpeakerAndShareAbove300HzSplitLowFromHigh) {
    struct Case {
        double hz;
        double shareAtLeast, shareAtMost;
        double phoneDropAtLeast, phoneDropAtMost;
    };
    for (const Case& c : {Case{60, 0.0, 0.01, 20, 100}, Case{150, 0.0, 0.01, 10, 30}, Case{1000, 0.99, 1.0, 0, 0.2},
                          Case{3000, 0.99, 1.0, 0, 0.1}}) {
        SCOPED_TRACE(c.hz);
        const auto x = tone(c.hz, 0.3, 1);
        const double share = SoundMeter::shareAbove(x, 1, RATE, 300);
        EXPECT_GE(share, c.shareAtLeast);
        EXPECT_LE(share, c.shareAtMost);
        const double drop = SoundMeter::loudness(x, 1, RATE) - SoundMeter::phoneLoudness(x, 1, RATE);
        EXPECT_GE(drop, c.phoneDropAtLeast);
        EXPECT_LE(drop, c.phoneDropAtMost);
    }
    // Half the energy low, half high.
    auto mix = tone(80, 0.3, 1);
    const auto high = tone(2000, 0.3, 1);
    for (std::size_t i = 0; i < mix.size(); ++i) mix[i] += high[i];
    EXPECT_NEAR(SoundMeter::shareAbove(mix, 1, RATE, 300), 0.5, 0.02);
}

TEST(SoundMeter, BandSharesPutEachToneInItsBand) {
    struct Case {
        double hz;
        std::size_t band;
    };
    // Bands split at 150, 300, 1000 and 3000 Hz.
    for (const Case& c : {Case{80, 0}, Case{220, 1}, Case{600, 2}, Case{2000, 3}, Case{6000, 4}}) {
        SCOPED_TRACE(c.hz);
        const auto shares = SoundMeter::bandShares(tone(c.hz, 0.3, 1), 1, RATE);
        EXPECT_GT(shares[c.band], 0.98);
        double sum = 0;
        for (double v : shares) sum += v;
        EXPECT_NEAR(sum, 1.0, 1e-9);
    }
    // Two tones of equal strength split the energy between their bands, and the measure's share
    // above 300 Hz is the sum of the bands from 300 Hz up.
    auto mix = tone(100, 0.3, 1);
    const auto high = tone(5000, 0.3, 1);
    for (std::size_t i = 0; i < mix.size(); ++i) mix[i] += high[i];
    const auto m = SoundMeter::measure(mix, 1, RATE);
    EXPECT_NEAR(m.bands[0], 0.5, 0.02);
    EXPECT_NEAR(m.bands[4], 0.5, 0.02);
    EXPECT_NEAR(m.shareAbove300, SoundMeter::shareAbove(mix, 1, RATE, 300), 1e-9);
    EXPECT_NEAR(MixGroups::bandDistance(m, SoundMeter::measure(tone(100, 0.3, 1), 1, RATE)), 0.5, 0.02);
}

TEST(SoundMeter, MeasureFindsPeakAndSilenceAtTheEnds) {
    std::vector<double> x(std::size_t(RATE), 0.0); // 1 s
    for (std::size_t i = 441; i < 44100 - 4410; ++i) x[i] = 0.5 * std::sin(double(i));
    const auto m = SoundMeter::measure(x, 1, RATE);
    EXPECT_NEAR(m.peakDb, -6.02, 0.05);
    EXPECT_NEAR(m.leadSilenceMs, 10, 0.1);
    EXPECT_NEAR(m.tailSilenceMs, 100, 0.1);
    EXPECT_NEAR(m.lengthMs, 1000, 0.01);
}

TEST(Spectrogram, ShowsATonesFrequencyLevelAndTime) {
    // One second of silence, then one second of a 1 kHz tone at half scale (-6 dB), in stereo.
    auto x = std::vector<double>(std::size_t(RATE) * 2, 0.0);
    const auto t = tone(1000, 0.5, 1, 2);
    x.insert(x.end(), t.begin(), t.end());
    const auto s = Spectrogram::compute(x, 2, RATE, 40, 120);
    ASSERT_EQ(s.db.size(), 40u * 120u);
    EXPECT_NEAR(s.seconds, 2.0, 1e-9);
    EXPECT_NEAR(s.hzOfRow(0), Spectrogram::LOW_HZ, 1e-9);
    EXPECT_NEAR(s.hzOfRow(119), Spectrogram::HIGH_HZ, 1e-6);
    EXPECT_NEAR(s.hzOfRow(s.rowOfHz(1000)), 1000, 1e-6);
    for (int col : {30, 35}) {
        int loudest = 0;
        for (int row = 0; row < s.rows; ++row)
            if (s.at(col, row) > s.at(col, loudest)) loudest = row;
        SCOPED_TRACE(col);
        EXPECT_NEAR(loudest, s.rowOfHz(1000), 1.0);
        // Both channels carry it: half scale in each, 3 dB over one channel of -6 dB.
        EXPECT_NEAR(s.at(col, loudest), -3.0, 1.5);
        EXPECT_LT(s.at(col, int(s.rowOfHz(100))), -60);
        EXPECT_LT(s.at(col, int(s.rowOfHz(10000))), -60);
    }
    for (int row = 0; row < s.rows; ++row) EXPECT_EQ(s.at(5, row), Spectrogram::FLOOR_DB) << row;
    // At 22,050 Hz the picture stops at the Nyquist frequency.
    EXPECT_NEAR(Spectrogram::compute(t, 2, 22050, 4, 10).topHz, 11025, 1e-9);
}

TEST(MixGroups, NamesFallIntoTheirGroups) {
    const std::vector<std::pair<std::string, MixGroups::Group>> cases = {
        {"Sfx_Weapon1_Fire_01", MixGroups::WEAPONS},     {"Sfx_Explosion_Radius_01", MixGroups::WEAPONS},
        {"Sfx_Weapon2_Exp_01", MixGroups::WEAPONS},      {"Sfx_Impact_Metal_03", MixGroups::IMPACTS},
        {"Sfx_Destruction_Wood_02", MixGroups::IMPACTS}, {"Sfx_Zombie_Moan_05", MixGroups::VOICES},
        {"Sfx_Menu_Click_01", MixGroups::UI},            {"Sfx_Score_Counter_01", MixGroups::UI},
        {"Msc_Bg_Berlin_01", MixGroups::MUSIC},          {"Msc_Main_Menu_01", MixGroups::MUSIC},
        {"Msc_Jingle_Win_01", MixGroups::JINGLES},       {"Sfx_Tank_Move_01", MixGroups::OTHER},
        {"Sfx_Atom_Bomb_Alarm_01", MixGroups::OTHER},    {"Sfx_Tuning_Color_01", MixGroups::WORKSHOP},
        {"Sfx_Mechanic_Mumble_01", MixGroups::WORKSHOP},
    };
    for (const auto& [name, group] : cases) EXPECT_EQ(MixGroups::groupOf(name), group) << name;
    // Every group has a loudness target under the weapons.
    for (const auto& [name, group] : cases) {
        double db = 0;
        EXPECT_TRUE(MixGroups::loudnessFor(name, db)) << name;
        if (group != MixGroups::WEAPONS) {
            EXPECT_LT(db, MixGroups::WEAPONS_DB) << name;
        }
    }
    double db = 0;
    MixGroups::loudnessFor("Sfx_Menu_Click_01", db);
    EXPECT_DOUBLE_EQ(db, MixGroups::WEAPONS_DB - 12);
}

TEST(MixGroups, CheckNamesEverySoundThatMissesTheMix) {
    std::vector<MixGroups::Row> good = {
        row("Sfx_Weapon1_Fire_01", -14, -15, 0.5),     row("Sfx_Weapon2_Fire_01", -14.5, -15.5, 0.4),
        row("Sfx_Impact_Metal_01", -17, -17.5, 0.9),   row("Sfx_Zombie_Moan_01", -19, -19.2, 0.9),
        row("Sfx_Menu_Click_01", -26, -26, 0.9),       row("Msc_Bg_Berlin_01", -21, -26, 0.2, true),
        row("Msc_Bg_Kursk_01", -21.5, -27, 0.2, true), row("Msc_Jingle_Win_01", -20, -24, 0.3),
        row("Sfx_Tank_Move_01", -19.5, -28, 0.1, true),
    };
    // The two fire sounds of the fixture apart in their bands: a bright crack, a low boom.
    good[0].m.bands = {0.2, 0.05, 0.25, 0.3, 0.2};
    good[1].m.bands = {0.55, 0.05, 0.25, 0.1, 0.05};
    EXPECT_EQ(MixGroups::check(good), std::vector<std::string>{});

    auto expectProblem = [&](std::vector<MixGroups::Row> rows, const std::string& part) {
        const auto problems = MixGroups::check(rows);
        bool found = false;
        for (const auto& p : problems) found = found || p.find(part) != std::string::npos;
        EXPECT_TRUE(found) << "no problem mentions '" << part << "'";
    };
    auto bad = good;
    bad[4].m.loudnessDb = -20; // the click 6 dB under the weapons instead of 12
    expectProblem(bad, "Sfx_Menu_Click_01: loudness -20.0 dB");
    bad = good;
    bad[0].m.shareAbove300 = 0.05;
    expectProblem(bad, "Sfx_Weapon1_Fire_01: 5.0 % of its energy above 300 Hz");
    bad = good;
    bad[6].m.loudnessDb = -22.8; // within the group's 2 dB, but 1.8 dB from the other theatre
    expectProblem(bad, "the theatres differ by 1.8 dB");
    bad = good;
    bad[5].m.phoneDb = -28; // 12.75 dB under the weapons on a phone (-15.25 dB)
    expectProblem(bad, "Msc_Bg_Berlin_01: -28.0 dB on a phone speaker, 12.");
    bad = good;
    bad[8].m.loudnessDb = -14; // a world effect as loud as a gun
    expectProblem(bad, "Sfx_Tank_Move_01: loudness -14.0 dB, louder than the weapons");
    bad = good;
    bad[1].m.bands = {0.25, 0.05, 0.25, 0.27, 0.18}; // 5 % of the energy moved: the same shot
    expectProblem(bad, "Sfx_Weapon1_Fire_01 and Sfx_Weapon2_Fire_01 sound alike: their band shares differ by 5.0 %");
    bad = good;
    bad[5].m.tailSilenceMs = 80;
    expectProblem(bad, "Msc_Bg_Berlin_01: the loop starts in 0.0 ms and ends in 80.0 ms of silence");
    bad = good;
    bad[8].m.leadSilenceMs = 900; // loops of no group count too
    expectProblem(bad, "Sfx_Tank_Move_01: the loop starts in 900.0 ms");
    bad = good;
    bad[2].m.peakDb = -0.5;
    expectProblem(bad, "Sfx_Impact_Metal_01: peak -0.50 dBFS");
    bad = good;
    bad[3].m.phoneDb = -15; // voices reach a phone speaker louder than the guns
    expectProblem(bad, "on a phone speaker the zombie voices");
}
