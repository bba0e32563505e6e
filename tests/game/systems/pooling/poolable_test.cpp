/*
 * Checks that the search takes the starting node first, goes down one branch before the next, and
 * gives null for a null start.
 */
#include "game/systems/pooling/poolable.h"

#include <gtest/gtest.h>

using namespace eng;

TEST(Poolable, FindsItselfThenTheFirstMarkerDepthFirstAndInternalOnesOnlyWhenAsked) {
    Poolable self;
    EXPECT_EQ(Poolable::FindPoolable(&self), &self);

    Node root;
    Node* first = root.add_new<Node>();
    Poolable* deep = first->add_new<Node>()->add_new<Poolable>();
    // Shallower than `deep` but added after `first`, so a breadth-first search would return this
    // one.
    root.add_new<Poolable>();
    EXPECT_EQ(Poolable::FindPoolable(&root), deep);

    Node hidden;
    auto* internal = hidden.add_child(std::make_unique<Poolable>(), true);
    EXPECT_EQ(Poolable::FindPoolable(&hidden), nullptr);
    EXPECT_EQ(Poolable::FindPoolable(&hidden, true), internal);
    EXPECT_EQ(Poolable::FindPoolable(nullptr), nullptr);
}
