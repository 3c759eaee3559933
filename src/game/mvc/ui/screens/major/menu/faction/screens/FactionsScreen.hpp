#pragma once

#include "game/mvc/ui/screens/major/menu/faction/screens/SelectionPanel.hpp"
#include "platform/core/Subscription.hpp"

#include <memory>

namespace game {

// The faction selection. It starts its own intro when it reaches the stage: in from the right in
// 0.5 s after 0.3 s with the first faction current; out downwards. Only the Allies lead on.
class FactionsScreen : public SelectionPanel {
public:
    static std::shared_ptr<FactionsScreen> make();

    void intro() override;
    void outro() override;
    void backIntro() override;
    void backOutro() override;

    // The player picks faction `faction` (1 Allies, 2 Soviets, 3 Germany): it becomes the current
    // faction; the Allies lead on to the mission selection, the others never do.
    void chooseFaction(int faction);

private:
    FactionsScreen() = default;
    void init();
    platform::Subscription _addedToStage;
};

} // namespace game
