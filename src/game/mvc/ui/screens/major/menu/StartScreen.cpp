/*
 * Runs the start screen: its buttons, the player's name and flag, the selected tank and the slides
 * in and out. `make` wires the clip once; after that `refreshUserConfig` reads the stored user
 * record again at every intro and when the profile overlay calls back, and ends in
 * `setTankDbData`, which rebuilds the tank and puts the flag on show. The play button only sends
 * an event, while the other buttons open overlays. Handlers and callbacks that need the screen
 * hold it weakly.
 */
#include "game/mvc/ui/screens/major/menu/StartScreen.hpp"

#include "game/Game.hpp"
#include "game/mvc/data/GameVals.hpp"
#include "game/mvc/data/GameplayVals.hpp"
#include "game/mvc/data/flags/FlagsHolder.hpp"
#include "game/mvc/data/persistence/ProfileValues.hpp"
#include "game/mvc/data/tanks/TankVO.hpp"
#include "game/mvc/events/MenuEvents.hpp"
#include "game/mvc/services/StorageServiceProvider.hpp"
#include "game/mvc/services/firebase/FirebaseService.hpp"
#include "game/mvc/ui/buttons/MenuButton.hpp"
#include "game/mvc/ui/buttons/MuteButton.hpp"
#include "game/mvc/ui/screens/DesignStage.hpp"
#include "game/mvc/ui/screens/manager/ScreensManager.hpp"
#include "game/mvc/ui/screens/manager/systems/OverlaySystem.hpp"
#include "game/mvc/ui/screens/overlay/leaderboard/LeaderboardTankView.hpp"
#include "platform/clips/ClipLibrary.hpp"
#include "platform/clips/EditorClip.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Tweener.hpp"
#include "platform/display/GlowFilter.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/text/TextField.hpp"

