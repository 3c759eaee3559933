/*
 * Follows player data from the save service into the back end's stored record, and checks the
 * notice that covers the stage when the service is not available. The fixture logs a player in
 * first, since the save service works on the login service's player object. Changes go into that
 * object, saveFile sends them, and the answers come as frames advance, at 60 to the second. One
 * save runs at a time, requests made meanwhile share one more, and failures are retried after
 * growing pauses. The notice is tested once with plain shapes on a bare stage and once in the
 * booted game.
 */
#include "StartupRig.hpp"
#include "game/mvc/services/playerio/BackendFixture.hpp"

#include "game/Game.hpp"
#include "game/mvc/data/GameVals.hpp"
#include "game/mvc/data/persistence/PersistenceManager.hpp"
#include "game/mvc/data/persistence/PersistentLevels.hpp"
#include "game/mvc/services/playerio/login/PlayerIOLoginService.hpp"
#include "game/mvc/services/playerio/save/NotAvailableWarning.hpp"
#include "game/mvc/services/playerio/save/PlayerIOUserSaveFile.hpp"
#include "platform/clips/ClipLibrary.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/Renderer.hpp"

#include <algorithm>

using namespace game;
using Call = LocalBackend::Call;

namespace {

const std::string GAME = "brumvale-unit-release";
// Serves as the login key and as the row key in both PlayerObjects and UserTanks.
const std::string KEY = "player-one";

class PlayerIOUserSaveFileTest : public brumtest::BackendFixture {
protected:
    void SetUp() override {
        BackendFixture::SetUp();
        GameVals::reset();
        GameVals::VERSIONS["release"] = GAME;
        PlayerIOLoginService::resetInstance();
        open();
        login().setGateway(backend);
        login().setSecret("the-install-secret");
        login().connectOrRegisterUser(KEY, "", nullptr);
        frames(10);
        // The save service is made only after this check. A failed ASSERT here also keeps the test
        // body from running without a player object.
        ASSERT_TRUE(login().playerObject);
        service = std::make_shared<PlayerIOUserSaveFile>();
        // Counts warnings instead of drawing them. The lambda holds the fixture, which is one
        // reason why TearDown lets go of the service first.
        service->setWarningPresenter([this] { ++warnings; });
    }
    void TearDown() override {
        service.reset();
        PlayerIOLoginService::resetInstance();
        GameVals::reset();
        BackendFixture::TearDown();
    }
    static PlayerIOLoginService& login() { return PlayerIOLoginService::instance(); }
    // Reads the back end's own record, not the player object in memory, so a change shows up here
    // only once a save has gone through.
    const BackendData& stored(const std::string& table) {
        return backend->record()["games"][GAME]["tables"][table];
    }
    static BackendError down() {
        BackendError e;
        e.message = "down";
        return e;
    }

