#pragma once

#include "game/mvc/ui/screens/major/MajorScreen.hpp"

#include <memory>
#include <optional>
#include <string>

namespace platform {
class DisplayObject;
class EditorClip;
class Image;
class Sprite;
class TextField;
} // namespace platform

namespace game {

class LeaderboardTankView;
class MenuButton;
class MuteButton;

// The start screen, shown inside the menu in state "Post": the nickname and flag, the selected
// tank in its garage bay with the game version under it, and play, garage, my tank and sound.
//
// - Made once per run at the menu's first display. Its set-up stores "Player 1" and "World" when
//   the user data lacks them, opens the profile by itself for a "Player 1" above level 2, and sets
//   the config's "play_video" to true (with the analytics user property "allow_intro_video").
// - Every arrival (`beginIntro`) slides in from the right, 0.5 s after 0.3 s, and at once
//   `refreshUserConfig`: the stored nickname and flag shown, the whole record written, the tank
//   picture rebuilt. `beginOutro` slides to x -700 in 0.5 s and leaves the display.
// - The screen takes taps while it slides.
class StartScreen final : public MajorScreen {
public:
    static std::shared_ptr<StartScreen> make(std::weak_ptr<platform::DisplayObjectContainer> parent);
    ~StartScreen() override;

    void beginIntro() override;
    void beginOutro() override;
    // Sends the bubbling "menuEvent" with the option "play".
    void playClickHandler();
    // Shows the stored nickname and flag, writes the player record, rebuilds the tank picture.
    void refreshUserConfig();

    // The page of the product's web site the screen can open (no control of it does).
    static std::optional<std::string> productHomeAddress(const std::string& site);

    const std::shared_ptr<platform::EditorClip>& menuClip() const { return bvq_menu; }
    const std::shared_ptr<LeaderboardTankView>& tankView() const { return tank_view; }
    const std::shared_ptr<platform::Image>& flag() const { return flag_bitmap; }
    const std::shared_ptr<platform::TextField>& versionLabel() const { return _version; }

private:
    explicit StartScreen(std::weak_ptr<platform::DisplayObjectContainer> parent);
    void setUp();
    void setTankDbData();
    void setIntroVideo();
    void openProfile();
    std::string storedNickname() const;

    std::unique_ptr<MenuButton> _playGame;
    std::unique_ptr<MenuButton> _userConfigOnNickname;
    std::unique_ptr<MuteButton> _muteBtn;
    std::unique_ptr<MenuButton> _myTank;
    std::unique_ptr<MenuButton> _garage;
    std::shared_ptr<LeaderboardTankView> tank_view;
    std::unique_ptr<MenuButton> _userConfigOnFlag;
    std::unique_ptr<MenuButton> _start_garage;
    std::shared_ptr<platform::EditorClip> bvq_menu;
    std::shared_ptr<platform::Image> flag_bitmap;
    std::shared_ptr<platform::Sprite> flag_container;
    std::shared_ptr<platform::TextField> _version;
};

} // namespace game
