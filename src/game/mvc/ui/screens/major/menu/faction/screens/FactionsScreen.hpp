#pragma once

#include "game/mvc/ui/screens/major/menu/faction/screens/SelectionPanel.hpp"
#include "platform/core/Subscription.hpp"

#include <array>
#include <memory>
#include <vector>

namespace platform {
class EditorClip;
class Sprite;
} // namespace platform

namespace game {

class MenuButton;
class Orientation;

// The faction selection: a carousel of the three faction cards with arrows, page dots and the
// centred faction's description. Set up when it first reaches the stage, then it runs its own
// intro (in from the right in 0.5 s after 0.3 s, the Allies centred); out downwards.
//
// Every faction has one selection handler, run by a tap on its card or, without a tap, by the
// arrows, the dots and the `box`: on a faction that is not centred it slides the strip there; on
// the centred one it stores the faction number, and only the unlocked Allies lead on ("next").
// The Soviets and Germany always carry a padlock and answer a tap with the denied sound first.
class FactionsScreen final : public SelectionPanel {
public:
    static constexpr int ALLIES = 1;
    static constexpr int SOVIETS = 2;
    static constexpr int GERAMNY = 3;
    static constexpr int AlliesOffset = 212;
    static constexpr int SovietsOffset = -250;
    static constexpr int GermanOffset = -712;

    static std::shared_ptr<FactionsScreen> make();
    ~FactionsScreen() override;

    void intro() override;
    void outro() override;
    void backIntro() override;
    void backOutro() override;

    // The selection handler of `faction`, as a tap on its card (`tapped`) or without one.
    void chooseFaction(int faction, bool tapped = true);
    void leftArrowClick();
    void rightArrowClick();
    void boxClick();

    const std::shared_ptr<platform::EditorClip>& frame() const { return _frame; }
    const std::shared_ptr<Orientation>& orientation() const { return _orientation; }
    const std::shared_ptr<platform::Sprite>& strip() const { return _container; }
    std::shared_ptr<platform::EditorClip> card(int faction) const;

private:
    FactionsScreen() = default;
    void init();
    void setUp();
    void slideStrip(int x);
    void showDescription(int faction);
    void showArrow(const char* name, bool visible);

    std::unique_ptr<MenuButton> _leftArrow, _rightArrow;
    std::shared_ptr<platform::EditorClip> _germany, _allies, _soviets;
    std::shared_ptr<platform::EditorClip> _frame;
    std::shared_ptr<Orientation> _orientation;
    std::array<std::shared_ptr<platform::EditorClip>, 3> _texts;
    std::shared_ptr<platform::Sprite> _textContainer;
    std::shared_ptr<platform::Sprite> _container;
    bool _setUp = false;
    // Set up at its first arrival on the stage only.
    bool _arrived = false;
};

} // namespace game
