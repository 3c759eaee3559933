#include "game/mvc/services/playerio/LocalBackend.hpp"

#include "platform/core/Log.hpp"
#include "platform/core/RuntimeClock.hpp"
#include "platform/store/LocalStore.hpp"

#include <crypt.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <limits>

namespace game {

using platform::Log;

// ---- the stored object ----

BackendObject::BackendObject(std::string table, std::string key, BackendData data,
                             std::weak_ptr<BackendDatabase> database)
    : _table(std::move(table)), _key(std::move(key)), _data(std::move(data)), _database(std::move(database)) {}

void BackendObject::save(std::function<void()> done, std::function<void(const BackendError&)> failed) {
    auto database = _database.lock();
    if (!database) {
        // Answered on a later frame like every other answer.
        platform::RuntimeClock::instance().setTimeout(
            [failed = std::move(failed)] {
                BackendError error;
                error.message = "the object's database is gone";
                if (failed) failed(error);
            },
            0);
        return;
    }
    database->saveObject(*this, std::move(done), std::move(failed));
}

// ---- password hashes ----

namespace password_hash {

std::string make(const std::string& password) {
    char setting[CRYPT_GENSALT_OUTPUT_SIZE];
    // No random bytes given: libxcrypt takes them from the system's random source.
    if (!crypt_gensalt_rn("$y$", 0, nullptr, 0, setting, sizeof setting)) {
        Log::error("LocalBackend: no salt could be made: " + std::string(std::strerror(errno)));
        return "";
    }
    crypt_data data;
    std::memset(&data, 0, sizeof data);
    const char* hash = crypt_rn(password.c_str(), setting, &data, sizeof data);
    if (!hash || hash[0] == '*') {
        Log::error("LocalBackend: a password could not be hashed");
        return "";
    }
    return hash;
}

bool matches(const std::string& password, const std::string& hash) {
    if (hash.empty() || hash[0] != '$') return false;
    crypt_data data;
    std::memset(&data, 0, sizeof data);
    const char* again = crypt_rn(password.c_str(), hash.c_str(), &data, sizeof data);
    if (!again || again[0] == '*') return false;
    const std::size_t n = std::strlen(again);
    if (n != hash.size()) return false;
    unsigned char diff = 0;
    for (std::size_t i = 0; i < n; ++i) diff |= static_cast<unsigned char>(again[i] ^ hash[i]);
    return diff == 0;
}

bool isHash(const std::string& hash) {
    if (hash.rfind("$y$", 0) != 0) return false;
    crypt_data data;
    std::memset(&data, 0, sizeof data);
    // A whole hash gives a hash of its own length again; a cut one, a setting or garbage does not.
    const char* again = crypt_rn("", hash.c_str(), &data, sizeof data);
    return again && again[0] != '*' && std::strlen(again) == hash.size();
}

} // namespace password_hash

namespace {

BackendError serviceError(int id, std::string message, bool registration = false) {
    BackendError error;
    error.serviceError = true;
    error.errorId = id;
    error.registrationError = registration;
    error.message = std::move(message);
    return error;
}

bool knownTable(const std::string& name) {
    return name == LocalBackend::PLAYER_OBJECTS || name == LocalBackend::USER_TANKS;
}

// The score the index orders by, when the object has one.
std::optional<double> indexScore(const BackendData& object) {
    if (!object.is_object()) return std::nullopt;
    auto stats = object.find("gameStats");
    if (stats == object.end() || !stats->is_object()) return std::nullopt;
    auto score = stats->find("totalScore");
    if (score == stats->end() || !score->is_number()) return std::nullopt;
    return score->get<double>();
}

std::optional<double> bound(const std::optional<BackendData>& value) {
    if (!value || value->is_null()) return std::nullopt;
    if (value->is_number()) return value->get<double>();
    return std::numeric_limits<double>::quiet_NaN();
}

class LocalRoom : public BackendConnection {
public:
    explicit LocalRoom(std::string id) : _id(std::move(id)) {}
    const std::string& roomId() const override { return _id; }

private:
    std::string _id;
};

class LocalDatabase : public BackendDatabase, public std::enable_shared_from_this<LocalDatabase> {
public:
    LocalDatabase(std::weak_ptr<LocalBackend> backend, std::string gameId, std::string userId)
        : _backend(std::move(backend)), _gameId(std::move(gameId)), _userId(std::move(userId)) {}

