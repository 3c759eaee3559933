/*
 * Drives the local back end through its asynchronous calls: a test makes a call, steps frames, and
 * then reads what the callbacks left in its local variables. Those locals are captured by
 * reference and must outlive the frame that brings the answer. Accounts and objects live in
 * localBackEnd.json in the fixture's folder, so open() on the same folder acts as a new run, and a
 * file written by hand sets up a chosen or damaged state. The last test does the same for the
 * install's own account in backEndAccount.json.
 */
#include "game/mvc/services/playerio/BackendFixture.hpp"

#include "game/mvc/services/playerio/BackendAccount.hpp"
#include "platform/core/Log.hpp"

#include <functional>
#include <optional>
#include <vector>

using namespace game;
using brumtest::BackendFixture;
using Call = LocalBackend::Call;

namespace {

const std::string GAME = "brumvale-unit-game";

// What one call handed back.
struct Answer {
    // Set by the success and the failure callback alike, so false means that neither has run. That
    // is what the tests for late, silent and orphaned answers rely on.
    bool done = false;
    BackendClientPtr client;
    std::optional<BackendError> error;
};

// The callback keeps a reference to the Answer, so the Answer must live until the frame that
// answers. Paired with onError on the same Answer, it shows the outcome by which of client and
// error is filled.
BackendGateway::ClientAnswer onClient(Answer& a) {
    return [&a](BackendClientPtr c) {
        a.done = true;
        a.client = std::move(c);
    };
}
BackendFailure onError(Answer& a) {
    return [&a](const BackendError& e) {
        a.done = true;
        a.error = e;
    };
}

} // namespace

using LocalBackendTest = BackendFixture;

