#pragma once

#include "game/mvc/services/StorageServiceInterface.hpp"
#include "game/mvc/services/playerio/Backend.hpp"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class Sprite;
}

namespace game {

// The on-line save backend: the player record lives in the logged-in player's object of the cloud
// back end (PlayerIOLoginService::playerObject), under the same section keys as the local record.
//
// - Gets hand out live sections held here; feeds replace them. Nothing reaches the back end before
//   saveFile, which copies every section into the player object and saves it.
// - One save at a time: saves asked for while one is under way fold into one more save after it.
// - A failed save logs "COULDNT SAVE FILE!!!", shows the warning once (the presenter given to
//   setWarningPresenter) and keeps the record due: it is saved again 2, 4, 8 s ... (at most 60 s,
//   runtime clock) after each failure until one succeeds. Saves asked for while a retry waits fold
//   into that retry.
// - After each successful save the player's public tank record in "UserTanks" is created or
//   overwritten; its user data holds only the nickname and the country.
// - The e-mail written into the user data comes only from a real social profile (setEmailSource);
//   with none, no e-mail is written.
// - The selected tank is kept in the device's selected-tank stores, as the local backend keeps it.
// - Every answer checks that the service is still there; one that comes after it is gone does nothing.
class PlayerIOUserSaveFile final : public StorageServiceInterface,
                             public std::enable_shared_from_this<PlayerIOUserSaveFile> {
public:
    static constexpr const char* USER_TANKS = "UserTanks";
    static constexpr double FIRST_RETRY_MS = 2000;
    static constexpr double LONGEST_RETRY_MS = 60000;
    static const std::vector<std::string> bullets;

    // The warning goes on the game's stage unless another presenter is given.
    PlayerIOUserSaveFile();
    ~PlayerIOUserSaveFile() override;

    // Answers the e-mail of a real social profile, or "" (test or no profile).
    void setEmailSource(std::function<std::string()> source) { _emailSource = std::move(source); }
    // Shows the warning that progress stays on this device; runs on the first failed save only.
    void setWarningPresenter(std::function<void()> presenter) { _warningPresenter = std::move(presenter); }

    RecordSection getConfig() override;
    RecordSection getGameStats() override;
    RecordSection getAchievements() override;
    RecordSection getTankParts() override;
    RecordSection getTanks() override;
    RecordSection getLevels() override;
    RecordSection getCollections() override;
    RecordSection getUserData() override;
    void feedLevels(RecordSection record) override;
    void feedParts(RecordSection record) override;
    void feedGameStats(RecordSection record) override;
    void feedUserData(RecordSection record) override;
    void feedTanks(RecordSection record) override;
    void feedConfig(RecordSection record) override;
    void feedCollections(RecordSection record) override;
    void feedAchievements(RecordSection record) override;
    void saveFile() override;
    std::optional<platform::StoreValue> getSelectedTank() override;
    void saveSelectedTank(const TankVO& tank) override;
    bool seenNoAmmoTutorial() override { return true; }
    bool seenNoAmmoCounterTutorial() override { return true; }
    bool seenPretutorial() override { return true; }
    void unlockPart(const std::string& slot, const std::string& set) override;
    void addHilightOnPartUnlock(const std::string& slot, const std::string& set) override;
    void addQueuedAnimationOnPartUnlock(const std::string& slot, const std::string& set) override;
    void addQueuedAnimationOnTankUnlock(const std::string& modelId) override;
    void addHilightOnTankUnlock(const std::string& modelId) override;

    static platform::StoreValue& createConfigFirstBullet(platform::StoreValue& config);
    void saveMyEmailIntoPlayerIO();
    void saveMyFileIntoSharedDB();

    bool isSaving() const { return _isSaving; }
    bool queuedSave() const { return _queuedSave; }
    bool retryDue() const { return _retryDue; }
    bool warningShown() const { return _warningShown; }
    // The shade of the warning on the game's stage; none before the first failure.
    const std::shared_ptr<platform::Sprite>& shade() const { return _shade; }
    // Takes the warning away.
    void dispose();
    double nextRetryMs() const { return _retryMs; }

private:
    enum Section { CONFIG, GAME_STATS, ACHI, PARTS, TANKS, LEVELS, COLLECTIONS, USER_DATA, SECTION_COUNT };
    static constexpr std::array<std::string_view, SECTION_COUNT> KEYS = {
        "config", "gameStats", "achi", "parts", "tanks", "levels", "collections", "userData"};

    // The section held here, read from the player object when it is a new one.
    RecordSection& section(Section s);
    void attach();
    void startSave();
    void onSaved();
    void onSaveFailed(const BackendError& error);
    void writeUserTanks(const BackendObjectPtr& existing, std::shared_ptr<BackendDatabase> database);
    platform::StoreValue publicUserData();

    std::array<RecordSection, SECTION_COUNT> _sections{};
    BackendObject* _attached = nullptr;
    bool _isSaving = false;
    bool _queuedSave = false;
    bool _retryDue = false;
    bool _warningShown = false;
    double _retryMs = FIRST_RETRY_MS;
    std::function<std::string()> _emailSource;
    std::function<void()> _warningPresenter;
    std::shared_ptr<platform::Sprite> _shade;
};

} // namespace game
