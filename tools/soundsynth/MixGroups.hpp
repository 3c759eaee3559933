#pragma once

#include "soundsynth/SoundMeter.hpp"

#include <map>
#include <string>
#include <vector>

namespace soundsynth {

// The mix of the game's sounds by group: how loud each group sits under the weapons and how much
// of it must reach a small speaker. A sound's group follows from its name, and every group has a
// loudness target, so no sound keeps a level of its own.
//
// The weapons group sets the reference: its mean loudness. Every sound lies within 2 dB of the
// reference plus its group's offset, and none but the weapons is louder than the reference; the
// battle tracks lie within 1.5 dB of each other, and on a phone speaker each of them within 12 dB
// of the weapons. Peaks stay under -1 dBFS, no loop starts or ends in more than 5 ms of silence,
// after the phone speaker's high-pass the weapons are still the loudest group, and the fire sounds
// of the four shells differ in their band shares by at least 10 % of their energy.
class MixGroups {
public:
    enum Group { WEAPONS, IMPACTS, VOICES, UI, MUSIC, JINGLES, WORKSHOP, OTHER, GROUP_COUNT };

    struct Target {
        const char* label;
        bool hasLoudness;
        double offsetDb;      // loudness relative to the weapons group
        double minShare300;   // least share of energy above 300 Hz, 0 for none
    };

    static constexpr double WEAPONS_DB = -14;     // where the synthesiser puts the weapons
    static constexpr double TOLERANCE_DB = 2;
    static constexpr double THEATRE_SPREAD_DB = 1.5;
    static constexpr double THEATRE_PHONE_GAP_DB = 12;  // a battle track under the weapons on a phone
    static constexpr double FIRE_DISTINCT = 0.10;       // least band-share difference of two fire sounds
    static constexpr double PEAK_CEILING_DB = -1;
    static constexpr double LOOP_SILENCE_MS = 5;

    static Group groupOf(const std::string& name);
    static const Target& target(Group group);
    // The loudness the synthesiser aims a sound at; false for a group without a loudness target.
    static bool loudnessFor(const std::string& name, double& db);
    // How far apart two sounds' band shares are: the part of the energy that would have to move
    // between bands to make one like the other (half the summed differences), 0 to 1.
    static double bandDistance(const SoundMeasure& a, const SoundMeasure& b);

    struct Row {
        std::string name;
        bool loop = false;
        SoundMeasure m;
    };
    struct GroupFigures {
        int count = 0;
        double loudnessMin = 0, loudnessMean = 0, loudnessMax = 0;
        double phoneMean = 0;
        double shareMin = 0, shareMean = 0;
        double peakMax = -120;
    };

    static std::map<Group, GroupFigures> figures(const std::vector<Row>& rows);
    // The group table, one line per group with sounds.
    static std::string table(const std::vector<Row>& rows);
    // Every way the rows miss the targets, one line each; empty when the mix is right.
    static std::vector<std::string> check(const std::vector<Row>& rows);
};

} // namespace soundsynth
