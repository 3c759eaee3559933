// Runs the built asset tools on small folders made by the tests.

#include "platform/display/BitmapData.hpp"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// BRUM_BUILD_DIR is set by the build, so the tests start the programs of the same build tree. The
// tools must be built first: a missing one makes the shell return a non-zero status as well, which
// is why the refusal tests also look for the text of the message.
const fs::path TOOLS = fs::path(BRUM_BUILD_DIR) / "tools";

// Each test gets a scratch folder of its own and drives the tools as a user would, through the
// command line. What can be checked afterwards is the exit status, the text on standard error and
// the files left in the folder.
class AssetToolsTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The test's name and the process id together keep tests that run at the same time out of
        // each other's folders. Process ids come round again, so a folder left by a run that died
        // is cleared before use.
        _dir = fs::temp_directory_path() / ("brum-tools-" + std::string(info->name()) + "-" + std::to_string(::getpid()));
        fs::remove_all(_dir);
        fs::create_directories(_dir / "src");
    }
    void TearDown() override { fs::remove_all(_dir); }

    // The path is relative to the scratch folder, and its parent must exist, since an ofstream
    // creates a file but no folders. The stream is a temporary, so it is flushed and closed at the
    // end of the statement, before a tool can read the file.
    void write(const fs::path& file, const std::string& text) { std::ofstream(_dir / file, std::ios::binary) << text; }
    // The rectangle fills the whole picture, so no transparent border is left and a size found in
    // an atlas can be compared with the size asked for here.
    static std::string square(int size, const char* colour) {
        return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(size) + "\" height=\"" +
               std::to_string(size) + "\"><rect width=\"" + std::to_string(size) + "\" height=\"" +
               std::to_string(size) + "\" fill=\"" + colour + "\"/></svg>";
    }
    // Runs a tool; returns its exit status and keeps what it printed on standard error.
    int run(const std::string& tool, const std::string& args) {
        // The shell splits args at spaces, so a path passed in it must hold none. Standard error
        // goes to a file because std::system hands back only a status.
        const fs::path err = _dir / "stderr.txt";
        const std::string cmd = (TOOLS / tool).string() + " " + args + " 2> " + err.string();
        const int status = std::system(cmd.c_str());
        std::ifstream in(err);
        std::ostringstream s;
        s << in.rdbuf();
        _stderr = s.str();
        // std::system returns a wait status, not an exit code, so the code has to be taken out of
        // it. An end that was not a normal exit gives -1, which no tool can return itself and
        // which therefore equals neither the 0 nor the 1 the tests ask for.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::vector<std::string> files(const fs::path& dir) {
        std::vector<std::string> out;
        // A directory iterator gives entries in no fixed order, so the names are sorted before
        // they are compared with a list. A folder that does not exist makes the iterator throw,
        // which fails the test.
        for (const auto& e : fs::directory_iterator(_dir / dir)) out.push_back(e.path().filename().string());
        std::sort(out.begin(), out.end());
        return out;
    }
    // Every pack run writes two sets from the same sources, s1 at scale 1 and s2 at scale 0.5,
    // with pages of at most 2048 px. The arguments stay the same between runs, so a second run
    // meets the output of the first.
    std::string packArgs(const char* extra = "") {
        return "--name Big --src " + (_dir / "src").string() + " --out " + (_dir / "s1").string() + ":1 --out " +
               (_dir / "s2").string() + ":0.5 --max 2048 " + extra;
    }

    fs::path _dir;
    // Each run replaces this text, so a message has to be checked before the next tool is started.
    std::string _stderr;
};

} // namespace

