/*
 * Runs a login as a chain of asynchronous steps, then answers leaderboard queries through the
 * connected client. Both login routes end in onConnected, which stores the client and asks for the
 * player object; that answer settles the outcome and runs the caller's callback. The queries need
 * the client, and the position query also needs the player object. Answers hold the service weakly
 * and lock it on arrival, so the service must be owned by the shared pointer in slot(). Back-end
 * records are read through helpers that turn missing or mistyped members into empty text or zero.
 */
#include "game/mvc/services/playerio/login/PlayerIOLoginService.hpp"

#include "game/mvc/data/GameVals.hpp"
#include "platform/core/Log.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace game {

using platform::Log;

namespace {

// The static is built on first use; handing it out by reference lets instance() fill it and
// resetInstance() empty it.
std::shared_ptr<PlayerIOLoginService>& slot() {
    static std::shared_ptr<PlayerIOLoginService> service;
    return service;
}

const char* PLAYER_OBJECTS = "PlayerObjects";
const char* BY_SCORE_DESCENDING = "ByScoreDescending";

// A record that is not an object, a missing member and a member of another type all read as empty
// text, so callers need no type checks of their own.
std::string textMember(const BackendData& record, const char* name) {
    if (!record.is_object()) return "";
    auto it = record.find(name);
    return it != record.end() && it->is_string() ? it->get<std::string>() : "";
}

// A member as a whole number: 0 when it is missing or no number, fractions dropped, kept in range.
std::int64_t wholeMember(const BackendData& record, const char* name) {
    if (!record.is_object()) return 0;
    auto it = record.find(name);
    if (it == record.end() || !it->is_number()) return 0;
    // Integers take their own path because a double holds whole numbers exactly only up to 2^53.
    if (it->is_number_integer()) {
        // An unsigned value above the signed maximum would turn negative in the cast, so it is
        // capped first.
        if (it->is_number_unsigned())
            return static_cast<std::int64_t>(std::min<std::uint64_t>(it->get<std::uint64_t>(),
                                                                      std::numeric_limits<std::int64_t>::max()));
        return it->get<std::int64_t>();
    }
    // 12.9 becomes 12 and -3.7 becomes -3; NaN and infinity give 0.
    const double v = std::trunc(it->get<double>());
    if (!std::isfinite(v)) return 0;
    // The bound lies a little under 2^63 (about 9.223e18), because casting a double outside the
    // 64-bit range is undefined behaviour. Values past it snap to the limit.
    if (v >= 9.2e18) return std::numeric_limits<std::int64_t>::max();
    if (v <= -9.2e18) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(v);
}

// The error id is added only for a service error.
void logError(const std::string& what, const BackendError& error) {
    std::string line = "PlayerIO: " + what + ": " + Log::escape(error.message);
    if (error.serviceError) line += " (error id " + std::to_string(error.errorId) + ")";
    Log::warn(line);
}

} // namespace

// Ownership by a shared_ptr is required: without it weak_from_this() is empty and the answers to
// requests would all be dropped.
PlayerIOLoginService& PlayerIOLoginService::instance() {
    auto& service = slot();
    if (!service) service = std::make_shared<PlayerIOLoginService>();
    return *service;
}

// A reference taken from instance() earlier dangles after this unless something else still holds
// the service. The next instance() starts with fresh state, so gateway and secret must be set
// again.
void PlayerIOLoginService::resetInstance() { slot().reset(); }

std::string PlayerIOLoginService::buildGameId(bool allowLocal) {
    const char* env = GameVals::VERSION_RELEASE ? "release"
                      : GameVals::VERSION_TEST  ? "test"
                      : GameVals::VERSION_STAGE ? "staging"
                      : allowLocal              ? "local"
                                                : nullptr;
    // env is null only when no version flag is set and the local id is not allowed; this return
    // has to come before env serves as a lookup key.
    if (!env) return "";
    auto it = GameVals::VERSIONS.find(env);
    return it == GameVals::VERSIONS.end() ? "" : it->second;
}

