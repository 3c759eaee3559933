/*
 * Serves one user's view of the tables in the back end's record. Each operation locks the back
 * end, takes a planted failure, checks its arguments, then reads or changes the record at once and
 * queues the answer. Results are copies made at call time, so edits to them reach the record only
 * through saveObject, and changes made while an answer waits do not show in it.
 */
#include "game/mvc/services/playerio/LocalDatabase.hpp"

#include "game/mvc/services/playerio/LocalBackend.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace game {

namespace {

// Has to pass before LocalBackend::table() is called with a caller's name, because that function
// would add a table under any unknown name to the stored record.
bool knownTable(const std::string& name) {
    return name == LocalBackend::PLAYER_OBJECTS || name == LocalBackend::USER_TANKS;
}

// The score the index orders by, when the object has one.
std::optional<double> indexScore(const BackendData& object) {
    // Each level is tested before the next is read, so an object lacking a numeric score simply
    // stays out of the index.
    if (!object.is_object()) return std::nullopt;
    auto stats = object.find("gameStats");
    if (stats == object.end() || !stats->is_object()) return std::nullopt;
    auto score = stats->find("totalScore");
    if (score == stats->end() || !score->is_number()) return std::nullopt;
    return score->get<double>();
}

// Has three outcomes: no value for an open end, the number itself, or NaN for a value of the wrong
// type, which loadRange turns into an error.
std::optional<double> bound(const std::optional<BackendData>& value) {
    if (!value || value->is_null()) return std::nullopt;
    if (value->is_number()) return value->get<double>();
    return std::numeric_limits<double>::quiet_NaN();
}

} // namespace

void LocalDatabase::loadMyPlayerObject(ObjectAnswer loaded, BackendFailure failed) {
    auto backend = _backend.lock();
    // Once the back end is gone there is nothing to queue an answer with, so these operations
    // return without running either callback.
    if (!backend) return;
    if (auto error = backend->takeFailure(LocalBackend::Call::LoadMyPlayerObject))
        return fail(*backend, *error, std::move(failed));
    // Makes the entry a record first, so the operator[] below finds an object and never adds a
    // null one.
    if (backend->ensurePlayerObject(_gameId, _userId)) backend->persist();
    auto result = make(LocalBackend::PLAYER_OBJECTS, _userId, (*backend->table(_gameId, LocalBackend::PLAYER_OBJECTS))[_userId]);
    backend->answer([loaded = std::move(loaded), result] {
        if (loaded) loaded(result);
    });
}

// Bounds run downwards because the index does. With scores 700, 500, 300, 200 and 100, a start of
// 500 and a stop of 200 keep 500, 300 and 200; a limit of 2 then leaves 500 and 300. A start below
// the stop matches nothing and gives an empty list, not an error.
void LocalDatabase::loadRange(const std::string& table, const std::string& index, std::optional<BackendData> start,
               std::optional<BackendData> stop, int limit, ObjectsAnswer loaded, BackendFailure failed) {
    auto backend = _backend.lock();
    if (!backend) return;
    if (auto error = backend->takeFailure(LocalBackend::Call::LoadRange))
        return fail(*backend, *error, std::move(failed));
    if (table != LocalBackend::PLAYER_OBJECTS)
        return fail(*backend, LocalBackend::serviceError(BackendError::UNKNOWN_TABLE, "no index on that table"), std::move(failed));
    if (index != LocalBackend::BY_SCORE_DESCENDING)
        return fail(*backend, LocalBackend::serviceError(BackendError::UNKNOWN_INDEX, "no such index"), std::move(failed));
    const auto from = bound(start);
    const auto to = bound(stop);
    // NaN has to be refused here: comparisons with it are false, so it would pass the filters
    // below as if there were no bound.
    if (limit < 1 || (from && std::isnan(*from)) || (to && std::isnan(*to)))
        return fail(*backend, LocalBackend::serviceError(BackendError::INVALID_ARGUMENT, "a range needs numbers and a limit of 1 or more"),
                    std::move(failed));

    // Carries only what the sort needs; whole objects are copied later, for the rows left after
    // the limit.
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
    // Keys are unique within a table, so breaking ties by key gives equal scores the same order on
    // each call.
    std::sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) {
        return a.score != b.score ? a.score > b.score : a.key < b.key;
    });
    // Cut after the sort, so the limit keeps the highest scores rather than the first ones met.
    if (rows.size() > static_cast<std::size_t>(limit)) rows.resize(static_cast<std::size_t>(limit));
    std::vector<BackendObjectPtr> result;
    for (const Row& row : rows) result.push_back(make(LocalBackend::PLAYER_OBJECTS, row.key, objects->at(row.key)));
    backend->answer([loaded = std::move(loaded), result = std::move(result)] {
        if (loaded) loaded(result);
    });
}

