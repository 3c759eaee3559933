#pragma once

#include "platform/store/LocalStore.hpp"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace game {

class TankGroup;

// One tank: a model with one part set per slot. Shared by the garage, the tuning workshop, the
// battle and the player record; always handled through shared pointers so that a group's tank, the
// selection and the edited tank are the same object.
class TankVO final : public std::enable_shared_from_this<TankVO> {
public:
    using Slot = std::optional<std::string>;

    static std::shared_ptr<TankVO> make() { return std::make_shared<TankVO>(); }

    // The twelve slots in the order of the plain record and of the configuration key.
    static constexpr std::array<std::string_view, 12> SLOT_ORDER = {
        "hull", "tower", "cannon", "wheels", "tracks", "head",
        "silencer", "spoiler", "exhaust", "hood", "bumper", "sticker"};
    // Slots whose "set0" means "no accessory".
    static constexpr std::array<std::string_view, 6> ACCESSORY_SLOTS = {
        "bumper", "exhaust", "hood", "silencer", "spoiler", "head"};

    double _tankWidth = 0;
    double _tankHeight = 0;
    std::string name;           // model id; empty = none
    std::string displayedName;  // empty = none
    std::weak_ptr<TankGroup> group;
    std::string accessor;
    int unlockedAt = 0;
    Slot hull, tower, cannon, wheels, tracks, head, silencer, spoiler, exhaust, hood, bumper, sticker;
    bool markedAsSelected = false;
    bool temporal = false;
    std::string dummyMCClass;  // editor-library class of the ready-made picture of a fixed model

    // The field of a slot by its name; nullptr for a name that is no slot.
    Slot* slot(std::string_view slotName);
    const Slot* slot(std::string_view slotName) const;

    // The plain tank record: "name", the twelve slots, "displayedName" (none as null).
    platform::StoreValue toObject() const;
    // Sets the fourteen fields of the plain record; a missing key or a value that is not a text
    // gives none.
    void fromObject(const platform::StoreValue& record);
    // Model id and the twelve sets, none included; nothing else.
    void copyValuesFrom(const TankVO& tank);

    // The configuration key, e.g. "cromwells0s0s0s0s0nnnnnns1"; also logged.
    std::string getName() const;

    void test();
    void untest();
};

} // namespace game