// A missing userData or gameStats leaves its fields at their defaults, "" and 0, so a fresh player
// still gives a usable row.
ScoreRecord PlayerIOLoginService::transformScoreObject(const BackendObject& object) {
    ScoreRecord record;
    const BackendData& data = object.data();
    if (data.is_object() && data.contains("userData")) {
        record.nickname = textMember(data["userData"], "nickname");
        record.country = textMember(data["userData"], "country");
    }
    if (data.is_object() && data.contains("gameStats")) {
        const BackendData& stats = data["gameStats"];
        record.totalScore = wholeMember(stats, "totalScore");
        record.zombieCount = wholeMember(stats, "zombieCount");
        record.playerLevel = wholeMember(stats, "playerLevel");
    }
    record.playerKey = object.key();
    return record;
}

// Empty rows are skipped, so the result can be shorter than the input.
std::vector<ScoreRecord> PlayerIOLoginService::records(const std::vector<BackendObjectPtr>& rows) {
    std::vector<ScoreRecord> out;
    for (const auto& row : rows)
        if (row) out.push_back(transformScoreObject(*row));
    return out;
}

void PlayerIOLoginService::connectOrRegisterUser(const std::string& playerKey, const std::string& email,
                                                 platform::Stage* stage, Callback callback) {
    _player_key = playerKey;
    _email = email;
    _stage = stage;
    dataLoadedCallback = std::move(callback);
    _outcome = LoginOutcome::Pending;
    const std::string gameId = buildGameId(true);
    if (gameId.empty() || !_gateway || _secret.empty()) {
        Log::warn(gameId.empty() ? "PlayerIO: no game id set"
                  : !_gateway    ? "PlayerIO: no back end set"
                                 : "PlayerIO: no account secret set");
        // This path answers at once: the callback runs before connectOrRegisterUser returns, with
        // the flag and the outcome already set for it to read.
        _couldntConnect = true;
        endLogin(LoginOutcome::Failed);
        if (dataLoadedCallback) dataLoadedCallback();
        return;
    }
    std::weak_ptr<PlayerIOLoginService> weak = weak_from_this();
    _gateway->simpleConnect(
        gameId, _player_key, _secret,
        [weak](BackendClientPtr client) {
            if (auto self = weak.lock()) self->onConnected(std::move(client), LoginOutcome::Connected);
        },
        [weak, gameId](const BackendError&) {
            // Any connect failure leads to a registration attempt, and the connect error itself is
            // not logged. The gateway is checked again because it may have been replaced by the
            // time this answer arrives.
            auto self = weak.lock();
            if (!self || !self->_gateway) return;
            self->_gateway->simpleRegister(
                gameId, self->_player_key, self->_secret, self->_email, "", "", BackendData(), "",
                [weak](BackendClientPtr client) {
                    if (auto self = weak.lock()) self->onConnected(std::move(client), LoginOutcome::Registered);
                },
                [weak](const BackendError& error) {
                    auto self = weak.lock();
                    if (!self) return;
                    logError("registration failed", error);
                    self->endLogin(LoginOutcome::Failed);
                    // Only a service error with id 0 that carries no registration error counts as
                    // the back end being out of reach and lets the caller go on. Other failures
                    // end as Failed without the callback.
                    if (error.serviceError && error.errorId == 0 && !error.registrationError) {
                        self->_couldntConnect = true;
                        if (self->dataLoadedCallback) self->dataLoadedCallback();
                    }
                });
        });
}

