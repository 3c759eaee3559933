/*
 * Implements the tank's slot access, its conversion to and from a stored record, and its
 * configuration key. Nearly everything runs over SLOT_ORDER and finds the field through slot(), so
 * a slot name in that list must also be known to slot(), or the loops would dereference null.
 */
#include "game/mvc/data/tanks/TankVO.hpp"

#include "platform/core/Log.hpp"

#include <algorithm>
#include <cctype>

namespace game {
namespace {

// Removes every occurrence of `part`, scanning left to right without overlaps.
std::string replaceAll(const std::string& text, std::string_view part, std::string_view with) {
    std::string out;
    size_t pos = 0;
    while (true) {
        size_t hit = text.find(part, pos);
        if (hit == std::string::npos) break;
        out.append(text, pos, hit - pos);
        out.append(with);
        // Continuing behind the hit needs a non-empty part; an empty one would match at the same
        // place forever.
        pos = hit + part.size();
    }
    out.append(text, pos, std::string::npos);
    return out;
}

platform::StoreValue textOrNull(const std::string& s) {
    return s.empty() ? platform::StoreValue(nullptr) : platform::StoreValue(s);
}

platform::StoreValue slotOrNull(const TankVO::Slot& s) {
    return s ? platform::StoreValue(*s) : platform::StoreValue(nullptr);
}

} // namespace

TankVO::Slot* TankVO::slot(std::string_view n) {
    // The const overload does the search; the cast is sound because this object is not const here.
    return const_cast<Slot*>(static_cast<const TankVO*>(this)->slot(n));
}

const TankVO::Slot* TankVO::slot(std::string_view n) const {
    if (n == "hull") return &hull;
    if (n == "tower") return &tower;
    if (n == "cannon") return &cannon;
    if (n == "wheels") return &wheels;
    if (n == "tracks") return &tracks;
    if (n == "head") return &head;
    if (n == "silencer") return &silencer;
    if (n == "spoiler") return &spoiler;
    if (n == "exhaust") return &exhaust;
    if (n == "hood") return &hood;
    if (n == "bumper") return &bumper;
    if (n == "sticker") return &sticker;
    return nullptr;
}

platform::StoreValue TankVO::toObject() const {
    platform::StoreValue o = platform::StoreValue::object();
    o["name"] = textOrNull(name);
    for (auto s : SLOT_ORDER) o[std::string(s)] = slotOrNull(*slot(s));
    o["displayedName"] = textOrNull(displayedName);
    return o;
}

void TankVO::fromObject(const platform::StoreValue& record) {
    auto text = [&](const char* key) -> Slot {
        if (!record.is_object()) return std::nullopt;
        auto it = record.find(key);
        if (it == record.end() || !it->is_string()) return std::nullopt;
        return it->get<std::string>();
    };
    name = text("name").value_or("");
    // Slots missing from the record are reset to none, so nothing of the earlier tank remains.
    for (auto s : SLOT_ORDER) *slot(s) = text(std::string(s).c_str());
    displayedName = text("displayedName").value_or("");
}

void TankVO::copyValuesFrom(const TankVO& tank) {
    if (&tank == this) return;
    name = tank.name;
    for (auto s : SLOT_ORDER) *slot(s) = *tank.slot(s);
}

std::string TankVO::getName() const {
    std::string key = name;
    // The unsigned char parameter keeps tolower defined for bytes above 127.
    std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return std::tolower(c); });
    for (auto s : SLOT_ORDER) {
        const Slot& v = *slot(s);
        key += v ? *v : std::string("null");
    }
    // A factory Cromwell has six "set0" slots, five empty ones and sticker "set1", so the key
    // becomes "cromwells0s0s0s0s0s0nnnnns1". The removal of "et" covers the whole key, model id
    // included.
    key = replaceAll(key, "et", "");
    key = replaceAll(key, "null", "n");
    platform::Log::info("tank name: " + key);
    return key;
}

// Turns "set0" in the accessory slots into none; the sticker and the other slots are left alone.
void TankVO::test() {
    for (auto s : ACCESSORY_SLOTS) {
        Slot& v = *slot(s);
        if (v && *v == "set0") v.reset();
    }
}

// Fills every empty accessory slot with "set0", including those that were none before test().
void TankVO::untest() {
    for (auto s : ACCESSORY_SLOTS) {
        Slot& v = *slot(s);
        if (!v) v = "set0";
    }
}

} // namespace game
