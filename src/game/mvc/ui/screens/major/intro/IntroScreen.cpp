/*
 * Runs one showing of the intro film from the busy indicator to the start of the first level.
 * After a delay the film objects are built if needed and played, and a per-frame watch starts the
 * music and swaps in the poster at the last frame. A tap on the skip button or the poster goes
 * through one shared close, which fades the film and then starts the level. The flags carry the
 * state between these steps, and loadVideo resets the closing and poster ones, so each showing has
 * to begin there. Analytics calls are reported on the side and cannot interrupt the sequence.
 */
#include "game/mvc/ui/screens/major/intro/IntroScreen.hpp"

#include "game/Game.hpp"
#include "game/gamePlay/mvc/model/levels/LevelsModel.hpp"
#include "game/mvc/data/GameplayVals.hpp"
#include "game/mvc/data/levels/LevelsDataProvider.hpp"
#include "game/mvc/data/persistence/PersistenceManager.hpp"
#include "game/mvc/data/persistence/PersistentLevels.hpp"
#include "game/mvc/services/firebase/FirebaseService.hpp"
#include "game/mvc/sounds/MusicPlayer.hpp"
#include "game/mvc/utils/UIMaker.hpp"
#include "platform/clips/ClipLibrary.hpp"
#include "platform/clips/EditorClip.hpp"
#include "platform/core/FrameLoop.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Tweener.hpp"
#include "platform/display/DisplayEvents.hpp"
#include "platform/display/TouchEvent.hpp"
#include "platform/display/Quad.hpp"
#include "sound/SoundItem.hpp"
#include "sound/SoundManager.hpp"

#include <exception>