// Two pictures side by side would need 3000 px, more than a page has, so at full size each one
// takes its own page. At half size they are 750 px, and two in a row with the third below need
// only about 1500 by 1500.
TEST_F(AssetToolsTest, PackerSplitsWhatDoesNotFitOnePageAndRemovesStalePages) {
    write("src/A_00.svg", square(1500, "#ff0000"));
    write("src/A_01.svg", square(1500, "#00ff00"));
    write("src/A_02.svg", square(1500, "#0000ff"));
    ASSERT_EQ(run("atlaspack", packArgs()), 0) << _stderr;
    // Full size: one 1500 px frame per 2048 px page. Half size: all three fit one page.
    EXPECT_EQ(files("s1"), (std::vector<std::string>{"Big_1.png", "Big_1.xml", "Big_2.png", "Big_2.xml", "Big_3.png",
                                                      "Big_3.xml"}));
    // An atlas that fits one page carries no number in its file names. The _1, _2 endings appear
    // only when it is split.
    EXPECT_EQ(files("s2"), (std::vector<std::string>{"Big.png", "Big.xml"}));
    std::set<std::string> frames;
    for (const char* page : {"Big_1.xml", "Big_2.xml", "Big_3.xml"}) {
        pugi::xml_document doc;
        ASSERT_TRUE(doc.load_file((_dir / "s1" / page).c_str()));
        const std::string image = doc.child("TextureAtlas").attribute("imagePath").as_string();
        // The first five letters of "Big_1.xml" are "Big_1", so the page has to name "Big_1.png",
        // the picture that belongs to it and not that of another page.
        EXPECT_EQ(image, std::string(page).substr(0, 5) + ".png");
        for (auto sub : doc.child("TextureAtlas").children("SubTexture")) {
            // The names are gathered over all pages, because which picture lands on which page is
            // left to the packer.
            frames.insert(sub.attribute("name").as_string());
            EXPECT_EQ(sub.attribute("width").as_int(), 1500);
            EXPECT_LE(sub.attribute("x").as_int() + 1500, 2048);
        }
    }
    EXPECT_EQ(frames, (std::set<std::string>{"A_00", "A_01", "A_02"}));

    // Fewer pictures: the pages of the earlier run go away.
    fs::remove(_dir / "src/A_01.svg");
    fs::remove(_dir / "src/A_02.svg");
    ASSERT_EQ(run("atlaspack", packArgs()), 0) << _stderr;
    // With one picture left the atlas is called Big again, so none of the six numbered files is
    // overwritten by this run. They are gone only if the packer deletes them itself, which the
    // exact listing shows.
    EXPECT_EQ(files("s1"), (std::vector<std::string>{"Big.png", "Big.xml"}));
}

// A refusal has to do three things: end with a non-zero status, name the file at fault and give
// the reason. The first case is 2100 px wide against a page limit of 2048.
TEST_F(AssetToolsTest, PackerRefusesBadPicturesNamingTheFile) {
    struct Case {
        const char* file;
        std::string content;
        const char* message;
    } cases[] = {
        {"Huge.svg", square(2100, "#ff0000"), "larger than an atlas page"},
        {"Broken.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\"", "cannot read SVG"},
        {"NoSize.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\"><rect width=\"4\" height=\"4\"/></svg>", "neither a size"},
    };
    for (const Case& c : cases) {
        // The folder is emptied for each case, otherwise the bad picture of the case before would
        // still be there and could be the one that stops the run.
        fs::remove_all(_dir / "src");
        fs::create_directories(_dir / "src");
        write(fs::path("src") / c.file, c.content);
        EXPECT_NE(run("atlaspack", packArgs()), 0) << c.file;
        EXPECT_NE(_stderr.find(c.file), std::string::npos) << _stderr;
        EXPECT_NE(_stderr.find(c.message), std::string::npos) << _stderr;
    }
    fs::remove_all(_dir / "src");
    fs::create_directories(_dir / "src");
    write("src/Pic.svg", square(8, "#ffffff"));
    // The picture itself is sound here, so the refusal has to come from the pivot file beside it,
    // which holds words where numbers are needed.
    write("src/Pic.pivot", "four five");
    EXPECT_NE(run("atlaspack", packArgs()), 0);
    EXPECT_NE(_stderr.find("Pic.pivot"), std::string::npos) << _stderr;
}

