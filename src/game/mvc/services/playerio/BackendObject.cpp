/*
 * Holds one database record as a detached value that is written back only through save(). The link
 * to the database is weak, so an object can outlive it.
 */
#include "game/mvc/services/playerio/Backend.hpp"

#include "platform/core/RuntimeClock.hpp"

namespace game {

BackendObject::BackendObject(std::string table, std::string key, BackendData data,
                             std::weak_ptr<BackendDatabase> database)
    : _table(std::move(table)), _key(std::move(key)), _data(std::move(data)), _database(std::move(database)) {}

void BackendObject::save(std::function<void()> done, std::function<void(const BackendError&)> failed) {
    auto database = _database.lock();
    if (!database) {
        // Answered on a later frame like every other answer.
        platform::RuntimeClock::instance().setTimeout(
            [failed = std::move(failed)] {
                // Reached once nobody owns the database any more; with the local back end that is
                // normally when its client is released.
                BackendError error;
                error.message = "the object's database is gone";
                if (failed) failed(error);
            },
            0);
        return;
    }
    database->saveObject(*this, std::move(done), std::move(failed));
}

} // namespace game
