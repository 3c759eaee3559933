/*
 * Runs the account side of an in-process back end on one JSON record owned by a LocalStore.
 * Construction opens the record and repairs its shape, so later calls can index into it without
 * checking every level. Each connect or register call first takes a failure planted by the hooks,
 * then checks its arguments, changes the record and flushes it, and last queues its callback
 * through answer(). The clients handed out point back here weakly and use the same table(),
 * persist(), takeFailure() and answer().
 */
#include "game/mvc/services/playerio/LocalBackend.hpp"

#include "game/mvc/services/playerio/LocalClient.hpp"

#include "platform/core/Log.hpp"
#include "platform/core/RuntimeClock.hpp"
#include "platform/store/LocalStore.hpp"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <limits>

namespace game {

using platform::Log;

// Sets the flag that marks a refusal by the service; the error BackendObject::save makes for a
// lost database does not set it.
BackendError LocalBackend::serviceError(int id, std::string message, bool registration) {
    BackendError error;
    error.serviceError = true;
    error.errorId = id;
    error.registrationError = registration;
    error.message = std::move(message);
    return error;
}

// Shared ownership is required: answer() and clientFor() call weak_from_this(), which gives an
// empty pointer for an object no shared_ptr owns.
std::shared_ptr<LocalBackend> LocalBackend::make(std::shared_ptr<platform::LocalStore> store) {
    return std::make_shared<LocalBackend>(std::move(store));
}

LocalBackend::LocalBackend(std::shared_ptr<platform::LocalStore> store) : _store(std::move(store)) {
    // Points into the store's own value, so edits through _record are what persist() flushes.
    // _store has to stay held for as long as this pointer is used.
    _record = &_store->open(STORE_NAME);
    const auto& report = _store->report(STORE_NAME);
    if (report.state == platform::StoreState::Corrupt)
        Log::error("LocalBackend: the stored back end could not be read; it was kept aside and starts empty");
    else if (report.state == platform::StoreState::RestoredFromBackup)
        Log::warn("LocalBackend: the stored back end was read from its backup");
    checkShape();
}

// Tells two grades of damage apart. A wrong type at the level of games, accounts or tables
// discards the whole record; a bad single account is repaired in place. Nothing is flushed here,
// so repairs reach the file with the next persist().
void LocalBackend::checkShape() {
    BackendData& record = *_record;
    bool good = record.is_object();
    if (good && record.contains("games")) {
        const BackendData& games = record["games"];
        good = games.is_object();
        for (auto it = games.begin(); good && it != games.end(); ++it) {
            const BackendData& g = it.value();
            good = g.is_object() && g.contains("accounts") && g["accounts"].is_object() && g.contains("tables") &&
                   g["tables"].is_object();
            if (!good) break;
            // Once false, this stays false, and the outer loop then stops as well.
            for (const auto& table : g["tables"]) good = good && table.is_object();
        }
    }
    // A damaged account keeps its name: its next login gives it a new hash.
    if (good && record.contains("games")) {
        for (auto game = record["games"].begin(); game != record["games"].end(); ++game) {
            for (auto account = (*game)["accounts"].begin(); account != (*game)["accounts"].end(); ++account) {
                const BackendData& a = account.value();
                if (a.is_object() && a.contains("hash") && a["hash"].is_string()) continue;
                keepDamaged("the account " + Log::escape(account.key()) + " of " + Log::escape(game.key()) +
                            " holds no password hash; its next login sets one");
                // Puts a text where simpleConnect reads one with get<std::string>(), which would
                // throw on another type.
                account.value() = BackendData{{"hash", ""}};
            }
        }
    }
    if (!good) {
        auto kept = _store->keepCopy(STORE_NAME);
        Log::error("LocalBackend: the stored back end is not in its shape; " +
                   (kept.empty() ? std::string("no copy could be kept") : "a copy was kept as " + Log::escape(kept.string())) +
                   "; it starts empty");
        record = BackendData::object();
    }
    if (!record.contains("games")) record["games"] = BackendData::object();
}

void LocalBackend::keepDamaged(const std::string& what) {
    // An empty _keptAs means no copy yet or a failed one, so a failed copy is tried again at the
    // next damage, while a successful one is reused. Callers run this before they overwrite the
    // damaged value.
    if (_keptAs.empty()) {
        const auto kept = _store->keepCopy(STORE_NAME);
        _keptAs = kept.empty() ? std::string() : kept.string();
    }
    Log::warn("LocalBackend: " + what + "; " +
              (_keptAs.empty() ? std::string("no copy of the stored file could be kept")
                               : "the stored file is kept as " + Log::escape(_keptAs)));
}

bool LocalBackend::ensurePlayerObject(const std::string& gameId, const std::string& userId) {
    // operator[] adds a null entry for an unknown user, so null below means missing and any other
    // non-object means damaged. When this returns true the record has changed, and the caller has
    // to persist it.
    BackendData& object = (*table(gameId, PLAYER_OBJECTS))[userId];
    if (object.is_object()) return false;
    if (!object.is_null())
        keepDamaged("the player object of " + Log::escape(userId) + " held " + object.type_name() +
                    ", not a record; it starts again empty");
    object = BackendData::object();
    return true;
}

// Looking up is also creating: an unknown id gets an entry with empty accounts and tables. Callers
// therefore refuse an empty game id before they come here.
BackendData& LocalBackend::game(const std::string& gameId) {
    BackendData& g = (*_record)["games"][gameId];
    if (!g.is_object()) g = BackendData::object();
    if (!g.contains("accounts")) g["accounts"] = BackendData::object();
    if (!g.contains("tables")) g["tables"] = BackendData::object();
    return g;
}

// Like game(), adds what is missing, so the pointer is never null. Any name would become a table,
// which is why LocalDatabase checks names first.
BackendData* LocalBackend::table(const std::string& gameId, const std::string& name) {
    BackendData& t = game(gameId)["tables"][name];
    if (!t.is_object()) t = BackendData::object();
    return &t;
}

void LocalBackend::persist() { _store->flush(STORE_NAME); }

// The delay is read now, so a later setAnswerDelay leaves queued answers alone. With _neverAnswer
// set the callback is dropped, but changes the caller already made to the record stay.
void LocalBackend::answer(std::function<void()> call) {
    if (_neverAnswer) return;
    platform::RuntimeClock::instance().setTimeout(std::move(call), _delayMs, platform::CallOptions{weak_from_this()});
}

std::optional<BackendError> LocalBackend::takeFailure(Call call) {
    auto it = _failures.find(call);
    if (it == _failures.end()) return std::nullopt;
    // Copied out before the erase, which destroys the map's own error. Each planted failure thus
    // hits one call.
    BackendError error = it->second;
    _failures.erase(it);
    return error;
}

// Holds one failure per kind of call; a second one planted before the first is taken replaces it.
void LocalBackend::failNext(Call call, BackendError error) { _failures[call] = std::move(error); }

void LocalBackend::acceptAccessToken(const std::string& token, const std::string& userId) { _tokens[token] = userId; }

BackendClientPtr LocalBackend::clientFor(const std::string& gameId, const std::string& userId) {
    return std::make_shared<LocalClient>(weak_from_this(), gameId, userId);
}

void LocalBackend::simpleConnect(const std::string& gameId, const std::string& userName, const std::string& password,
                                 ClientAnswer connected, BackendFailure failed) {
    // Taken before the argument checks, so a planted failure is used up and wins even when the
    // arguments are bad too.
    std::optional<BackendError> error = takeFailure(Call::Connect);
    if (!error && gameId.empty()) error = serviceError(BackendError::UNKNOWN_GAME, "no game id given");
    if (!error) {
        // Only looks: a connect to a game nobody registered with leaves no trace.
        const BackendData& games = (*_record)["games"];
        auto g = games.find(gameId);
        const BackendData* account = nullptr;
        if (g != games.end() && g->contains("accounts")) {
            auto it = (*g)["accounts"].find(userName);
            if (it != (*g)["accounts"].end()) account = &*it;
        }
        // The null test on account must come first, as the hash is read through that pointer.
        bool known = account && !userName.empty() && password_hash::matches(password, (*account)["hash"].get<std::string>());
        if (!known && account && !userName.empty() && !password.empty() &&
            !password_hash::isHash((*account)["hash"].get<std::string>())) {
            // A damaged hash would lock the account for good: this login's password becomes its own.
            const std::string hash = password_hash::make(password);
            // An empty result means no hash could be made; the account then stays as it is and the
            // login is refused.
            if (!hash.empty()) {
                keepDamaged("the password hash of " + Log::escape(userName) + " of " + Log::escape(gameId) +
                            " was damaged; this login's password is its new one");
                // game() may create entries, but here the lookup above has already found both the
                // game and the account.
                game(gameId)["accounts"][userName]["hash"] = hash;
                persist();
                known = true;
            }
        }
        // One message covers both cases, so the answer does not tell whether the name exists.
        if (!known)
            error = serviceError(BackendError::UNKNOWN_USER, "unknown user or wrong password");
    }
    if (error) {
        // The error is captured by value because this function has returned by the time the
        // callback runs.
        answer([failed = std::move(failed), error = *error] {
            if (failed) failed(error);
        });
        return;
    }
    auto client = clientFor(gameId, userName);
    answer([connected = std::move(connected), client] {
        if (connected) connected(client);
    });
}

// All refusals are settled before the account is written, so a refused call leaves no account or
// player object behind. On success the account, the player object and the tank table go out in a
// single flush.
void LocalBackend::simpleRegister(const std::string& gameId, const std::string& userName, const std::string& password,
                                  const std::string& email, const std::string& captchaKey,
                                  const std::string& captchaValue, const BackendData& extraData,
                                  const std::string& partnerId, ClientAnswer registered, BackendFailure failed) {
    std::optional<BackendError> error = takeFailure(Call::Register);
    if (!error && gameId.empty()) error = serviceError(BackendError::UNKNOWN_GAME, "no game id given");
    if (!error && (userName.empty() || password.empty()))
        error = serviceError(BackendError::INVALID_ARGUMENT, "a user name and a password are needed", true);
    // The earlier checks guard this one: with an error already set, game() is not called and adds
    // no entry.
    if (!error && game(gameId)["accounts"].contains(userName))
        error = serviceError(BackendError::ALREADY_EXISTS, "the user name is taken", true);
    std::string hash;
    if (!error) {
        hash = password_hash::make(password);
        if (hash.empty()) error = serviceError(BackendError::UNAVAILABLE, "the account could not be made");
    }
    if (error) {
        answer([failed = std::move(failed), error = *error] {
            if (failed) failed(error);
        });
        return;
    }
    BackendData& g = game(gameId);
    g["accounts"][userName] = BackendData{{"hash", hash}};
    // The result can be ignored because persist() follows in any case.
    ensurePlayerObject(gameId, userName);
    // Called for its side effect: it puts an empty table in the record if there is none.
    table(gameId, USER_TANKS);
    persist();
    auto client = clientFor(gameId, userName);
    answer([registered = std::move(registered), client] {
        if (registered) registered(client);
    });
}

// Needs no account: the token alone names the user, and only a player object is made. The store is
// flushed just when that object was new, so repeated connects write nothing.
void LocalBackend::accessTokenConnect(const std::string& gameId, const std::string& accessToken,
                                      const std::string& partnerId, TokenClientAnswer connected, TokenFailure failed) {
    std::optional<BackendError> error = takeFailure(Call::TokenConnect);
    if (!error && gameId.empty()) error = serviceError(BackendError::UNKNOWN_GAME, "no game id given");
    auto token = _tokens.find(accessToken);
    if (!error && (accessToken.empty() || token == _tokens.end()))
        error = serviceError(BackendError::INVALID_AUTH, "the access token is not accepted");
    if (error) {
        answer([failed = std::move(failed), error = *error] {
            // The pointer leads to the copy inside this closure, so a receiver must not keep it
            // after the callback returns.
            if (failed) failed(&error);
        });
        return;
    }
    // Safe to dereference only here, since an unknown token has returned above.
    const std::string userId = token->second;
    if (ensurePlayerObject(gameId, userId)) persist();
    auto client = clientFor(gameId, userId);
    answer([connected = std::move(connected), client, userId] {
        if (connected) connected(client, userId);
    });
}

} // namespace game
