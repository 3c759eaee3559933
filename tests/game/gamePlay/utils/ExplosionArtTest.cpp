// The packaged explosion and shell pictures: the frame counts the blasts' timing depends on, their
// registration points, and the names the battle looks them up by.
#include "platform/assets/FrameFamilies.hpp"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>

namespace fs = std::filesystem;

namespace {

struct Frame {
    double pivotX = -1, pivotY = -1, frameWidth = 0, frameHeight = 0;
};

// Every frame of the packaged atlases in one scale folder, by name.
std::map<std::string, Frame> framesIn(const std::string& folder) {
    std::map<std::string, Frame> frames;
    for (const auto& entry : fs::directory_iterator(fs::path(BRUM_ASSETS_OUT) / "gpu" / folder)) {
        if (entry.path().extension() != ".xml") continue;
        pugi::xml_document doc;
        if (!doc.load_file(entry.path().c_str())) continue;
        for (auto sub : doc.child("TextureAtlas").children("SubTexture")) {
            Frame f;
            f.pivotX = sub.attribute("pivotX").as_double(-1);
            f.pivotY = sub.attribute("pivotY").as_double(-1);
            f.frameWidth = sub.attribute("frameWidth").as_double(sub.attribute("width").as_double());
            f.frameHeight = sub.attribute("frameHeight").as_double(sub.attribute("height").as_double());
            frames[sub.attribute("name").as_string()] = f;
        }
    }
    return frames;
}

int countSequence(const std::map<std::string, Frame>& frames, const std::string& prefix) {
    int n = 0;
    for (const auto& [name, f] : frames) n += platform::FrameFamilies::isSequenceName(name, prefix) ? 1 : 0;
    return n;
}

} // namespace

TEST(ExplosionArt, SequencesHaveTheirLengthsAndRegistrationPoints) {
    const auto frames = framesIn("scale1");
    struct Case {
        const char* family;
        int minFrames;
        double pivotX, pivotY;
    };
    // The nuke plays at 52 frames a second and is hidden at 1.5 s: 78 frames at least. The others
    // are centred on the blast point.
    for (const Case& c : {Case{"PiercingExplosion", 10, 100, 100}, Case{"HighExplosion", 10, 140, 140},
                          Case{"MiniNuke", 78, 396.4, 396.2}}) {
        SCOPED_TRACE(c.family);
        const int n = countSequence(frames, c.family);
        EXPECT_GE(n, c.minFrames);
        for (int i = 0; i < n; ++i) {
            char name[64];
            std::snprintf(name, sizeof name, "%s_%02d", c.family, i);
            auto it = frames.find(name);
            ASSERT_NE(it, frames.end()) << name << " missing: the sequence has a gap";
            EXPECT_NEAR(it->second.pivotX, c.pivotX, 0.01) << name;
            EXPECT_NEAR(it->second.pivotY, c.pivotY, 0.01) << name;
        }
    }
}

TEST(ExplosionArt, ShellPicturesAreCentredAndNotCaughtByExplosionLookups) {
    for (const char* folder : {"scale1", "scale2"}) {
        SCOPED_TRACE(folder);
        const auto frames = framesIn(folder);
        const double scale = std::string(folder) == "scale1" ? 1 : 2;
        for (const char* shell : {"Piercing", "Explosive", "Nuclear", "Bouncer"}) {
            auto it = frames.find(shell);
            ASSERT_NE(it, frames.end()) << shell;
            EXPECT_NEAR(it->second.pivotX, it->second.frameWidth / 2, 1 * scale) << shell;
            EXPECT_NEAR(it->second.pivotY, it->second.frameHeight / 2, 1 * scale) << shell;
            // A lookup of the shell's name as a family finds no frame of the explosions.
            EXPECT_EQ(countSequence(frames, shell), 0) << shell;
        }
        EXPECT_EQ(countSequence(frames, "MiniNuke"), countSequence(framesIn("scale1"), "MiniNuke"));
    }
}
