/*
 * Checks when a Callable may be called and when two are equal. A callable tied to an owner turns
 * invalid once that owner is destroyed, and calling it then is harmless and gives a default value.
 */
#include "engine/core/callable.h"

#include <gtest/gtest.h>

#include <memory>

using namespace eng;

namespace {
struct Counter : Object {
    int value = 0;
    int add(int n) { return value += n; }
    int get() const { return value; }
};
}  // namespace

TEST(Callable, MemberCallableIsInvalidOnceItsOwnerIsGone) {
    auto c = std::make_unique<Counter>();
    Callable<int(int)> add(c.get(), &Counter::add, "add");
    EXPECT_TRUE(add.is_valid());
    EXPECT_EQ(add.call(2), 2);
    EXPECT_EQ(add.get_method(), "add");
    c.reset();
    EXPECT_FALSE(add.is_valid());
    EXPECT_EQ(add.call(1), 0);  // reported as an error, default result
}

TEST(Callable, EqualityFollowsIdentityNotBehaviour) {
    Counter c;
    Callable<int()> a(&c, &Counter::get);
    Callable<int()> b(&c, &Counter::get);
    Callable<int()> lambda([] { return 1; });
    Callable<int()> lambda_copy = lambda;
    Callable<int()> other_lambda([] { return 1; });
    // Built separately, yet equal, since object and method match. A lambda equals only its own
    // copies: other_lambda has the same body and still differs.
    EXPECT_TRUE(a == b);
    EXPECT_TRUE(lambda == lambda_copy);
    EXPECT_FALSE(lambda == other_lambda);
    EXPECT_FALSE(a == lambda);
}

TEST(Callable, BoundLambdaDiesWithItsOwner) {
    auto c = std::make_unique<Counter>();
    auto bound = Callable<int()>::bind(c.get(), [] { return 5; });
    EXPECT_EQ(bound.call(), 5);
    c.reset();
    EXPECT_FALSE(bound.is_valid());
    // A default-built callable has no target and is invalid from the start.
    EXPECT_FALSE(Callable<int()>().is_valid());
}
