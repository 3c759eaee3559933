/*
 * Runs the login service against a back end kept in a local store: connecting or registering by
 * key, the access-token route, the leaderboard queries and the assembling of the position window.
 * The fixture resets the service singleton and the static game values around its tests, then hands
 * the service a gateway and a secret. Failures are armed with failNext before the call they are
 * meant to hit. Answers arrive as frames advance, so results are checked after frames(n). The last
 * two tests need no back end and call the service's own steps directly.
 */
#include "game/mvc/services/playerio/BackendFixture.hpp"

#include "game/mvc/data/GameVals.hpp"
#include "game/mvc/services/playerio/login/PlayerIOLoginService.hpp"
#include "platform/core/Log.hpp"

using namespace game;
using Call = LocalBackend::Call;
using Outcome = PlayerIOLoginService::LoginOutcome;

namespace {

// Used both as the configured release id and as the key under "games" in the stored record, so the
// two must stay the same for the checks to find anything.
const std::string GAME = "brumvale-unit-release";

class PlayerIOLoginServiceTest : public brumtest::BackendFixture {
protected:
    // The order matters: the old singleton is dropped before service() makes the one that receives
    // the gateway and the secret, and open() must come before setGateway because it provides the
    // back end passed there.
    void SetUp() override {
        BackendFixture::SetUp();
        GameVals::reset();
        GameVals::VERSIONS["release"] = GAME;
        PlayerIOLoginService::resetInstance();
        open();
        service().setGateway(backend);
        service().setSecret("the-install-secret");
    }
    // The service and the game values are static and would carry a login or a version table into
    // the next test, so both are reset before the base fixture is taken down.
    void TearDown() override {
        PlayerIOLoginService::resetInstance();
        GameVals::reset();
        BackendFixture::TearDown();
    }
    static PlayerIOLoginService& service() { return PlayerIOLoginService::instance(); }

    // Logs in with `key` and answers how many times the callback ran.
    int login(const std::string& key) {
        // The callback holds a reference to this local, so the login has to be over within the ten
        // frames below. A result of 0 means that the login ended without telling its caller.
        int calls = 0;
        service().connectOrRegisterUser(key, "me@example.invalid", nullptr, [&calls] { ++calls; });
        frames(10);
        return calls;
    }

    // Stores player objects straight into the back end's file and reopens it.
    void seed(const std::string& objects) {
        // The old back end and its store are let go and drained before the file is replaced. The
        // service was given the old back end in SetUp, so it must be handed the new one after
        // open().
        backend.reset();
        store.reset();
        platform::LocalStore::drainAll();
        // The argument is spliced in as the whole PlayerObjects table, so it must be a complete
        // JSON object keyed by player key. The account list is empty, which means that a login
        // after seeding registers a new user.
        write("localBackEnd.json", R"({"games":{")" + GAME + R"(":{"accounts":{},"tables":{"PlayerObjects":)" + objects +
                                       "}}}}");
        open();
        service().setGateway(backend);
    }

    // Builds a failure from the three fields that the service's handling depends on; the message
    // is fixed because no test here looks at it.
    static BackendError error(bool service, int id, bool registration) {
        BackendError e;
        e.serviceError = service;
        e.errorId = id;
        e.registrationError = registration;
        e.message = "injected";
        return e;
    }
};

} // namespace

