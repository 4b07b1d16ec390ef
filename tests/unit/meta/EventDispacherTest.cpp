/*
 * Registers callbacks under an event name in a static table, dispatches the name and compares the
 * order of the calls. Listeners append their names to one shared list, so duplicates, removals and
 * changes made during a dispatch show up as a plain sequence. The fixture empties the table and
 * the list before each test and the table again afterwards, since both would otherwise carry over.
 */
#include "game/meta/EventDispacher.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "game/meta/EventName.h"

namespace {

std::vector<std::string> g_calls;

struct Listener {
    std::string name;
    void OnChanged() { g_calls.push_back(name); }
    // Takes its own entry out while that entry is running. The name is fixed, so it only works for
    // a listener added under On_Special_Skin_Changed.
    void RemoveSelf() {
        g_calls.push_back(name);
        EventDispacher::RemoveListener(EventName::On_Special_Skin_Changed, this, &Listener::RemoveSelf);
    }
};

void FreeListener() { g_calls.push_back("free"); }

class EventDispacherTest : public ::testing::Test {
protected:
    void SetUp() override {
        EventDispacher::Clear();
        g_calls.clear();
    }
    // Entries point at listeners that live on a test's stack, so none may stay in the table once
    // the test has returned.
    void TearDown() override { EventDispacher::Clear(); }
    const std::string skin = EventName::On_Special_Skin_Changed;
};

TEST_F(EventDispacherTest, AddedTwiceRunsTwiceAndRemoveTakesTheLastEqualOne) {
    Listener a{"a"}, b{"b"};
    EventDispacher::AddListener(skin, &a, &Listener::OnChanged);
    EventDispacher::AddListener(skin, &b, &Listener::OnChanged);
    EventDispacher::AddListener(skin, &a, &Listener::OnChanged);
    EventDispacher::AddListener(skin, EventDispacher::Callback(&FreeListener));
    EventDispacher::Dispatch(skin);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a", "b", "a", "free"}));

    // A freshly built callback for the same object and method removes the last copy,
    // so the first "a" keeps its place ahead of "b".
    g_calls.clear();
    EventDispacher::RemoveListener(skin, EventDispacher::Callback(&a, &Listener::OnChanged));
    EventDispacher::RemoveListener(skin, &b, &Listener::RemoveSelf);  // other method: not in the chain
    // Has the same name as the first listener but another address: a match goes by object and
    // method, not by contents.
    Listener other{"a"};
    EventDispacher::RemoveListener(skin, &other, &Listener::OnChanged);  // other object: not in the chain
    EventDispacher::Dispatch(skin);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a", "b", "free"}));
}

TEST_F(EventDispacherTest, TheNameGoesWithItsLastListener) {
    Listener a{"a"};
    EventDispacher::RemoveListener("nobody", &a, &Listener::OnChanged);  // silent
    // Dispatching a name nobody has registered does nothing.
    EventDispacher::Dispatch("nobody");
    EventDispacher::AddListener(skin, &a, &Listener::OnChanged);
    EventDispacher::AddListener(skin, &a, &Listener::OnChanged);
    EventDispacher::RemoveListener(skin, &a, &Listener::OnChanged);
    // Two copies were added and one removed, so the name still has a listener. Only the second
    // removal drops it.
    EXPECT_TRUE(EventDispacher::HasEvent(skin));
    EventDispacher::RemoveListener(skin, &a, &Listener::OnChanged);
    EXPECT_FALSE(EventDispacher::HasEvent(skin));
    EventDispacher::Dispatch(skin);
    EXPECT_TRUE(g_calls.empty());
}

TEST_F(EventDispacherTest, ListenersMayChangeTheChainWhileItRuns) {
    Listener a{"a"}, self{"self"}, c{"c"}, late{"late"};
    EventDispacher::AddListener(skin, &a, &Listener::OnChanged);
    EventDispacher::AddListener(skin, &self, &Listener::RemoveSelf);
    // Captures the local listeners by reference, so they must outlive every dispatch of this
    // chain.
    EventDispacher::AddListener(skin, EventDispacher::Callback([&] {
        g_calls.push_back("adder");
        EventDispacher::AddListener(skin, &late, &Listener::OnChanged);
        // c has not had its turn yet when it is removed, and it still runs in the current
        // dispatch. In the second dispatch this removal finds nothing and passes silently.
        EventDispacher::RemoveListener(skin, &c, &Listener::OnChanged);
    }));
    EventDispacher::AddListener(skin, &c, &Listener::OnChanged);

    // This dispatch runs the chain as it stood when it began.
    EventDispacher::Dispatch(skin);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a", "self", "adder", "c"}));

    g_calls.clear();
    EventDispacher::Dispatch(skin);
    // self and c are gone, and late was appended by the first dispatch. The adder adds late once
    // more during this one, but that copy would first run in a third, so late appears once.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a", "adder", "late"}));
}

TEST_F(EventDispacherTest, AThrowingListenerStopsTheDispatchAndReachesTheCaller) {
    Listener a{"a"}, b{"b"};
    EventDispacher::AddListener(skin, &a, &Listener::OnChanged);
    EventDispacher::AddListener(skin, EventDispacher::Callback([] { throw std::runtime_error("boom"); }));
    EventDispacher::AddListener(skin, &b, &Listener::OnChanged);
    EXPECT_THROW(EventDispacher::Dispatch(skin), std::runtime_error);
    // Only the listener ahead of the throwing one ran; b is never reached.
    EXPECT_EQ(g_calls, std::vector<std::string>{"a"});
}

TEST_F(EventDispacherTest, ArgumentVariantsKeepTheirOwnTables) {
    std::vector<int> got;
    EventDispacherOf<int>::AddListener(skin, EventDispacherOf<int>::Callback([&](int v) { got.push_back(v); }));
    EventDispacher::Dispatch(skin);  // the plain table has no such name
    EventDispacherOf<int>::Dispatch(skin, 7);
    EXPECT_EQ(got, std::vector<int>{7});
    EXPECT_FALSE(EventDispacher::HasEvent(skin));
    // The fixture clears only the plain table. This one holds a callback that refers to the local
    // vector, so it has to be emptied before the test returns.
    EventDispacherOf<int>::Clear();
}

}  // namespace
