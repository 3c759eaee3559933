#pragma once

#include "game/mvc/services/playerio/Backend.hpp"
#include "game/mvc/services/playerio/PasswordHash.hpp"

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

namespace platform {
class LocalStore;
}

namespace game {

// The cloud back end of this machine: an in-process service kept in the store "localBackEnd" of a
// profile folder.
//
// - Data is kept per game id: the accounts (user name and a salted yescrypt hash of the password;
//   the password itself is never kept or logged), and the tables "PlayerObjects" (an empty object is
//   made for a user at registration, or at the first access-token connect) and "UserTanks".
// - The index "ByScoreDescending" of "PlayerObjects" holds the objects with a number at
//   `gameStats.totalScore`, highest first, equal scores by key. A range start keeps the rows at or
//   below it, a stop the rows at or above it; the limit (at least 1) holds.
// - The one room is "$service-room$" of type "Global".
// - Access tokens are only those given to acceptAccessToken; they are not stored.
//
// Threads and order: every call is made on the main thread and answered on it through the runtime
// clock, at its next advance (or after the answer delay), never inside the call. A change is in the
// record at once and handed to the store's writer (LocalStore::flush), so the frame never waits for
// the device. Answers of a back end that is gone never run.
//
// An unreadable store file is kept aside by the store; a record of the wrong shape is copied aside
// (LocalStore::keepCopy) and the back end starts empty. Both are logged. Damage within one account
// or one object costs only that: the store file is copied aside once (LocalStore::keepCopy) and a
// line names what was damaged. An account whose password hash is damaged (no text, or no hash)
// takes the next login's password as its new one; a player object that is no record starts again
// empty when its user connects.
class LocalBackend final : public BackendGateway, public std::enable_shared_from_this<LocalBackend> {
public:
    static constexpr const char* STORE_NAME = "localBackEnd";
    static constexpr const char* PLAYER_OBJECTS = "PlayerObjects";
    static constexpr const char* USER_TANKS = "UserTanks";
    static constexpr const char* BY_SCORE_DESCENDING = "ByScoreDescending";
    static constexpr const char* SERVICE_ROOM = "$service-room$";
    static constexpr const char* SERVICE_ROOM_TYPE = "Global";

    // The calls the test hooks tell apart.
    enum class Call { Connect, Register, TokenConnect, LoadMyPlayerObject, LoadRange, LoadKeys, Create, Save, JoinRoom };

    static std::shared_ptr<LocalBackend> make(std::shared_ptr<platform::LocalStore> store);
    explicit LocalBackend(std::shared_ptr<platform::LocalStore> store);

    void simpleConnect(const std::string& gameId, const std::string& userName, const std::string& password,
                       ClientAnswer connected, BackendFailure failed) override;
    void simpleRegister(const std::string& gameId, const std::string& userName, const std::string& password,
                        const std::string& email, const std::string& captchaKey, const std::string& captchaValue,
                        const BackendData& extraData, const std::string& partnerId, ClientAnswer registered,
                        BackendFailure failed) override;
    void accessTokenConnect(const std::string& gameId, const std::string& accessToken, const std::string& partnerId,
                            TokenClientAnswer connected, TokenFailure failed) override;

    // The access-token route accepts `token` as the user `userId`.
    void acceptAccessToken(const std::string& token, const std::string& userId);

    // Test hooks: the next call of `call` fails with `error`; every call from now on is never
    // answered; answers come `milliseconds` after the call (0: at the next advance).
    void failNext(Call call, BackendError error);
    void setNeverAnswer(bool never) { _neverAnswer = never; }
    void setAnswerDelay(double milliseconds) { _delayMs = milliseconds < 0 ? 0 : milliseconds; }

    // The whole stored record (tests).
    const BackendData& record() const { return *_record; }

    // A failure of the service itself (an unknown user, a taken key...), as the back end answers it.
    static BackendError serviceError(int id, std::string message, bool registration = false);

    // Used by the back end's own client and database.
    BackendData* table(const std::string& gameId, const std::string& name);
    void persist();
    // Runs `answer` on a later frame (or never, as the hooks say).
    void answer(std::function<void()> answer);
    // The failure the hooks put on the next call of `call`, if any (then cleared).
    std::optional<BackendError> takeFailure(Call call);
    // The user's object of PlayerObjects, made an empty record when it is missing, or when it is
    // damaged (then logged, with the stored file kept). Answers whether it was made.
    bool ensurePlayerObject(const std::string& gameId, const std::string& userId);

private:
    BackendData& game(const std::string& gameId);
    BackendClientPtr clientFor(const std::string& gameId, const std::string& userId);
    void checkShape();
    // Copies the stored file aside once per run and logs `what` was damaged with where it was kept.
    void keepDamaged(const std::string& what);

    std::shared_ptr<platform::LocalStore> _store;
    BackendData* _record = nullptr;
    std::map<std::string, std::string> _tokens;
    std::map<Call, BackendError> _failures;
    bool _neverAnswer = false;
    double _delayMs = 0;
    std::string _keptAs;  // the copy of the stored file made for damage found in this run
};

} // namespace game