TEST_F(PlayerIOLoginServiceTest, UnknownKeyRegistersAndLoadsThenConnects) {
    EXPECT_EQ(login("k-1"), 1);
    EXPECT_EQ(service().loginOutcome(), Outcome::Registered);
    EXPECT_TRUE(service().isUserConnected());
    EXPECT_TRUE(service().playerLoaded);
    ASSERT_TRUE(service().playerObject);
    EXPECT_EQ(service().playerObject->key(), "k-1");
    EXPECT_EQ(service().playerKey(), service().playerObject->key());
    EXPECT_FALSE(service().couldntConnect());
    // The password is the secret, never the key: only the secret logs in.
    const std::string hash = backend->record()["games"][GAME]["accounts"]["k-1"]["hash"];
    EXPECT_TRUE(password_hash::matches("the-install-secret", hash));
    EXPECT_FALSE(password_hash::matches("k-1", hash));

    // The service alone is replaced. The back end keeps the account "k-1", so the same key and
    // secret now lead to Connected instead of Registered.
    PlayerIOLoginService::resetInstance();
    service().setGateway(backend);
    service().setSecret("the-install-secret");
    platform::Log::Capture log;
    EXPECT_EQ(login("k-1"), 1);
    EXPECT_EQ(service().loginOutcome(), Outcome::Connected);
    EXPECT_TRUE(log.contains("PlayerIO PlayerObject is loaded"));
    EXPECT_FALSE(log.contains("the-install-secret"));
}

