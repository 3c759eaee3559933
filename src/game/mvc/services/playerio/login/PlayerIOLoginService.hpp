#pragma once

namespace game {

// The back-end login and leaderboard client. Nothing in this build starts it; the victory screen
// marks the player's own leaderboard row as stale through it.
class PlayerIOLoginService {
public:
    static inline bool myPositionPlayerScoresLoaded = false;
};

} // namespace game
