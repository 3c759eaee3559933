/*
 * Drives AssetManager over real folders on disk and checks what it then hands out by name, what
 * its callbacks report and what it logs. Most tests enqueue folders, run the fixture's load helper
 * until no step is left, and then look things up; one lets a Juggler drive the steps instead. Good
 * input comes from the built test assets, damaged input is written into scratch folders. Loaded
 * fonts also land in TextField's global registry, so the fixture clears that and the shared
 * manager around each test.
 */
#include "platform/assets/AssetManager.hpp"

#include "platform/core/Juggler.hpp"
#include "platform/core/Log.hpp"
#include "platform/display/BitmapData.hpp"
#include "platform/display/Texture.hpp"
#include "platform/display/TextureAtlas.hpp"
#include "platform/sound/Sound.hpp"
#include "platform/sound/SoundLibrary.hpp"
#include "platform/text/BitmapFont.hpp"
#include "platform/text/TextField.hpp"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <filesystem>
#include <fstream>
#include <unistd.h>
#include <zlib.h>

using namespace platform;
namespace fs = std::filesystem;

namespace {

// Both folders are build results, so the assets have to be built before these tests can run.
const fs::path FIXTURES = fs::path(BRUM_BUILD_DIR) / "test-assets" / "gpu";
const fs::path FONTS = fs::path(BRUM_ASSETS_OUT) / "gpu" / "fonts";

// A scratch folder for one test, removed afterwards.
class TempDir {
public:
    // The name joins test, tag and process id, so test processes running side by side do not meet.
    // Two folders alive in one test need different tags, because the constructor wipes whatever is
    // already at its path. It reads the current test's name and so must run inside a test.
    explicit TempDir(const std::string& tag = "") {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        _path = fs::temp_directory_path() /
                ("brum-assets-" + std::string(info->name()) + tag + "-" + std::to_string(::getpid()));
        fs::remove_all(_path);
        fs::create_directories(_path);
    }
    ~TempDir() { fs::remove_all(_path); }
    const fs::path& path() const { return _path; }
    // Binary mode and std::string keep zero bytes and line ends as given. The stream is a
    // temporary that closes at the end of the statement, so the file is complete before a load
    // reads it.
    void write(const std::string& name, const std::string& content) const {
        std::ofstream(_path / name, std::ios::binary) << content;
    }

private:
    fs::path _path;
};

// Resets the global state on both sides of a test, so neither leftovers from before nor fonts
// loaded here can change another result.
class AssetManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        AssetManager::resetInstance();
        TextField::resetRegisteredFonts();
    }
    void TearDown() override {
        AssetManager::resetInstance();
        TextField::resetRegisteredFonts();
    }

    // What the callbacks of one load reported. completedAfterLastProgress is worked out at the
    // moment of completion, so it holds only if a progress of exactly 1 had already arrived by
    // then.
    struct Outcome {
        std::vector<float> progress;
        int completions = 0;
        std::vector<std::string> errors;
        bool completedAfterLastProgress = false;
    };

    // Loads what is enqueued, stepping when the manager loads in steps.
    static Outcome load(AssetManager& manager) {
        // The callbacks share ownership of the record, so it stays valid even if the manager holds
        // on to them after this function has returned a copy.
        auto outcome = std::make_shared<Outcome>();
        manager.loadQueue([outcome](float r) { outcome->progress.push_back(r); },
                          [outcome] {
                              ++outcome->completions;
                              outcome->completedAfterLastProgress =
                                  !outcome->progress.empty() && outcome->progress.back() == 1.0f;
                          },
                          [outcome](const std::string& e) { outcome->errors.push_back(e); });
        // Stepping ends at the first false from loadStep.
        int steps = 0;
        while (manager.loadStep()) ++steps;
        EXPECT_LT(steps, 1000);
        return *outcome;
    }
};

} // namespace