    void loadMyPlayerObject(ObjectAnswer loaded, BackendFailure failed) override {
        auto backend = _backend.lock();
        if (!backend) return;
        if (auto error = backend->takeFailure(LocalBackend::Call::LoadMyPlayerObject))
            return fail(*backend, *error, std::move(failed));
        if (backend->ensurePlayerObject(_gameId, _userId)) backend->persist();
        auto result = make(LocalBackend::PLAYER_OBJECTS, _userId, (*backend->table(_gameId, LocalBackend::PLAYER_OBJECTS))[_userId]);
        backend->answer([loaded = std::move(loaded), result] {
            if (loaded) loaded(result);
        });
    }

    void loadRange(const std::string& table, const std::string& index, std::optional<BackendData> start,
                   std::optional<BackendData> stop, int limit, ObjectsAnswer loaded, BackendFailure failed) override {
        auto backend = _backend.lock();
        if (!backend) return;
        if (auto error = backend->takeFailure(LocalBackend::Call::LoadRange))
            return fail(*backend, *error, std::move(failed));
        if (table != LocalBackend::PLAYER_OBJECTS)
            return fail(*backend, serviceError(BackendError::UNKNOWN_TABLE, "no index on that table"), std::move(failed));
        if (index != LocalBackend::BY_SCORE_DESCENDING)
            return fail(*backend, serviceError(BackendError::UNKNOWN_INDEX, "no such index"), std::move(failed));
        const auto from = bound(start);
        const auto to = bound(stop);
        if (limit < 1 || (from && std::isnan(*from)) || (to && std::isnan(*to)))
            return fail(*backend, serviceError(BackendError::INVALID_ARGUMENT, "a range needs numbers and a limit of 1 or more"),
                        std::move(failed));

        struct Row {
            double score;
            std::string key;
        };
        std::vector<Row> rows;
        const BackendData* objects = backend->table(_gameId, LocalBackend::PLAYER_OBJECTS);
        for (auto it = objects->begin(); it != objects->end(); ++it) {
            auto score = indexScore(it.value());
            if (!score) continue;
            if (from && *score > *from) continue;
            if (to && *score < *to) continue;
            rows.push_back({*score, it.key()});
        }
        std::sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) {
            return a.score != b.score ? a.score > b.score : a.key < b.key;
        });
        if (rows.size() > static_cast<std::size_t>(limit)) rows.resize(static_cast<std::size_t>(limit));
        std::vector<BackendObjectPtr> result;
        for (const Row& row : rows) result.push_back(make(LocalBackend::PLAYER_OBJECTS, row.key, objects->at(row.key)));
        backend->answer([loaded = std::move(loaded), result = std::move(result)] {
            if (loaded) loaded(result);
        });
    }

    void loadKeys(const std::string& table, const std::vector<std::string>& keys, ObjectsAnswer loaded,
                  BackendFailure failed) override {
        auto backend = _backend.lock();
        if (!backend) return;
        if (auto error = backend->takeFailure(LocalBackend::Call::LoadKeys))
            return fail(*backend, *error, std::move(failed));
        if (!knownTable(table))
            return fail(*backend, serviceError(BackendError::UNKNOWN_TABLE, "no such table"), std::move(failed));
        const BackendData* objects = backend->table(_gameId, table);
        std::vector<BackendObjectPtr> result;
        for (const std::string& key : keys) {
            auto it = objects->find(key);
            result.push_back(it == objects->end() ? nullptr : make(table, key, *it));
        }
        backend->answer([loaded = std::move(loaded), result = std::move(result)] {
            if (loaded) loaded(result);
        });
    }

    void createObject(const std::string& table, const std::string& key, BackendData data, ObjectAnswer created,
                      BackendFailure failed) override {
        auto backend = _backend.lock();
        if (!backend) return;
        if (auto error = backend->takeFailure(LocalBackend::Call::Create))
            return fail(*backend, *error, std::move(failed));
        if (!knownTable(table))
            return fail(*backend, serviceError(BackendError::UNKNOWN_TABLE, "no such table"), std::move(failed));
        if (key.empty() || !data.is_object())
            return fail(*backend, serviceError(BackendError::INVALID_ARGUMENT, "an object needs a key and a record"),
                        std::move(failed));
        BackendData* objects = backend->table(_gameId, table);
        if (objects->contains(key))
            return fail(*backend, serviceError(BackendError::ALREADY_EXISTS, "the key is taken"), std::move(failed));
        (*objects)[key] = data;
        backend->persist();
        auto result = make(table, key, std::move(data));
        backend->answer([created = std::move(created), result] {
            if (created) created(result);
        });
    }