void LocalDatabase::loadKeys(const std::string& table, const std::vector<std::string>& keys, ObjectsAnswer loaded,
              BackendFailure failed) {
    auto backend = _backend.lock();
    if (!backend) return;
    if (auto error = backend->takeFailure(LocalBackend::Call::LoadKeys))
        return fail(*backend, *error, std::move(failed));
    if (!knownTable(table))
        return fail(*backend, LocalBackend::serviceError(BackendError::UNKNOWN_TABLE, "no such table"), std::move(failed));
    const BackendData* objects = backend->table(_gameId, table);
    std::vector<BackendObjectPtr> result;
    for (const std::string& key : keys) {
        auto it = objects->find(key);
        // Answers stay in step with the keys: asking for a, x, a where x is missing gives an
        // object, null and a second separate object. Receivers have to test each entry for null.
        result.push_back(it == objects->end() ? nullptr : make(table, key, *it));
    }
    backend->answer([loaded = std::move(loaded), result = std::move(result)] {
        if (loaded) loaded(result);
    });
}

void LocalDatabase::createObject(const std::string& table, const std::string& key, BackendData data, ObjectAnswer created,
                  BackendFailure failed) {
    auto backend = _backend.lock();
    if (!backend) return;
    if (auto error = backend->takeFailure(LocalBackend::Call::Create))
        return fail(*backend, *error, std::move(failed));
    if (!knownTable(table))
        return fail(*backend, LocalBackend::serviceError(BackendError::UNKNOWN_TABLE, "no such table"), std::move(failed));
    // A null value is no object either, so an empty record must be passed as {}.
    if (key.empty() || !data.is_object())
        return fail(*backend, LocalBackend::serviceError(BackendError::INVALID_ARGUMENT, "an object needs a key and a record"),
                    std::move(failed));
    BackendData* objects = backend->table(_gameId, table);
    // Creating never overwrites; replacing an existing record is the work of saveObject.
    if (objects->contains(key))
        return fail(*backend, LocalBackend::serviceError(BackendError::ALREADY_EXISTS, "the key is taken"), std::move(failed));
    (*objects)[key] = data;
    backend->persist();
    // The record took its own copy just above, so data can be moved into the result.
    auto result = make(table, key, std::move(data));
    backend->answer([created = std::move(created), result] {
        if (created) created(result);
    });
}

// Replaces the whole record under the key without merging or comparing, so of two copies loaded
// earlier the one saved last wins. A key not in the table is added. The data is copied during the
// call, so edits made afterwards need another save.
void LocalDatabase::saveObject(const BackendObject& object, std::function<void()> saved, BackendFailure failed) {
    auto backend = _backend.lock();
    if (!backend) return;
    if (auto error = backend->takeFailure(LocalBackend::Call::Save))
        return fail(*backend, *error, std::move(failed));
    if (!knownTable(object.table()) || !object.data().is_object())
        return fail(*backend, LocalBackend::serviceError(BackendError::INVALID_ARGUMENT, "only a record of a table can be saved"),
                    std::move(failed));
    (*backend->table(_gameId, object.table()))[object.key()] = object.data();
    backend->persist();
    // Tells that the change is in the record and was handed to the store, not that it has reached
    // the device.
    backend->answer([saved = std::move(saved)] {
        if (saved) saved();
    });
}

// Taking data by value is what detaches the object from the record. The weak link lets
// BackendObject::save find this database again, and it requires the database to be owned by a
// shared_ptr.
BackendObjectPtr LocalDatabase::make(const std::string& table, const std::string& key, BackendData data) {
    return std::make_shared<BackendObject>(table, key, std::move(data), weak_from_this());
}

// Failures go through the same queue as successes, so a caller never sees its callback run inside
// the call.
void LocalDatabase::fail(LocalBackend& backend, BackendError error, BackendFailure failed) {
    backend.answer([failed = std::move(failed), error = std::move(error)] {
        if (failed) failed(error);
    });
}

} // namespace game
