#pragma once

#include "game/mvc/ui/screens/major/MajorScreen.hpp"
#include "game/mvc/utils/MenuBattle.hpp"

#include <memory>

namespace platform {
class EditorClip;
class Quad;
} // namespace platform
namespace sound {
class SoundItem;
}

namespace game {

// The intro film's full screen, made once per run by the screen system on the underlay.
//
// A showing: `loadVideo` shows the busy indicator and 0.4 s later (animation clock) starts the
// film: the black background, the film `IntroMovieAsset` and the skip button are made when
// missing; the app runs at 24 frames a second; the film plays from frame 1 with its soundtrack
// "Sfx_Intro_Movie_01"; the intro music starts at frame 15; at the last frame the film stops, the
// skip button fades out (it stays tappable) and the enlistment poster fades in. A tap on the skip
// button or the poster closes the showing: the film fades out in 0.5 s, then level 1 of mission 1
// of faction 1 starts at 60 frames a second.
//
// A showing closes once: the first skip or poster tap starts the close and every later tap is
// ignored until the next `loadVideo`. Everything the showing schedules belongs to the screen's
// lifetime, which each `loadVideo` starts anew.
class IntroScreen final : public MajorScreen {
public:
    static constexpr double LOAD_DELAY = 0.4;
    static constexpr int FILM_FRAME_RATE = 24;
    static constexpr int MENU_FRAME_RATE = 60;
    static constexpr int MUSIC_FRAME = 15;
    static inline const char* FILM_SOUND = "Sfx_Intro_Movie_01";

    // `battle`: the level list the first level is started from.
    static std::shared_ptr<IntroScreen> make(std::weak_ptr<platform::DisplayObjectContainer> parent, MenuBattleSource battle);

    // Reported with the skip; the battle camera reads it for its tutorial fly-over.
    bool canPlayMovie = true;
    bool loaded() const { return _loaded; }
    bool closing() const { return _closing; }

    std::shared_ptr<platform::EditorClip> skipButton;
    std::shared_ptr<platform::EditorClip> introMovie;
    std::shared_ptr<platform::Quad> background;
    // The poster, made at its first showing and kept for the run; its child `poster` is the tap target.
    std::shared_ptr<platform::EditorClip> enlistScreen;
    // The film's soundtrack while the film exists.
    std::shared_ptr<sound::SoundItem> filmSound;

    void loadVideo();
    void endVideo();
    void onOutroFinished() override;

    // What a tap on the skip button and on the poster do.
    void skip();
    void posterTapped();

private:
    IntroScreen(std::weak_ptr<platform::DisplayObjectContainer> parent, MenuBattleSource battle)
        : MajorScreen(std::move(parent)), _battle(std::move(battle)) {}

    void startVideo();
    void createBackground();
    void createVideo();
    void createSkipBtn();
    void showVideo();
    void watchFrame();
    void stopWatching();
    void stopFilm();
    void showPoster();
    void close();
    // The end of every showing: the first level of the campaign starts.
    void startFirstLevel();
    void fadeOut(const std::shared_ptr<platform::DisplayObject>& object, double seconds);

    MenuBattleSource _battle;
    bool _loaded = false;
    bool _closing = false;
    bool _musicStarted = false;
    bool _watching = false;
    bool _posterHeard = false;
};

} // namespace game