TEST_F(LocalBackendTest, AccountsAreKeptAsSaltedHashesAndAnsweredOnALaterFrame) {
    open();
    Answer reg;
    backend->simpleRegister(GAME, "key1", "secret-one", "", "", "", BackendData(), "", onClient(reg), onError(reg));
    EXPECT_FALSE(reg.done) << "an answer never comes inside the call";
    frames(1);
    ASSERT_TRUE(reg.client);
    EXPECT_EQ(reg.client->connectUserId(), "key1");

    // The registration made an empty player object and both tables.
    const auto& game = backend->record()["games"][GAME];
    EXPECT_EQ(game["tables"]["PlayerObjects"]["key1"], BackendData::object());
    EXPECT_TRUE(game["tables"].contains("UserTanks"));
    // Taken as a string of its own, because the next registration changes the record that game
    // refers into.
    const std::string hash = game["accounts"]["key1"]["hash"];
    // $y$ is the crypt prefix of a yescrypt hash. Searching backwards from position 0 can match at
    // the very start alone, so 0 means that the text begins with it.
    EXPECT_EQ(hash.rfind("$y$", 0), 0u);

    // A second account with the same password gets another salt.
    Answer reg2;
    backend->simpleRegister(GAME, "key2", "secret-one", "", "", "", BackendData(), "", onClient(reg2), onError(reg2));
    frames(1);
    EXPECT_NE(backend->record()["games"][GAME]["accounts"]["key2"]["hash"], hash);

    // After a new run from the files: right password connects, a wrong one, another game or a
    // taken name fails; the password is nowhere in the file.
    open();
    // open() drains the old store before reading the files again, so both accounts are on the
    // device when the text is searched.
    EXPECT_EQ(read("localBackEnd.json").find("secret-one"), std::string::npos);
    // A wrong password and an unknown user give the same error, so a caller cannot tell from it
    // whether a name exists. An empty game id is told apart from a game that has no such account.
    const struct Case {
        const char* what;
        std::string game, user, password;
        bool register_;
        bool connects;
        // Compared for failing rows; the 0 in the row that connects is never looked at.
        int errorId;
        bool registrationError;
    } cases[] = {
        {"right password", GAME, "key1", "secret-one", false, true, 0, false},
        {"wrong password", GAME, "key1", "secret-two", false, false, BackendError::UNKNOWN_USER, false},
        {"unknown user", GAME, "nobody", "secret-one", false, false, BackendError::UNKNOWN_USER, false},
        {"other game", "brumvale-other", "key1", "secret-one", false, false, BackendError::UNKNOWN_USER, false},
        {"no game id", "", "key1", "secret-one", false, false, BackendError::UNKNOWN_GAME, false},
        {"taken name", GAME, "key1", "x", true, false, BackendError::ALREADY_EXISTS, true},
        {"empty password", GAME, "key3", "", true, false, BackendError::INVALID_ARGUMENT, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh Answer for each row, filled by the single frame below before it goes out of
        // scope, so no row can see the result of another.
        Answer a;
        if (c.register_)
            backend->simpleRegister(c.game, c.user, c.password, "", "", "", BackendData(), "", onClient(a), onError(a));
        else
            backend->simpleConnect(c.game, c.user, c.password, onClient(a), onError(a));
        frames(1);
        ASSERT_TRUE(a.done);
        EXPECT_EQ(bool(a.client), c.connects);
        if (!c.connects) {
            ASSERT_TRUE(a.error);
            EXPECT_TRUE(a.error->serviceError);
            EXPECT_EQ(a.error->errorId, c.errorId);
            EXPECT_EQ(a.error->registrationError, c.registrationError);
        }
    }
    // contains asks without adding anything, where operator[] on a JSON object that can be changed
    // would itself create the key.
    EXPECT_FALSE(backend->record()["games"].contains("brumvale-other")) << "a failed connect leaves no trace";
}

TEST_F(LocalBackendTest, ScoreIndexOrdersStartsAndLimits) {
    // The rows are stored out of order on purpose. "d" stands before "c" with the same 300, yet
    // "c" is expected first, so equal scores go by key. "e" has a text for a score and "f" has
    // none, and both stay out of the index.
    write("localBackEnd.json", R"({"games":{")" + GAME + R"(":{"accounts":{},"tables":{"PlayerObjects":{
        "d":{"gameStats":{"totalScore":300}},
        "a":{"gameStats":{"totalScore":500}},
        "c":{"gameStats":{"totalScore":300}},
        "e":{"gameStats":{"totalScore":"lots"}},
        "f":{"userData":{"nickname":"none"}},
        "b":{"gameStats":{"totalScore":100.5}}}}}}})");
    open();
    Answer token;
    // The file has no accounts at all: an accepted token is enough to connect, and "reader" is the
    // user it stands for.
    backend->acceptAccessToken("tok", "reader");
    BackendClientPtr client;
    backend->accessTokenConnect(GAME, "tok", "", [&](BackendClientPtr c, const std::string&) { client = c; }, {});
    frames(1);
    ASSERT_TRUE(client);
    auto db = client->database();

    const struct Case {
        const char* what;
        // An unset bound leaves that end open. The index runs downwards, so start is the highest
        // score allowed and stop the lowest, both inclusive. A start of 299 skips 500 and both
        // 300s and leaves "b" with 100.5; a start of 0 leaves nothing.
        std::optional<BackendData> start, stop;
        int limit;
        std::vector<std::string> keys;
    } cases[] = {
        {"from the top", std::nullopt, std::nullopt, 15, {"a", "c", "d", "b"}},
        {"the limit holds", std::nullopt, std::nullopt, 2, {"a", "c"}},
        {"a start keeps rows at or below it", BackendData(300), std::nullopt, 15, {"c", "d", "b"}},
        {"a start between scores", BackendData(299), std::nullopt, 15, {"b"}},
        {"a stop keeps rows at or above it", std::nullopt, BackendData(300), 15, {"a", "c", "d"}},
        {"a start below every score", BackendData(0), std::nullopt, 15, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::optional<std::vector<std::string>> got;
        db->loadRange("PlayerObjects", "ByScoreDescending", c.start, c.stop, c.limit,
                      [&](std::vector<BackendObjectPtr> rows) {
                          // Filled even when there are no rows, so an empty result differs from no
                          // answer at all, which would leave got unset and stop the test below.
                          got.emplace();
                          for (auto& r : rows) got->push_back(r->key());
                      },
                      {});
        frames(1);
        ASSERT_TRUE(got);
        EXPECT_EQ(*got, c.keys);
    }

    // Each row breaks one argument and leaves the others usable, so the error id shows which check
    // refused the call. A limit of 0 is refused, not taken as unlimited.
    const struct Bad {
        const char* what;
        std::string table, index;
        std::optional<BackendData> start;
        int limit;
        int errorId;
    } bad[] = {
        {"unknown index", "PlayerObjects", "ByName", std::nullopt, 15, BackendError::UNKNOWN_INDEX},
        {"index of another table", "UserTanks", "ByScoreDescending", std::nullopt, 15, BackendError::UNKNOWN_TABLE},
        {"no limit", "PlayerObjects", "ByScoreDescending", std::nullopt, 0, BackendError::INVALID_ARGUMENT},
        {"a start that is no number", "PlayerObjects", "ByScoreDescending", BackendData("x"), 15, BackendError::INVALID_ARGUMENT},
    };
    for (const Bad& b : bad) {
        SCOPED_TRACE(b.what);
        Answer a;
        db->loadRange(b.table, b.index, b.start, std::nullopt, b.limit, [&](auto) { a.done = true; }, onError(a));
        frames(1);
        ASSERT_TRUE(a.error);
        EXPECT_EQ(a.error->errorId, b.errorId);
    }
}

