#pragma once

#include "game/gamePlay/mvc/controller/core/AbstractController.hpp"

#include <memory>
#include <string>
#include <vector>

namespace platform {
class DisplayObject;
class TextField;
} // namespace platform

namespace game {

class XPPanelModel;

// The score as nine digits: the text of the score padded with "0" on the left to nine characters,
// one character a field, the most significant first. A longer text shows its first nine.
class ScorePanelController final : public AbstractController {
public:
    using AbstractController::AbstractController;

    // Filled by the view, most significant digit first.
    std::vector<std::shared_ptr<platform::TextField>> txtArr;

    // The nine characters shown for a score.
    static std::string scoreText(double score);

protected:
    void onUpdate(MVCEvent& e) override;

private:
    std::string _scoreStr;
};

// The XP panel: the level, the XP inside that level against the XP the level spans, and a bar
// whose width moves to the share in 0.3 s (a new update retargets it).
class XPPanelController final : public AbstractController {
public:
    explicit XPPanelController(std::shared_ptr<platform::EventDispatcher> model);

    // Filled by the view.
    std::shared_ptr<platform::TextField> TXT;
    std::shared_ptr<platform::TextField> levelTxt;
    std::shared_ptr<platform::DisplayObject> bar;
    static constexpr double BAR_WIDTH = 145;

    // What the panel shows for a total, by the thresholds: the level, the text and the bar's share.
    struct Display {
        int level = 1;
        std::string text;
        double fill = 0;
    };
    static Display display(double total, const std::vector<std::int32_t>& thresholds);

protected:
    void onUpdate(MVCEvent& e) override;

private:
    XPPanelModel* model() const;
    // The cumulative XP thresholds of the configuration: the list itself, filled at start-up.
    const std::vector<std::int32_t>& _xpRanges;
    double _nextXPLevel = 0;
    int _currentXPLevel = -1;
    std::string _scoreStr;
};

} // namespace game
