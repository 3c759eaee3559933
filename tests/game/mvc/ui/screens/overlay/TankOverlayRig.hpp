#pragma once

#include "game/mvc/ui/screens/overlay/OverlayRig.hpp"

#include "game/mvc/services/StorageServiceProvider.hpp"
#include "platform/display/DisplayObject.hpp"
#include "platform/store/LocalStore.hpp"

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

// The garage and the workshop over the game booted to its menu: taps at points of the 760 x 590
// design stage or of an object, the log's lines, the profile's record, and profiles seeded from a
// first boot's record.
struct TankOverlayRig : OverlayRig {
    static constexpr int SETTLE_FRAMES = 40;
    explicit TankOverlayRig(const std::string& name, const Options& options = Options{})
        : OverlayRig(name, options, SETTLE_FRAMES) {}

    // A tap at a point of the design stage.
    void tap(float x, float y) { tapAt(x * 1280.0f / 760.0f, y * 720.0f / 590.0f); }
    // A tap at the stage point of a point of the object.
    void tapOn(const platform::DisplayObject& object, platform::Point local) {
        const auto p = object.localToGlobal(local);
        tapAt(p.x, p.y);
    }
    bool has(const std::string& line) const { return lineIndex(line) >= 0; }
    // Whether a line ends with the words (the state machine's lines carry its name and the
    // machine's before them).
    bool hasEnding(const std::string& words) const {
        for (const auto& l : log.lines())
            if (l.size() >= words.size() && l.compare(l.size() - words.size(), words.size(), words) == 0) return true;
        return false;
    }
    std::filesystem::path profile() const { return dir / "profile"; }

    // The record as a profile file holds it once every write is on the device.
    static platform::StoreValue readJson(const std::filesystem::path& file) {
        platform::LocalStore::drainAll();
        std::ifstream in(file);
        return platform::StoreValue::parse(in, nullptr, false);
    }
    // A first boot's record as `change` leaves it, saved and copied to `where`.
    static std::filesystem::path seededProfile(const std::filesystem::path& where, const std::string& name,
                                               const std::function<void()>& change) {
        TankOverlayRig first(name);
        change();
        game::StorageServiceProvider::saveFile();
        platform::LocalStore::drainAll();
        std::filesystem::remove_all(where);
        std::filesystem::copy(first.profile(), where, std::filesystem::copy_options::recursive);
        return where;
    }
};