TEST_F(LocalBackendTest, ObjectsCreateLoadSaveAndPersist) {
    open();
    Answer reg;
    backend->simpleRegister(GAME, "me", "pw", "", "", "", BackendData(), "", onClient(reg), onError(reg));
    frames(1);
    ASSERT_TRUE(reg.client);
    auto db = reg.client->database();

    BackendObjectPtr mine;
    db->loadMyPlayerObject([&](BackendObjectPtr o) { mine = o; }, {});
    frames(1);
    ASSERT_TRUE(mine);
    EXPECT_EQ(mine->key(), "me");
    // Changes the loaded object in memory. It takes the save below to store it, which the 42 read
    // after the reopening proves.
    mine->data()["gameStats"] = {{"totalScore", 42}};
    bool saved = false;
    mine->save([&] { saved = true; });
    frames(1);
    EXPECT_TRUE(saved);

    BackendObjectPtr tank;
    // Keys belong to their table: "me" is already the key of the player object, and the same key
    // is still free in UserTanks.
    db->createObject("UserTanks", "me", BackendData{{"name", "Cromwell"}}, [&](BackendObjectPtr o) { tank = o; }, {});
    frames(1);
    ASSERT_TRUE(tank);
    Answer again;
    // The refused call carries an empty object, so finding the name "Cromwell" after the reopening
    // also shows that a duplicate create does not overwrite.
    db->createObject("UserTanks", "me", BackendData::object(), [&](auto) { again.done = true; }, onError(again));
    Answer unknown;
    db->createObject("Nothing", "me", BackendData::object(), [&](auto) { unknown.done = true; }, onError(unknown));
    // Both calls were made before this step, and one frame answers them both.
    frames(1);
    ASSERT_TRUE(again.error && unknown.error);
    EXPECT_EQ(again.error->errorId, BackendError::ALREADY_EXISTS);
    EXPECT_EQ(unknown.error->errorId, BackendError::UNKNOWN_TABLE);

    // The client and objects from before belong to the closed back end, so the test logs in again
    // and gets new ones. What it finds from here on came from the file.
    open();
    Answer conn;
    backend->simpleConnect(GAME, "me", "pw", onClient(conn), onError(conn));
    frames(1);
    ASSERT_TRUE(conn.client);
    std::vector<BackendObjectPtr> got;
    // The result has one place for each key asked for, in the same order. "me" gives a row and the
    // missing "you" a null pointer, so a caller has to check the rows before using them.
    conn.client->database()->loadKeys("UserTanks", {"me", "you"}, [&](auto rows) { got = rows; }, {});
    BackendObjectPtr reloaded;
    conn.client->database()->loadMyPlayerObject([&](BackendObjectPtr o) { reloaded = o; }, {});
    frames(1);
    ASSERT_EQ(got.size(), 2u);
    ASSERT_TRUE(got[0]);
    EXPECT_EQ(got[0]->data()["name"], "Cromwell");
    EXPECT_FALSE(got[1]);
    ASSERT_TRUE(reloaded);
    EXPECT_EQ(reloaded->data()["gameStats"]["totalScore"], 42);

    // The service room, and only it.
    std::shared_ptr<BackendConnection> room;
    // The error of the lobby request is kept apart from the service room's result, since both are
    // answered in the same frame.
    Answer other;
    conn.client->createJoinRoom("$service-room$", "Global", false, {}, {}, [&](auto r) { room = r; }, {});
    conn.client->createJoinRoom("lobby", "Global", false, {}, {}, [&](auto) { other.done = true; }, onError(other));
    frames(1);
    ASSERT_TRUE(room);
    EXPECT_EQ(room->roomId(), "$service-room$");
    EXPECT_TRUE(other.error);
}