// Runs the same checks for both scales and for several step sizes, as neither may change what ends
// up loaded.
TEST_F(AssetManagerTest, LoadsAFolderAtEitherScaleWithRisingProgressAndOneCompletion) {
    struct Case {
        const char* folder;
        float scale;
        int filesPerStep;
    } cases[] = {
        {"scale1", 1.0f, 0},
        {"scale2", 2.0f, 0},
        {"scale1", 1.0f, 1},  // one file per step, as across frames
        {"scale2", 2.0f, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.folder) + " per step " + std::to_string(c.filesPerStep));
        AssetManager manager;
        manager.setFilesPerStep(c.filesPerStep);
        manager.setScaleFactor(c.scale);
        manager.enqueue((FIXTURES / c.folder).string());
        // Changed before anything is loaded, yet Box must still come out at c.scale below: a
        // folder takes the factor that is set when it is enqueued.
        manager.setScaleFactor(0.5f);
        manager.enqueue((FIXTURES / "xml").string());
        manager.enqueue(FONTS.string());
        Outcome o = load(manager);

        EXPECT_TRUE(o.errors.empty()) << (o.errors.empty() ? "" : o.errors.front());
        EXPECT_EQ(o.completions, 1);
        EXPECT_TRUE(o.completedAfterLastProgress);
        ASSERT_GE(o.progress.size(), 2u);
        // Each report must be strictly higher than the one before, the first is already above 0,
        // and the last is exactly 1, not merely close to it.
        for (std::size_t i = 1; i < o.progress.size(); ++i) EXPECT_GT(o.progress[i], o.progress[i - 1]);
        EXPECT_GT(o.progress.front(), 0.0f);
        EXPECT_EQ(o.progress.back(), 1.0f);
        EXPECT_FALSE(manager.isLoading());

        // A double-size frame measures the same in stage units as the full-size one.
        auto box = manager.getTexture("Box");
        ASSERT_TRUE(box);
        EXPECT_FLOAT_EQ(box->scale(), c.scale);
        EXPECT_FLOAT_EQ(box->width(), 64);
        EXPECT_FLOAT_EQ(box->height(), 48);
        // The pivot is dereferenced next, so a missing one has to end the test here. Like the
        // size, it is in stage units and the same at both scales.
        ASSERT_TRUE(box->pivot());
        EXPECT_NEAR(box->pivot()->x, 30, 0.01);
        EXPECT_NEAR(box->pivot()->y, 23, 0.01);
        EXPECT_TRUE(manager.getTextureAtlas("TestItems"));
        // The atlas page is not a texture of its own; nor is a font page.
        EXPECT_FALSE(manager.hasTexture("TestItems"));
        EXPECT_FALSE(manager.hasTexture("CCBattleCryBlue"));

        auto config = manager.getXml("config");
        ASSERT_TRUE(config);
        EXPECT_EQ(config->child("config").child("value").text().as_int(), 20);
        EXPECT_TRUE(manager.getXml("data"));

        for (const char* name : {"CCBattleCryBlue", "CCBattleCryOrange", "CCBattleCryYellow", "BrumvaleDisplay", "BrumvaleText"}) {
            auto font = manager.getBitmapFont(name);
            ASSERT_TRUE(font) << name;
            EXPECT_TRUE(font->texture()) << name;
            // Loading a font also registers that very object with TextField. The registry is not
            // cleared between the cases, so each later manager must replace the fonts of the one
            // before.
            EXPECT_EQ(TextField::getBitmapFont(name), font) << name;
        }
    }
}

// Four files at two per step take exactly two ticks of the clock. Nothing here calls loadStep; the
// Juggler alone moves the load on.
TEST_F(AssetManagerTest, StepwiseLoadAdvancesWithTheAnimationClock) {
    // Declared before the manager so that it is destroyed after it, as the manager holds a pointer
    // to it.
    Juggler clock;
    AssetManager manager;
    manager.setJuggler(&clock);
    manager.setFilesPerStep(2);
    manager.enqueue((FIXTURES / "scale1").string(), 1.0f);  // TestItems.png + .xml
    manager.enqueue((FIXTURES / "xml").string(), 0.5f);     // config.xml + data.xml
    std::vector<float> progress;
    int completions = 0;
    manager.loadQueue([&](float r) { progress.push_back(r); }, [&] { ++completions; });
    EXPECT_TRUE(manager.isLoading());
    // loadQueue only starts the load; the first report waits for the first tick.
    EXPECT_TRUE(progress.empty());
    clock.advanceTime(1.0 / 60);  // the first two files
    ASSERT_FALSE(progress.empty());
    EXPECT_LT(progress.back(), 1.0f);
    EXPECT_EQ(completions, 0);
    clock.advanceTime(1.0 / 60);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(progress.back(), 1.0f);
    EXPECT_FALSE(manager.isLoading());
    EXPECT_TRUE(manager.getTexture("Item1_00"));
    // Further ticks must not complete the load again, and the manager must have no call left
    // waiting on the clock.
    for (int i = 0; i < 5; ++i) clock.advanceTime(1.0 / 60);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(clock.pendingCallCount(), 0u);
}

