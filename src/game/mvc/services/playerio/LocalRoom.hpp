#pragma once

#include "game/mvc/services/playerio/Backend.hpp"

#include <string>

namespace game {

// The one room of the local back end, as joined.
class LocalRoom final : public BackendConnection {
public:
    explicit LocalRoom(std::string id) : _id(std::move(id)) {}
    const std::string& roomId() const override { return _id; }

private:
    std::string _id;
};

} // namespace game
