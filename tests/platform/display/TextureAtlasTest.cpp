/*
 * Checks how a TextureAtlas looks up numbered frames by prefix, reads its XML document, and loads
 * a document together with its image from disk. The first test uses an atlas built in memory,
 * where only the names matter. The second passes XML text directly and follows the conversion from
 * pixels to points. The last writes real files to a temporary folder and removes them at the end.
 * Failures are expected as a null atlas plus an error text that tells what was wrong.
 */
#include "platform/display/TextureAtlas.hpp"

#include "platform/core/Log.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

using namespace platform;

namespace {
// Every name gets the same rectangle, since the lookup tests compare names and counts and never
// pixels.
std::shared_ptr<TextureAtlas> atlasWith(const std::vector<std::string>& names, float scale = 1.0f) {
    auto atlas = std::make_shared<TextureAtlas>(Texture::fromBitmapData(BitmapData::make(64, 64), scale));
    for (const auto& n : names) atlas->addRegion(n, Rectangle(0, 0, 4, 4));
    return atlas;
}
} // namespace

TEST(TextureAtlas, PrefixLookupTable) {
    const auto atlas = atlasWith({"Item1_00", "Item1_01", "Item1_06", "Item10_00", "Item1x_00", "Item1_", "Item1",
                                  "Star2", "Star10", "Star1", "Cloud-3", "Cloud.2", "Cloud 1", "Cloudy1",
                                  "trace", "trace_a1"});
    struct Row {
        std::string prefix;
        std::vector<std::string> expected;
    };
    // A name matches when the prefix is followed by a number, with at most one separator between
    // them in these examples: underscore, space, dot or hyphen. "Cloudy1" and "trace_a1" fail
    // because letters come before the digit. Sorting as text would put Star10 ahead of Star2.
    const Row rows[] = {
        {"Item1", {"Item1_00", "Item1_01", "Item1_06"}},  // never Item10_00, Item1x_00, "Item1_" or "Item1"
        {"Item", {"Item1"}},                              // "10_00" is not a number
        {"Star", {"Star1", "Star2", "Star10"}},           // ordered by number
        {"Cloud", {"Cloud 1", "Cloud.2", "Cloud-3"}},
        {"trace", {}},
        {"Missing", {}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.prefix);
        EXPECT_EQ(atlas->getNames(r.prefix), r.expected);
        EXPECT_EQ(atlas->getTextures(r.prefix).size(), r.expected.size());
    }
}

