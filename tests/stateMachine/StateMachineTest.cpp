/*
 * Exercises StateMachine by recording the order of its enter and exit callbacks, its transition
 * events and its log lines. Rig wires a machine to one journal, so callbacks and events can be
 * compared as a single sequence. The table test runs each scenario on a new Rig, while the later
 * tests use a bare machine to inspect event objects, parent links and path lengths. The order
 * checked throughout is exits from the inside out, then enters from the outside in, then the
 * completion event.
 */
#include "stateMachine/StateMachine.hpp"

#include "platform/core/Log.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game {
namespace {

// A machine whose callbacks write "enter A", "exit B" (with the event's current state) into one
// journal, and whose notifications do the same.
struct Rig {
    StateMachine machine;
    std::vector<std::string> journal;
    // Declared after the machine, so the subscriptions are destroyed before it.
    std::vector<platform::Subscription> subs;

    // The listeners, and the callbacks made by options(), capture this rig's address, so a Rig
    // must stay where it was built and not be copied or moved.
    Rig() {
        for (const auto& type : {StateMachineEvent::TRANSITION_COMPLETE, StateMachineEvent::TRANSITION_DENIED}) {
            subs.push_back(machine.addEventListener(type, [this](platform::Event& e) {
                auto& event = static_cast<StateMachineEvent&>(e);
                // fromState is empty on the very first transition, which the journal shows as
                // "null>Post".
                journal.push_back(e.type() + " " + event.fromState.value_or("null") + ">" +
                                  event.toState.value_or("null"));
            }));
        }
    }

    // An empty parent name registers a top-level state.
    StateMachine::Options options(const std::string& parent = {}) {
        StateMachine::Options o;
        o.enter = [this](StateMachineEvent& e) { journal.push_back("enter " + e.currentState.value_or("?")); };
        o.exit = [this](StateMachineEvent& e) { journal.push_back("exit " + e.currentState.value_or("?")); };
        o.parent = parent;
        return o;
    }

