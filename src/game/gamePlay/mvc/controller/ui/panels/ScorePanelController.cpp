/*
 * Turns the score and the XP total into panel texts. Both controllers work only when an update
 * carries a double, and ignore other values. The score becomes a padded string spread over
 * single-character fields. The XP total goes through the static display function, whose result
 * feeds the texts, the model's level and the bar's tween.
 */
#include "game/gamePlay/mvc/controller/ui/panels/ScorePanelController.hpp"

#include "game/gamePlay/mvc/model/ui/panels/ScoreModel.hpp"
#include "game/mvc/data/ScoreData.hpp"
#include "game/mvc/data/stats/StatsProvider.hpp"
#include "game/mvc/events/MVCEvent.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Tweener.hpp"
#include "platform/text/TextField.hpp"

#include <cmath>

namespace game {

namespace {
// The score is shown in nine digits, zeros in front.
constexpr std::size_t SCORE_DIGITS = 9;
} // namespace

// The fraction is cut, not rounded: 1234.9 becomes "000001234". A text of nine or more characters
// is returned whole.
std::string ScorePanelController::scoreText(double score) {
    std::string text = std::to_string(static_cast<long long>(std::trunc(score)));
    if (text.size() < SCORE_DIGITS) text.insert(0, SCORE_DIGITS - text.size(), '0');
    return text;
}

void ScorePanelController::onUpdate(MVCEvent& e) {
    const auto* score = e.valueAs<double>();
    if (!score) return;
    _scoreStr = scoreText(*score);
    for (std::size_t i = 0; i < txtArr.size() && i < _scoreStr.size(); ++i)
        if (txtArr[i]) txtArr[i]->setText(std::string(1, _scoreStr[i]));
    platform::Log::info("ScorePanel: " + _scoreStr.substr(0, SCORE_DIGITS));
}

XPPanelController::XPPanelController(std::shared_ptr<platform::EventDispatcher> model)
    : AbstractController(std::move(model)), _xpRanges(StatsProvider::_xpRanges()) {}

XPPanelModel* XPPanelController::model() const { return dynamic_cast<XPPanelModel*>(getModel().get()); }

// Counts the thresholds already reached; a total equal to one counts as reached. With thresholds
// 100 and 300, a total of 150 gives level 2, "50/200" and fill 0.25. A total of 500 is past the
// end and gives level 2, "400/200" and a fill cut to 1.
XPPanelController::Display XPPanelController::display(double total, const std::vector<std::int32_t>& thresholds) {
    Display shown;
    std::size_t i = 0;
    while (i < thresholds.size() && double(thresholds[i]) <= total) ++i;
    double next = 0;
    double previous = 0;
    if (i < thresholds.size()) {
        next = thresholds[i];
        previous = i > 0 ? double(thresholds[i - 1]) : 0.0;
        shown.level = int(i) + 1;
    } else if (!thresholds.empty()) {
        // At or past the last threshold there is nothing above: the last level, full.
        next = thresholds.back();
        previous = thresholds.size() > 1 ? double(thresholds[thresholds.size() - 2]) : 0.0;
        shown.level = int(thresholds.size());
    }
    // Caps the level number only; the text and the fill still follow the thresholds.
    if (shown.level > ScoreData::MAX_XP_LEVEL) shown.level = ScoreData::MAX_XP_LEVEL;
    const auto within = static_cast<long long>(std::trunc(total - previous));
    const auto span = static_cast<long long>(std::trunc(next - previous));
    shown.text = std::to_string(within) + "/" + std::to_string(span);
    // The span is 0 for an empty list or two equal thresholds; the bar is then full and nothing is
    // divided by zero.
    shown.fill = span > 0 ? double(within) / double(span) : 1.0;
    if (shown.fill > 1) shown.fill = 1;
    if (shown.fill < 0) shown.fill = 0;
    return shown;
}

void XPPanelController::onUpdate(MVCEvent& e) {
    const auto* total = e.valueAs<double>();
    if (!total) return;
    const Display shown = display(*total, _xpRanges);
    std::size_t i = 0;
    while (i < _xpRanges.size() && double(_xpRanges[i]) <= *total) ++i;
    _nextXPLevel = i < _xpRanges.size() ? double(_xpRanges[i]) : (_xpRanges.empty() ? 0.0 : double(_xpRanges.back()));
    // Index of the last threshold reached, -1 before the first. It differs from the shown level:
    // 150 against 100 and 300 gives 0 here and level 2 on the panel.
    _currentXPLevel = int(i) - 1;
    _scoreStr = shown.text;
    if (TXT) TXT->setText(shown.text);
    if (levelTxt) levelTxt->setText(std::to_string(shown.level));
    if (auto* m = model()) m->xpLevel = shown.level;
    if (bar) platform::Tweener::instance().to(bar, 0.3, {{"width", BAR_WIDTH * shown.fill}});
    platform::Log::info("XPPanel: " + shown.text + " level " + std::to_string(shown.level));
}

} // namespace game