// After the prefix may come a separator and then the number that ends the name. So "Item1" finds
// Item1_00 to Item1_06 but not Item10_00, "Item" finds only Item1, and "Bar" leaves out Barrel_00.
// "Box" finds nothing because no number follows, and "item1" nothing because case counts.
TEST_F(AssetManagerTest, FrameSequencesByPrefix) {
    AssetManager manager;
    manager.enqueue((FIXTURES / "scale1").string(), 1.0f);
    ASSERT_EQ(load(manager).completions, 1);
    using Names = std::vector<std::string>;
    struct Case {
        const char* prefix;
        Names names;
    } cases[] = {
        {"Item1", {"Item1_00", "Item1_01", "Item1_02", "Item1_03", "Item1_04", "Item1_05", "Item1_06"}},
        {"Item1_", {"Item1_00", "Item1_01", "Item1_02", "Item1_03", "Item1_04", "Item1_05", "Item1_06"}},
        {"Item10", {"Item10_00"}},
        {"Item", {"Item1"}},
        {"Bar", {"Bar-1", "Bar-2"}},
        {"Barrel", {"Barrel_00"}},
        {"Box", {}},
        {"item1", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(manager.getTextureNames(c.prefix), c.names) << c.prefix;
        auto textures = manager.getTextures(c.prefix);
        // The loop below indexes the expected names by the number of textures found, so the two
        // counts must agree first.
        ASSERT_EQ(textures.size(), c.names.size()) << c.prefix;
        for (std::size_t i = 0; i < textures.size(); ++i) EXPECT_EQ(textures[i], manager.getTexture(c.names[i]));
    }
}

TEST_F(AssetManagerTest, AskingForAMissingNameLogsTheName) {
    AssetManager manager;
    manager.enqueue((FIXTURES / "scale1").string(), 1.0f);
    manager.enqueue((FIXTURES / "xml").string(), 0.5f);
    ASSERT_EQ(load(manager).completions, 1);
    // Started after the load, so only messages from the lookups are caught. The searches include
    // the quotes, so a longer name that merely contains the wanted one does not match.
    Log::Capture capture;
    EXPECT_FALSE(manager.getTexture("Item1_07"));
    EXPECT_TRUE(capture.contains("\"Item1_07\""));
    EXPECT_FALSE(manager.getXml("game_configs"));
    EXPECT_TRUE(capture.contains("\"game_configs\""));
    EXPECT_FALSE(manager.getBitmapFont("CCBattleCryGreen"));
    EXPECT_TRUE(capture.contains("\"CCBattleCryGreen\""));
    EXPECT_FALSE(manager.getByteArray("bundle"));
    EXPECT_TRUE(capture.contains("\"bundle\""));
    EXPECT_TRUE(manager.getTextures("Nothing").empty());
    EXPECT_TRUE(capture.contains("\"Nothing\""));

    // A document handed over and released is gone; the others stay.
    ASSERT_TRUE(manager.getXml("config"));
    manager.removeXml("config");
    EXPECT_FALSE(manager.getXml("config"));
    EXPECT_TRUE(manager.getXml("data"));
}

// Each kind of damage must give one error that names the file at fault, no completion and no
// progress of 1.
TEST_F(AssetManagerTest, BadPackagedFilesStopTheLoadNamingTheFile) {
    // A well-formed atlas, so the cases using it can fail only over the picture it names.
    const std::string atlas = "<TextureAtlas imagePath=\"Sheet.png\"><SubTexture name=\"A_00\" x=\"0\" y=\"0\" "
                              "width=\"4\" height=\"4\"/></TextureAtlas>";
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, std::string>> files;  // written into the folder
        bool missingFolder;
        const char* named;  // the file (or folder) the message must name
    } cases[] = {
        {"malformed XML", {{"good.xml", "<a/>"}, {"broken.xml", "<levels><level></levels>"}}, false, "broken.xml"},
        {"atlas without its picture", {{"Sheet.xml", atlas}}, false, "Sheet.png"},
        {"unreadable picture", {{"Sheet.xml", atlas}, {"Sheet.png", "not a png"}}, false, "Sheet.png"},
        {"malformed font", {{"Face.fnt", "common lineHeight=oops\n"}}, false, "Face.fnt"},
        {"font without its picture",
         {{"Face.fnt", "common lineHeight=12 base=10 pages=1\npage id=0 file=\"Face.png\"\n"
                       "char id=65 x=0 y=0 width=1 height=1 xoffset=0 yoffset=0 xadvance=1\n"}},
         false, "Face.png"},
        {"missing folder", {}, true, "no-such-folder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        for (const auto& [name, content] : c.files) dir.write(name, content);
        AssetManager manager;
        // A good folder goes in first, so there are documents to drop when the second folder
        // fails; the empty name list at the end relies on this.
        manager.enqueue((FIXTURES / "xml").string(), 0.5f);
        manager.enqueue((c.missingFolder ? dir.path() / "no-such-folder" : dir.path()).string(), 1.0f);
        // Begins after enqueue, so the log line naming a missing folder has to come from the load
        // itself.
        Log::Capture capture;
        Outcome o = load(manager);
        EXPECT_EQ(o.completions, 0);
        ASSERT_EQ(o.errors.size(), 1u);
        EXPECT_NE(o.errors[0].find(c.named), std::string::npos) << o.errors[0];
        EXPECT_EQ(manager.lastError(), o.errors[0]);
        EXPECT_TRUE(capture.contains(c.named));
        for (float r : o.progress) EXPECT_LT(r, 1.0f);
        EXPECT_FALSE(manager.isLoading());
        // Nothing of the failed load is kept.
        EXPECT_TRUE(manager.getXmlNames().empty());
    }
}

TEST_F(AssetManagerTest, OtherFilesAreRawBytesByName) {
    TempDir dir;
    // The length is given because the bytes hold a zero, at which a plain C string would end.
    dir.write("Explosion.zip", std::string("PK\x03\x04\0\x01", 6));
    dir.write(".hidden", "skip me");
    AssetManager manager;
    manager.enqueue(dir.path().string(), 1.0f);
    ASSERT_EQ(load(manager).completions, 1);
    auto bytes = manager.getByteArray("Explosion");
    ASSERT_TRUE(bytes);
    EXPECT_EQ(*bytes, (std::vector<uint8_t>{'P', 'K', 3, 4, 0, 1}));
    // The name loses its extension, and the file whose name starts with a dot is left out.
    EXPECT_EQ(manager.getByteArrayNames(), std::vector<std::string>{"Explosion"});
}

TEST_F(AssetManagerTest, SoundsComeFromFoldersAndFromTheSoundLibrary) {
    const fs::path library = fs::path(BRUM_ASSETS_OUT) / "rsls";
    TempDir dir;
    // This sound is also in the library, which lets the test show below which of the two copies
    // wins.
    fs::copy_file(library / "Sfx_Collect_Point_01.wav", dir.path() / "Sfx_Collect_Point_01.wav");
    AssetManager manager;
    manager.enqueue(dir.path().string(), 1.0f);
    ASSERT_EQ(load(manager).completions, 1);
    auto point = manager.getSound("Sfx_Collect_Point_01");
    ASSERT_TRUE(point);
    EXPECT_GT(point->frames(), 0u);
    {
        Log::Capture capture;
        EXPECT_FALSE(manager.getSound("Sfx_Collect_Point_02"));
        EXPECT_TRUE(capture.contains("\"Sfx_Collect_Point_02\""));
    }
    // The library folder enqueued like the others becomes the manager's sound library.
    manager.enqueue(library.string(), 1.0f);
    // A second load on the same manager adds to the first, so the sound from the folder must still
    // be there afterwards.
    ASSERT_EQ(load(manager).completions, 1);
    ASSERT_TRUE(manager.soundLibrary());
    // Tied to the built sound library: adding or removing a sound there changes this number.
    EXPECT_EQ(manager.soundLibrary()->size(), 111u);
    EXPECT_TRUE(manager.getSound("Sfx_Collect_Point_02"));
    EXPECT_EQ(manager.getSound("Sfx_Collect_Point_01"), point);  // the folder's own copy comes first
    EXPECT_FALSE(manager.getByteArray("Sounds"));  // the manifest is not left over as bytes

    // A damaged sound stops the load like any other damaged file.
    dir.write("Sfx_Broken_01.wav", "RIFF....WAVEjunk");
    // The folder still holds the good sound, so one damaged file is enough to fail the whole load.
    AssetManager second;
    second.enqueue(dir.path().string(), 1.0f);
    Outcome o = load(second);
    EXPECT_EQ(o.completions, 0);
    ASSERT_EQ(o.errors.size(), 1u);
    EXPECT_NE(o.errors[0].find("Sfx_Broken_01.wav"), std::string::npos) << o.errors[0];

    // So does a library whose manifest lists a sound it lacks.
    TempDir lib("-library");
    // Only the manifest is copied, so every sound it lists is absent. The check below asks for
    // some .wav name and does not depend on which one is reported.
    fs::copy_file(library / SoundLibrary::MANIFEST, lib.path() / SoundLibrary::MANIFEST);
    AssetManager third;
    third.enqueue(lib.path().string(), 1.0f);
    o = load(third);
    EXPECT_EQ(o.completions, 0);
    ASSERT_EQ(o.errors.size(), 1u);
    EXPECT_NE(o.errors[0].find(".wav"), std::string::npos) << o.errors[0];
    EXPECT_FALSE(third.soundLibrary());
}

TEST_F(AssetManagerTest, OfTwoScalesThePreferredOneIsLoaded) {
    struct Case {
        float preferred;
        float expected;
    } cases[] = {{1.0f, 1.0f}, {2.0f, 2.0f}, {0.5f, 1.0f}, {3.4f, 2.0f}};
    for (const Case& c : cases) {
        AssetManager manager;
        manager.setPreferredScale(c.preferred);
        // Full size at 1, then double size at 2.
        manager.setScaleFactor(1.0f);
        manager.enqueue((FIXTURES / "scale1").string());
        manager.setScaleFactor(2.0f);
        manager.enqueue((FIXTURES / "scale2").string());
        ASSERT_EQ(load(manager).completions, 1);
        auto frame = manager.getTexture("Item1_03");
        ASSERT_TRUE(frame);
        EXPECT_FLOAT_EQ(frame->scale(), c.expected) << "preferred " << c.preferred;
        EXPECT_FLOAT_EQ(frame->width(), 20);
    }
}

TEST_F(AssetManagerTest, OneSharedInstanceUntilReset) {
    AssetManager& a = AssetManager::instance();
    EXPECT_EQ(&a, &AssetManager::instance());
    a.enqueue((FIXTURES / "xml").string(), 0.5f);
    ASSERT_EQ(load(a).completions, 1);
    EXPECT_TRUE(a.getXml("config"));
    // Ends the use of the reference above; the check that follows asks for the instance afresh and
    // must find it empty.
    AssetManager::resetInstance();
    Log::Capture quiet;
    EXPECT_FALSE(AssetManager::instance().getXml("config"));
}

// Decoding ahead on workers must not show from outside: names, order, progress and errors have to
// be as if files were read one after another.
TEST_F(AssetManagerTest, PicturesDecodedAheadKeepTheirNamesOrderAndFailures) {
    // More pictures than decoding workers, each of its own colour.
    TempDir dir;
    const int count = 24;
    // The largest product, for 23, is 0xE6FE14, so it stays within the three colour bytes and each
    // picture keeps its own opaque colour.
    auto colourOf = [](int i) { return 0xFF000000u | uint32_t(i) * 0x0A0B0Cu; };
    // Two digits make the order by name the same as the order by number (7 gives P07), which the
    // progress count for the broken P10 relies on.
    auto nameOf = [](int i) { return std::string("P") + char('0' + i / 10) + char('0' + i % 10); };
    for (int i = 0; i < count; ++i)
        ASSERT_TRUE(BitmapData::make(6, 4, colourOf(i))->writePng((dir.path() / (nameOf(i) + ".png")).string()));

    {
        AssetManager manager;
        manager.setFilesPerStep(3);
        manager.enqueue(dir.path().string(), 1.0f);
        Outcome o = load(manager);
        EXPECT_EQ(o.completions, 1);
        // With three files per step there are still 24 reports, one for each file rather than for
        // each step.
        ASSERT_EQ(o.progress.size(), size_t(count));  // after every file but the last, then 1
        for (size_t i = 1; i < o.progress.size(); ++i) EXPECT_GT(o.progress[i], o.progress[i - 1]);
        for (int i = 0; i < count; ++i) {
            auto t = manager.getTexture(nameOf(i));
            ASSERT_TRUE(t) << nameOf(i);
            // Checked while loading, but kept in its file until something needs the pixels.
            EXPECT_FALSE(t->sourceDecoded()) << nameOf(i);
            EXPECT_EQ(t->width(), 6);
            EXPECT_EQ(t->height(), 4);
            // Asking for the source is what brings the pixels in, so the check that they are not
            // decoded has to come before it. The point is the last pixel of a 6 by 4 picture, and
            // the count of 1 shows a single decode.
            EXPECT_EQ(t->source()->getPixel32(5, 3), colourOf(i)) << nameOf(i);
            EXPECT_EQ(t->decodeCount(), 1);
        }
    }
    {
        // A picture whose header reads but whose pixels do not fails the load as one that is no
        // picture at all.
        const fs::path noisy = dir.path() / "noisy.png";
        auto bmp = BitmapData::make(64, 64);
        // Noisy pixels compress badly and keep the file large, so its middle lies inside the pixel
        // data, where the cut and the changed byte are meant to hit.
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) bmp->setPixel32(x, y, 0xFF000000u | uint32_t(x * 7919 + y * 104729) * 2654435761u);
        ASSERT_TRUE(bmp->writePng(noisy.string()));
        std::string good;
        {
            std::ifstream in(noisy, std::ios::binary);
            good.assign(std::istreambuf_iterator<char>(in), {});
        }
        std::string flipped = good;
        // XOR with a value other than zero is sure to change the byte while the file keeps its
        // length.
        flipped[good.size() / 2] = char(flipped[good.size() / 2] ^ 0x55);
        // A colour type PNG has not (5), under a header checksum that matches it.
        std::string badHeader = good;
        // The header chunk's type starts at byte 12 and its 13 data bytes at 16, with the colour
        // type at 25. The checksum covers type and data, 17 bytes, and is stored at 29 with the
        // high byte first. As it is made to match, the colour type itself must be refused.
        badHeader[25] = 5;
        const uLong sum = crc32(0L, reinterpret_cast<const Bytef*>(badHeader.data() + 12), 17);
        for (int i = 0; i < 4; ++i) badHeader[29 + i] = char((sum >> (24 - 8 * i)) & 0xFF);
        // The end chunk is 12 bytes: length, type and checksum, with no data. Cutting it off
        // leaves the pixel data whole, and the load must fail even so.
        const std::pair<const char*, std::string> damages[] = {
            {"cut short", good.substr(0, good.size() / 2)},
            {"a byte changed", flipped},
            {"its end chunk cut off", good.substr(0, good.size() - 12)},
            {"a header of no kind PNG has", badHeader},
        };
        for (const auto& [what, bytes] : damages) {
            SCOPED_TRACE(what);
            // Made anew on each pass, so the folder holds just the one damaged file. The tag keeps
            // it apart from the outer folder.
            TempDir one("damaged");
            std::ofstream(one.path() / "Broken.png", std::ios::binary) << bytes;
            AssetManager manager;
            manager.enqueue(one.path().string(), 1.0f);
            Log::Capture capture;
            Outcome o = load(manager);
            EXPECT_EQ(o.completions, 0);
            ASSERT_EQ(o.errors.size(), 1u);
            EXPECT_NE(o.errors[0].find("Broken.png"), std::string::npos) << o.errors[0];
            EXPECT_TRUE(capture.contains("cannot read image"));
        }
        // Removed so that the loads below see only the numbered pictures.
        fs::remove(noisy);
    }
    {
        // A broken picture in the middle stops the load at its turn, after the files before it.
        std::ofstream(dir.path() / "P10.png", std::ios::binary) << "not a png";
        AssetManager manager;
        manager.setFilesPerStep(3);
        manager.enqueue(dir.path().string(), 1.0f);
        Log::Capture capture;
        Outcome o = load(manager);
        EXPECT_EQ(o.completions, 0);
        ASSERT_EQ(o.errors.size(), 1u);
        EXPECT_NE(o.errors[0].find("P10.png"), std::string::npos) << o.errors[0];
        EXPECT_TRUE(capture.contains("cannot read image"));
        // P00 to P09 each report before P10 fails. At three files per step that is partway through
        // the fourth step, so a failure ends a step early. The textures loaded until then are
        // dropped too.
        EXPECT_EQ(o.progress.size(), 10u);
        EXPECT_FALSE(manager.hasTexture("P00"));
    }
    {
        // A manager that goes while its pictures are still being decoded takes its workers along.
        auto manager = std::make_unique<AssetManager>();
        manager->setFilesPerStep(1);
        manager->enqueue(dir.path().string(), 1.0f);
        manager->loadQueue([](float) {});
        EXPECT_TRUE(manager->isLoading());
        manager.reset();
    }
}