    void saveObject(const BackendObject& object, std::function<void()> saved, BackendFailure failed) override {
        auto backend = _backend.lock();
        if (!backend) return;
        if (auto error = backend->takeFailure(LocalBackend::Call::Save))
            return fail(*backend, *error, std::move(failed));
        if (!knownTable(object.table()) || !object.data().is_object())
            return fail(*backend, serviceError(BackendError::INVALID_ARGUMENT, "only a record of a table can be saved"),
                        std::move(failed));
        (*backend->table(_gameId, object.table()))[object.key()] = object.data();
        backend->persist();
        backend->answer([saved = std::move(saved)] {
            if (saved) saved();
        });
    }

private:
    BackendObjectPtr make(const std::string& table, const std::string& key, BackendData data) {
        return std::make_shared<BackendObject>(table, key, std::move(data), weak_from_this());
    }

    static void fail(LocalBackend& backend, BackendError error, BackendFailure failed) {
        backend.answer([failed = std::move(failed), error = std::move(error)] {
            if (failed) failed(error);
        });
    }

    std::weak_ptr<LocalBackend> _backend;
    std::string _gameId;
    std::string _userId;
};

class LocalClient : public BackendClient {
public:
    LocalClient(std::weak_ptr<LocalBackend> backend, std::string gameId, std::string userId)
        : _backend(backend), _userId(userId), _database(std::make_shared<LocalDatabase>(backend, std::move(gameId), userId)) {}

    const std::string& connectUserId() const override { return _userId; }
    std::shared_ptr<BackendDatabase> database() override { return _database; }

    void createJoinRoom(const std::string& roomId, const std::string& roomType, bool visible, const BackendData& roomData,
                        const BackendData& joinData, ConnectionAnswer joined, BackendFailure failed) override {
        auto backend = _backend.lock();
        if (!backend) return;
        std::optional<BackendError> error = backend->takeFailure(LocalBackend::Call::JoinRoom);
        if (!error && (roomId != LocalBackend::SERVICE_ROOM || roomType != LocalBackend::SERVICE_ROOM_TYPE))
            error = serviceError(BackendError::INVALID_ARGUMENT, "no such room or room type");
        if (error) {
            backend->answer([failed = std::move(failed), error = *error] {
                if (failed) failed(error);
            });
            return;
        }
        auto room = std::make_shared<LocalRoom>(roomId);
        backend->answer([joined = std::move(joined), room] {
            if (joined) joined(room);
        });
    }

private:
    std::weak_ptr<LocalBackend> _backend;
    std::string _userId;
    std::shared_ptr<LocalDatabase> _database;
};

} // namespace

// ---- the back end ----

std::shared_ptr<LocalBackend> LocalBackend::make(std::shared_ptr<platform::LocalStore> store) {
    return std::make_shared<LocalBackend>(std::move(store));
}

LocalBackend::LocalBackend(std::shared_ptr<platform::LocalStore> store) : _store(std::move(store)) {
    _record = &_store->open(STORE_NAME);
    const auto& report = _store->report(STORE_NAME);
    if (report.state == platform::StoreState::Corrupt)
        Log::error("LocalBackend: the stored back end could not be read; it was kept aside and starts empty");
    else if (report.state == platform::StoreState::RestoredFromBackup)
        Log::warn("LocalBackend: the stored back end was read from its backup");
    checkShape();
}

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
    if (_keptAs.empty()) {
        const auto kept = _store->keepCopy(STORE_NAME);
        _keptAs = kept.empty() ? std::string() : kept.string();
    }
    Log::warn("LocalBackend: " + what + "; " +
              (_keptAs.empty() ? std::string("no copy of the stored file could be kept")
                               : "the stored file is kept as " + Log::escape(_keptAs)));
}

bool LocalBackend::ensurePlayerObject(const std::string& gameId, const std::string& userId) {
    BackendData& object = (*table(gameId, PLAYER_OBJECTS))[userId];
    if (object.is_object()) return false;
    if (!object.is_null())
        keepDamaged("the player object of " + Log::escape(userId) + " held " + object.type_name() +
                    ", not a record; it starts again empty");
    object = BackendData::object();
    return true;
}

