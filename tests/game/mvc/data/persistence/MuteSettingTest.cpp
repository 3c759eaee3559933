/*
 * Boots with a stored mute of true and checks that the setting reaches the mute switch, then that
 * a change made through the switch reaches the record. The save runs over muteBtnSaveCfgSignal,
 * which HubDouble dispatches before it notes the call.
 */
#include "game/mvc/RecordFixture.hpp"

#include "game/mvc/data/persistence/MuteSwitch.hpp"

using namespace game;
using platform::StoreValue;

namespace {
// Stands where the hub goes: its mute dispatches the save signal first, then applies the setting.
class HubDouble : public MuteSwitch {
public:
    void mute(bool muted) override {
        PersistenceManager::muteBtnSaveCfgSignal().dispatch(muted);
        calls.push_back(muted);
    }
    std::vector<bool> calls;
};
} // namespace

using MuteSetting = brumtest::RecordFixture;

TEST_F(MuteSetting, TheStoredSettingIsAppliedAtBootAndEveryChangeIsSaved) {
    start();
    EXPECT_EQ(storedRecord()["config"]["mute"], false);
    (*StorageServiceProvider::getConfig())["mute"] = true;
    StorageServiceProvider::saveFile();

    auto hub = std::make_shared<HubDouble>();
    PersistenceManager::reset();
    store = platform::LocalStore::make(dir);
    StorageServiceProvider::init(std::make_shared<OfflineStorage>(store));
    // The switch has to be in place before boot(), which applies the stored setting to it, and the
    // single recorded call shows that it does so once.
    PersistenceManager::setMuteSwitch(hub);
    PersistenceManager::boot();
    EXPECT_EQ(hub->calls, std::vector<bool>{true});
    EXPECT_EQ(storedRecord()["config"]["mute"], true);

    const auto before = recordWrites();
    hub->mute(false);
    EXPECT_EQ(storedRecord()["config"]["mute"], false);
    EXPECT_EQ(recordWrites(), before + 1);
}
