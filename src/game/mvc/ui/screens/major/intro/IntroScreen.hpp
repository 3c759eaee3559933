#pragma once

#include "game/mvc/ui/screens/major/MajorScreen.hpp"

#include <memory>

namespace game {

// The intro film's full screen, made once per run by the screen system on the underlay. Until the
// film and its poster exist, `loadVideo` goes straight to the end of a showing: level 1 of mission
// 1 of faction 1 starts at the menus' frame rate.
class IntroScreen : public MajorScreen {
public:
    static std::shared_ptr<IntroScreen> make(std::weak_ptr<platform::DisplayObjectContainer> parent);

    // Reported with the skip; the battle camera reads it for its tutorial fly-over.
    bool canPlayMovie = true;
    bool loaded() const { return _loaded; }

    void loadVideo();
    void endVideo();
    void onOutroFinished() override;

private:
    explicit IntroScreen(std::weak_ptr<platform::DisplayObjectContainer> parent) : MajorScreen(std::move(parent)) {}
    // The end of every showing: the first level of the campaign starts.
    void startFirstLevel();

    bool _loaded = false;
};

} // namespace game