namespace game {

namespace {

OverlaySystem* overlays() { return ScreensManager::instance().overlay(); }

// Null, a section that is no object, a missing key and a value that is no string all give none, so
// a damaged record does not throw here.
std::optional<std::string> textOf(const RecordSection& section, const char* key) {
    if (!section || !section->is_object()) return std::nullopt;
    auto it = section->find(key);
    if (it == section->end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
}

} // namespace

StartScreen::StartScreen(std::weak_ptr<platform::DisplayObjectContainer> parent) : MajorScreen(std::move(parent)) {}
// Defined where MenuButton and MuteButton are complete types, as destroying the unique pointers to
// them requires.
StartScreen::~StartScreen() = default;

std::shared_ptr<StartScreen> StartScreen::make(std::weak_ptr<platform::DisplayObjectContainer> parent) {
    std::shared_ptr<StartScreen> screen(new StartScreen(std::move(parent)));
    screen->setName("StartScreen");
    // Kept out of the constructor because `setUp` calls `shared_from_this`, which needs a shared
    // pointer to own the screen already.
    screen->setUp();
    return screen;
}

void StartScreen::setUp() {
    const auto& library = platform::ClipLibrary::shared();
    bvq_menu = library && library->hasClass("QuillmarkMenuPost") ? library->create("QuillmarkMenuPost") : nullptr;
    // Without the clip no button is made, and `refreshUserConfig` and `setTankDbData` return at
    // their own checks.
    if (!bvq_menu) {
        platform::Log::warn("StartScreen: no clip class QuillmarkMenuPost; the start screen stays empty");
        return;
    }
    bvq_menu->setScaleX(float(GameplayVals::DEVICE_SCALE_X));
    bvq_menu->setScaleY(float(GameplayVals::DEVICE_SCALE_Y));
    addChild(bvq_menu);

    std::weak_ptr<StartScreen> weak = std::static_pointer_cast<StartScreen>(shared_from_this());
    auto profile = [weak](platform::Event&) {
        if (auto self = weak.lock()) self->openProfile();
    };
    if (auto sound = bvq_menu->getClipByName("soundsBtn")) _muteBtn = std::make_unique<MuteButton>(sound);
    if (auto play = bvq_menu->getChildByName("playBtn")) {
        _playGame = std::make_unique<MenuButton>(play, [weak](platform::Event&) {
            if (auto self = weak.lock()) self->playClickHandler();
        }, platform::Point{20, 0});
    }
    if (auto nickname = bvq_menu->getChildByName("nickname")) _userConfigOnNickname = std::make_unique<MenuButton>(nickname, profile);
    // Must exist before `setTankDbData` runs below, which adds it to the clip without a check. Its
    // button is made while it is still empty.
    flag_container = platform::Sprite::make();
    flag_container->setName("flag_container");
    _userConfigOnFlag = std::make_unique<MenuButton>(flag_container, profile);
    if (auto garage = bvq_menu->getChildByName("btnGarage")) {
        _garage = std::make_unique<MenuButton>(garage, [](platform::Event&) {
            if (auto* o = overlays()) o->garage();
        });
    }
    if (auto myTank = bvq_menu->getChildByName("btnMyTank")) {
        _myTank = std::make_unique<MenuButton>(myTank, [](platform::Event&) {
            if (auto* o = overlays()) o->tuning();
        });
    }

    auto user = StorageServiceProvider::getUserData();
    if (user && user->is_object()) {
        // Fills in a missing key only. An empty nickname, or one that is no string, stays in the
        // record and shows as empty text.
        if (!user->contains("nickname")) {
            (*user)["nickname"] = ProfileValues::DEFAULT_NICKNAME;
            StorageServiceProvider::feedUserData(user);
        }
        if (auto text = bvq_menu->getDescendant<platform::TextField>("nickname")) text->setText(storedNickname());
        // Without a stored country only the default is written here; the picture then waits for
        // `refreshUserConfig`.
        if (const auto country = textOf(user, "country")) {
            flag_bitmap = platform::Image::make(FlagsHolder::getFlag(country));
            flag_bitmap->setScale(1.5f);
        } else {
            (*user)["country"] = ProfileValues::DEFAULT_COUNTRY;
            StorageServiceProvider::feedUserData(user);
        }
    }
    setTankDbData();

    // A missing "playerLevel" opens nothing.
    const bool aboveTwo = user && user->is_object() && user->contains("playerLevel") &&
                          (*user)["playerLevel"].is_number() && (*user)["playerLevel"].get<double>() > 2;
    // A player past level 2 who still has the default name is sent to the profile: level 3 opens
    // it, level 2 does not. A name filled in above counts as the default too.
    if (storedNickname() == ProfileValues::DEFAULT_NICKNAME && aboveTwo) openProfile();

    platform::Log::info("StartScreen init");
    setIntroVideo();
}

std::string StartScreen::storedNickname() const {
    return textOf(StorageServiceProvider::getUserData(), "nickname").value_or("");
}

void StartScreen::openProfile() {
    std::weak_ptr<StartScreen> weak = std::static_pointer_cast<StartScreen>(shared_from_this());
    // The overlay keeps this callback, which may run after the screen is gone; the weak pointer
    // then makes it do nothing.
    if (auto* o = overlays()) o->displayConfigEnter([weak] {
            if (auto self = weak.lock()) self->refreshUserConfig();
        });
}

void StartScreen::setIntroVideo() {
    if (auto config = StorageServiceProvider::getConfig(); config && config->is_object()) {
        (*config)["play_video"] = true;
        StorageServiceProvider::feedConfig(config);
    }
    const std::string value = "true";
    // Last step of `setUp`: a standard exception from analytics ends as a warning and does not
    // stop the screen from being made.
    try {
        auto analytics = Game::instance().analytics();
        if (analytics && analytics->setUserProperty("allow_intro_video", value))
            platform::Log::info("OK - FirebaseAnalytics setUserProperty allow_intro_video = " + value);
        else
            platform::Log::info("Error - FirebaseAnalytics setUserProperty allow_intro_video = " + value +
                                " analytics are not running: nothing recorded");
    } catch (const std::exception& e) {
        platform::Log::warn("Error - FirebaseAnalytics setUserProperty allow_intro_video = " + value + "\n" + e.what());
    }
}

void StartScreen::refreshUserConfig() {
    platform::Log::info("StartScreen refreshUserConfig");
    if (!bvq_menu) return;
    auto user = StorageServiceProvider::getUserData();
    const auto nickname = textOf(user, "nickname");
    auto bay = bvq_menu->getChildByName("StartGarage");
    if (nickname && !nickname->empty()) {
        if (auto text = bvq_menu->getDescendant<platform::TextField>("nickname")) text->setText(*nickname);
        // The old picture has to leave the display before its pointer is replaced, or it would
        // stay visible beside the new one.
        if (flag_bitmap) flag_bitmap->removeFromParent();
        flag_bitmap = platform::Image::make(FlagsHolder::getFlag(textOf(user, "country")));
        flag_bitmap->setName("flag");
        flag_bitmap->setScale(1.4f);
        if (bay) {
            // The flag goes by the bay's width, not its right edge: it sits at the bay's top right
            // while the bay starts near the left of the screen.
            flag_bitmap->setPosition(bay->width() - flag_bitmap->width() - 10, bay->y() + flag_bitmap->height() / 2);
        }
    }
    // Reached with an empty nickname as well; only the text and the flag depend on having one.
    StorageServiceProvider::saveFile();
    // Has to follow the flag change, since this call is what adds the new picture to
    // `flag_container`.
    setTankDbData();
}

void StartScreen::setTankDbData() {
    platform::Log::info("StartScreen setTankDbData");
    if (!bvq_menu) return;
    auto tank = TankVO::make();
    // With no tank selected the view shows the TankVO as `make` gives it.
    if (const auto record = StorageServiceProvider::getSelectedTank()) tank->fromObject(*record);
    if (tank_view) {
        tank_view->destroy();
        tank_view.reset();
    }
    // This button was made on the old holder; a new one is made below on the new holder.
    _start_garage.reset();
    tank_view = std::make_shared<LeaderboardTankView>(tank);
    auto holder = tank_view->holder;
    holder->setName("tank");
    auto bay = bvq_menu->getChildByName("StartGarage");
    const float bayX = bay ? bay->x() : 0, bayY = bay ? bay->y() : 0, bayH = bay ? bay->height() : 0;
    holder->setScale(0.75f);
    // Height is read after scaling. With the bay at y 300 and 200 high, a holder 100 high goes to
    // y 440, or to 360 when the tank has no head.
    holder->setPosition(bayX + 75, bayY + bayH - holder->height() + 40 - (tank->head ? 0 : 80));

    if (flag_bitmap) flag_container->addChild(flag_bitmap);
    bvq_menu->addChild(flag_container);

    // The label is made once and then reused, while its text, position and place among the
    // children are set again on each call.
    if (!_version) {
        _version = platform::TextField::make(100, 30, GameVals::GAME_VERSION, "BrumvaleText", 18, 0xFFFFFF);
        _version->setName("version");
        _version->setTouchable(false);
    }
    _version->setText(GameVals::GAME_VERSION);
    _version->setPosition(bayX + 10, bayY + bayH + 20);
    // The holder and then the version text are added after the flag, so that they draw above it.
    bvq_menu->addChild(holder);
    bvq_menu->addChild(_version);
    _start_garage = std::make_unique<MenuButton>(holder, [](platform::Event&) {
        if (auto* o = overlays()) o->tuning();
    });

    // Starts with everything at zero, so the glow grows in over 1 s each time the tank is rebuilt.
    auto glow = std::make_shared<platform::GlowFilter>(0xFFFFFF, 0.0f, 0.0f, 0.0f, 0.0f);
    holder->setFilter(glow);
    tween(glow, 1.0, {{"alpha", 1}, {"blurX", 2}, {"blurY", 2}, {"strength", 10}});
}

std::optional<std::string> StartScreen::productHomeAddress(const std::string& site) {
    // "site//" becomes "site" and then "site/?utm_source=..."; an empty site, or one of slashes
    // alone, gives no address.
    std::string base = site;
    while (!base.empty() && base.back() == '/') base.pop_back();
    if (base.empty()) return std::nullopt;
    return base + "/?utm_source=Game%3ABrumvale&utm_medium=game&utm_content=Main%2BMenu%2BTank&utm_campaign=Game%2BLinks";
}

void StartScreen::beginIntro() {
    platform::Log::info("StartScreen beginStartScreen");
    // Recorded at the first intro only: an outro leaves x at SCREEN_OFF_STAGE, and a later intro
    // would otherwise take that for the resting place.
    if (!_originPosition) _originPosition = platform::Point{x(), y()};
    MajorScreen::beginIntro();
    auto self = std::static_pointer_cast<StartScreen>(shared_from_this());
    // A slide still under way would pull x and alpha against the new one.
    platform::Tweener::instance().killTweensOf(self);
    // Starts beyond the right edge by the screen's own width: a device width of 1000 and a screen
    // 400 wide give x 1400. Alpha 0 hides it during the delay.
    setX(float(GameplayVals::DEVICE_WIDTH) + width());
    setAlpha(0);
    tween(self, SCREEN_SLIDE_SECONDS, {{"x", _originPosition->x}, {"alpha", 1}}, platform::TweenOptions().delay(0.3));
    // Picks up changes made to the user record or the selected tank since the last showing; it
    // also saves the file.
    refreshUserConfig();
}

void StartScreen::beginOutro() {
    auto self = std::static_pointer_cast<StartScreen>(shared_from_this());
    std::weak_ptr<StartScreen> weak = self;
    platform::Tweener::instance().killTweensOf(self);
    // `onOutroFinished` waits for the end of the slide, and is skipped if the screen has been
    // destroyed by then.
    tween(self, SCREEN_SLIDE_SECONDS, {{"x", SCREEN_OFF_STAGE}, {"alpha", 0}}, platform::TweenOptions().onComplete([weak] {
        if (auto alive = weak.lock()) alive->onOutroFinished();
    }));
}

void StartScreen::playClickHandler() {
    // The choice travels as the event's option; the screen itself changes no state.
    MenuEvents event(MenuEvents::MENUEVENT, MenuEvents::PLAY);
    dispatchEvent(event);
}

} // namespace game