TEST(TextureAtlas, ParsesFramesPivotsAndScaleAndReportsBadDocuments) {
    const std::string xml = R"(<TextureAtlas imagePath="A.png">
        <SubTexture name="Hull" x="2" y="4" width="20" height="10"/>
        <SubTexture name="Trim" x="30" y="0" width="10" height="8" frameX="-3" frameY="-2" frameWidth="16" frameHeight="12"/>
        <SubTexture name="Pivoted" x="0" y="20" width="8" height="8" pivotX="4" pivotY="6"/>
    </TextureAtlas>)";
    std::string error;
    // At scale 0.5 one pixel stands for two points, so lengths are divided by the scale: 20 pixels
    // wide gives 40 points.
    auto atlas = TextureAtlas::fromXml(Texture::fromBitmapData(BitmapData::make(64, 64), 0.5f), xml, error);
    ASSERT_TRUE(atlas) << error;
    EXPECT_EQ(TextureAtlas::imagePathOf(xml), "A.png");
    auto hull = atlas->getTexture("Hull");
    ASSERT_TRUE(hull);
    // Half-size pixels give full-size points.
    EXPECT_FLOAT_EQ(hull->width(), 40);
    EXPECT_FLOAT_EQ(hull->height(), 20);
    // The region stays in pixels of the sheet, unlike the width, the frame and the pivot, which
    // are in points.
    EXPECT_EQ(hull->region(), Rectangle(2, 4, 20, 10));
    auto trim = atlas->getTexture("Trim");
    ASSERT_TRUE(trim->frame());
    EXPECT_EQ(*trim->frame(), Rectangle(-6, -4, 32, 24));
    // A trimmed texture reports the width of its frame, 16 / 0.5 = 32, and not the 20 points of
    // its stored pixels.
    EXPECT_FLOAT_EQ(trim->width(), 32);
    ASSERT_TRUE(atlas->getTexture("Pivoted")->pivot());
    EXPECT_EQ(*atlas->getTexture("Pivoted")->pivot(), Point(8, 12));
    EXPECT_EQ(atlas->getTexture("Nope"), nullptr);

    // Each document has one thing wrong, paired with a piece of the error it must produce. Only
    // the piece is compared, so the rest of the wording may change.
    const std::pair<std::string, std::string> bad[] = {
        {"<TextureAtlas><SubTexture name=\"A\" x=\"1\"", "malformed"},
        {"<Other/>", "no TextureAtlas"},
        {"<TextureAtlas><SubTexture name=\"A\" x=\"1\" y=\"2\" width=\"w\" height=\"3\"/></TextureAtlas>", "bad width"},
        {"<TextureAtlas><SubTexture name=\"A\" x=\"1\" y=\"2\" height=\"3\"/></TextureAtlas>", "lacks width"},
        {"<TextureAtlas><SubTexture x=\"1\" y=\"2\" width=\"2\" height=\"3\"/></TextureAtlas>", "without a name"},
    };
    for (const auto& [doc, message] : bad) {
        SCOPED_TRACE(doc);
        std::string err;
        EXPECT_EQ(TextureAtlas::fromXml(Texture::fromBitmapData(BitmapData::make(4, 4)), doc, err), nullptr);
        EXPECT_NE(err.find(message), std::string::npos) << err;
    }
    std::string err;
    EXPECT_EQ(TextureAtlas::load("/nonexistent/dir/Atlas.xml", 1.0f, err), nullptr);
    EXPECT_NE(err.find("/nonexistent/dir/Atlas.xml"), std::string::npos);
}

TEST(TextureAtlas, LoadsImageAndDocumentFromAFolderAndNamesWhatIsMissing) {
    // The process id in the folder name keeps test processes running at the same time out of each
    // other's files.
    const auto dir = std::filesystem::temp_directory_path() / ("brum_atlas_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    auto sheet = BitmapData::make(8, 4, 0xFF00FF00);
    // The sheet is green on the left and blue on the right, so reading blue later proves that the
    // region's x offset of 4 was used.
    sheet->fillRect(Rectangle(4, 0, 4, 4), 0xFF0000FF);
    ASSERT_TRUE(sheet->writePng((dir / "Sheet.png").string()));
    {
        // The stream is a temporary that is closed at the end of the statement, so the file is
        // complete before it is loaded.
        std::ofstream((dir / "Sheet.xml").string())
            << "<TextureAtlas imagePath=\"Sheet.png\"><SubTexture name=\"Blue_00\" x=\"4\" y=\"0\" width=\"4\" "
               "height=\"4\"/></TextureAtlas>";
        std::ofstream((dir / "Orphan.xml").string())
            << "<TextureAtlas imagePath=\"Gone.png\"><SubTexture name=\"A\" x=\"0\" y=\"0\" width=\"1\" "
               "height=\"1\"/></TextureAtlas>";
    }
    std::string error;
    auto atlas = TextureAtlas::load((dir / "Sheet.xml").string(), 0.5f, error);
    ASSERT_TRUE(atlas) << error;
    auto blue = atlas->getTextures("Blue");
    ASSERT_EQ(blue.size(), 1u);
    EXPECT_FLOAT_EQ(blue[0]->width(), 8);  // 4 pixels at half size
    // The region is in pixels, so its x can index the source bitmap directly, whatever the scale.
    EXPECT_EQ(blue[0]->source()->getPixel32(int(blue[0]->region().x), 0), 0xFF0000FFu);

    Log::Capture capture;
    // This document is well formed and only its image is absent, so the error must name the image
    // file.
    EXPECT_EQ(TextureAtlas::load((dir / "Orphan.xml").string(), 1.0f, error), nullptr);
    EXPECT_NE(error.find("Gone.png"), std::string::npos) << error;
    std::filesystem::remove_all(dir);
}