    void add(const std::string& name, const std::string& parent = {}) { machine.addState(name, options(parent)); }
};

// Keeps only lines with the machine's tag and cuts off whatever precedes it, so other log output
// and line prefixes do not affect the comparison.
std::vector<std::string> stateLines(const platform::Log::Capture& capture) {
    std::vector<std::string> out;
    for (const auto& line : capture.lines()) {
        auto at = line.find("[StateMachine]");
        if (at != std::string::npos) out.push_back(line.substr(at));
    }
    return out;
}

using Lines = std::vector<std::string>;

TEST(StateMachine, Transitions) {
    // act sets up and drives a new Rig; journal and log must then match exactly, in order.
    // Scenarios that call setInitialState first usually clear the journal, so only the change
    // under test is compared. The log is not cleared, but setting the initial state writes no line
    // to it.
    struct Case {
        const char* name;
        std::function<void(Rig&)> act;
        Lines journal;
        Lines log;
        const char* finalState;
    };
    const std::vector<Case> cases = {
        {"first change from nothing",
         [](Rig& r) { r.add("Post"); r.machine.changeState("Post"); },
         {"enter Post", "transition complete null>Post"},
         {"[StateMachine] null State Changed to Post"}, "Post"},
        {"same state is denied",
         [](Rig& r) { r.add("Post"); r.machine.changeState("Post"); r.journal.clear(); r.machine.changeState("Post"); },
         {"transition denied Post>Post"},
         {"[StateMachine] null State Changed to Post", "[StateMachine] null Transition to Post denied"}, "Post"},
        {"unregistered target",
         [](Rig& r) { r.add("Post"); r.machine.setInitialState("Post"); r.journal.clear(); r.machine.changeState("Nope"); },
         {},
         {"[StateMachine] null Cannot make transition: State Nope is not defined"}, "Post"},
        {"re-registered state runs only its new callbacks",
         [](Rig& r) {
             r.add("A");
             r.add("B");
             // These options have only an enter callback, and registering B again replaces the
             // earlier ones entirely, so "enter B" must not appear.
             StateMachine::Options o;
             o.enter = [&r](StateMachineEvent&) { r.journal.push_back("new enter B"); };
             r.machine.addState("B", o);
             r.machine.setInitialState("A");
             r.journal.clear();
             r.machine.changeState("B");
         },
         {"exit A", "new enter B", "transition complete A>B"},
         {"[StateMachine] null Overriding existing state B", "[StateMachine] null State Changed to B"}, "B"},
        {"initial state twice or unregistered",
         [](Rig& r) {
             r.add("A");
             r.add("B");
             // An unregistered name is ignored and leaves the machine without a state, so A can
             // still be set. B comes too late, since the initial state is taken only once. None of
             // the three calls logs anything.
             r.machine.setInitialState("Nope");
             r.machine.setInitialState("A");
             r.machine.setInitialState("B");
         },
         {"enter A", "transition complete null>A"}, {}, "A"},
        {"initial state enters its ancestors outermost first",
         [](Rig& r) { r.add("Root"); r.add("Mid", "Root"); r.add("Leaf", "Mid"); r.machine.setInitialState("Leaf"); },
         {"enter Root", "enter Mid", "enter Leaf", "transition complete null>Leaf"}, {}, "Leaf"},
        {"parent to child runs no exit",
         [](Rig& r) { r.add("P"); r.add("C", "P"); r.machine.setInitialState("P"); r.journal.clear(); r.machine.changeState("C"); },
         {"enter C", "transition complete P>C"}, {"[StateMachine] null State Changed to C"}, "C"},
        {"child to parent runs no enter",
         [](Rig& r) { r.add("P"); r.add("C", "P"); r.machine.setInitialState("C"); r.journal.clear(); r.machine.changeState("P"); },
         {"exit C", "transition complete C>P"}, {"[StateMachine] null State Changed to P"}, "P"},
        {"cousins exit and enter up to the common ancestor",
         [](Rig& r) {
             // Builds R over A and B, with A1 under A and B1 under B. Going from A1 to B1 leaves
             // A1 and A, then enters B and B1. R contains both ends, so neither its exit nor its
             // enter runs.
             r.add("R"); r.add("A", "R"); r.add("A1", "A"); r.add("B", "R"); r.add("B1", "B");
             r.machine.setInitialState("A1");
             r.journal.clear();
             r.machine.changeState("B1");
         },
         {"exit A1", "exit A", "enter B", "enter B1", "transition complete A1>B1"},
         {"[StateMachine] null State Changed to B1"}, "B1"},
        {"from list refuses others",
         [](Rig& r) {
             r.add("A");
             r.add("B");
             auto o = r.options();
             // C may be entered only from A. The attempt from B is denied and runs no callbacks,
             // so the machine stays in B; after moving to A the same call succeeds.
             o.from = {"A"};
             r.machine.addState("C", o);
             r.machine.setInitialState("B");
             r.journal.clear();
             r.machine.changeState("C");
             r.machine.changeState("A");
             r.machine.changeState("C");
         },
         {"transition denied B>C", "exit B", "enter A", "transition complete B>A", "exit A", "enter C",
          "transition complete A>C"},
         {"[StateMachine] null Transition to C denied", "[StateMachine] null State Changed to A",
          "[StateMachine] null State Changed to C"}, "C"},
        {"a change inside enter",
         [](Rig& r) {
             r.add("Post");
             r.add("Garage");
             StateMachine::Options o = r.options();
             // The nested change runs to its end inside the outer one, so None>Post completes
             // before Garage>None is announced. The outer event keeps its own from and to, but its
             // log line reads the machine's current state, which is why Post is logged twice and
             // None never.
             o.enter = [&r](StateMachineEvent& e) {
                 r.journal.push_back("enter " + e.currentState.value_or("?"));
                 r.machine.changeState("Post");
             };
             r.machine.addState("None", o);
             r.machine.setInitialState("Garage");
             r.journal.clear();
             r.machine.changeState("None");
         },
         {"exit Garage", "enter None", "exit None", "enter Post", "transition complete None>Post",
          "transition complete Garage>None"},
         {"[StateMachine] null State Changed to Post", "[StateMachine] null State Changed to Post"}, "Post"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Rig rig;
        platform::Log::Capture capture;
        c.act(rig);
        EXPECT_EQ(rig.journal, c.journal);
        EXPECT_EQ(stateLines(capture), c.log);
        // Guards the dereference below: a machine without a state ends the test here.
        ASSERT_TRUE(rig.machine.state().has_value());
        EXPECT_EQ(*rig.machine.state(), c.finalState);
    }
}

TEST(StateMachine, OneEventObjectPerSide) {
    StateMachine machine;
    // The addresses are only compared, never followed, after the callbacks return.
    std::vector<const StateMachineEvent*> exits, enters;
    std::vector<std::string> seen;
    auto record = [&](std::vector<const StateMachineEvent*>& into) {
        // Capturing the reference parameter by reference binds to the caller's vector, so the
        // callback stays valid after record returns.
        return [&into, &seen](StateMachineEvent& e) {
            into.push_back(&e);
            seen.push_back(e.currentState.value_or("?") + ":" + e.fromState.value_or("null") + ">" +
                           e.toState.value_or("null"));
        };
    };
    // The fields are given by position: allowed sources, enter, exit, parent.
    machine.addState("R", {{}, record(enters), record(exits), {}});
    machine.addState("A", {{}, record(enters), record(exits), "R"});
    machine.addState("S", {{}, record(enters), record(exits), {}});
    machine.addState("B", {{}, record(enters), record(exits), "S"});
    machine.setInitialState("A");
    // Setting the initial state has already entered R and A, so those records are dropped before
    // the change under test.
    exits.clear();
    enters.clear();
    seen.clear();
    machine.changeState("B");
    ASSERT_EQ(exits.size(), 2u);
    ASSERT_EQ(enters.size(), 2u);
    EXPECT_EQ(exits[0], exits[1]);
    EXPECT_EQ(enters[0], enters[1]);
    // One object serves both exits and another both enters, with currentState updated before each
    // callback while from and to stay A and B. A callback that keeps the pointer would therefore
    // see later values.
    EXPECT_EQ(seen, (Lines{"A:A>B", "R:A>B", "S:A>B", "B:A>B"}));
    // The pair counts states left and states entered: A and R, then S and B.
    EXPECT_EQ(machine.path, (std::pair<int, int>{2, 2}));
}

TEST(StateMachine, StatesAndPaths) {
    StateMachine machine;
    machine.addState("P");
    machine.addState("C", {{}, {}, {}, "P"});
    // Naming a parent that does not exist does not prevent registration; the state simply has
    // neither parent nor root.
    machine.addState("Orphan", {{}, {}, {}, "Missing"});
    EXPECT_EQ(machine.getStateByName("C")->parent(), machine.getStateByName("P"));
    EXPECT_EQ(machine.getStateByName("P")->children.size(), 1u);
    EXPECT_EQ(machine.getStateByName("Orphan")->parent(), nullptr);
    EXPECT_EQ(machine.getStateByName("Orphan")->root(), nullptr);
    EXPECT_EQ(machine.getStateByName("C")->root(), machine.getStateByName("P"));
    // Without a list of sources a state accepts any, stored as "*".
    EXPECT_EQ(machine.getStateByName("C")->from, (Lines{"*"}));
    EXPECT_EQ(machine.findPath("P", "Orphan"), (std::pair<int, int>{1, 1}));
    // The two trees share no ancestor, so the path leaves C and P and enters Orphan: 2 and 1. From
    // a state to itself both counts are 0.
    EXPECT_EQ(machine.findPath("C", "Orphan"), (std::pair<int, int>{2, 1}));
    EXPECT_EQ(machine.findPath("C", "C"), (std::pair<int, int>{0, 0}));
    EXPECT_EQ(machine.getStateByName("nope"), nullptr);
    EXPECT_FALSE(machine.state().has_value());
    // With no current state, a registered name is reachable and an unknown one is refused.
    EXPECT_FALSE(machine.canChangeStateTo("nope"));
    EXPECT_TRUE(machine.canChangeStateTo("P"));
}

} // namespace
} // namespace game
