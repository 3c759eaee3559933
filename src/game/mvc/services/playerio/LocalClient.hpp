#pragma once

#include "game/mvc/services/playerio/Backend.hpp"

#include <memory>
#include <string>

namespace game {

class LocalBackend;
class LocalDatabase;

// A user connected to the local back end: the user's tables and the one room.
class LocalClient final : public BackendClient {
public:
    LocalClient(std::weak_ptr<LocalBackend> backend, std::string gameId, std::string userId);

    const std::string& connectUserId() const override { return _userId; }
    std::shared_ptr<BackendDatabase> database() override;

    void createJoinRoom(const std::string& roomId, const std::string& roomType, bool visible, const BackendData& roomData,
                        const BackendData& joinData, ConnectionAnswer joined, BackendFailure failed) override;

private:
    std::weak_ptr<LocalBackend> _backend;
    std::string _userId;
    std::shared_ptr<LocalDatabase> _database;
};

} // namespace game
