/*
 * Runs TankPartsCheck::problems on two clip libraries and judges the list of texts it returns. The
 * shared library must give an empty list. A small library parsed from inline XML must name the
 * gaps the test looks for, and must stay silent about a child that is there.
 */
#include "game/mvc/data/tuning/TankArtFixture.hpp"

#include "game/mvc/data/tuning/TankPartsCheck.hpp"

using namespace game;

using TankPartsChecking = brumtest::TankArtFixture;

TEST_F(TankPartsChecking, PackagedLibrariesAreComplete) {
    const auto problems = TankPartsCheck::problems(*platform::ClipLibrary::shared());
    // The streamed message is evaluated only when the expectation fails, so front() is not reached
    // on an empty list.
    EXPECT_TRUE(problems.empty()) << problems.front();
}

// A damaged library: each missing class, anchor, set or marker is named.
TEST_F(TankPartsChecking, NamesWhatIsMissing) {
    auto lib = platform::ClipLibrary::make();
    lib->addDocument(platform::ClipDocument::parse(R"(<clips>
      <class name="CromwellDefault"><frame><shape name="hull"><rect width="2" height="2"/></shape></frame></class>
      <class name="CromwellPivots"><frame><shape name="head"><rect width="2" height="2"/></shape></frame></class>
      <class name="Part"><frame><shape name="x"><rect width="2" height="2"/></shape></frame></class>
      <class name="CromwellCannons"><frame><clip name="set0" class="Part"/></frame></class>
    </clips>)", "broken.xml"));
    const auto problems = TankPartsCheck::problems(*lib);
    // Compares whole texts, so the wording, the quotes and the dotted path are all part of what is
    // checked.
    auto has = [&](const std::string& text) {
        for (const auto& p : problems)
            if (p == text) return true;
        return false;
    };
    EXPECT_TRUE(has("CromwellDefault: missing child \"tower\""));
    EXPECT_TRUE(has("CromwellPivots: missing child \"wheels\""));
    // Here the gap is one step down: set0 exists, but its class Part holds only x, so the path
    // names class and child.
    EXPECT_TRUE(has("CromwellCannons.set0: missing child \"center\""));
    EXPECT_TRUE(has("CromwellCannons: missing child \"set1\""));
    EXPECT_TRUE(has("missing clip class ShermanHulls"));
    EXPECT_TRUE(has("missing clip class Stickers"));
    EXPECT_TRUE(has("missing clip class DummyPanther"));
    EXPECT_FALSE(has("CromwellPivots: missing child \"head\""));
}
