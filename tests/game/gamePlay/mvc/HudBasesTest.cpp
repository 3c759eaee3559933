/*
 * Checks how a model's update reaches its controller, and how a view and its controller get
 * linked, through small subclasses that record what they see. A ListModel sends its shared list
 * through onUpdate, and RecordingController notes the list and whether it has a view, then changes
 * the list. A handler set on the model diverts the update from the controller until it is cleared.
 */
#include "game/gamePlay/mvc/controller/core/AbstractController.hpp"
#include "game/gamePlay/mvc/model/core/AbstractModel.hpp"
#include "game/gamePlay/mvc/view/core/AbstractView.hpp"
#include "game/mvc/events/MVCEvent.hpp"

#include <gtest/gtest.h>

#include <vector>

using namespace game;

namespace {

using List = std::shared_ptr<std::vector<int>>;

// Records what reaches it, and whether it knew its view at that moment.
class RecordingController : public AbstractController {
public:
    using AbstractController::AbstractController;
    // Addresses only, to tell the model's own list from a copy; they dangle once the list is
    // freed. Null records an event whose payload is not a List.
    std::vector<const std::vector<int>*> seen;
    std::vector<bool> hadView;

protected:
    void onUpdate(MVCEvent& e) override {
        const auto* list = e.valueAs<List>();
        seen.push_back(list ? list->get() : nullptr);
        hadView.push_back(getView() != nullptr);
        // The payload is a shared pointer, so this append lands in the model's vector: two
        // announcements turn {1, 2} into {1, 2, 99, 99}.
        if (list) (*list)->push_back(99);  // a listener's change is a change of the model's list
    }
};

// A view whose construction asks for its controller's view, as the panels do.
class ProbeView : public AbstractView {
public:
    using AbstractView::AbstractView;
    bool controllerKnewMe = false;
    void build() override { controllerKnewMe = getController()->getView().get() == static_cast<IView*>(this); }
};

class ListModel : public AbstractModel {
public:
    List values = std::make_shared<std::vector<int>>(std::vector<int>{1, 2});
    void announce() { onUpdate(values); }
};

TEST(HudBases, AnUpdateReachesTheControllerBeforeAndAfterTheViewWithTheModelsOwnList) {
    auto model = std::make_shared<ListModel>();
    auto controller = makeController<RecordingController>(model);
    model->announce();
    auto view = makeView<ProbeView>(model, controller);
    model->announce();
    ASSERT_EQ(controller->seen.size(), 2u);
    EXPECT_EQ(controller->seen[0], model->values.get()) << "the very list, not a copy";
    // False comes from the announcement made before makeView, true from the one after it.
    EXPECT_EQ(controller->hadView, (std::vector<bool>{false, true}));
    EXPECT_EQ(*model->values, (std::vector<int>{1, 2, 99, 99}));
    EXPECT_TRUE(view->controllerKnewMe) << "the controller learns its view before the view builds";
}

TEST(HudBases, AnUpdateHandlerTakesThePayloadInsteadOfTheEvent) {
    auto model = std::make_shared<ListModel>();
    auto controller = makeController<RecordingController>(model);
    int calls = 0;
    const void* got = nullptr;
    model->setUpdateHandler([&](const std::any& payload) {
        ++calls;
        // any_cast matches the exact type, so a payload other than List would leave got null and
        // fail the address check below.
        if (const auto* list = std::any_cast<List>(&payload)) got = list->get();
    });
    model->announce();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(got, model->values.get());
    EXPECT_TRUE(controller->seen.empty()) << "no event while a handler is set";
    // With no argument the handler is cleared, so the next announcement arrives as an event and
    // seen grows from 0 to 1.
    model->setUpdateHandler();
    model->announce();
    EXPECT_EQ(controller->seen.size(), 1u);
}

TEST(HudBases, AViewWithoutAnyControllerRefusesToGuess) {
    auto model = std::make_shared<ListModel>();
    auto view = std::make_shared<AbstractView>(model);
    view->setName("lonely");
    EXPECT_THROW(view->getController(), std::logic_error);

    class SelfMade : public AbstractView {
    public:
        using AbstractView::AbstractView;
        // getController falls back on this when the view was given no controller, and links the
        // result to the view.
        std::shared_ptr<IController> defaultController(const std::shared_ptr<platform::EventDispatcher>& m) override {
            return makeController<RecordingController>(m);
        }
    };
    auto own = std::make_shared<SelfMade>(model);
    auto controller = own->getController();
    ASSERT_TRUE(controller);
    EXPECT_EQ(controller->getView().get(), static_cast<IView*>(own.get()));
    EXPECT_EQ(own->getController(), controller) << "made once";
}

} // namespace