TEST_F(LocalBackendTest, AccessTokensOnlyFromTheGivenSet) {
    open();
    backend->acceptAccessToken("good", "fb-user");
    // A valid token is not enough by itself: "good" without a game id fails with UNKNOWN_GAME,
    // while a token outside the set fails with INVALID_AUTH, the empty one included.
    const struct Case {
        const char* token;
        std::string game;
        bool connects;
        int errorId;
    } cases[] = {
        {"good", GAME, true, 0},
        {"forged", GAME, false, BackendError::INVALID_AUTH},
        {"", GAME, false, BackendError::INVALID_AUTH},
        {"good", "", false, BackendError::UNKNOWN_GAME},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.token);
        BackendClientPtr client;
        std::string user;
        std::optional<BackendError> error;
        // Unlike simpleConnect, this call hands back the user id with the client, and its error
        // comes as a pointer. The error is copied in the callback because it is read after the
        // frame.
        backend->accessTokenConnect(c.game, c.token, "",
                                    [&](BackendClientPtr cl, const std::string& id) { client = cl, user = id; },
                                    [&](const BackendError* e) { error = *e; });
        frames(1);
        EXPECT_EQ(bool(client), c.connects);
        if (c.connects) {
            EXPECT_EQ(user, "fb-user");
        } else {
            ASSERT_TRUE(error);
            EXPECT_EQ(error->errorId, c.errorId);
        }
    }
}

TEST_F(LocalBackendTest, TestHooksFailDelayAndSilence) {
    open();
    BackendError injected;
    injected.serviceError = true;
    injected.errorId = 0;
    injected.message = "down";
    // Arms the hook before the call it is meant for. The message "down" is what tells the injected
    // error from one the back end would raise itself.
    backend->failNext(Call::Register, injected);
    Answer first, second;
    backend->simpleRegister(GAME, "u", "pw", "", "", "", BackendData(), "", onClient(first), onError(first));
    frames(1);
    ASSERT_TRUE(first.error);
    EXPECT_EQ(first.error->message, "down");
    // Since no account was left behind, the same name can be registered again below and does not
    // end in ALREADY_EXISTS.
    EXPECT_FALSE(backend->record()["games"].contains(GAME)) << "a failed call changes nothing";
    backend->simpleRegister(GAME, "u", "pw", "", "", "", BackendData(), "", onClient(second), onError(second));
    frames(1);
    EXPECT_TRUE(second.client) << "the hook fails one call only";

    // 0.5 s at 60 frames a second: the answer comes on the 30th frame.
    backend->setAnswerDelay(500);
    Answer late;
    backend->simpleConnect(GAME, "u", "pw", onClient(late), onError(late));
    // 29 frames are about 483 ms, just short of the 500 ms delay; the next step reaches it.
    // Testing both sides catches an answer that is a frame early or late.
    frames(29);
    EXPECT_FALSE(late.done);
    frames(1);
    EXPECT_TRUE(late.client);

    // The delay is cleared first, so that the silence below comes from the second hook and not
    // from a late answer.
    backend->setAnswerDelay(0);
    backend->setNeverAnswer(true);
    Answer never;
    backend->simpleConnect(GAME, "u", "pw", onClient(never), onError(never));
    // 600 frames are ten seconds at 60 frames a second, far beyond the delay used before.
    frames(600);
    EXPECT_FALSE(never.done);

    // Answers of a back end that is gone never run.
    backend->setNeverAnswer(false);
    // With delay and silence both off, this answer would be due on the next frame, so dropping the
    // back end is the one thing that can hold it back.
    Answer orphan;
    backend->simpleConnect(GAME, "u", "pw", onClient(orphan), onError(orphan));
    backend.reset();
    frames(1);
    EXPECT_FALSE(orphan.done);
}

