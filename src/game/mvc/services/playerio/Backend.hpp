#pragma once

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace game {

// The cloud back end as the game uses it: a gateway that logs a user in and hands over a client,
// the client's database of keyed JSON objects, and the service room.
//
// Every answer (success or failure) comes on the main thread on a later frame than the call, never
// inside it, and each call is answered at most once. An implementation may keep a call waiting for
// ever; callers never wait for one.

using BackendData = nlohmann::ordered_json;

struct BackendError {
    // A failure the back end itself reported, carrying an error id; false for a failure of the
    // transport or of the caller's side.
    bool serviceError = false;
    int errorId = 0;
    // The registration was refused (the name is taken, the values are not acceptable).
    bool registrationError = false;
    std::string message;

    // Error ids of the service.
    static constexpr int UNAVAILABLE = 0;        // the service could not take the call at all
    static constexpr int UNKNOWN_USER = 1;       // no such user, or the password does not match
    static constexpr int UNKNOWN_GAME = 2;       // no game id was given
    static constexpr int UNKNOWN_TABLE = 3;
    static constexpr int UNKNOWN_INDEX = 4;
    static constexpr int INVALID_AUTH = 5;       // an access token the service does not accept
    static constexpr int ALREADY_EXISTS = 6;     // a create of a key that is taken
    static constexpr int INVALID_ARGUMENT = 7;   // a value the call does not accept
};

class BackendDatabase;

// One stored object: its key, its JSON record, and a save of the record to its table.
class BackendObject final {
public:
    BackendObject(std::string table, std::string key, BackendData data, std::weak_ptr<BackendDatabase> database);

    const std::string& table() const { return _table; }
    const std::string& key() const { return _key; }
    BackendData& data() { return _data; }
    const BackendData& data() const { return _data; }

    // Writes the record as it is now; `failed` gets a failure (no database any more included).
    void save(std::function<void()> done = {}, std::function<void(const BackendError&)> failed = {});

private:
    std::string _table;
    std::string _key;
    BackendData _data;
    std::weak_ptr<BackendDatabase> _database;
};

using BackendObjectPtr = std::shared_ptr<BackendObject>;
using BackendFailure = std::function<void(const BackendError&)>;

class BackendDatabase {
public:
    using ObjectAnswer = std::function<void(BackendObjectPtr)>;
    using ObjectsAnswer = std::function<void(std::vector<BackendObjectPtr>)>;

    virtual ~BackendDatabase() = default;

    // The connected user's object of "PlayerObjects".
    virtual void loadMyPlayerObject(ObjectAnswer loaded, BackendFailure failed) = 0;
    // Objects of `table` in the order of `index`, from `start` (none: the first) to `stop` (none: the
    // last), at most `limit` of them.
    virtual void loadRange(const std::string& table, const std::string& index, std::optional<BackendData> start,
                           std::optional<BackendData> stop, int limit, ObjectsAnswer loaded,
                           BackendFailure failed) = 0;
    // The objects of `table` under `keys`, in the order asked; a key with no object gives a null
    // entry.
    virtual void loadKeys(const std::string& table, const std::vector<std::string>& keys, ObjectsAnswer loaded,
                          BackendFailure failed) = 0;
    // A new object; fails with ALREADY_EXISTS when the key is taken.
    virtual void createObject(const std::string& table, const std::string& key, BackendData data,
                              ObjectAnswer created, BackendFailure failed) = 0;
    // Stores the object's record (BackendObject::save).
    virtual void saveObject(const BackendObject& object, std::function<void()> saved, BackendFailure failed) = 0;
};

// A joined room.
class BackendConnection {
public:
    virtual ~BackendConnection() = default;
    virtual const std::string& roomId() const = 0;
};

class BackendClient {
public:
    using ConnectionAnswer = std::function<void(std::shared_ptr<BackendConnection>)>;

    virtual ~BackendClient() = default;

    virtual const std::string& connectUserId() const = 0;
    virtual std::shared_ptr<BackendDatabase> database() = 0;
    virtual void createJoinRoom(const std::string& roomId, const std::string& roomType, bool visible,
                                const BackendData& roomData, const BackendData& joinData,
                                ConnectionAnswer joined, BackendFailure failed) = 0;
};

using BackendClientPtr = std::shared_ptr<BackendClient>;

class BackendGateway {
public:
    using ClientAnswer = std::function<void(BackendClientPtr)>;
    using TokenClientAnswer = std::function<void(BackendClientPtr, const std::string& userId)>;
    // The access-token route may fail without an error object (null).
    using TokenFailure = std::function<void(const BackendError*)>;

    virtual ~BackendGateway() = default;

    virtual void simpleConnect(const std::string& gameId, const std::string& userName, const std::string& password,
                               ClientAnswer connected, BackendFailure failed) = 0;
    virtual void simpleRegister(const std::string& gameId, const std::string& userName, const std::string& password,
                                const std::string& email, const std::string& captchaKey,
                                const std::string& captchaValue, const BackendData& extraData,
                                const std::string& partnerId, ClientAnswer registered, BackendFailure failed) = 0;
    virtual void accessTokenConnect(const std::string& gameId, const std::string& accessToken,
                                    const std::string& partnerId, TokenClientAnswer connected,
                                    TokenFailure failed) = 0;
};

} // namespace game
