#pragma once

#include "game/mvc/data/persistence/ProfileValues.hpp"
#include "game/mvc/services/StorageServiceInterface.hpp"
#include "game/mvc/ui/screens/overlay/ProfileDialog.hpp"
#include "game/mvc/utils/ScreenLifetime.hpp"
#include "platform/display/Point.hpp"
#include "platform/display/Sprite.hpp"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class EditorClip;
class GlowFilter;
class Image;
class TextField;
} // namespace platform

namespace game {

// The profile dialog: the nickname (up to 16 characters) and the place shown as a flag, both typed
// with the on-screen keyboard. Opened over the start screen by the overlay system's
// `displayConfigEnter`; Save writes "nickname" and "country" into the user data, Close writes
// nothing; both close through `hideUserConfig` and then run the callback.
//
// - Set up once, when first put on the stage: `ConfigScreen` scaled by USER_CONFIG_SCALE and
//   centred (its y is `initialY`); the fields show the record's nickname ("Player 1" when none) and
//   place ("World" and no flag when none; else its flag above the place field).
// - A tap on a field points the keyboard at it, gives it the stage's focus and lifts the content so
//   that the field stands above the keyboard; the lift is undone whenever the keyboard starts to
//   hide. Keys go to the focused field, also when the keyboard was typing into the other one.
// - The device's keyboard types into the focused field too, through the on-screen keyboard (which
//   comes up for it): typed text as character keys, Backspace as "{del}", Enter as "done".
// - The device's Back key closes the dialog as Close does (the menu asks for it).
// - The place completes a name of the flag table as soon as the typed letters leave one
//   candidate (the search runs from 2 letters and needs one more after each ambiguous search);
//   "{del}" on a completed name empties the field.
// - Save with an empty place (or the place's warning still on show) shows "Tap to enter" and a red
//   glow on the place for 0.7 s, then empties it; likewise for the nickname; nothing is written.
// - Once Save or Close has started the closing, the buttons do nothing more. Closing hides the
//   keyboard and takes it off the dialog's fields.
//
// Log line for headless checks: "UserConfigOverlay saved nickname=<json> country=<json>".
class UserConfigOverlay final : public platform::Sprite, public ProfileDialog, protected ScreenLifetime {
public:
    static constexpr int NICKNAME_MAX_CHARACTERS = ProfileValues::NICKNAME_MAX_CHARACTERS;
    static constexpr int DEFAULT_MIN_CHARS = 2;
    static inline const std::string TAP_TO_ENTER = "Tap to enter";
    static inline const std::string& DEFAULT_NICKNAME = ProfileValues::DEFAULT_NICKNAME;
    static inline const std::string& DEFAULT_COUNTRY = ProfileValues::DEFAULT_COUNTRY;

    static std::shared_ptr<UserConfigOverlay> make();
    // Gives the overlay system its maker for the profile dialog.
    static void registerMaker();
    ~UserConfigOverlay() override;

    void attachTo(const std::shared_ptr<platform::DisplayObjectContainer>& parent) override;
    void setWhenFinished(std::function<void()> onFinished) override { when_finished_function = std::move(onFinished); }
    void defaultIntroTransition() override;
    void defaultOutroTransition() override;
    bool isTweening() const { return tweening; }
    void closeClickHandler();

    void onSave();
    void onClose() override;
    void toggleKeyboardForNickname();
    void toggleKeyboardForCountry();
    void populateUsername(int keyCode);
    void populateCountry(int keyCode);
    // The paged flag picker (no control opens it).
    void displayFlagsOnPage(int page);
    void onScrollRight();
    void onScrollLeft();
    void selectClickedFlag(const std::string& name);

    std::shared_ptr<platform::TextField> nicknameField() const { return _nickname; }
    std::shared_ptr<platform::TextField> countryField() const { return _country; }

    std::shared_ptr<platform::EditorClip> configScreen;
    std::vector<std::string> countries;
    int page_size = 8;
    int totalPages = 0;
    int currentPage = 0;
    int min_chars_required = DEFAULT_MIN_CHARS;
    std::shared_ptr<platform::Image> flag_holder;
    float initialY = 0;
    platform::Point nickname_point, country_point;
    float nickname_height = 0, country_height = 0;
    float keyboard_height = 0;
    platform::Point keyboard_point;
    std::function<void()> when_finished_function;
    bool tweening = false;
    float margin_height_offset = 0;
    RecordSection userData;

private:
    UserConfigOverlay() = default;
    void build();
    void init();
    void focusKeyboard(const platform::Point& point, float height);
    void onCloseKeyboard();
    void showFlag(const std::string& name);
    void warn(const std::shared_ptr<platform::TextField>& field, const std::shared_ptr<platform::DisplayObject>& glowOn,
              float strength, bool& warning);
    void onPlayerObjectSaved();
    // A key of the device's keyboard for the focused field (a panel key text).
    void typeIntoFocus(const std::shared_ptr<platform::DisplayObject>& field, const std::string& key);
    bool closing() const { return _closing; }

    std::shared_ptr<platform::TextField> _nickname, _country, _countryName;
    std::shared_ptr<platform::EditorClip> _usernameClip, _countryClip, _saveBtn, _closeBtn;
    bool _setUp = false;
    bool _closing = false;
    bool _placeWarning = false, _nicknameWarning = false;
};

} // namespace game
