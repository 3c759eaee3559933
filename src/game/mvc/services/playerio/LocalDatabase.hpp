#pragma once

#include "game/mvc/services/playerio/Backend.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace game {

class LocalBackend;

// The tables of one game of the local back end, for one connected user: every answer comes
// through the back end (LocalBackend::answer), on a later frame; a back end that is gone answers
// nothing.
class LocalDatabase final : public BackendDatabase, public std::enable_shared_from_this<LocalDatabase> {
public:
    LocalDatabase(std::weak_ptr<LocalBackend> backend, std::string gameId, std::string userId)
        : _backend(std::move(backend)), _gameId(std::move(gameId)), _userId(std::move(userId)) {}

    void loadMyPlayerObject(ObjectAnswer loaded, BackendFailure failed) override;
    void loadRange(const std::string& table, const std::string& index, std::optional<BackendData> start,
                   std::optional<BackendData> stop, int limit, ObjectsAnswer loaded, BackendFailure failed) override;
    void loadKeys(const std::string& table, const std::vector<std::string>& keys, ObjectsAnswer loaded,
                  BackendFailure failed) override;
    void createObject(const std::string& table, const std::string& key, BackendData data, ObjectAnswer created,
                      BackendFailure failed) override;
    void saveObject(const BackendObject& object, std::function<void()> saved, BackendFailure failed) override;

private:
    BackendObjectPtr make(const std::string& table, const std::string& key, BackendData data);
    static void fail(LocalBackend& backend, BackendError error, BackendFailure failed);

    std::weak_ptr<LocalBackend> _backend;
    std::string _gameId;
    std::string _userId;
};

} // namespace game