void PlayerIOLoginService::connectFBUser(const std::string& facebookUserKey, const std::string& accessToken,
                                         platform::Stage* stage, Callback callback) {
    _stage = stage;
    _fb_token = accessToken;
    dataLoadedCallback = std::move(callback);
    _outcome = LoginOutcome::Pending;
    _game_id = buildGameId(false);
    if (_game_id.empty() || !_gateway) {
        Log::warn(_game_id.empty() ? "PlayerIO: no game id set" : "PlayerIO: no back end set");
        _couldntConnect = true;
        endLogin(LoginOutcome::Failed);
        return;
    }
    std::weak_ptr<PlayerIOLoginService> weak = weak_from_this();
    _gateway->accessTokenConnect(
        _game_id, _fb_token, "",
        [weak](BackendClientPtr client, const std::string&) {
            auto self = weak.lock();
            if (!self) return;
            Log::info("PlayerIO succesfully connected with FB oauth");
            self->onConnected(std::move(client), LoginOutcome::Connected);
        },
        [weak](const BackendError* error) {
            auto self = weak.lock();
            if (!self) return;
            self->endLogin(LoginOutcome::Failed);
            // The error may be absent here; the login then ends as Failed but couldntConnect()
            // keeps its earlier value.
            if (!error) {
                Log::warn("facebook error - but no object passed");
                return;
            }
            self->_couldntConnect = true;
            Log::warn(error->errorId == 0 ? "couldnt connect with oauth - 2" : "couldnt connect with oauth - 1");
        });
}

// The outcome is parked in _pendingOutcome until the player object arrives. In between,
// isUserConnected() is already true while loginOutcome() is still Pending.
void PlayerIOLoginService::onConnected(BackendClientPtr client, LoginOutcome outcome) {
    _currentClient = std::move(client);
    _pendingOutcome = outcome;
    loadPlayerObject();
}

void PlayerIOLoginService::loadPlayerObject() {
    if (!_currentClient) return;
    std::weak_ptr<PlayerIOLoginService> weak = weak_from_this();
    _currentClient->database()->loadMyPlayerObject(
        [weak](BackendObjectPtr object) {
            auto self = weak.lock();
            if (!self || !object) return;
            Log::info("PlayerIO PlayerObject is loaded");
            self->playerObject = object;
            // The object's key replaces the one the caller gave, and later users of playerKey(),
            // such as the public tank record, rely on it.
            self->_player_key = object->key();
            self->playerLoaded = true;
            // The object, key, flag and outcome are all set before the callback, which may read
            // them or start a query straight away.
            self->endLogin(self->_pendingOutcome);
            if (self->dataLoadedCallback) self->dataLoadedCallback();
        },
        [weak](const BackendError& error) {
            auto self = weak.lock();
            if (!self) return;
            logError("the player object could not be loaded", error);
            // The client stays set after this failure, so isUserConnected() remains true although
            // the login counts as Failed; the callback does not run.
            self->endLogin(LoginOutcome::Failed);
        });
}

void PlayerIOLoginService::loadTopPlayersScore(Callback callback) {
    // Clearing comes before the client check, so a refused call also leaves the list empty.
    topPlayerScores.clear();
    if (!_currentClient) {
        Log::warn("PlayerIO: the top players are asked for before a login");
        return;
    }
    std::weak_ptr<PlayerIOLoginService> weak = weak_from_this();
    _currentClient->database()->loadRange(
        PLAYER_OBJECTS, BY_SCORE_DESCENDING, std::nullopt, std::nullopt, LEADERBOARD_ROWS,
        [weak, callback](std::vector<BackendObjectPtr> rows) {
            auto self = weak.lock();
            if (!self) return;
            auto more = records(rows);
            self->topPlayerScores.insert(self->topPlayerScores.end(), more.begin(), more.end());
            // The rows and the flag are in place before the callback reads them.
            self->topPlayersScoreLoaded = true;
            if (callback) callback();
        },
        [weak](const BackendError& error) {
            if (weak.lock()) logError("the top players could not be loaded", error);
        });
}

