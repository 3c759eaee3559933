#pragma once

#include "platform/core/Subscription.hpp"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace platform {
class DisplayObjectContainer;
class Sprite;
} // namespace platform

namespace game {

class CreditsPanel;
class Overlay;
class ProfileDialog;
class StateMachine;

// Opens and closes the menu overlays as states of the screen-flow machine, and the profile dialog
// beside them.
//
// - States, registered before the menu states: "Credis" (spelt so), "Garage", "Help", "Tuning",
//   "None", "Leaderboard", "Collections", "Endscreen". Entering one makes its overlay (from the
//   maker its screen registers), adds it on top of the container and starts its way in; leaving it
//   starts its way out and forgets it. "None" goes on at once to "Post".
// - The garage and the workshop hand over sideways when the change is between the two of them;
//   the garage leaves the display at once when its state is left.
// - A state whose overlay has no maker yet logs "OverlaySystem: no overlay for <name>" and shows
//   nothing; the state still changes.
class OverlaySystem final {
public:
    static inline const std::string CREDITS_OVERLAY = "Credis";
    static inline const std::string GARAGE_OVERLAY = "Garage";
    static inline const std::string HELP_OVERLAY = "Help";
    static inline const std::string HELP = "Help";
    static inline const std::string TUNING_OVERLAY = "Tuning";
    static inline const std::string NONE = "None";
    static inline const std::string LEADERBOARD_OVERLAY = "Leaderboard";
    static inline const std::string COLLECTIONS = "Collections";
    static inline const std::string ENDSCREEN = "Endscreen";
    // The profile dialog's name in the maker table and the log (no state).
    static inline const std::string USER_CONFIG = "UserConfig";

    using OverlayMaker = std::function<std::shared_ptr<Overlay>()>;
    using CreditsMaker = std::function<std::shared_ptr<CreditsPanel>()>;
    using ProfileMaker = std::function<std::shared_ptr<ProfileDialog>()>;

    // Each overlay's screen registers how it is made (tests register stand-ins).
    static void setMaker(const std::string& state, OverlayMaker maker);
    static void setCreditsMaker(CreditsMaker maker);
    static void setProfileMaker(ProfileMaker maker);
    // Forgets every maker (tests boot the game many times).
    static void resetMakers();

    OverlaySystem(std::shared_ptr<platform::DisplayObjectContainer> overlayLayer, StateMachine& machine);
    ~OverlaySystem();

    void tuning();
    void garage();
    void collections();
    void leaderboard();
    void credits();
    void endscreen();
    void help();
    void none();
    void gotoGarageAndOpenOnTank(const std::string& tankName);
    void gotoTuningAndOpenOnPart(const std::string& slot, const std::string& partName, std::function<void()> callback = {});
    void gotoTuningAndSaveOnPart(const std::string& slot, const std::string& partName, std::function<void()> callback = {});
    void displayConfigEnter(std::function<void()> onFinished = {});
    void hideUserConfig();

    std::shared_ptr<platform::Sprite> container;
    // Kept hidden: no shade is seen behind these overlays.
    std::shared_ptr<platform::Sprite> shadeMask;

    std::shared_ptr<Overlay> garageOverlay;
    std::shared_ptr<CreditsPanel> creditsOverlay;
    std::shared_ptr<Overlay> tuningOverlay;
    std::shared_ptr<Overlay> leaderboardOverlay;
    std::shared_ptr<Overlay> collectionsOverlay;
    std::shared_ptr<Overlay> endscreenOverlay;
    std::shared_ptr<Overlay> helpOverlay;
    std::shared_ptr<ProfileDialog> userConfigOverlay;

    // Set by the victory screen when a new XP level opens its panel; whoever hands control back
    // calls it once and clears it. The overlay system never calls it.
    std::function<void()> gotoTuningOnVictoryReturnCallback;

private:
    std::shared_ptr<Overlay> make(const std::string& state);
    void add(const std::shared_ptr<Overlay>& overlay);
    void enterPlain(const std::string& state, std::shared_ptr<Overlay>& slot);
    void exitPlain(std::shared_ptr<Overlay>& slot);

    StateMachine& _stateMachine;
};

} // namespace game