TEST_F(LocalBackendTest, DamagedStoreIsKeptAsideWithALogLine) {
    // Two kinds of damage take two ways. Text that cannot be parsed is kept as .corrupt-1, while
    // valid JSON of the wrong form, here accounts as a list and not an object, is kept as .kept-1,
    // each with its own log line.
    const struct Case {
        const char* what;
        std::string text;
        const char* keptFile;
        const char* line;
    } cases[] = {
        {"not JSON", "{\"games\": [", "localBackEnd.json.corrupt-1", "could not be read"},
        {"wrong shape", R"({"games":{"g":{"accounts":[],"tables":{}}}})", "localBackEnd.json.kept-1", "not in its shape"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The copies are numbered, so each case needs an empty folder for its copy to get the
        // number 1.
        wipe();
        write("localBackEnd.json", c.text);
        // Has to be in place before open(), because the damage is reported while the files are
        // being read.
        platform::Log::Capture log;
        open();
        EXPECT_TRUE(log.contains(c.line));
        EXPECT_EQ(read(c.keptFile), c.text);
        EXPECT_TRUE(backend->record()["games"].empty());
        // The back end goes on working from empty.
        Answer reg;
        backend->simpleRegister(GAME, "u", "pw", "", "", "", BackendData(), "", onClient(reg), onError(reg));
        frames(1);
        EXPECT_TRUE(reg.client);
    }
}

// Damage inside one account or one object costs only that: the stored file is kept as it was, a
// line names what was damaged, the other accounts stay, and the damaged account's next login with
// its password gets in (and sets a new hash) or finds its object again empty.
TEST_F(LocalBackendTest, DamagedAccountsAndObjectsAreKeptLoggedAndRecoverAtLogin) {
    const struct Case {
        const char* what;
        // Gets the record of the one game and changes it in place; the whole parsed file is then
        // written back with that damage in it.
        std::function<void(BackendData& game)> damage;
        std::string line;  // a piece of the warning
    } cases[] = {
        {"a hash that is no text", [](BackendData& g) { g["accounts"]["u"]["hash"] = 5; }, "the account u of " + GAME + " holds no password hash"},
        {"an account that is no record", [](BackendData& g) { g["accounts"]["u"] = "x"; }, "holds no password hash"},
        {"a cut hash",
         [](BackendData& g) {
             std::string h = g["accounts"]["u"]["hash"];
             // Cuts from the last $ on, so $y$parameters$salt$hash becomes $y$parameters$salt. The
             // start still looks like a password hash, but there is nothing left to compare a
             // password with.
             g["accounts"]["u"]["hash"] = h.substr(0, h.rfind('$'));
         },
         "the password hash of u of " + GAME + " was damaged"},
        {"a hash that is no hash", [](BackendData& g) { g["accounts"]["u"]["hash"] = "not a hash"; }, "was damaged"},
        {"an own object that is no record", [](BackendData& g) { g["tables"]["PlayerObjects"]["u"] = 17; },
         "the player object of u held number, not a record"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        wipe();
        open();
        // The damage goes to "u"; "v" stays whole and shows that its neighbour's damage does not
        // reach it.
        Answer u, v;
        backend->simpleRegister(GAME, "u", "pw-u", "", "", "", BackendData(), "", onClient(u), onError(u));
        backend->simpleRegister(GAME, "v", "pw-v", "", "", "", BackendData(), "", onClient(v), onError(v));
        frames(1);
        ASSERT_TRUE(u.client && v.client);
        // Registrations may still be waiting to be written, so the store is drained before the
        // file is read and changed.
        store->drain();
        BackendData stored = BackendData::parse(read("localBackEnd.json"));
        c.damage(stored["games"][GAME]);
        // Back end and store are closed before the damaged text is written, so that no write of
        // theirs replaces it and the next open() has to read it.
        backend.reset();
        store.reset();
        write("localBackEnd.json", stored.dump());

        platform::Log::Capture log;
        open();
        Answer wrong, again, other;
        // Recovery must not loosen the check for whole accounts, so a wrong password for "v" is
        // tried in the same run in which "u" is mended.
        backend->simpleConnect(GAME, "v", "not-v", onClient(wrong), onError(wrong));
        backend->simpleConnect(GAME, "u", "pw-u", onClient(again), onError(again));
        backend->simpleConnect(GAME, "v", "pw-v", onClient(other), onError(other));
        frames(1);
        EXPECT_TRUE(wrong.error) << "a whole hash still wants its password";
        ASSERT_TRUE(again.client) << "the damaged account gets in with its password";
        EXPECT_TRUE(other.client) << "the other account is still there";
        BackendObjectPtr mine;
        again.client->database()->loadMyPlayerObject([&](BackendObjectPtr o) { mine = o; }, {});
        frames(1);
        ASSERT_TRUE(mine);
        // Holds for all rows: where the object was damaged it is replaced by an empty record, and
        // where the hash was damaged the object was a record all along.
        EXPECT_TRUE(mine->data().is_object());
        // Read after both the login and the loading of the object, so a warning from either step
        // is found.
        EXPECT_TRUE(log.contains(c.line)) << testing::PrintToString(log.lines());
        EXPECT_TRUE(log.contains("the stored file is kept as")) << testing::PrintToString(log.lines());
        // Compared as parsed values with the damaged record, which shows that the copy was taken
        // before the mending changed the file.
        EXPECT_EQ(BackendData::parse(read("localBackEnd.json.kept-1")), stored) << "the file as it was is kept";
        EXPECT_FALSE(std::filesystem::exists(dir / "localBackEnd.json.kept-2")) << "one copy per run";

        // Mended for good: the next run lets the same password in without a word.
        log.clear();
        open();
        Answer next, refused;
        backend->simpleConnect(GAME, "u", "pw-u", onClient(next), onError(next));
        // The hash set at recovery must be a real one: a mended account that let any password in
        // would pass the check of next but fail here.
        backend->simpleConnect(GAME, "u", "other", onClient(refused), onError(refused));
        frames(1);
        EXPECT_TRUE(next.client);
        EXPECT_TRUE(refused.error) << "the new hash wants the password that set it";
        EXPECT_FALSE(log.contains("LocalBackend:")) << testing::PrintToString(log.lines());
    }
}

TEST_F(LocalBackendTest, AccountOfTheInstallIsRandomSeparateAndKept) {
    store = platform::LocalStore::make(dir);
    auto account = BackendAccount::loadOrCreate(*store);
    ASSERT_TRUE(account);
    EXPECT_EQ(account->playerKey.size(), 32u);
    EXPECT_EQ(account->secret.size(), 64u);
    // The secret must not contain the player key, since knowing the key would then give away part
    // of the secret.
    EXPECT_EQ(account->secret.find(account->playerKey), std::string::npos);
    // The new account has to be on the device before a second store is opened, or the second load
    // would find no file and draw new values.
    store->drain();
    store = platform::LocalStore::make(dir);
    auto again = BackendAccount::loadOrCreate(*store);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->playerKey, account->playerKey);
    EXPECT_EQ(again->secret, account->secret);

    // Another install draws other values.
    store.reset();
    // Pending writes are finished before the file is removed; one that came later would bring the
    // old account back and the values would not differ.
    platform::LocalStore::drainAll();
    std::filesystem::remove(dir / "backEndAccount.json");
    store = platform::LocalStore::make(dir);
    auto other = BackendAccount::loadOrCreate(*store);
    ASSERT_TRUE(other);
    EXPECT_NE(other->playerKey, account->playerKey);
    EXPECT_NE(other->secret, account->secret);

    // A damaged account is copied aside and replaced.
    store.reset();
    platform::LocalStore::drainAll();
    // Valid JSON with both fields present, but 5 and 1 characters long where a created account has
    // 32 and 64. It is the form that is refused here, not the parsing.
    write("backEndAccount.json", R"({"playerKey":"short","secret":"x"})");
    store = platform::LocalStore::make(dir);
    platform::Log::Capture log;
    auto replaced = BackendAccount::loadOrCreate(*store);
    ASSERT_TRUE(replaced);
    EXPECT_EQ(replaced->secret.size(), 64u);
    EXPECT_TRUE(log.contains("not in its shape"));
    // The old text is kept character for character, so the values that were replaced can still be
    // looked up.
    EXPECT_EQ(read("backEndAccount.json.kept-1"), R"({"playerKey":"short","secret":"x"})");
}