    std::shared_ptr<PlayerIOUserSaveFile> service;
    int warnings = 0;
};

TEST_F(PlayerIOUserSaveFileTest, SavesOneAtATimeWithOneMoreForEverythingAskedMeanwhile) {
    // At 60 frames a second 500 ms are 30 frames, which leaves time to change the data and ask
    // again while the first save is still under way.
    backend->setAnswerDelay(500);
    service->getUserData()->operator[]("nickname") = "first";
    service->saveFile();
    service->getUserData()->operator[]("nickname") = "second";
    // This call and the next find a save running and together leave one queued save. It sends the
    // data as they are when it starts, hence "second" in the end.
    service->saveFile();
    service->saveFile();
    EXPECT_TRUE(service->isSaving());
    EXPECT_TRUE(service->queuedSave());
    frames(30);  // the first save answers and the queued one starts at once
    EXPECT_TRUE(service->isSaving());
    EXPECT_FALSE(service->queuedSave());
    frames(120);
    EXPECT_FALSE(service->isSaving());
    EXPECT_EQ(stored("PlayerObjects")[KEY]["userData"]["nickname"], "second");
}

TEST_F(PlayerIOUserSaveFileTest, FeedsReachTheBackEndOnlyWithTheNextSave) {
    auto levels = std::make_shared<platform::StoreValue>(platform::StoreValue{{"F1M1L1", 3}});
    // Puts the levels into the player object without sending anything. The five frames afterwards
    // would be enough for a save, as the second half of the test shows.
    service->feedLevels(levels);
    frames(5);
    EXPECT_FALSE(stored("PlayerObjects")[KEY].contains("levels"));
    service->saveFile();
    frames(5);
    EXPECT_EQ(stored("PlayerObjects")[KEY]["levels"]["F1M1L1"], 3);
}

TEST_F(PlayerIOUserSaveFileTest, CreatesThePublicRecordThenOverwritesItAndClearsTheNewUserFlag) {
    (*service->getUserData())["nickname"] = "Rook";
    (*service->getUserData())["country"] = "CZ";
    (*service->getUserData())["email"] = "kept@example.invalid";
    // The address from this source replaces the one set by hand above. It goes into the private
    // player object, while the public UserTanks record takes just the nickname and the country.
    service->setEmailSource([] { return std::string("real@example.invalid"); });
    PersistenceManager::persistentLevels()->new_user = true;

    // The first save finds no public record and creates it, which leaves new_user set. The second
    // one overwrites the record, and that is what clears the flag.
    service->saveFile();
    frames(10);
    ASSERT_TRUE(stored("UserTanks").contains(KEY));
    const BackendData& created = stored("UserTanks")[KEY];
    EXPECT_EQ(created["userData"], (BackendData{{"nickname", "Rook"}, {"country", "CZ"}})) << "no e-mail is published";
    EXPECT_TRUE(created.contains("hull"));
    EXPECT_TRUE(created.contains("level"));
    EXPECT_EQ(stored("PlayerObjects")[KEY]["userData"]["email"], "real@example.invalid");
    EXPECT_TRUE(PersistenceManager::persistentLevels()->new_user) << "creating the record keeps the flag";

    (*service->getUserData())["nickname"] = "Knight";
    service->saveFile();
    frames(10);
    EXPECT_EQ(stored("UserTanks")[KEY]["userData"]["nickname"], "Knight");
    EXPECT_FALSE(stored("UserTanks")[KEY]["userData"].contains("email"));
    EXPECT_FALSE(PersistenceManager::persistentLevels()->new_user);
}

// No e-mail source is set here, and the field is then left out altogether, not written as an empty
// one.
TEST_F(PlayerIOUserSaveFileTest, NoEmailIsWrittenWithoutARealProfile) {
    service->saveFile();
    frames(10);
    EXPECT_FALSE(stored("PlayerObjects")[KEY]["userData"].contains("email"));
}

TEST_F(PlayerIOUserSaveFileTest, FailedSavesWarnOnceAndAreRetriedWithGrowingPauses) {
    backend->failNext(Call::Save, down());
    service->saveFile();
    frames(2);
    EXPECT_EQ(warnings, 1);
    EXPECT_TRUE(service->retryDue());
    EXPECT_FALSE(service->isSaving());
    // nextRetryMs is the pause after the one now running: the service is waiting 2 s, and would
    // wait 4 s after another failure.
    EXPECT_EQ(service->nextRetryMs(), 4000);
    service->saveFile();  // folds into the retry
    EXPECT_FALSE(service->isSaving());

    backend->failNext(Call::Save, down());
    // 121 frames are just over 2 s, enough for the retry to be sent and to fail. The wait is now 4
    // s and the one after it would be 8 s.
    frames(121);  // the 2 s retry fails too
    EXPECT_EQ(warnings, 1) << "one warning however many failures";
    EXPECT_TRUE(service->retryDue());
    EXPECT_EQ(service->nextRetryMs(), 8000);
    EXPECT_FALSE(stored("PlayerObjects")[KEY].contains("userData"));

    // 200 frames are about 3.3 s, still short of the 4 s pause; the 60 below bring the total to
    // about 4.3 s and take it past the retry.
    frames(200);
    EXPECT_TRUE(service->retryDue()) << "the second pause is 4 s";
    frames(60);
    EXPECT_FALSE(service->retryDue());
    EXPECT_FALSE(service->isSaving());
    EXPECT_TRUE(stored("PlayerObjects")[KEY].contains("userData")) << "the retry saved unasked";
    // A save that succeeds puts the pause back to its first value, so the next outage starts with
    // short waits again.
    EXPECT_EQ(service->nextRetryMs(), PlayerIOUserSaveFile::FIRST_RETRY_MS);
}

TEST_F(PlayerIOUserSaveFileTest, RetryPausesStopAtOneMinute) {
    // Every save fails for a little over two minutes: pauses of 2, 4, 8, 16, 32 s, then 60 s.
    double longest = 0;
    backend->failNext(Call::Save, down());
    service->saveFile();
    // The pauses of 2, 4, 8, 16 and 32 s add up to 62 s, and one of 60 s ends at about 122 s, so
    // 130 s of frames also cover a retry after the longest pause.
    for (int frame = 0; frame < 60 * 130; ++frame) {
        // Armed anew in each frame, because one failure serves one call and the retry may fall on
        // any frame.
        backend->failNext(Call::Save, down());
        frames(1);
        longest = std::max(longest, service->nextRetryMs());
    }
    // Doubling 32 s would give 64 s. Equality with the limit shows both that the pause reached it
    // and that it never went beyond.
    EXPECT_EQ(longest, PlayerIOUserSaveFile::LONGEST_RETRY_MS);
    EXPECT_EQ(warnings, 1);
    EXPECT_FALSE(stored("PlayerObjects")[KEY].contains("userData"));
}

TEST_F(PlayerIOUserSaveFileTest, RecordOperations) {
    // Replaces the contents, not the object, so the service made in SetUp goes on working with the
    // same player object. The one made next starts from empty data and has to supply the defaults
    // checked below.
    login().playerObject->data() = BackendData::object();
    PlayerIOUserSaveFile fresh;
    EXPECT_EQ((*fresh.getConfig())["first_bullet"],
              (BackendData{{"piercing", false}, {"explosive", false}, {"nuke", false}, {"bouncer", false}}));
    EXPECT_EQ(*fresh.getAchievements(), (BackendData{{"zombies", BackendData::array()}}));
    // Game stats and tanks get no defaults, so callers must expect null for a player who has none
    // yet.
    EXPECT_EQ(fresh.getGameStats(), nullptr);
    EXPECT_EQ(fresh.getTanks(), nullptr);
    EXPECT_TRUE(fresh.seenPretutorial());

    // The repeated calls show the difference: the parts list keeps duplicates, while the
    // highlights and the animation queue take an entry once. A highlight joins kind and part with
    // a comma.
    service->unlockPart("hull", "set3");
    service->unlockPart("hull", "set3");
    service->addHilightOnPartUnlock("hull", "set3");
    service->addHilightOnPartUnlock("hull", "set3");
    EXPECT_EQ((*service->getTankParts())["hull"], (BackendData{"set3", "set3"}));
    EXPECT_EQ((*service->getTankParts())["hilights"], (BackendData{"hull,set3"}));
    service->addQueuedAnimationOnTankUnlock("Tiger");
    service->addQueuedAnimationOnTankUnlock("Tiger");
    EXPECT_EQ((*service->getTanks())["queue"], (BackendData{"Tiger"}));
    // saveFile is not called in this test, so the parts can reach the back end only through a save
    // started by the calls above.
    frames(20);
    EXPECT_EQ(stored("PlayerObjects")[KEY]["parts"]["hull"], (BackendData{"set3", "set3"}));
}

TEST_F(PlayerIOUserSaveFileTest, AnAnswerForAServiceThatIsGoneDoesNothing) {
    backend->setAnswerDelay(200);
    service->saveFile();
    // The save is still waiting for its answer, due after 200 ms or 12 frames. The public record
    // is written after a save is answered, so its absence shows that the late answer did nothing.
    service.reset();
    frames(30);
    EXPECT_FALSE(stored("UserTanks").contains(KEY));
}

// The shade covers the whole stage at half black, the notice sits in its middle on top of the
// stage, and its close button opens the site once and takes the shade away.
TEST(NotAvailableWarning, CoversTheStageAndClosesToTheWebSite) {
    platform::CoreReset::all();
    {
        // The shipped notice has its three-state close button.
        auto shipped = platform::ClipLibrary::make();
        shipped->loadDocument(std::string(BRUM_ASSETS_OUT) + "/clips/overlays.xml");
        auto clip = shipped->create("WarningPlayerIONotAvailable");
        ASSERT_TRUE(clip);
        auto close = std::dynamic_pointer_cast<platform::EditorClip>(clip->getChildByName("closeBtn"));
        ASSERT_TRUE(close);
        EXPECT_EQ(close->totalFrames(), 3);
    }
    // Drawn in plain shapes here, so that the test needs no pictures.
    auto library = platform::ClipLibrary::make();
    // The class name and "closeBtn" must match the shipped notice, since they are what the code
    // looks up. The button is 50 wide at x 175 in a panel of 400, so it sits in the middle, and
    // its three states differ in colour alone.
    library->addDocument(platform::ClipDocument::parse(R"(<clips>
<class name="Close"><frame action="stop"><shape name="f"><rect width="50" height="50" fill="#111111"/></shape></frame>
<frame action="stop"><shape name="f"><rect width="50" height="50" fill="#222222"/></shape></frame>
<frame action="stop"><shape name="f"><rect width="50" height="50" fill="#333333"/></shape></frame></class>
<class name="WarningPlayerIONotAvailable"><frame action="stop">
<shape name="panel"><rect width="400" height="200" fill="#EEEEEE"/></shape>
<clip name="closeBtn" class="Close" x="175" y="140" playing="false"/></frame></class></clips>)",
                                                       "warning.xml"));
    auto stage = platform::Stage::make(1280, 720);
    // Gives the stage a child beforehand, so that being on top means lying above something.
    stage->addChild(platform::Sprite::make());
    int opened = 0;
    auto shade = showNotAvailableWarning(*stage, *library, [&opened] { ++opened; });
    ASSERT_TRUE(shade);
    EXPECT_EQ(stage->getChildAt(stage->numChildren() - 1), shade) << "on top of the stage";
    // Child 0 is the dark quad and child 1 the notice; later children are drawn over earlier ones,
    // so this order keeps the notice undimmed.
    auto back = std::dynamic_pointer_cast<platform::Quad>(shade->getChildAt(0));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->width(), 1280);
    EXPECT_EQ(back->height(), 720);
    EXPECT_FLOAT_EQ(back->alpha(), 0.5f);
    auto notice = shade->getChildAt(1);
    // A panel of 400 by 200 on a stage of 1280 by 720 belongs at 440, 260, which puts its middle
    // at 640, 360. One pixel of rounding is allowed.
    EXPECT_NEAR(notice->x() + notice->width() / 2, 640, 1);
    EXPECT_NEAR(notice->y() + notice->height() / 2, 360, 1);

    auto close = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(notice)->getChildByName("closeBtn");
    ASSERT_TRUE(close);
    // The button lies inside the notice, so its middle must be turned into stage coordinates
    // before touching: about 440 + 175 + 25 = 640 across and 260 + 140 + 25 = 425 down.
    const auto centre = close->localToGlobal({close->width() / 2, close->height() / 2});
    stage->touchMoved(centre.x, centre.y);
    stage->touchBegan(centre.x, centre.y);
    stage->touchEnded(centre.x, centre.y);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(shade->parent(), nullptr) << "the close button takes the shade away";
    platform::CoreReset::all();
}

} // namespace

