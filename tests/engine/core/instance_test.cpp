/*
 * Checks who holds a role, kept as a reference that owns nothing and answers null once its holder
 * or that holder's owner is destroyed.
 */
#include "engine/core/instance.h"

#include <gtest/gtest.h>

#include <memory>

using namespace eng;

namespace {

struct Manager : Object {};

// A role held by something that is not an object itself, for as long as its owner lives.
struct Source {
    int value = 7;
};

}  // namespace

TEST(Instance, AnswersTheHolderUntilItIsGoneOrGivesTheRoleBack) {
    Instance<Manager> instance;
    EXPECT_EQ(instance.get(), nullptr);
    auto first = std::make_unique<Manager>();
    auto second = std::make_unique<Manager>();
    instance.set(first.get());
    EXPECT_EQ(instance.get(), first.get());
    instance.set(second.get());
    // clear() acts only if its argument is the current holder, so a late goodbye from first cannot
    // remove second.
    instance.clear(first.get());
    EXPECT_EQ(instance.get(), second.get()) << "an older holder leaving keeps the newer";
    // Destroyed without a clear(), and the instance still notices.
    second.reset();
    EXPECT_EQ(instance.get(), nullptr);
    instance.set(first.get());
    instance.clear(first.get());
    EXPECT_EQ(instance.get(), nullptr);
}

TEST(Instance, ARoleOfANonObjectEndsWithItsOwner) {
    Instance<Source> current;
    Source source;
    auto owner = std::make_unique<Object>();
    current.set(&source, owner.get());
    EXPECT_EQ(current.get(), &source);
    EXPECT_EQ(current.get_owner(), owner.get());
    // source itself is still alive here; the role follows the owner's lifetime alone.
    owner.reset();
    EXPECT_EQ(current.get(), nullptr);
    EXPECT_EQ(current.get_owner(), nullptr);
    current.set(&source, nullptr);
    EXPECT_EQ(current.get(), nullptr) << "no owner, no role";
}