TEST_F(AssetToolsTest, FontBakerRefusesBadRecipesNamingTheLine) {
    struct Case {
        std::string recipe;
        const char* message;
    } cases[] = {
        {"# comment\nFace face=DejaVuSans.ttf size=12 colour=#ffffff\n", "fonts.txt:2: unknown key colour"},
        {"Face face=DejaVuSans.ttf size=12 fill=white\n", "fonts.txt:1: colour must be #RRGGBB"},
        {"Face face=DejaVuSans.ttf\n", "fonts.txt:1: needs face= and size="},
        {"Face face=NoSuchFace.ttf size=12\n", "NoSuchFace.ttf is missing"},
        {"Face face=DejaVuSans.ttf size=12\nFace face=DejaVuSans.ttf size=14\n", "fonts.txt:2: font Face is listed twice"},
        {"\n# nothing\n", "no fonts listed"},
    };
    for (const Case& c : cases) {
        // Opening the file for writing cuts it to nothing first, so each recipe replaces the one
        // before it.
        write("fonts.txt", c.recipe);
        // The typefaces come from the system's DejaVu folder, so the machine needs them installed.
        // Without them a case that names DejaVuSans.ttf could be refused for the missing typeface
        // instead of the fault it is about.
        EXPECT_NE(run("fontbake", "--recipes " + (_dir / "fonts.txt").string() +
                                      " --faces /usr/share/fonts/truetype/dejavu --out " + (_dir / "f").string() + ":1"),
                  0)
            << c.recipe;
        EXPECT_NE(_stderr.find(c.message), std::string::npos) << _stderr;
    }
}

// The test builds a tree that passes the check, then damages it in many places at once and expects
// a single run to report every one. The order matters: the run with status 0 in the middle shows
// that the later messages come from the damage and were not there before.
TEST_F(AssetToolsTest, AssetCheckNamesEveryProblemWithItsFile) {
    const fs::path fixtures = fs::path(BRUM_BUILD_DIR) / "test-assets" / "gpu";
    const fs::path tree = _dir / "assets";
    fs::create_directories(tree / "gpu");
    for (const char* sub : {"scale1", "scale2", "xml"}) {
        fs::copy(fixtures / sub, tree / "gpu" / sub, fs::copy_options::recursive);
    }
    fs::copy_file(fixtures / "full-bleed.txt", tree / "gpu" / "full-bleed.txt");
    // A link is enough because nothing below changes this folder. The clean-up at the end removes
    // the link itself and does not follow it into the built assets.
    fs::create_directory_symlink(fs::path(BRUM_ASSETS_OUT) / "rsls", tree / "rsls");
    fs::copy_file(fs::path(BRUM_ASSETS_OUT) / "gpu" / "xml" / "sounds.xml", tree / "gpu" / "xml" / "sounds.xml");
    for (const char* sub : {"scale1", "scale2"}) {
        // The flags come from the real assets, not from the test fixtures, and are copied rather
        // than linked because one of the copies is edited further down.
        for (const char* file : {"Flags.xml", "Flags.png"}) {
            fs::copy_file(fs::path(BRUM_ASSETS_OUT) / "gpu" / sub / file, tree / "gpu" / sub / file);
        }
    }
    // The status is compared with 1 exactly, not merely with "not 0", so a tool that could not be
    // started does not pass for one that found a problem.
    ASSERT_EQ(run("assetcheck", "--assets " + tree.string()), 1);  // no fonts yet
    EXPECT_NE(_stderr.find("no bitmap fonts"), std::string::npos) << _stderr;

    fs::copy(fs::path(BRUM_ASSETS_OUT) / "gpu" / "fonts", tree / "gpu" / "fonts", fs::copy_options::recursive);
    ASSERT_EQ(run("assetcheck", "--assets " + tree.string()), 0) << _stderr;

    write("assets/gpu/xml/broken.xml", "<levels><level></levels>");
    // A full-size-only atlas whose picture "Item10" would be caught by the lookup of "Item1" and,
    // not being listed as full-bleed, is cut at its edges; its other frame lies off its page.
    fs::copy_file(tree / "gpu/scale1/TestItems.png", tree / "gpu/scale1/Extra.png");
    // "Off" starts at x 80 and is 40 wide, so it would need a page that reaches to x 120. There is
    // no Extra.xml under scale2, which is a further problem the run has to report.
    write("assets/gpu/scale1/Extra.xml",
          "<TextureAtlas imagePath=\"Extra.png\"><SubTexture name=\"Item10\" x=\"0\" y=\"0\" width=\"4\" "
          "height=\"4\"/><SubTexture name=\"Off\" x=\"80\" y=\"0\" width=\"40\" height=\"4\"/></TextureAtlas>");
    fs::remove(tree / "gpu/fonts/scale2/BrumvaleText.fnt");
    // At double size the box keeps its full-size pivot and one item is drawn at full size.
    pugi::xml_document items;
    ASSERT_TRUE(items.load_file((tree / "gpu/scale2/TestItems.xml").c_str()));
    auto box = items.document_element().find_child_by_attribute("name", "Box");
    box.attribute("pivotX").set_value(30);
    auto item = items.document_element().find_child_by_attribute("name", "Item1");
    // Item1 is 20x20 at full size, so its double-size frame should be 40x40. Writing 20 into both
    // attributes gives the "20x20, not twice 20x20" of the expected message.
    item.attribute("width").set_value(20);
    item.attribute("height").set_value(20);
    ASSERT_TRUE(items.save_file((tree / "gpu/scale2/TestItems.xml").c_str()));
    // The double-size flags lose the French flag.
    pugi::xml_document flags;
    ASSERT_TRUE(flags.load_file((tree / "gpu/scale2/Flags.xml").c_str()));
    flags.document_element().remove_child(flags.document_element().find_child_by_attribute("name", "FlagFrance"));
    ASSERT_TRUE(flags.save_file((tree / "gpu/scale2/Flags.xml").c_str()));
    // All the damage is judged by one run, so the checker must go on after its first finding, even
    // after an XML file it cannot parse.
    EXPECT_EQ(run("assetcheck", "--assets " + tree.string()), 1);
    const char* expected[] = {
        "broken.xml: malformed XML",
        "Extra.xml: the double-size copy of atlas Extra is missing",
        "scale2/TestItems.xml: frame \"Box\" has its pivot elsewhere than twice the full-size one",
        "scale2/TestItems.xml: frame \"Item1\" is 20x20, not twice 20x20",
        "Extra.xml: frame \"Off\" lies outside",
        "frame \"Item10\" is caught by the lookup of frame family \"Item1\"",
        "Extra.xml: frame \"Item10\" is cut at its right edge: 2 opaque pixel(s) on its outer column",
        "scale2/BrumvaleText.fnt: the double-size font is missing",
        "scale2/Flags.xml: flag picture \"FlagFrance\" is missing",
    };
    // Each message is looked for anywhere in the output, so neither the order of the reports nor
    // further ones matter. EXPECT instead of ASSERT lets one failing run show all the messages
    // that are absent.
    for (const char* e : expected) EXPECT_NE(_stderr.find(e), std::string::npos) << e << "\n" << _stderr;
}