// The shipped notice in the booted game, drawn over the start screen (kept as
// not_available_warning.png in the build folder, to be looked at).
TEST(NotAvailableWarning, TheShippedNoticeOverTheStartScreen) {
    StartupRig rig("not-available-warning");
    ASSERT_TRUE(rig.runUntil([&] { return rig.inMenu(); }, 600));
    // frameCount is a running total, so the target is given relative to it: 30 more frames once
    // the menu is reached.
    rig.runTo(rig.app->frameCount() + 30);
    auto game = game::Game::shared();
    ASSERT_TRUE(game && game->stage);
    int opened = 0;
    auto shade = game::showNotAvailableWarning(*game->stage, *platform::ClipLibrary::shared(), [&opened] { ++opened; });
    ASSERT_TRUE(shade);
    // Lets two frames pass with the notice on the stage, so that it is drawn before the picture is
    // written.
    rig.runTo(rig.app->frameCount() + 2);
    auto* renderer = platform::Renderer::current();
    ASSERT_TRUE(renderer);
    renderer->writePng(std::string(BRUM_BUILD_DIR) + "/not_available_warning.png");
    auto notice = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(shade->getChildAt(1));
    ASSERT_TRUE(notice);
    EXPECT_TRUE(notice->getChildByName("closeBtn"));
    // Nothing has touched the button, so showing the notice must not open the site by itself.
    EXPECT_EQ(opened, 0);
}
