#pragma once

#include "platform/core/Subscription.hpp"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class EditorClip;
} // namespace platform

namespace game {

// Wires one mission card of a faction map: medals by the unlocked levels, the padlock of a locked
// mission (and the opening padlock with the jingle for the mission just unlocked), hover and tap.
class FactionMapItem final {
public:
    using Handler = std::function<void(int)>;
    // `place`: the battle the card names in its `place` text.
    FactionMapItem(std::shared_ptr<platform::EditorClip> card, int faction, int mission, Handler clickHandler,
                   const std::string& place = "");

    // Lights m1..m5 of a card's `medals` when levels 5, 9, 13, 17 and 21 of the mission are unlocked.
    static void setMedalsForLevel(const std::shared_ptr<platform::EditorClip>& medals, int faction, int mission);

    const std::shared_ptr<platform::EditorClip>& card() const { return _mc; }
    const std::shared_ptr<platform::EditorClip>& padlock() const { return lockk; }
    // What a tap on the card does (the denied sound on a locked mission).
    void tap();

private:
    int _faction = 0;
    int _levelNbr = 0;
    std::shared_ptr<platform::EditorClip> _mc;
    Handler _clickHandler;
    float _oryginalScale = 1;
    std::shared_ptr<platform::EditorClip> lockk;
    bool _locked = false;
    std::vector<platform::Subscription> _listeners;
};

} // namespace game
