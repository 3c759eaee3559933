#pragma once

#include "platform/core/Subscription.hpp"
#include "platform/display/Sprite.hpp"

#include <functional>
#include <memory>
#include <vector>

namespace platform {
class DisplayObject;
class EditorClip;
} // namespace platform

namespace game {

class MenuButton;

// Shared by the selection panels: a tap (press and release inside) on `object`.
platform::Subscription onTap(const std::shared_ptr<platform::DisplayObject>& object, std::function<void()> handler);
// A new clip of a class of the clip library (null, with a warning, when the class is missing).
std::shared_ptr<platform::EditorClip> selectionClip(const std::string& className);

// The carousel's page dots: one active dot among inactive ones, the dot at place i at x 28 i. A tap
// on an inactive dot sends a bubbling OrientationEvent with its place (0-based).
class Orientation final : public platform::Sprite {
public:
    static std::shared_ptr<Orientation> make(int numberOfItems);

    void firstElement();
    void nextElement();
    // One place left; from the first place it goes before the last of the other dots.
    void previousElement();
    void gotoPosition(int place);
    int activePlace() const;

private:
    Orientation() = default;
    void moveActive(int place);
    void placeRow();

    int _numberOfItems = 0;
    std::vector<std::shared_ptr<platform::DisplayObject>> _itemsArray;
    std::shared_ptr<platform::DisplayObject> _activeElement;
    std::vector<platform::Subscription> _listeners;
};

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

// One unlocked level button: a menu button whose tap calls the handler with the level number.
class SingleFactionMapItem final {
public:
    SingleFactionMapItem(std::shared_ptr<platform::EditorClip> clip, std::function<void(int)> clickHandler, int sublevelNbr);
    ~SingleFactionMapItem();

private:
    std::unique_ptr<MenuButton> _mc;
    std::function<void(int)> _clickHandler;
    int _sublevelNbr;
};

// One level button of the level map: its number, and a padlock (locked) or its button (unlocked).
class LevelBtn final {
public:
    LevelBtn(int level, bool locked, const std::shared_ptr<platform::EditorClip>& clip, std::function<void(int)> clickHandler);
    ~LevelBtn();

private:
    std::unique_ptr<SingleFactionMapItem> _item;
};

} // namespace game