namespace game {

namespace {

// Analytics never stop the intro: a failed call is written to the log and the film goes on. The
// event and its parameters are written first, whether or not the analytics are running.
template <typename F>
void report(const std::string& event, const std::string& ok, const std::string& failed, F call) {
    platform::Log::info("IntroScreen " + event);
    try {
        auto analytics = Game::instance().analytics();
        // Missing analytics and a call that returns false end in the same log line, and the call
        // is not made at all without analytics.
        if (!analytics || !call(*analytics)) {
            platform::Log::info(failed + " analytics are not running: nothing recorded");
            return;
        }
        platform::Log::info(ok);
    } catch (const std::exception& e) {
        platform::Log::warn(failed + " " + e.what());
    } catch (...) {
        platform::Log::warn(failed);
    }
}

} // namespace

std::shared_ptr<IntroScreen> IntroScreen::make(std::weak_ptr<platform::DisplayObjectContainer> parent,
                                               MenuBattleSource battle) {
    // The constructor is private, so the object is built with new here; std::make_shared could not
    // reach it.
    std::shared_ptr<IntroScreen> screen(new IntroScreen(std::move(parent), std::move(battle)));
    screen->setName("IntroScreen");
    screen->setScaleX(float(GameplayVals::DEVICE_SCALE_X));
    screen->setScaleY(float(GameplayVals::DEVICE_SCALE_Y));
    platform::Log::info("IntroScreen constructed");
    return screen;
}

void IntroScreen::loadVideo() {
    platform::Log::info("IntroScreen loadVideo");
    // A new showing: whatever the last one left scheduled goes, and taps count again.
    endScheduled();
    _closing = false;
    _posterHeard = false;
    Game::instance().displayLoader();
    // The delayed call holds the screen weakly, so a pending start neither keeps the screen alive
    // nor runs on a destroyed one.
    std::weak_ptr<IntroScreen> weak = std::static_pointer_cast<IntroScreen>(shared_from_this());
    after(
        LOAD_DELAY,
        [weak] {
            if (auto self = weak.lock()) self->startVideo();
        },
        weak);
}

void IntroScreen::startVideo() {
    platform::Log::info("IntroScreen startVideo");
    // Stays true until startFirstLevel drops the film, so a showing restarted before that reuses
    // the existing objects.
    if (!_loaded) {
        platform::Log::info("IntroScreen is not loaded. Loading...");
        createBackground();
        createVideo();
        createSkipBtn();
        _loaded = true;
    }
    showVideo();
}

void IntroScreen::createBackground() {
    platform::Log::info("IntroScreen createBackground");
    if (background) {
        // Left by a showing whose fade-out was cut short.
        platform::Tweener::instance().killTweensOf(background);
        // The stopped fade may have left the alpha anywhere between 1 and 0, so it is set back to
        // opaque before the background is used again.
        background->setAlpha(1);
        if (!background->parent()) addChild(background);
        return;
    }
    // A plain quad, not a shape: a shape would be painted into a picture as large as the stage
    // at the screen's scale, far larger than the screen.
    background = platform::Quad::make(float(GameplayVals::STAGE_WIDTH), float(GameplayVals::STAGE_HEIGHT), 0x000000);
    background->setName("background");
    addChild(background);
}

void IntroScreen::createVideo() {
    platform::Log::info("IntroScreen createVideo");
    // The children are added in the order background, film, skip button, which keeps the button
    // above the film and the film above the black.
    if (introMovie) return;
    if (auto& library = platform::ClipLibrary::shared()) introMovie = library->create("IntroMovieAsset");
    if (!introMovie) {
        platform::Log::warn("IntroScreen: no clip IntroMovieAsset; the poster follows at once");
        return;
    }
    introMovie->setName("introMovie");
    // Held still until showVideo plays it from frame 1, together with its sound.
    introMovie->stop();
    addChild(introMovie);
    // Reached only when the film exists, and the sound itself may be absent, so every use of
    // filmSound checks it for null first.
    if (auto data = sound::sound().findSound(FILM_SOUND)) {
        filmSound = sound::SoundItem::make(data, sound::sound().mixer(), FILM_SOUND);
        filmSound->vol(1);
    }
}

void IntroScreen::createSkipBtn() {
    platform::Log::info("IntroScreen createSkipBtn");
    if (skipButton) return;
    if (auto& library = platform::ClipLibrary::shared()) skipButton = library->create("SkipbuttonIntro");
    if (!skipButton) {
        platform::Log::warn("IntroScreen: no clip SkipbuttonIntro");
        return;
    }
    skipButton->setName("skipButton");
    skipButton->stop();
    UIMaker::makeSimpleButton(skipButton);
    skipButton->setPosition(708, 25);
    skipButton->setAlpha(1);
    addChild(skipButton);
}

void IntroScreen::showVideo() {
    // The rate is set for the whole application, not just this screen; startFirstLevel sets it to
    // the menu rate when the showing ends.
    platform::FrameLoop::instance().setFrameRate(FILM_FRAME_RATE);
    _musicStarted = false;
    // A showing hears its skip button and watches its film in its own life.
    std::weak_ptr<IntroScreen> weak = std::static_pointer_cast<IntroScreen>(shared_from_this());
    // Attached again at each showing, because loadVideo has ended the listeners of the one before.
    if (skipButton)
        on<platform::Event>(*skipButton, platform::TouchEvent::CLICK, weak, [](IntroScreen& self, platform::Event&) { self.skip(); });
    if (introMovie) {
        introMovie->gotoAndPlay(1);
        if (filmSound) filmSound->play(0);
        // The frame listener stays attached for the rest of the showing. Clearing this flag is
        // what makes it idle, so it must be set again whenever the film is played.
        _watching = true;
        on<platform::Event>(*this, platform::DisplayEvents::ENTER_FRAME, weak, [](IntroScreen& self, platform::Event&) {
            if (self._watching) self.watchFrame();
        });
    }
    // The film has started: a new player's Play leads to the faction panel from now on.
    if (auto levels = PersistenceManager::persistentLevels()) levels->new_user = false;
    report("tutorial_begin", "Ok firebaseTutorialBegin", "Error firebaseTutorialBegin",
           [](FirebaseService& a) { return a.logEvent("tutorial_begin", {}); });
    Game::instance().hideLoader(0);
    // Without a film no last frame will ever be reached, so the poster is put up directly;
    // otherwise the player would have nothing to tap but the skip button.
    if (!introMovie) showPoster();
}

void IntroScreen::watchFrame() {
    if (!introMovie) return stopWatching();
    const int frame = introMovie->currentFrame();
    // The test is "at or after", so a skipped frame does no harm: going from frame 14 to 16 starts
    // the music at 16. The flag keeps the later frames from starting it again.
    if (!_musicStarted && frame >= MUSIC_FRAME) {
        _musicStarted = true;
        platform::Log::info("IntroScreen playIntroBgMusic");
        MusicPlayer::playIntroBgMusic();
    }
    if (frame >= introMovie->totalFrames()) {
        platform::Log::info("IntroScreen videoEnded");
        // Watching ends before anything else, so the following frames do not come back here and
        // put up the poster again.
        stopWatching();
        stopFilm();
        fadeOut(skipButton, 0.2);
        showPoster();
    }
}

void IntroScreen::stopWatching() { _watching = false; }

void IntroScreen::stopFilm() {
    if (introMovie) introMovie->stop();
    if (filmSound) {
        filmSound->cancel();
        filmSound->stop();
    }
}

void IntroScreen::showPoster() {
    platform::Log::info("IntroScreen showPoster");
    // Made at its first showing (the packaged pictures are in by then) and kept for the run.
    if (!enlistScreen) {
        if (auto& library = platform::ClipLibrary::shared()) enlistScreen = library->create("EnlistPosterAsset");
        if (!enlistScreen) return;
        enlistScreen->setName("enlistScreen");
        enlistScreen->stop();
    }
    // Set to transparent before it joins the display, so it does not flash at full strength before
    // the delayed fade begins.
    enlistScreen->setAlpha(0);
    addChild(enlistScreen);
    if (auto poster = enlistScreen->getChildByName("poster"); poster && !_posterHeard) {
        // Heard once a showing, however often the poster is put up in it.
        _posterHeard = true;
        poster->setUseHandCursor(true);
        std::weak_ptr<IntroScreen> weak = std::static_pointer_cast<IntroScreen>(shared_from_this());
        on<platform::Event>(*poster, platform::TouchEvent::CLICK, weak, [](IntroScreen& self, platform::Event&) { self.posterTapped(); });
    }
    // The bounds are taken in the poster's own coordinates, so its current position does not
    // affect them. Placing it at half its size puts a 760 x 590 poster at (380, 295), the middle
    // of the design stage.
    const auto bounds = enlistScreen->getBounds(enlistScreen.get());
    enlistScreen->setPosition(bounds.width / 2, bounds.height / 2);
    // The fade waits 0.3 s and lasts 0.5 s, so the poster is fully in 0.8 s after this call.
    tween(enlistScreen, 0.5, {{"alpha", 1}}, platform::TweenOptions().delay(0.3));
}

void IntroScreen::skip() {
    if (_closing) {
        platform::Log::info("IntroScreen skip ignored: closing already");
        return;
    }
    platform::Log::info("IntroScreen skip");
    // Closing comes before the report. When there is no film, close starts the first level at
    // once, so the level start is requested before the event is logged.
    close();
    const std::string itemId = canPlayMovie ? "true" : "false";
    // The callback may capture itemId by reference because report calls it before returning and
    // does not store it.
    report("select_content item_id=" + itemId + " content_type=skip button pressed", "Ok firebaseSkipEvent",
           "Error firebaseSkipEvent", [&itemId](FirebaseService& a) {
        return a.logEvent("select_content", {{"item_id", itemId}, {"content_type", "skip button pressed"}});
    });
}

void IntroScreen::posterTapped() {
    if (_closing) {
        platform::Log::info("IntroScreen poster tap ignored: closing already");
        return;
    }
    platform::Log::info("IntroScreen enlistClosed");
    // The same close as for the skip button; only the reported event differs, so each showing
    // reports either a skip or a completed tutorial.
    close();
    report("tutorial_complete", "Ok enlistClosed TUTORIAL_COMPLETE", "Error enlistClosed TUTORIAL_COMPLETE ?",
           [](FirebaseService& a) { return a.logEvent("tutorial_complete", {}); });
}

void IntroScreen::close() {
    platform::Log::info("IntroScreen close");
    // Set first, so a tap during the 0.5 s fade is turned away by skip and posterTapped.
    _closing = true;
    if (introMovie) {
        stopWatching();
        stopFilm();
    }
    if (enlistScreen && enlistScreen->parent()) {
        // The poster may still be waiting for or running its fade-in, which is stopped before it
        // leaves the display. The object itself is kept for the next showing.
        platform::Tweener::instance().killTweensOf(enlistScreen);
        enlistScreen->removeFromParent();
    }
    fadeOut(skipButton, 0.5);
    // The level start normally hangs on the end of the film's fade; with no film to fade it has to
    // be called directly.
    if (!introMovie) return startFirstLevel();
    std::weak_ptr<IntroScreen> weak = std::static_pointer_cast<IntroScreen>(shared_from_this());
    tween(introMovie, 0.5, {{"alpha", 0}}, platform::TweenOptions().onComplete([weak] {
              if (auto self = weak.lock()) self->startFirstLevel();
          }));
}

void IntroScreen::fadeOut(const std::shared_ptr<platform::DisplayObject>& object, double seconds) {
    if (object) tween(object, seconds, {{"alpha", 0}});
}

void IntroScreen::startFirstLevel() {
    platform::Log::info("IntroScreen startFirstLevel");
    platform::FrameLoop::instance().setFrameRate(MENU_FRAME_RATE);
    LevelsDataProvider::setCurFactionNum(1);
    LevelsDataProvider::setCurLevelNum(1);
    LevelsDataProvider::setCurMissionNum(1);
    Game& hub = Game::instance();
    // Kept in a local while model points into it. With no battle there is no model and no index,
    // and the warning below ends the method.
    const auto battle = _battle();
    const LevelsModel* model = battle ? &battle->battleLevels() : nullptr;
    const auto index = model ? LevelsDataProvider::retrieveIndexOfLevel(1, 1, 1, model->levels()) : std::nullopt;
    // The film and the skip button are made anew for the next showing.
    if (introMovie) introMovie->removeFromParent();
    introMovie.reset();
    filmSound.reset();
    if (skipButton) {
        // The skip button's fade may still be running, and without a film it has only just begun,
        // so it is stopped before the button is dropped.
        platform::Tweener::instance().killTweensOf(skipButton);
        skipButton->removeFromParent();
    }
    skipButton.reset();
    // Makes the next startVideo build the film and the skip button again.
    _loaded = false;
    // The black background stays a further 0.2 s while the level is being started. The callback
    // resets the member only if it still holds the same quad, so a background made in the meantime
    // is kept.
    if (auto back = background) {
        std::weak_ptr<IntroScreen> weak = std::static_pointer_cast<IntroScreen>(shared_from_this());
        std::weak_ptr<platform::Quad> faded = back;
        tween(back, 0.2, {{"alpha", 0}}, platform::TweenOptions().onComplete([weak, faded] {
                  auto self = weak.lock();
                  auto shape = faded.lock();
                  if (shape) shape->removeFromParent();
                  if (self && self->background == shape) self->background.reset();
              }));
    }
    // Checked after the cleanup, so the film and button are gone even when no level can be
    // started.
    if (!index) {
        platform::Log::warn("IntroScreen: the level list has no F1M1L1; nothing starts");
        return;
    }
    hub.startGamePlay(*index);
}

// Cuts the film short and shows the poster without closing the showing: the film objects are
// hidden rather than released, and no level is started.
void IntroScreen::endVideo() {
    platform::Log::info("IntroScreen endVideo");
    stopWatching();
    if (introMovie) introMovie->setAlpha(0);
    if (skipButton) skipButton->setAlpha(0);
    stopFilm();
    showPoster();
}

void IntroScreen::onOutroFinished() {
    MajorScreen::onOutroFinished();
    endVideo();
}

} // namespace game