// Of the four combinations, just a service error with id 0 that is no registration error sets
// couldntConnect and runs the callback. The outcome is Failed in all of them, so a caller that
// waits for the callback alone would not notice the other three.
TEST_F(PlayerIOLoginServiceTest, RegistrationFailuresTable) {
    const struct Case {
        const char* what;
        BackendError failure;
        bool couldntConnect;
        int callbacks;
    } cases[] = {
        {"service error id 0: not connected for good", error(true, 0, false), true, 1},
        {"a registration error with id 0 ends silently", error(true, 0, true), false, 0},
        {"another service error ends silently", error(true, 5, false), false, 0},
        {"a failure that is no service error ends silently", error(false, 0, false), false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The outcome and couldntConnect live in the singleton, so without a new instance one case
        // would see the result of the case before it.
        PlayerIOLoginService::resetInstance();
        service().setGateway(backend);
        service().setSecret("s");
        // The failed registration leaves no account behind, so the key "fails" is still unknown in
        // the next case and the login reaches the Register call again.
        backend->failNext(Call::Register, c.failure);
        EXPECT_EQ(login("fails"), c.callbacks);
        EXPECT_EQ(service().couldntConnect(), c.couldntConnect);
        EXPECT_FALSE(service().isUserConnected());
        EXPECT_EQ(service().loginOutcome(), Outcome::Failed);
    }
}

// Missing settings stop a login before the gateway is used, yet the callback still runs once,
// unlike after most refusals by the back end.
TEST_F(PlayerIOLoginServiceTest, NoGameIdSendsNothing) {
    GameVals::VERSIONS.clear();
    GameVals::VERSIONS["local"] = "brumvale-local-id";  // not the id of a release build
    platform::Log::Capture log;
    EXPECT_EQ(login("k"), 1);
    EXPECT_TRUE(service().couldntConnect());
    EXPECT_TRUE(log.contains("PlayerIO: no game id set"));
    EXPECT_TRUE(backend->record()["games"].empty()) << "nothing reached the back end";

    // A build that is neither release, test nor staging uses the local id.
    PlayerIOLoginService::resetInstance();
    // The new instance gets a gateway but no secret. The game id can now be found, so the missing
    // secret is what stops this login.
    service().setGateway(backend);
    GameVals::VERSION_RELEASE = false;
    EXPECT_EQ(login("k"), 1) << "without a secret nothing is sent either";
    EXPECT_TRUE(log.contains("PlayerIO: no account secret set"));
    EXPECT_TRUE(backend->record()["games"].empty());
    // With both the id and the secret present the same call goes through, and the account is
    // stored under the local id.
    service().setSecret("s");
    EXPECT_EQ(login("k"), 1);
    EXPECT_EQ(service().loginOutcome(), Outcome::Registered);
    EXPECT_TRUE(backend->record()["games"].contains("brumvale-local-id"));
}

TEST_F(PlayerIOLoginServiceTest, FacebookRoute) {
    // Teaches the back end one token and the user id it stands for. "fb-bad" is therefore refused
    // without an injected error, and an accepted login must take "fb-42" as its player key, not
    // the "fb-user-key" passed in.
    backend->acceptAccessToken("fb-good", "fb-42");
    const struct Case {
        const char* what;
        std::string token;
        std::optional<BackendError> injected;  // for the token call
        bool nullError;
        const char* line;
        bool couldntConnect;
        int callbacks;
    } cases[] = {
        {"accepted", "fb-good", std::nullopt, false, "PlayerIO succesfully connected with FB oauth", false, 1},
        {"error id 0", "fb-good", error(true, 0, false), false, "couldnt connect with oauth - 2", true, 0},
        {"another error id", "fb-bad", std::nullopt, false, "couldnt connect with oauth - 1", true, 0},
        {"no error object", "fb-good", std::nullopt, true, "facebook error - but no object passed", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayerIOLoginService::resetInstance();
        // Three cases talk to the local back end directly; the last one replaces this with the
        // wrapper below.
        std::shared_ptr<BackendGateway> gateway = backend;
        // A gateway that fails without an error object, as the token route may.
        struct Silent : BackendGateway {
            std::shared_ptr<LocalBackend> inner;
            void simpleConnect(const std::string&, const std::string&, const std::string&, ClientAnswer,
                               BackendFailure) override {}
            void simpleRegister(const std::string&, const std::string&, const std::string&, const std::string&,
                                const std::string&, const std::string&, const BackendData&, const std::string&,
                                ClientAnswer, BackendFailure) override {}
            void accessTokenConnect(const std::string& g, const std::string& t, const std::string& p,
                                    TokenClientAnswer ok, TokenFailure failed) override {
                // The success handler is left empty, so a token that was accepted would end here
                // unheard; the wrapper is of use only when the inner call fails. The failure
                // handler is captured by value because it may run after this method has returned.
                inner->accessTokenConnect(g, t, p, {}, [failed](const BackendError*) { failed(nullptr); });
            }
        };
        if (c.nullError) {
            auto silent = std::make_shared<Silent>();
            silent->inner = backend;
            gateway = silent;
            // Makes the inner call fail so that the wrapper has something to pass on. The id 1
            // never reaches the service, which gets a null pointer in place of the error.
            backend->failNext(Call::TokenConnect, error(true, 1, false));
        }
        if (c.injected) backend->failNext(Call::TokenConnect, *c.injected);
        service().setGateway(gateway);
        platform::Log::Capture log;
        int calls = 0;
        service().connectFBUser("fb-user-key", c.token, nullptr, [&calls] { ++calls; });
        frames(10);
        EXPECT_TRUE(log.contains(c.line));
        EXPECT_EQ(service().couldntConnect(), c.couldntConnect);
        EXPECT_EQ(calls, c.callbacks);
        EXPECT_FALSE(log.contains(c.token.empty() ? "\x01" : c.token)) << "the token is never logged";
        if (c.callbacks) {
            EXPECT_EQ(service().playerKey(), "fb-42");
        }
    }
}

// The seeded scores are out of order (500, 9000, 700, 100), so the expected lists show that the
// results are sorted from high to low. Records without a nickname or country give empty strings
// instead of being left out.
TEST_F(PlayerIOLoginServiceTest, QueriesGiveRecordsBestFirst) {
    seed(R"({
        "p1":{"userData":{"nickname":"Ann","country":"Ontario"},"gameStats":{"totalScore":500,"zombieCount":5,"playerLevel":3}},
        "p2":{"gameStats":{"totalScore":9000,"zombieCount":90,"playerLevel":9}},
        "p3":{"userData":{"nickname":"Cy"},"gameStats":{"totalScore":700,"zombieCount":7,"playerLevel":4}},
        "p4":{"userData":{},"gameStats":{"totalScore":100,"zombieCount":1,"playerLevel":1}}})");
    ASSERT_EQ(login("me"), 1);
    // Give the player a score between the others, as a save would.
    service().playerObject->data()["gameStats"] = {{"totalScore", 600}, {"zombieCount", 0}, {"playerLevel", 1}};

    int topCalls = 0;
    service().loadTopPlayersScore([&] { ++topCalls; });
    // The call returns before there is an answer; the flag and the callback follow with the next
    // frame.
    EXPECT_FALSE(service().topPlayersScoreLoaded);
    frames(1);
    EXPECT_EQ(topCalls, 1);
    EXPECT_TRUE(service().topPlayersScoreLoaded);
    const std::vector<ScoreRecord> expected = {
        {"", "", 9000, 90, 9, "p2"}, {"Cy", "", 700, 7, 4, "p3"}, {"Ann", "Ontario", 500, 5, 3, "p1"}, {"", "", 100, 1, 1, "p4"}};
    EXPECT_EQ(service().topPlayerScores, expected);

    // The position query starts at the player's own score (its object holds none in the store).
    int positionCalls = 0;
    service().loadMyPositionScore([&] { ++positionCalls; });
    frames(1);
    EXPECT_EQ(positionCalls, 1);
    EXPECT_TRUE(service().myPositionPlayerScoresLoaded);
    // With an own score of 600, p2 (9000) and p3 (700) lie above and are missing here, while p1
    // (500) and p4 (100) follow in falling order.
    const std::vector<ScoreRecord> below = {{"Ann", "Ontario", 500, 5, 3, "p1"}, {"", "", 100, 1, 1, "p4"}};
    EXPECT_EQ(service().myPositionScoreObjects, below);

    // A failed query is logged and leaves the flag; the list starts again empty.
    service().topPlayersScoreLoaded = false;
    // Both flags are still true from the queries above and a failed query does not touch them, so
    // they are cleared by hand to make the checks below mean something.
    service().myPositionPlayerScoresLoaded = false;
    backend->failNext(Call::LoadRange, error(true, 0, false));
    service().loadTopPlayersScore([&] { ++topCalls; });
    frames(1);
    EXPECT_FALSE(service().topPlayersScoreLoaded);
    EXPECT_TRUE(service().topPlayerScores.empty());
    platform::Log::Capture log;
    // An armed failure is used up by one call, so the second query needs its own.
    backend->failNext(Call::LoadRange, error(true, 0, false));
    service().loadMyPositionScore([&] { ++positionCalls; });
    frames(1);
    EXPECT_FALSE(service().myPositionPlayerScoresLoaded);
    EXPECT_TRUE(log.contains("Error during loading first batch of my position leaderboard scores"));
    // Both counters stay at 1: a failed query does not run its callback, and a caller can't rely
    // on it to learn that loading has ended.
    EXPECT_EQ(topCalls, 1);
    EXPECT_EQ(positionCalls, 1);
}

// The account is registered and the user stays connected, but the login callback waits for the
// player object and so never runs. couldntConnect stays false because it concerns the connection,
// not the load.
TEST_F(PlayerIOLoginServiceTest, LoadingThePlayerObjectFailsQuietly) {
    backend->failNext(Call::LoadMyPlayerObject, error(true, 3, false));
    EXPECT_EQ(login("k"), 0);
    EXPECT_TRUE(service().isUserConnected());
    EXPECT_FALSE(service().playerLoaded);
    EXPECT_FALSE(service().playerObject);
    EXPECT_FALSE(service().couldntConnect());
}

// Missing fields and fields of the wrong type become an empty string or 0, also when userData or
// gameStats is itself no object. Numbers are cut to whole ones, 10.9 to 10, and a value too large
// for 64 bits, such as 1e300, becomes INT64_MAX.
TEST(PlayerIOScoreObject, TransformTakesWhatTheObjectHas) {
    const struct Case {
        const char* data;
        ScoreRecord expected;
    } cases[] = {
        {R"({"userData":{"nickname":"Zed","country":"Ontario"},"gameStats":{"totalScore":1234567,"zombieCount":42,"playerLevel":7}})",
         {"Zed", "Ontario", 1234567, 42, 7, "k"}},
        {R"({"gameStats":{"totalScore":10.9,"zombieCount":"many"}})", {"", "", 10, 0, 0, "k"}},
        {R"({"userData":{"nickname":5,"country":null}})", {"", "", 0, 0, 0, "k"}},
        {R"({"userData":[],"gameStats":7})", {"", "", 0, 0, 0, "k"}},
        {R"({"gameStats":{"totalScore":1e300}})", {"", "", INT64_MAX, 0, 0, "k"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.data);
        BackendObject object("PlayerObjects", "k", BackendData::parse(c.data), {});
        EXPECT_EQ(PlayerIOLoginService::transformScoreObject(object), c.expected);
    }
}

// The window holds at most 15 rows, up to 7 of them from above. For 10 above and 5 below it takes
// a3 to a9, then has room for 8 more but finds just b1 to b4, since b0 is the player's own row.
// Room left below is not filled from above.
TEST(PlayerIOPositionWindow, TakesUpToSevenAboveAndFillsFifteen) {
    const struct Case {
        int above, below;
        int takenAbove, takenBelow;
    } cases[] = {{3, 20, 3, 12}, {10, 5, 7, 4}, {7, 9, 7, 8}, {0, 30, 0, 15}, {2, 3, 2, 2}, {7, 0, 7, 0}};
    // The rows hold no data, so the index in the key is what tells them apart. The empty weak
    // pointer means that they belong to no database.
    auto rows = [](const char* prefix, int n) {
        std::vector<BackendObjectPtr> out;
        for (int i = 0; i < n; ++i)
            out.push_back(std::make_shared<BackendObject>("PlayerObjects", prefix + std::to_string(i),
                                                          BackendData::object(), std::weak_ptr<BackendDatabase>()));
        return out;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.above) + " above, " + std::to_string(c.below) + " below");
        PlayerIOLoginService::resetInstance();
        auto& s = PlayerIOLoginService::instance();
        // The two lists are set by hand in place of the queries that would fill them, the rows
        // above in the first and the player's own row leading the second.
        s.myPositionPlayerObjects1 = rows("a", c.above);
        s.myPositionPlayerObjects2 = rows("b", c.below);
        int calls = 0;
        s.assembleMyPositionWindow([&] { ++calls; });
        EXPECT_EQ(calls, 1);
        EXPECT_TRUE(s.myPositionPlayerScoresLoaded);
        // Must be an ASSERT, because the loops below index into the scores and would run past the
        // end of a shorter list.
        ASSERT_EQ(s.myPositionScores.size(), static_cast<std::size_t>(c.takenAbove + c.takenBelow));
        for (int i = 0; i < c.takenAbove; ++i)  // the nearest rows above, in order
            EXPECT_EQ(s.myPositionScores[i].playerKey, "a" + std::to_string(c.above - c.takenAbove + i));
        for (int i = 0; i < c.takenBelow; ++i)  // the player's own row is skipped
            EXPECT_EQ(s.myPositionScores[c.takenAbove + i].playerKey, "b" + std::to_string(i + 1));
        // The first object list is changed as well: afterwards it has as many entries as the
        // window, no longer just the rows above.
        EXPECT_EQ(s.myPositionPlayerObjects1->size(), s.myPositionScores.size());
    }
    // Without the second list the other callback runs instead.
    PlayerIOLoginService::resetInstance();
    auto& s = PlayerIOLoginService::instance();
    int direct = 0, fallback = 0;
    // With the second list unset, the stored callback runs, the one passed in does not, and the
    // loaded flag stays false.
    s.myPositionCallbackFunction = [&] { ++fallback; };
    s.assembleMyPositionWindow([&] { ++direct; });
    EXPECT_EQ(direct, 0);
    EXPECT_EQ(fallback, 1);
    EXPECT_FALSE(s.myPositionPlayerScoresLoaded);
    // The stored callback refers to a local of this test, so the instance must not outlive it.
    PlayerIOLoginService::resetInstance();
}
