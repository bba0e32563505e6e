/*
 * Exercises the static variable store and its subscriber lists: what an unset name reads, the
 * order of calls, and how subscribers drop out. The store outlives a test, so each test uses a
 * variable name of its own.
 */
#include "game/systems/global_listener/global_listener.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/object.h"

namespace {

using VarCallable = GlobalListener::VarCallable;

TEST(GlobalListener, AnUnsetNameReadsFalse) {
    EXPECT_FALSE(GlobalListener::has_var("never_set"));
    const eng::Variant value = GlobalListener::get_var("never_set");
    EXPECT_EQ(value.get_type(), eng::Variant::Type::Bool);
    EXPECT_FALSE(value.as_bool());
}

TEST(GlobalListener, CallsSubscribersInOrderOnEveryPublicationAndDropsGoneOnes) {
    std::vector<int> calls;
    auto owner = std::make_unique<eng::Object>();
    const VarCallable first =
        VarCallable::bind(owner.get(), [&](const eng::Variant& v) { calls.push_back(int(v.as_int())); });
    const VarCallable second([&](const eng::Variant& v) { calls.push_back(10 * int(v.as_int())); });
    GlobalListener::add_callable("bus_order", first);
    GlobalListener::add_callable("bus_order", second);
    // Adding a callable a second time changes nothing: a publication yields 1, 10 and not 1, 10,
    // 1.
    GlobalListener::add_callable("bus_order", first);
    GlobalListener::set_var("bus_order", 1);
    // Writing an equal value still publishes, which adds the second 1, 10.
    GlobalListener::set_var("bus_order", 1);
    EXPECT_EQ(calls, (std::vector<int>{1, 10, 1, 10}));
    owner.reset();
    // Resends the stored 1 without a write. `first` went with its owner, so only `second` answers,
    // with 10.
    GlobalListener::emit_var_changed("bus_order");
    EXPECT_EQ(calls, (std::vector<int>{1, 10, 1, 10, 10}));
    GlobalListener::remove_callable("bus_order", second);
    GlobalListener::set_var("bus_order", 2);
    EXPECT_EQ(calls.size(), 5u);
    EXPECT_EQ(GlobalListener::get_var("bus_order").as_int(), 2);
}

}  // namespace
