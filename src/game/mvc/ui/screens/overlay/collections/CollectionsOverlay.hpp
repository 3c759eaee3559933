#pragma once

#include "game/mvc/ui/screens/overlay/Overlay.hpp"
#include "platform/core/Subscription.hpp"

#include <memory>
#include <string>
#include <vector>

namespace platform {
class EditorClip;
class TextField;
} // namespace platform

namespace game {

// One counter of the collections: the count stored under `accessor`, in `field`.
class CollectionSlot final {
public:
    explicit CollectionSlot(std::string key) : accessor(std::move(key)) {}
    void refresh();

    std::string accessor;
    std::shared_ptr<platform::TextField> field;
};

// One battle's row: its clip and its five counters (field1 to field5).
class CollectionRow final {
public:
    CollectionRow(std::shared_ptr<platform::EditorClip> clip, std::vector<CollectionSlot> counters);
    void hide();
    void show();
    void refresh();

    std::shared_ptr<platform::EditorClip> view;
    std::vector<CollectionSlot> slots;
};

// The collections overlay of the state "Collections": ten battle rows of five counters, three
// rows a page (the last page holds Moscow alone), with previous, next and close. The counts are
// read when a page opens. Nothing in the menus opens it.
class CollectionsOverlay final : public Overlay {
public:
    static constexpr int ROWS_PER_PAGE = 3;
    static constexpr int LAST_PAGE = 3;
    // The row clips in table order; row n holds the keys "t(5n-4)" to "t(5n)".
    static const std::vector<std::string>& rowNames();

    static std::shared_ptr<CollectionsOverlay> make();
    static void registerMaker();
    ~CollectionsOverlay() override;

    void defaultIntroTransition() override;
    void openPage(int page);
    void previous();
    void next();

    std::shared_ptr<platform::EditorClip> view;
    std::vector<CollectionRow> collectionRows;
    int page = 0;

private:
    CollectionsOverlay() = default;
    void build();

};

} // namespace game