TEST_F(AssetToolsTest, ContactSheetShowsEveryAtlasAndRefusesAMissingPicture) {
    // The packed test atlas: one sheet, holding its frames' colours on the checkerboard.
    const fs::path atlases = fs::path(BRUM_BUILD_DIR) / "test-assets" / "gpu" / "scale1";
    ASSERT_EQ(run("contactsheet", "--atlases " + atlases.string() + " --out " + (_dir / "sheets").string()), 0)
        << _stderr;
    EXPECT_EQ(files("sheets"), std::vector<std::string>{"TestItems.png"});
    auto sheet = platform::BitmapData::load((_dir / "sheets" / "TestItems.png").string());
    // The sheet is dereferenced below, so a picture that did not load has to end the test here.
    ASSERT_TRUE(sheet);
    int red = 0, blue = 0;
    for (int y = 0; y < sheet->height(); ++y)
        for (int x = 0; x < sheet->width(); ++x) {
            const uint32_t c = sheet->getPixel(x, y);
            red += c == 0xFF0000;   // the Box frame's 40x30 picture (more than a marker's cross)
            blue += c == 0x0064C8;  // Item1_00's 16x16 square
        }
    // The counts are lower bounds, 1200 red and 256 blue pixels, because other marks on the sheet
    // may use the same colours. A frame drawn smaller, or partly covered, would fall below them.
    EXPECT_GE(red, 40 * 30);
    EXPECT_GE(blue, 16 * 16);

    // An index whose picture is gone is named, and the run fails.
    fs::create_directories(_dir / "broken");
    // Only the index is copied, without its picture, so the XML reads well and the failure has to
    // come from the PNG it names.
    fs::copy_file(atlases / "TestItems.xml", _dir / "broken" / "TestItems.xml");
    EXPECT_NE(run("contactsheet", "--atlases " + (_dir / "broken").string() + " --out " + (_dir / "out").string()), 0);
    EXPECT_NE(_stderr.find("TestItems.png"), std::string::npos) << _stderr;
}
