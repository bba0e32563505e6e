/*
 * Checks the helpers that create an instance of a scene, put it under a parent and place it. The
 * level provider supplies the level, and a node called "elements" collects instances for which no
 * other parent is given. Instances can come from the object pool, so a node may arrive with the
 * state of an earlier use, and the order of adding and placing becomes visible. The fixture's
 * scene has a Spawned root, which records where it was on entering the tree.
 */
#include "game/systems/pooling/instantiate_utils.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "game/systems/pooling/object_pool.h"
#include "tests/game/systems/pooling/test_level_provider.h"
#include "tests/support/log_capture.h"

using namespace eng;

namespace {

// Remembers the position it had when it entered the tree, to show the order "add, then place".
class Spawned : public Clones<Spawned, Node3D> {
public:
    Vector3 position_on_enter;

protected:
    void _enter_tree() override { position_on_enter = get_position(); }
};

// A 3-D root of another type than the scene's.
class Other : public Clones<Other, Node3D> {};

// Each test gets its own tree, level and provider. The tree must come first, because the level is
// created in it and the provider is then given that level.
struct InstantiateUtilsTest : ::testing::Test {
    SceneTree tree;
    Node3D* level = tree.get_root()->add_new<Node3D>();
    TestLevelProvider provider{level};
    std::shared_ptr<PackedScene> scene =
        std::make_shared<PackedScene>([] { return std::unique_ptr<Node>(std::make_unique<Spawned>()); });
};

}  // namespace

TEST_F(InstantiateUtilsTest, InTreeGoesUnderElementsAtTheWorldPlaceOfWhere) {
    auto* where = level->add_new<Node3D>();
    where->set_position(Vector3(1, 2, 3));
    where->set_rotation(Vector3(0, 0.5f, 0));
    where->set_scale(Vector3(2, 2, 2));
    // The offset is added in world units: 2 + 1 gives a height of 3, although the scale of 2 would
    // have made it 4. Position and rotation are taken over, the scale is not.
    Node3D* inst = InstantiateUtils::InstantiateInTree(scene, where, Vector3(0, 1, 0));
    ASSERT_NE(inst, nullptr);
    EXPECT_EQ(inst->get_parent(), InstantiateUtils::get_topmost_instantiate_node());
    EXPECT_EQ(inst->get_parent()->get_name(), "elements");
    EXPECT_TRUE(inst->get_global_position().is_equal_approx(Vector3(1, 3, 3)));
    EXPECT_NEAR(inst->get_global_rotation().y, 0.5f, 1e-5f);
    EXPECT_TRUE(inst->get_scale().is_equal_approx(Vector3(1, 1, 1)));
}

TEST_F(InstantiateUtilsTest, ReusedInstanceIsAddedBeforeItIsPlacedAndKeepsItsOldRotationWhenIgnored) {
    auto* where = level->add_new<Node3D>();
    where->set_position(Vector3(5, 0, 0));
    where->set_rotation(Vector3(0, 1, 0));
    auto* first = static_cast<Spawned*>(InstantiateUtils::InstantiateInSamePlace3D(scene, where));
    ObjectPool::repool(first);
    // A handed-back instance can be reused only after the frame has ended, so without this step
    // the next request would get a new node.
    tree.step(1.0 / 60.0);

    where->set_position(Vector3(7, 0, 0));
    where->set_rotation(Vector3(0, 2, 0));
    // The last argument leaves the rotation alone, so the node keeps the angle of 1 from its first
    // use instead of taking the new 2.
    auto* again = static_cast<Spawned*>(InstantiateUtils::InstantiateInSamePlace3D(scene, where, {}, true));
    ASSERT_EQ(again, first);
    // On entering the tree the node still had its old position, 5. Code that runs on entry must
    // therefore not rely on the new place.
    EXPECT_TRUE(again->position_on_enter.is_equal_approx(Vector3(5, 0, 0)));
    EXPECT_TRUE(again->get_position().is_equal_approx(Vector3(7, 0, 0)));
    EXPECT_NEAR(again->get_rotation().y, 1.0f, 1e-5f);
}

