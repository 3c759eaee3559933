#pragma once

#include "game/mvc/services/playerio/Backend.hpp"
#include "game/mvc/services/playerio/login/ScoreRecord.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class Stage;
}

namespace game {

// The game's login at the cloud back end and its leaderboard queries, one service for the run.
//
// - The simple route logs in with the player key as user name and the install's secret
//   (setSecret, from BackendAccount) as password, and registers the user when that fails. Connect
//   and register use the same game id: the release id in a release build, else the test id in a
//   test build, else the staging id in a staging build, else the local id (GameVals::VERSIONS).
//   With no id for the build (or no gateway or secret) nothing is sent: couldntConnect() is set,
//   the log says so and the callback runs, so that the caller goes on without the back end.
// - The access-token route picks its id the same way but never the local one; its failures set
//   couldntConnect() and are logged, and its callback does not run.
// - Once connected the player object is loaded; its key becomes the player key and the callback
//   runs (once per login).
// - Every answer comes on a later frame through the gateway (main thread). The queries need a
//   connected client (the position query also the player object); called earlier they log and do
//   nothing. An answer for a service that is gone (resetInstance) never runs.
// - The secret is never logged.
class PlayerIOLoginService final : public std::enable_shared_from_this<PlayerIOLoginService> {
public:
    using Callback = std::function<void()>;

    static constexpr int LEADERBOARD_ROWS = 15;

    // How the last login went, for tools: still waiting, connected, registered then connected, or
    // ended without a connection.
    enum class LoginOutcome { Pending, Connected, Registered, Failed };

    static PlayerIOLoginService& instance();
    // Forgets the one service (tests and tools); pending answers of the old one never run.
    static void resetInstance();

    // What the service talks to and the password of the simple route.
    void setGateway(std::shared_ptr<BackendGateway> gateway) { _gateway = std::move(gateway); }
    void setSecret(std::string secret) { _secret = std::move(secret); }

    void connectOrRegisterUser(const std::string& playerKey, const std::string& email, platform::Stage* stage,
                               Callback callback = {});
    void connectFBUser(const std::string& facebookUserKey, const std::string& accessToken, platform::Stage* stage,
                       Callback callback = {});
    void loadTopPlayersScore(Callback callback = {});
    void loadMyPositionScore(Callback callback = {});

    bool isUserConnected() const { return _currentClient != nullptr; }
    BackendClientPtr currentClient() const { return _currentClient; }
    const std::string& id() const { return _player_key; }
    const std::string& playerKey() const { return _player_key; }
    void setPlayerKey(const std::string& key) { _player_key = key; }
    bool couldntConnect() const { return _couldntConnect; }
    void disconnectUser(const std::string& reason = "") {}
    LoginOutcome loginOutcome() const { return _outcome; }

    // The record a leaderboard row shows of one player object.
    static ScoreRecord transformScoreObject(const BackendObject& object);

    // Joins the service room; the outcome is only logged. Nothing in the game calls it.
    void joinServiceRoom();
    // Builds the window around the player's position from myPositionPlayerObjects1 (the rows above,
    // nearest last) and myPositionPlayerObjects2 (the player's row first, then the rows below):
    // up to 7 above and as many below as make 15. With both lists it fills myPositionScores, sets
    // myPositionPlayerScoresLoaded and runs `callback`; otherwise it runs
    // myPositionCallbackFunction. Nothing in the game calls it.
    void assembleMyPositionWindow(Callback callback = {});

    std::string _player_key;
    bool playerLoaded = false;
    BackendObjectPtr playerObject;
    std::vector<ScoreRecord> topPlayerScores;
    std::optional<std::vector<BackendObjectPtr>> myPositionPlayerObjects2;
    std::vector<ScoreRecord> myPositionScoreObjects;
    bool myPositionPlayerScoresLoaded = false;
    Callback dataLoadedCallback;
    bool topPlayersScoreLoaded = false;
    std::vector<ScoreRecord> myPositionScores;
    Callback myPositionCallbackFunction;
    std::optional<std::vector<BackendObjectPtr>> myPositionPlayerObjects1 = std::vector<BackendObjectPtr>{};

private:
    // The game id of the build; "" when none is set. `allowLocal` false for the access-token route.
    static std::string buildGameId(bool allowLocal);
    void onConnected(BackendClientPtr client, LoginOutcome outcome);
    void loadPlayerObject();
    void endLogin(LoginOutcome outcome) { _outcome = outcome; }
    static std::vector<ScoreRecord> records(const std::vector<BackendObjectPtr>& rows);

    BackendClientPtr _currentClient;
    std::string _email;
    platform::Stage* _stage = nullptr;
    bool _couldntConnect = false;
    std::string _game_id;
    std::string _fb_token;
    std::shared_ptr<BackendGateway> _gateway;
    std::string _secret;
    LoginOutcome _outcome = LoginOutcome::Pending;
    LoginOutcome _pendingOutcome = LoginOutcome::Connected;
};

} // namespace game
