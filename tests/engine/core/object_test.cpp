#include "engine/core/object.h"

#include <gtest/gtest.h>

#include <memory>

using namespace eng;

namespace {
struct Thing : Object {
    bool queued = false;
    bool is_queued_for_deletion() const override { return queued; }
};
}  // namespace

TEST(Object, IdsAreUniqueAndACopyIsANewObject) {
    Thing a;
    Thing b;
    Thing c(a);
    EXPECT_NE(a.get_instance_id(), 0u);
    EXPECT_NE(a.get_instance_id(), b.get_instance_id());
    EXPECT_NE(a.get_instance_id(), c.get_instance_id());
}

// GCC 12 at -O3 sees the object freed inline here and the handles' pointer to it, but not the destructor
// (out of line) marking their block dead, and warns that get() may hand back the freed pointer. It hands
// it back only while the block says the object lives: a false alarm of this test's free-then-ask order.
#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ >= 12
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wuse-after-free"
#endif
TEST(Weak, AnswersNullOnceTheObjectIsFreedAndOutlivesIt) {
    auto thing = std::make_unique<Thing>();
    Weak<Thing> handle(thing.get());
    Weak<Thing> copy = handle;
    Weak<Object> base = handle;
    EXPECT_EQ(handle.get(), thing.get());
    EXPECT_TRUE(is_instance_valid(base));
    thing.reset();
    EXPECT_EQ(handle.get(), nullptr);
    EXPECT_EQ(copy.get(), nullptr);
    EXPECT_FALSE(is_instance_valid(base));
    EXPECT_FALSE(handle.is_null());
    EXPECT_TRUE(Weak<Thing>().is_null());
}
#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ >= 12
#pragma GCC diagnostic pop
#endif

TEST(Weak, LiveAccessIgnoresObjectsQueuedForDeletion) {
    Thing thing;
    Weak<Thing> handle(&thing);
    thing.queued = true;
    EXPECT_EQ(handle.get(), &thing);
    EXPECT_EQ(handle.get_live(), nullptr);
    EXPECT_TRUE(is_instance_valid(handle));
    EXPECT_FALSE(is_instance_valid(handle, false));
}

TEST(Weak, CopyOfAnObjectKeepsHandlesOnTheOriginal) {
    Thing original;
    Weak<Thing> handle(&original);
    {
        Thing copy(original);
        EXPECT_EQ(handle.get(), &original);
    }
    EXPECT_EQ(handle.get(), &original);
}
