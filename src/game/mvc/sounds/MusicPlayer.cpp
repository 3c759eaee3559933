/*
 * Starts and stops the menu, intro and battle tracks through Sounds and the sound registry. The
 * battle track's name is shared state: setGameplayMusic must set it before playGameplayBgMusic has
 * any effect, and stopGameplayBgMusic clears it, so it has to be named again before the next play.
 */
#include "game/mvc/sounds/MusicPlayer.hpp"

#include "game/mvc/sounds/Sounds.hpp"
#include "platform/core/ResetRegistry.hpp"
#include "sound/SoundManager.hpp"

namespace game {

void MusicPlayer::setGameplayMusic(const std::string& track) {
    if (!_gameplayMusic.empty() && track != _gameplayMusic) {
        sound::sound().exception.reset();
        stopGameplayBgMusic();
    }
    // Assigned last, since stopGameplayBgMusic clears the name.
    _gameplayMusic = track;
}

std::string MusicPlayer::trackForLocation(int location) {
    const std::string* tracks[] = {&Sounds::MSC_NORMANDY, &Sounds::MSC_TUNISIA,   &Sounds::MSC_EGYPT,
                                   &Sounds::MSC_BULGE,    &Sounds::MSC_BERLIN,    &Sounds::MSC_KURSK,
                                   &Sounds::MSC_LENINGRAD, &Sounds::MSC_MOSCOW,   &Sounds::MSC_STALINGRAD,
                                   &Sounds::MSC_WOLFENSTEIN};
    // The range test guards the ten-entry table: 0 gives MSC_NORMANDY, 9 gives MSC_WOLFENSTEIN.
    return location >= 0 && location < 10 ? *tracks[location] : std::string();
}

void MusicPlayer::playGameplayBgMusic() {
    if (_gameplayMusic.empty()) return;
    // Creating Sounds registers the tracks, so this comes before the registry is asked for one.
    Sounds::getInstance();
    auto item = sound::sound().item(_gameplayMusic);
    // A repeated call leaves the running track alone instead of starting it over.
    if (item->isPlaying) return;
    Sounds::play(_gameplayMusic, ENDLESS);
    sound::sound().exception = item;
}

void MusicPlayer::stopGameplayBgMusic() {
    if (_gameplayMusic.empty()) return;
    Sounds::getInstance();
    sound::sound().item(_gameplayMusic)->stop();
    _gameplayMusic.clear();
}

void MusicPlayer::playMainMenuBgMusic() {
    Sounds::getInstance();
    if (sound::sound().item(Sounds::MAIN_MENU_MUSIC)->isPlaying) return;
    Sounds::play(Sounds::MAIN_MENU_MUSIC, ENDLESS);
}

void MusicPlayer::stopMainMenuMusic() {
    Sounds::getInstance();
    sound::sound().item(Sounds::MAIN_MENU_MUSIC)->stop();
}

void MusicPlayer::playIntroBgMusic() {
    Sounds::play(Sounds::INTRO_MUSIC);
}

void MusicPlayer::stopIntroBgMusic() {
    Sounds::getInstance();
    sound::sound().item(Sounds::INTRO_MUSIC)->stop();
}

namespace {
const platform::ResetRegistry::Entry registered("MusicPlayer", platform::ResetRegistry::GAME, [] {
    MusicPlayer::reset();
});
} // namespace

} // namespace game