void PlayerIOLoginService::loadMyPositionScore(Callback callback) {
    myPositionScoreObjects.clear();
    // Kept as well as captured below, because assembleMyPositionWindow falls back to it when a
    // list is missing.
    myPositionCallbackFunction = callback;
    if (!_currentClient || !playerObject) {
        Log::warn("PlayerIO: the position is asked for before the player object has loaded");
        return;
    }
    const BackendData& data = playerObject->data();
    // Taken from the player object in memory, so a record without gameStats asks from score 0. A
    // total of 1200 makes 1200 the start of the range, with no stop and at most 15 rows.
    const std::int64_t score = data.is_object() && data.contains("gameStats") ? wholeMember(data["gameStats"], "totalScore") : 0;
    std::weak_ptr<PlayerIOLoginService> weak = weak_from_this();
    _currentClient->database()->loadRange(
        PLAYER_OBJECTS, BY_SCORE_DESCENDING, BackendData(score), std::nullopt, LEADERBOARD_ROWS,
        [weak, callback](std::vector<BackendObjectPtr> rows) {
            auto self = weak.lock();
            if (!self) return;
            auto more = records(rows);
            self->myPositionScoreObjects.insert(self->myPositionScoreObjects.end(), more.begin(), more.end());
            self->myPositionPlayerScoresLoaded = true;
            if (callback) callback();
        },
        [weak](const BackendError& error) {
            if (!weak.lock()) return;
            Log::warn("Error during loading first batch of my position leaderboard scores");
            logError("the position query failed", error);
        });
}

void PlayerIOLoginService::joinServiceRoom() {
    if (!_currentClient) {
        Log::warn("PlayerIO: the service room is asked for before a login");
        return;
    }
    std::weak_ptr<PlayerIOLoginService> weak = weak_from_this();
    _currentClient->createJoinRoom(
        "$service-room$", "Global", false, BackendData(), BackendData(),
        [weak](std::shared_ptr<BackendConnection>) {
            // The connection handed in is not stored, so the service keeps no hold on the room.
            if (weak.lock()) Log::info("PlayerIO: joined the service room");
        },
        [weak](const BackendError& error) {
            if (weak.lock()) logError("the service room could not be joined", error);
        });
}

void PlayerIOLoginService::assembleMyPositionWindow(Callback callback) {
    // The first list starts out empty but present and the second starts out absent, so until the
    // second is set this branch is taken and `callback` is not used.
    if (!myPositionPlayerObjects1 || !myPositionPlayerObjects2) {
        if (myPositionCallbackFunction) myPositionCallbackFunction();
        return;
    }
    const auto& above = *myPositionPlayerObjects1;
    const auto& below = *myPositionPlayerObjects2;
    const int a = static_cast<int>(above.size());
    const int b = static_cast<int>(below.size());
    // With plenty of rows on both sides this takes 7 above and indices 1 to 8 below, 15 in all.
    // endBelow is exclusive, and index 0 is the player's own row.
    int numberAbove = 7;
    int endBelow = 9;
    if (a < 7) {
        numberAbove = a;
        // With 3 above and 13 below, endBelow is 13: indices 1 to 12 give 12 rows, and 3 + 12 =
        // 15.
        if (b >= LEADERBOARD_ROWS - a) endBelow = LEADERBOARD_ROWS + 1 - a;
    } else if (b < 9) {
        endBelow = b;
    }
    // With 3 above and exactly 12 below, the step before gives 13, one past the list; this brings
    // it back to 12.
    endBelow = std::min(endBelow, b);
    std::vector<BackendObjectPtr> window(above.end() - numberAbove, above.end());
    for (int i = 1; i < endBelow; ++i) window.push_back(below[static_cast<std::size_t>(i)]);
    myPositionScores = records(window);
    // `above` refers to this very list, so it may be replaced only after the window has been
    // copied out. From here on it holds the whole window.
    myPositionPlayerObjects1 = std::move(window);
    myPositionPlayerScoresLoaded = true;
    if (callback) callback();
}

} // namespace game