TEST_F(InstantiateUtilsTest, PositionRotationAndTransformDefaultToTheTopmostNode) {
    Node3D* a = InstantiateUtils::InstantiatePositionRotation(scene, Vector3(1, 0, 0), Vector3(0, 0, 0.25f));
    EXPECT_EQ(a->get_parent(), InstantiateUtils::get_topmost_instantiate_node());
    EXPECT_NEAR(a->get_global_rotation().z, 0.25f, 1e-5f);

    Transform3D t(Basis::from_scale(Vector3(3, 3, 3)), Vector3(0, 4, 0));
    // Unlike the calls that take a node as the place, this one applies the whole transform,
    // including the scale of 3.
    Node3D* b = InstantiateUtils::InstantiateTransform3D(scene, t, level, false);
    EXPECT_EQ(b->get_parent(), level);
    EXPECT_TRUE(b->get_global_transform().is_equal_approx(t));

    // Without a level there is no topmost node to fall back on, so the request returns null. The
    // console is muted around it to keep the expected error out of the test output.
    provider.set_level(nullptr);
    Log::set_console_enabled(false);
    EXPECT_EQ(InstantiateUtils::InstantiatePositionRotation(scene, Vector3()), nullptr);
    Log::set_console_enabled(true);
}

TEST_F(InstantiateUtilsTest, AddedNodesGetReadableNamesOnlyWhenAsked) {
    auto named = [](const char* name) {
        auto node = std::make_unique<Node>();
        node->set_name(name);
        return node;
    };
    std::vector<std::string> names;
    // Plain adding reports the name as given, even for a duplicate. With readable names a taken
    // one gets a number, counting on from 2, and a node without a name is called after its type.
    for (bool readable : {false, false, true, true})
        names.push_back(InstantiateUtils::add_child(named("Shot"), readable)->get_name());
    names.push_back(InstantiateUtils::add_child(named(""), true)->get_name());
    EXPECT_EQ(names, (std::vector<std::string>{"Shot", "Shot", "Shot2", "Shot3", "Node"}));
    Node* internal = InstantiateUtils::add_child(named("Hidden"), false, true);
    // Passing true makes the lookup include internal children, and the internal node comes before
    // the ordinary ones added earlier.
    EXPECT_EQ(InstantiateUtils::get_topmost_instantiate_node()->get_child(0, true), internal);
}

TEST_F(InstantiateUtilsTest, SpawnReturnsTheCallersTypeAndRefusesARootOfAnotherType) {
    auto* where = level->add_new<Node3D>();
    where->set_position(Vector3(2, 0, 0));
    Spawned* placed =
        spawn<Spawned>(scene, {.at = where, .offset = Vector3(0, 1, 0), .ignore_rotation = true});
    ASSERT_NE(placed, nullptr);
    EXPECT_TRUE(placed->get_global_position().is_equal_approx(Vector3(2, 1, 0)));

    Node* elements = InstantiateUtils::get_topmost_instantiate_node();
    for (bool pooled : {true, false}) {
        SCOPED_TRACE(pooled ? "pooled" : "not pooled");
        const int children = elements->get_child_count();
        // The pool is dereferenced here without a check, so the spawn above must already have
        // created it.
        const int in_pool = ObjectPool::instance.get()->get_total_pooled_objects();
        LogCapture log;
        EXPECT_EQ(spawn<Other>(scene, {.pooled = pooled}), nullptr);
        // The refusal logs exactly one line and, as checked below, leaves no child behind.
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_NE(log.last().find("is not of the type asked for"), std::string::npos);
        EXPECT_EQ(elements->get_child_count(), children);
        // A refused pooled instance waits free in the pool and serves the next request.
        EXPECT_NE(spawn<Spawned>(scene, {.pooled = pooled}), nullptr);
        // The refused request and the one after it share an entry, so the pool grows by 1 and not
        // by 2. Without pooling it does not grow at all.
        EXPECT_EQ(ObjectPool::instance.get()->get_total_pooled_objects(), in_pool + (pooled ? 1 : 0));
    }
}
