/*
 * Checks how FacebookPost turns templates from an XML document into share posts, and how
 * FacebookUserInfo chooses between a test profile and one handed in. A post goes to the current
 * share platform; the local one keeps it in a list and answers on a later frame, which runs the
 * waiting callback. Templates, settings, platform and pending callback are statics, so each test
 * starts from a full reset followed by loading and parsing.
 */
#include "cfg/loaders/ConfigLoader.hpp"
#include "game/gamePlay/mvc/model/levels/LevelsModel.hpp"
#include "game/mvc/data/GameVals.hpp"
#include "game/mvc/data/levels/LevelsDataProvider.hpp"
#include "game/mvc/services/facebook/FacebookPost.hpp"
#include "game/mvc/services/facebook/FacebookUserInfo.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/ResetRegistry.hpp"
#include "platform/core/RuntimeClock.hpp"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <stdexcept>

namespace {

using game::FacebookPost;
using game::FacebookUserInfo;
using game::GameVals;
using platform::LocalSharePlatform;
using platform::Log;

// Throws before it answers, so the Answer it was handed is never called and FacebookPost has to
// finish the post itself.
struct ThrowingShare : platform::SharePlatform {
    void shareLink(const platform::ShareLink&, Answer) override { throw std::runtime_error("network down"); }
};

// The order in SetUp matters: the reset comes first so that it cannot wipe the values set after
// it, and parse() comes last because it reads the facebookTexts document.
class FacebookPostTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::ResetRegistry::resetAll();
        std::string error;
        const std::string dir = std::string(BRUM_ASSETS_OUT) + "/gpu/xml";
        cfg::ConfigLoader::facebookTexts = cfg::ConfigLoader::readDocument(dir, "facebook_texts", &error);
        ASSERT_TRUE(cfg::ConfigLoader::facebookTexts) << error;
        cfg::ConfigLoader::unlocks = cfg::ConfigLoader::readDocument(dir, "unlocks", &error);
        ASSERT_TRUE(cfg::ConfigLoader::unlocks) << error;
        // Recognisable marker values: they show up in the posts' fields and can be searched for in
        // the log.
        GameVals::FB_POST_LINK = "https://link.marker/";
        GameVals::FB_POST_PICTURE = "https://pictures.marker/";
        GameVals::FAKE_PROFILE_ID = 987654321;
        GameVals::TEST_PROFILE_EMAIL = "mail@marker.test";
        FacebookPost::parse();
    }
    void TearDown() override {
        cfg::ConfigLoader::facebookTexts.reset();
        cfg::ConfigLoader::unlocks.reset();
        platform::ResetRegistry::resetAll();
    }
    // Runs the next frame's answers.
    void answer() { platform::RuntimeClock::instance().advanceMilliseconds(20); }
    // Needs at least one post to have been made, since back() on an empty list is undefined.
    const platform::ShareLink& last() { return LocalSharePlatform::posts.back(); }
    // Searches for pieces of the values, so a line that holds only part of a link or mail address
    // is caught too.
    void expectNoSettingsLogged() {
        for (const std::string& line : log.lines())
            for (const char* value : {"link.marker", "pictures.marker", "mail@marker", "987654321"})
                EXPECT_EQ(line.find(value), std::string::npos) << line;
    }

    Log::Capture log;
    int calls = 0;
};

// Templates are kept by type, so a repeated type replaces the earlier entry: three elements, one
// of them not an action, leave a single template named "second".
TEST_F(FacebookPostTest, TheShippedTemplatesAndARepeatedTypeKeepsTheSecond) {
    EXPECT_EQ(FacebookPost::templates().size(), 5u);
    EXPECT_EQ(FacebookPost::templates().at("endscreenShare").caption, "Get in on the fun!");

    FacebookPost::reset();
    auto doc = std::make_shared<pugi::xml_document>();
    doc->load_string(R"(<texts><action type="endscreenShare" name="first"/><other/><action type="endscreenShare" name="second"/></texts>)");
    cfg::ConfigLoader::facebookTexts = doc;
    FacebookPost::parse();
    ASSERT_EQ(FacebookPost::templates().size(), 1u);
    EXPECT_EQ(FacebookPost::templates().at("endscreenShare").name, "second");
    EXPECT_EQ(FacebookPost::templates().at("endscreenShare").message, "") << "a missing attribute reads empty";
}

// The share calls only record the post. The callback runs when the clock moves on, and just once,
// so the second answer() leaves the count at 1.
TEST_F(FacebookPostTest, EachPostFillsItsTemplateAndAnswersOnTheNextFrame) {
    FacebookPost::autopostZombieKillsToFB(120, [this] { ++calls; });
    EXPECT_EQ(last().contentTitle, "Elite Zombie Killer: 120 zombies annihilated");
    EXPECT_EQ(last().contentLink, "https://link.marker/");
    EXPECT_EQ(last().imageUrl, "https://pictures.marker/fb/icons/generic-icon.png");
    EXPECT_EQ(last().contentDescription, "Can you beat that?");
    EXPECT_EQ(calls, 0) << "the answer comes later";
    EXPECT_TRUE(log.contains("FacebookPost share (local)"));
    answer();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(log.contains("FacebookPost onSharingResult ok local"));
    answer();
    EXPECT_EQ(calls, 1);

    const struct {
        // The title gets the name of what the level unlocks: level 4 gives Paintjob and level 54
        // gives T26. Level 1 unlocks nothing, so the name is empty and the two spaces around it
        // remain.
        int level;
        const char* title;
    } levels[] = {{4, "Check out my new tank Paintjob "}, {54, "Check out my new tank T26 "}, {1, "Check out my new tank  "}};
    for (const auto& row : levels) {
        FacebookPost::reachedNewLevel(row.level, "paint", "red");
        EXPECT_EQ(last().contentTitle, row.title) << row.level;
    }
    // The second and third arguments become folder and file name: "paint" and "red" end as
    // paint/red.png.
    EXPECT_EQ(last().imageUrl, "https://pictures.marker/fb/thumbnails/unlocks/paint/red.png");

    FacebookPost::brumvaleAsShareAction("My Tank");
    EXPECT_EQ(last().contentTitle, "I just pimped my tank ");
    // The tank name goes into the address as it stands, with its space.
    EXPECT_EQ(last().imageUrl, "https://pictures.marker/fb/thumbnails/tanks/My Tank.png");
    FacebookPost::endscreenShareAction();
    EXPECT_EQ(last().contentTitle, "I just played Brumvale ");
    // Lets the answers to the last posts arrive first, so that their log lines are searched as
    // well.
    answer();
    expectNoSettingsLogged();
}

