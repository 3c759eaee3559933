#pragma once

#include "game/mvc/ui/screens/overlay/garage/GaragePage.hpp"

#include <array>
#include <memory>
#include <vector>

namespace platform {
class BitmapData;
class EditorClip;
class Image;
} // namespace platform

namespace game {

// The garage's XP bar: one long bar across all pages, from the centre of the first slot toward the
// slot of the next tank to unlock, of which each page shows its own 680-wide stretch, and the
// page's five marks (white for a slot whose level is reached, else grey).
class GarageThermometer final {
public:
    static constexpr int SLOT_WIDTH = 136;
    static constexpr int PAGE_WIDTH = 680;

    GarageThermometer(std::shared_ptr<platform::EditorClip> canvas, std::shared_ptr<platform::EditorClip> leftFill);
    void setFillings(std::shared_ptr<platform::EditorClip> fill1, std::shared_ptr<platform::EditorClip> fill2,
                     std::shared_ptr<platform::EditorClip> fill3, std::shared_ptr<platform::EditorClip> fill4,
                     std::shared_ptr<platform::EditorClip> fill5);
    void showOnPage(int page);

    // The bar's length in slots for the level: 0.5 (the first slot's centre) plus one for each
    // tank unlock reached plus the share of the way to the next; `unlocks` starts with 1.
    static double progress(int level, const std::vector<int>& unlocks);
    // 1 followed by the level of every "tank" row of the unlock list, in file order.
    static std::vector<int> tankUnlockLevels();

    // Of the last drawing: the full bar's width, and the page's stretch (nullptr for none).
    int barWidth() const { return _barWidth; }
    const std::shared_ptr<platform::Image>& displayBitmap() const { return _displayBitmap; }

    std::shared_ptr<platform::EditorClip> canvas;
    std::shared_ptr<platform::BitmapData> whole;
    std::shared_ptr<platform::BitmapData> srcBmp;
    std::shared_ptr<platform::BitmapData> mini;
    std::shared_ptr<platform::EditorClip> leftFill;
    std::array<std::shared_ptr<platform::EditorClip>, GARAGE_PAGE_SIZE> fills;

private:
    std::shared_ptr<platform::Image> _displayBitmap;
    int _barWidth = 0;
};

} // namespace game