BackendData& LocalBackend::game(const std::string& gameId) {
    BackendData& g = (*_record)["games"][gameId];
    if (!g.is_object()) g = BackendData::object();
    if (!g.contains("accounts")) g["accounts"] = BackendData::object();
    if (!g.contains("tables")) g["tables"] = BackendData::object();
    return g;
}

BackendData* LocalBackend::table(const std::string& gameId, const std::string& name) {
    BackendData& t = game(gameId)["tables"][name];
    if (!t.is_object()) t = BackendData::object();
    return &t;
}

void LocalBackend::persist() { _store->flush(STORE_NAME); }

void LocalBackend::answer(std::function<void()> call) {
    if (_neverAnswer) return;
    platform::RuntimeClock::instance().setTimeout(std::move(call), _delayMs, platform::CallOptions{weak_from_this()});
}

std::optional<BackendError> LocalBackend::takeFailure(Call call) {
    auto it = _failures.find(call);
    if (it == _failures.end()) return std::nullopt;
    BackendError error = it->second;
    _failures.erase(it);
    return error;
}

void LocalBackend::failNext(Call call, BackendError error) { _failures[call] = std::move(error); }

void LocalBackend::acceptAccessToken(const std::string& token, const std::string& userId) { _tokens[token] = userId; }

BackendClientPtr LocalBackend::clientFor(const std::string& gameId, const std::string& userId) {
    return std::make_shared<LocalClient>(weak_from_this(), gameId, userId);
}

void LocalBackend::simpleConnect(const std::string& gameId, const std::string& userName, const std::string& password,
                                 ClientAnswer connected, BackendFailure failed) {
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
        bool known = account && !userName.empty() && password_hash::matches(password, (*account)["hash"].get<std::string>());
        if (!known && account && !userName.empty() && !password.empty() &&
            !password_hash::isHash((*account)["hash"].get<std::string>())) {
            // A damaged hash would lock the account for good: this login's password becomes its own.
            const std::string hash = password_hash::make(password);
            if (!hash.empty()) {
                keepDamaged("the password hash of " + Log::escape(userName) + " of " + Log::escape(gameId) +
                            " was damaged; this login's password is its new one");
                game(gameId)["accounts"][userName]["hash"] = hash;
                persist();
                known = true;
            }
        }
        if (!known)
            error = serviceError(BackendError::UNKNOWN_USER, "unknown user or wrong password");
    }
    if (error) {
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

void LocalBackend::simpleRegister(const std::string& gameId, const std::string& userName, const std::string& password,
                                  const std::string& email, const std::string& captchaKey,
                                  const std::string& captchaValue, const BackendData& extraData,
                                  const std::string& partnerId, ClientAnswer registered, BackendFailure failed) {
    std::optional<BackendError> error = takeFailure(Call::Register);
    if (!error && gameId.empty()) error = serviceError(BackendError::UNKNOWN_GAME, "no game id given");
    if (!error && (userName.empty() || password.empty()))
        error = serviceError(BackendError::INVALID_ARGUMENT, "a user name and a password are needed", true);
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
    ensurePlayerObject(gameId, userName);
    table(gameId, USER_TANKS);
    persist();
    auto client = clientFor(gameId, userName);
    answer([registered = std::move(registered), client] {
        if (registered) registered(client);
    });
}

void LocalBackend::accessTokenConnect(const std::string& gameId, const std::string& accessToken,
                                      const std::string& partnerId, TokenClientAnswer connected, TokenFailure failed) {
    std::optional<BackendError> error = takeFailure(Call::TokenConnect);
    if (!error && gameId.empty()) error = serviceError(BackendError::UNKNOWN_GAME, "no game id given");
    auto token = _tokens.find(accessToken);
    if (!error && (accessToken.empty() || token == _tokens.end()))
        error = serviceError(BackendError::INVALID_AUTH, "the access token is not accepted");
    if (error) {
        answer([failed = std::move(failed), error = *error] {
            if (failed) failed(&error);
        });
        return;
    }
    const std::string userId = token->second;
    if (ensurePlayerObject(gameId, userId)) persist();
    auto client = clientFor(gameId, userId);
    answer([connected = std::move(connected), client, userId] {
        if (connected) connected(client, userId);
    });
}

} // namespace game
