#pragma once

#include <string>

namespace game {

// The menu track, the intro track and one battle track per backdrop location. The battle track
// is made the registry's exception, so the stop-alls of a mission's start and end spare it.
class MusicPlayer final {
public:
    static constexpr int ENDLESS = 2147483647;

    // Names the battle track. A different name while one is set clears the registry's exception and
    // stops the old track first; the same name changes nothing.
    static void setGameplayMusic(const std::string& track);
    static const std::string& gameplayMusic() { return _gameplayMusic; }

    // The battle track of a backdrop location 0..9; "" for any other number.
    static std::string trackForLocation(int location);

    static void playGameplayBgMusic();
    static void stopGameplayBgMusic();
    static void playMainMenuBgMusic();
    static void stopMainMenuMusic();
    static void playIntroBgMusic();
    static void stopIntroBgMusic();

    static void reset() { _gameplayMusic.clear(); }

private:
    static inline std::string _gameplayMusic;
};

} // namespace game
