/*
 * Joins one user id to a database and to the single service room. The client owns its database,
 * while both refer to the back end weakly, so a client kept by the game does not keep the back end
 * alive.
 */
#include "game/mvc/services/playerio/LocalClient.hpp"

#include "game/mvc/services/playerio/LocalBackend.hpp"
#include "game/mvc/services/playerio/LocalDatabase.hpp"
#include "game/mvc/services/playerio/LocalRoom.hpp"

#include <optional>

namespace game {

LocalClient::LocalClient(std::weak_ptr<LocalBackend> backend, std::string gameId, std::string userId)
    : _backend(backend), _userId(userId), _database(std::make_shared<LocalDatabase>(backend, std::move(gameId), userId)) {}

// Hands out the same instance each time; objects loaded from it can be saved only while someone
// still holds it.
std::shared_ptr<BackendDatabase> LocalClient::database() { return _database; }

void LocalClient::createJoinRoom(const std::string& roomId, const std::string& roomType, bool, const BackendData&,
                                 const BackendData&, ConnectionAnswer joined, BackendFailure failed) {
    auto backend = _backend.lock();
    // With the back end gone, neither callback runs.
    if (!backend) return;
    std::optional<BackendError> error = backend->takeFailure(LocalBackend::Call::JoinRoom);
    if (!error && (roomId != LocalBackend::SERVICE_ROOM || roomType != LocalBackend::SERVICE_ROOM_TYPE))
        error = LocalBackend::serviceError(BackendError::INVALID_ARGUMENT, "no such room or room type");
    if (error) {
        backend->answer([failed = std::move(failed), error = *error] {
            if (failed) failed(error);
        });
        return;
    }
    // Each successful join gets its own LocalRoom, kept alive by the closure until the answer is
    // delivered.
    auto room = std::make_shared<LocalRoom>(roomId);
    backend->answer([joined = std::move(joined), room] {
        if (joined) joined(room);
    });
}

} // namespace game
