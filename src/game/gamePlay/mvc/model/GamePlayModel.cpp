/*
 * Drives a mission by changing its own state and then dispatching an event that the other battle
 * parts act on. The hub's state change leads to startGame() or exitGamePlay(); the level itself is
 * built later, in createLevel(), from the level stored at the start. State that listeners may read
 * is mostly set before the dispatch, since listeners run inside it. The HUD is held weakly and
 * looked up for each use, so a battle without one passes through the same steps.
 */
#include "game/gamePlay/mvc/model/GamePlayModel.hpp"

#include "Preloader.hpp"
#include "game/Game.hpp"
#include "game/gamePlay/core/Battlefield.hpp"
#include "game/gamePlay/core/GameWorld.hpp"
#include "game/gamePlay/events/GamePlayEvent.hpp"
#include "game/gamePlay/mvc/model/levels/LevelsModel.hpp"
#include "game/gamePlay/mvc/model/core/MissionHud.hpp"
#include "game/gamePlay/utils/LevelUtils.hpp"
#include "game/mvc/events/GameEvent.hpp"
#include "game/mvc/events/MVCGpuEvent.hpp"
#include "game/mvc/sounds/MusicPlayer.hpp"
#include "platform/core/FrameLoop.hpp"
#include "platform/core/Juggler.hpp"
#include "platform/core/Listen.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/ResetRegistry.hpp"
#include "platform/core/Tweener.hpp"
#include "platform/display/Stage.hpp"

#include <charconv>
#include <vector>

