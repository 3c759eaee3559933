#pragma once

#include "game/mvc/services/playerio/login/ScoreRecord.hpp"
#include "game/mvc/utils/ScreenLifetime.hpp"
#include "platform/display/Point.hpp"
#include "platform/store/LocalStore.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class EditorClip;
class Sprite;
class TextField;
} // namespace platform

namespace game {

class LeaderboardOverlay;
class LeaderboardTankView;

// One row of the leaderboard list: a LeaderboardObject clip in the list's view. A filled row
// reacts to the pointer while the list is unfolded (hover look, on top) and to taps (the fold, and
// the player's selected tank in the panel); an empty row reacts to neither.
class LeaderboardRecord final {
public:
    static constexpr double SPACING = 1.4;

    LeaderboardRecord(int index, const std::shared_ptr<platform::EditorClip>& view, platform::Point startPosition,
                      std::function<void()> accordionRecords, const std::shared_ptr<platform::EditorClip>& flag,
                      const std::shared_ptr<LeaderboardOverlay>& overlay);
    ~LeaderboardRecord();
    LeaderboardRecord(const LeaderboardRecord&) = delete;
    LeaderboardRecord& operator=(const LeaderboardRecord&) = delete;

    // Shows `record` at `rank`, or clears the row when there is none.
    void update(int position, int rank, const std::optional<ScoreRecord>& record);
    bool hasDbObj() const { return tankDbObject.has_value(); }
    // The unfold (back to the row's own place in 0.15 s; the last row hides the tank panel when it
    // arrives) and the fold (to the first row's place in (index + 1) x 0.1 s).
    void expand(bool isLast);
    void collapse();
    void destroyView();
    void showTankAndRecordOnTop();
    void visible(bool show);
    void invalidate() { _valid = false; }
    bool isValid() const { return _valid; }
    // Whether the row shows a rank (a filled row).
    bool showsRank() const;

    // "1234567" -> "1,234,567"; only the whole part of a decimal is grouped.
    static std::string groupDigits(const std::string& number);

    std::shared_ptr<platform::EditorClip> viewItem;
    int position = 0;
    std::optional<platform::StoreValue> tankDbObject;
    platform::Point startPosition;
    std::function<void()> accordionRecords;
    std::shared_ptr<platform::EditorClip> tankContainer;
    bool playerRecord = false;
    std::shared_ptr<platform::EditorClip> flag;
    double spacing = SPACING;
    std::shared_ptr<platform::EditorClip> tankView;
    bool lockedMouseOver = false;
    std::shared_ptr<platform::Sprite> country;
    std::shared_ptr<platform::TextField> nameField;
    std::string playerKey;
    std::shared_ptr<LeaderboardTankView> tview;
    std::weak_ptr<LeaderboardOverlay> leaderBoardOveralay;

private:
    platform::Point ownPlace() const;
    void onTap();
    void onOver();
    void onOut();
    void showTank();
    void bringToFront();
    void setText(const char* name, const std::string& text);
    bool listFolded() const;

    std::shared_ptr<platform::TextField> text(const char* name) const;
    bool _tappable = false;
    bool _valid = true;
    ScreenLifetime _calls;
};

} // namespace game