// The finished battle comes from the model's current level and the next one from the arguments.
// With current level 0 the location is 0, Normandy; the arguments 2 and 1 lead to F1M1L2 at
// location 3, the Bulge. Arguments 3 and 1 lead to location 8, Stalingrad.
TEST_F(FacebookPostTest, MissionPostsNameTheirOwnBattles) {
    auto model = std::make_shared<game::LevelsModel>();
    std::vector<vo::LevelVO> list(3);
    list[0].levelName = "F1M1L1", list[0].location = 0;
    list[1].levelName = "F1M1L2", list[1].location = 3;
    list[2].levelName = "F1M1L3", list[2].location = 8;
    model->levelsData(list);
    FacebookPost::levelsModel = model;
    // The level names begin with faction 1, so the current faction has to match for the next level
    // to be found.
    game::LevelsDataProvider::setCurFactionNum(1);

    model->setCurrentLevel(0);
    FacebookPost::autopostMissionFinishedToFB(2, 1);
    EXPECT_EQ(last().contentTitle, "Completed Battle of Normandy - next adventure awaits in Battle of the Bulge");
    model->setCurrentLevel(1);
    FacebookPost::autopostMissionFinishedToFB(3, 1);
    EXPECT_EQ(last().contentTitle, "Completed Battle of the Bulge - next adventure awaits in Battle of Stalingrad");
    FacebookPost::autopostMissionFinishedToFB(9, 9);
    EXPECT_EQ(last().contentTitle, "Completed Battle of the Bulge - next adventure awaits in Battle of Normandy")
        << "an unknown next level names the first of the list";
}

TEST_F(FacebookPostTest, AFailingShareRunsTheCallbackOnceAndAPendingOneSurvivesPostsWithout) {
    FacebookPost::platform = std::make_shared<ThrowingShare>();
    // The callback runs inside this call, before any frame passes, because the platform throws. It
    // must also be forgotten then, or the answer() below would raise the count to 2.
    FacebookPost::autopostZombieKillsToFB(3, [this] { ++calls; });
    EXPECT_EQ(calls, 1);
    answer();
    EXPECT_EQ(calls, 1);

    FacebookPost::platform = std::make_shared<LocalSharePlatform>();
    // Two posts are now waiting for an answer but only one callback is. Both answers come with the
    // next frame, and the count goes from 1 to 2, not 3.
    FacebookPost::reachedNewLevel(4, "a", "b", [this] { ++calls; });
    FacebookPost::endscreenShareAction();  // takes no callback: the pending one stays
    answer();
    EXPECT_EQ(calls, 2) << "the first answer runs it, the second finds none";
    expectNoSettingsLogged();
}

TEST_F(FacebookPostTest, TheTestProfileAnswersWhenNoProfileCanBeHanded) {
    EXPECT_TRUE(FacebookUserInfo::usingTestProfile());
    // The test profile builds its name from the configured id, and the mail address comes from the
    // settings as well.
    EXPECT_EQ(FacebookUserInfo::getName(), "Profile 987654321");
    EXPECT_EQ(FacebookUserInfo::getID(), "987654321");
    EXPECT_EQ(FacebookUserInfo::getUserGender(), "male");
    EXPECT_EQ(FacebookUserInfo::getEmail(), "mail@marker.test");
    EXPECT_EQ(FacebookUserInfo::getCountry(), "Czech Republic");

    // Handing in a profile is not enough: until hostPageBridge is set, the test profile goes on
    // answering.
    FacebookUserInfo::setUserObject({{"name", "Ann"}, {"gender", "female"}, {"hometown", {{"name", "Nowhere, Atlantis"}}},
                                     {"location", {{"name", "Lyon, France"}}}});
    EXPECT_TRUE(FacebookUserInfo::usingTestProfile()) << "an app has no host page to hand one";
    FacebookUserInfo::hostPageBridge = true;
    EXPECT_EQ(FacebookUserInfo::getName(), "Ann");
    // The country is the part after the comma. Atlantis in the hometown is not taken as a country,
    // so the answer comes from the location, "Lyon, France".
    EXPECT_EQ(FacebookUserInfo::getCountry(), "France");
    // The new object replaces the old one whole, so the earlier location no longer helps. A
    // hometown without a country gives "Unknown" and a log line.
    FacebookUserInfo::setUserObject({{"hometown", {{"name", "Nowhere"}}}});
    EXPECT_EQ(FacebookUserInfo::getCountry(), "Unknown");
    EXPECT_TRUE(log.contains("nothing found"));
}

} // namespace