namespace game {

namespace {

// Holds addresses, not copies, so the strings need not be constructed yet when this table is; they
// are first read in the model's constructor. An event type left out here gets no log line and does
// not reach the observer.
const std::string* const MISSION_EVENTS[] = {
    &GamePlayEvent::GAME_PLAY_START,  &GamePlayEvent::GAME_PLAY_RESET,     &GamePlayEvent::GAME_PLAY_END,
    &GamePlayEvent::GAME_PLAY_PAUSE,  &GamePlayEvent::GAME_PLAY_RESUME,    &GamePlayEvent::FIRE,
    &GamePlayEvent::BULLET_DESTROYED, &GamePlayEvent::NO_MOVEMENT,         &GamePlayEvent::NO_AMMO,
    &GamePlayEvent::NO_AMMO_SCREEN,   &GamePlayEvent::VICTORY_SCREEN,      &GamePlayEvent::LEVEL_COMPLETED,
    &GamePlayEvent::LEVEL_CREATED,    &GamePlayEvent::SCORE_CHANGE,        &GamePlayEvent::ZOMBIE_KILLED,
    &GamePlayEvent::EXTRA_AMMO_LOADED, &GamePlayEvent::GAMEPLAY_STATE_CHANGED, &GamePlayEvent::NEXT_TURN,
    &GamePlayEvent::LEVEL_LOADED,     &GamePlayEvent::ASSETS_LOADED,
};

// Gives the shortest text that reads back as the same double: 50.0 becomes "50" and 0.1 stays
// "0.1", where std::to_string would pad with zeros. The shortest form of a double fits well within
// 32 characters.
std::string shortest(double value) {
    char text[32];
    auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

// Tries the payload types in turn and yields an empty text for a null level or a type not listed.
// A score pair of 50 and 12.5 becomes "50 12.5".
std::string valueText(const platform::Event& event) {
    if (const auto* level = event.dataAs<GamePlayModel::Level>()) return *level ? (*level)->levelName : std::string();
    if (const auto* n = event.dataAs<std::int32_t>()) return std::to_string(*n);
    if (const auto* d = event.dataAs<double>()) return shortest(*d);
    if (const auto* pair = event.dataAs<std::vector<double>>()) {
        std::string out;
        for (double v : *pair) out += (out.empty() ? "" : " ") + shortest(v);
        return out;
    }
    return {};
}

// Clears the static observer on a game reset, as it would otherwise outlive the model it was set
// for.
const platform::ResetRegistry::Entry resetObserver("GamePlayModel", platform::ResetRegistry::GAME,
                                                   [] { GamePlayModel::observer = nullptr; });

} // namespace

void GamePlayModel::logEvent(const platform::Event& event) {
    const std::string value = valueText(event);
    platform::Log::info("[mission] " + event.type() + (value.empty() ? "" : " " + value) + " at " + Preloader::clockText() +
                        " frame " + std::to_string(platform::FrameLoop::instance().frameCount()));
    if (observer) observer(event);
}

GamePlayModel::GamePlayModel() {
    // The log line of every mission event comes before any listener of it: this model is the first
    // to listen to itself.
    for (const std::string* type : MISSION_EVENTS)
        _subscriptions.push_back(addEventListener(*type, [](platform::Event& e) { logEvent(e); }));
}

GamePlayModel::~GamePlayModel() = default;

// A second call returns at once, as the world already exists. The model must be owned by a
// shared_ptr by now, because the state listener takes weak_from_this(). The HUD is stored last, so
// hud() is null while the hook-up event and the player's creation run.
void GamePlayModel::init(std::weak_ptr<MissionHud> hud, const Battlefield& field, GroundBitmap ground,
                         const std::function<std::shared_ptr<PlayerModel>()>& makePlayer) {
    if (_gameWorld) return;
    _field = &field;
    _ground = std::move(ground);
    dispatchEvent(MVCGpuEvent(MVCGpuEvent::HOOK_UP));
    playerModel = makePlayer();
    _gameWorld = GameWorld::make(field);
    _subscriptions.push_back(platform::listen<GameEvent>(Game::instance(), GameEvent::GAME_STATE_CHANGED, weak_from_this(),
                                                         [](GamePlayModel& self, GameEvent& e) {
        const auto* state = e.valueAs<std::string>();
        self.onGameStateChanged(state ? std::optional<std::string>(*state) : std::nullopt);
    }));
    _hud = std::move(hud);
}

// An absent state counts as any other state than "GamePlay". Leaving ends a mission only while its
// HUD is on a stage, so changes between menu screens send no end event.
void GamePlayModel::onGameStateChanged(const std::optional<std::string>& state) {
    if (state && *state == "GamePlay") {
        const vo::LevelVO* level = _field->levels.currentLevelVO();
        if (!level) {
            platform::Log::warn("[GamePlayModel] no level to start");
            return;
        }
        // The mission gets its own copy of the level, which stays valid if the levels model's list
        // is replaced during play.
        startGame(std::make_shared<const vo::LevelVO>(*level));
        return;
    }
    auto view = hud();
    if (view && view->hudObject()->stage()) exitGamePlay();
}

void GamePlayModel::startGame(Level level) {
    auto view = hud();
    if (view) view->missionStarts();
    ++games_played;
    gameplayStarted = true;
    // Level, flags and shell count are set before the start event, so its listeners already see
    // the new mission.
    _currentLevelVO = std::move(level);
    allZombiesKilled = false;
    _shellsInFlight = 0;
    GamePlayEvent event(GamePlayEvent::GAME_PLAY_START, _currentLevelVO);
    dispatchEvent(event);
    // The HUD goes on the menu layer, above the battle (none in a battle without the hub's stage).
    const auto shown = view ? view->hudObject() : nullptr;
    // On a next level the HUD is still on the menu layer, and the parent check avoids adding it
    // again.
    if (shown) {
        if (auto stage = Game::instance().stage; stage && shown->parent() != stage->menuLayer().get())
            stage->menuLayer()->addChild(shown);
    }
    MusicPlayer::playGameplayBgMusic();
    if (shown) shown->setVisible(true);
}

// Sends the same level object again, so listeners rebuild from the data they had at the start.
void GamePlayModel::restartGamePlay() {
    allZombiesKilled = false;
    paused = false;
    GamePlayEvent event(GamePlayEvent::GAME_PLAY_RESET, _currentLevelVO);
    dispatchEvent(event);
    // The coin jumps are reset here once they exist.
    if (auto view = hud()) view->missionRestarts();
    // Zeroed after the listeners have run, so shells counted down while they clear the field leave
    // nothing behind.
    _shellsInFlight = 0;
}

// Bunker and ground come first, then the HUD, which counts the enemies of the finished level, and
// LEVEL_CREATED last, when all of it is in place. Without a level the bunker gets an empty list
// and the ground a null level.
void GamePlayModel::createLevel() {
    static const std::vector<vo::ElementVO> none;
    LevelUtils::createBunker(*_field, _currentLevelVO ? _currentLevelVO->gameElements : none);
    LevelUtils::createGround(*_gameWorld->gamePhxWorld(), _ground(), _currentLevelVO.get());
    if (auto view = hud()) view->levelBuilt();
    dispatchEvent(GamePlayEvent(GamePlayEvent::LEVEL_CREATED));
}

// The flags fall before the event, so end listeners see a mission that is neither running nor
// paused. The HUD leaves the stage after them, which also makes a later change of hub state skip
// this exit.
void GamePlayModel::exitGamePlay() {
    paused = false;
    gameplayStarted = false;
    dispatchEvent(GamePlayEvent(GamePlayEvent::GAME_PLAY_END));
    if (auto view = hud()) {
        if (auto shown = view->hudObject(); shown->parent()) shown->removeFromParent();
        view->missionEnds();
    }
}

// With notify off just the flag changes and listeners hear nothing.
void GamePlayModel::pauseGamePlay(bool notify) {
    paused = true;
    if (notify) dispatchEvent(GamePlayEvent(GamePlayEvent::GAME_PLAY_PAUSE));
}

void GamePlayModel::resumeGamePlay(bool notify) {
    paused = false;
    // Tweens resume whether or not the event is sent.
    platform::Tweener::instance().resumeAll();
    if (notify) dispatchEvent(GamePlayEvent(GamePlayEvent::GAME_PLAY_RESUME));
}

// Listeners hear the victory screen before the completion, and both are handled before this
// returns.
void GamePlayModel::victoryScreen() {
    dispatchEvent(GamePlayEvent(GamePlayEvent::VICTORY_SCREEN));
    dispatchEvent(GamePlayEvent(GamePlayEvent::LEVEL_COMPLETED));
}

void GamePlayModel::noAmmoScreen() {
    // The level's call group ties the delay to the current attempt; before a world exists the
    // group is 0.
    const platform::CallGroup group = _gameWorld ? _gameWorld->levelCallGroup() : 0;
    std::weak_ptr<GamePlayModel> weak = weak_from_this();
    platform::Juggler::main().delayCall(
        [weak] {
            if (auto self = weak.lock()) self->dispatchEvent(GamePlayEvent(GamePlayEvent::NO_AMMO_SCREEN));
        },
        1.3, platform::CallOptions(weak, group));
}

// Points come first and experience second; listeners have to read the pair by that order.
void GamePlayModel::addScore(double points, double xp) {
    dispatchEvent(GamePlayEvent(GamePlayEvent::SCORE_CHANGE, std::vector<double>{points, xp}));
}

void GamePlayModel::fire(std::int32_t shellType) {
    // Counted before the event, so a listener that asks for the shells in flight finds the new one
    // included.
    ++_shellsInFlight;
    dispatchEvent(GamePlayEvent(GamePlayEvent::FIRE, shellType));
}

// One shell has become three, so the count is set to 3, not raised by 3.
void GamePlayModel::bulletTrippled() { _shellsInFlight = 3; }

// Announces only when no shell is left. After a tripled shot the count goes 3, 2, 1 in silence,
// and the third call reaches 0 and sends its own groupIndex. The count does not go below 0.
void GamePlayModel::bulletDestroyed(double groupIndex) {
    if (_shellsInFlight > 0) --_shellsInFlight;
    if (_shellsInFlight == 0) dispatchEvent(GamePlayEvent(GamePlayEvent::BULLET_DESTROYED, groupIndex));
}

void GamePlayModel::zombieKilled(std::int32_t rank) {
    dispatchEvent(GamePlayEvent(GamePlayEvent::ZOMBIE_KILLED, rank));
}

} // namespace game
