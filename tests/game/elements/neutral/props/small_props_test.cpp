// The small props: compartment, drag goal, belt, cargo box, street barrier and plane.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/box_shape_3d.h"
#include "engine/physics/collision_shape_3d.h"
#include "engine/physics/static_body_3d.h"
#include "engine/render/mesh_instance_3d.h"
#include "engine/render/standard_material_3d.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "game/elements/neutral/props/cargo_box.h"
#include "game/elements/neutral/props/drag_goal.h"
#include "game/elements/neutral/props/element_belt.h"
#include "game/elements/neutral/props/element_compartiment.h"
#include "game/elements/neutral/props/element_street_barrier.h"
#include "game/elements/neutral/props/graphic_plane.h"
#include "game/elements/neutral/props/small_props.h"
#include "game/systems/pressable/draggable.h"
#include "tests/game/systems/pooling/test_level_provider.h"
#include "tests/support/camera_rig.h"
#include "tests/support/effect_counter.h"
#include "tests/support/log_capture.h"

namespace {

// Props are loaded from their scenes into a level that the provider is given. The members depend
// on their order: level needs tree, and provider needs level.
struct SmallPropsTest : testing::Test {
    // The position is set before the prop enters the tree, so whatever it reads on entering
    // already sees its final place.
    template <class T>
    T* add(std::string_view scene, eng::Vector3 at = {}) {
        auto made = eng::load<eng::PackedScene>(scene)->instantiate_as<T>();
        made->set_position(at);
        return level->add_child(std::move(made));
    }
    // Adding a half rounds to the nearest frame at 60 a second: 0.17 s is 10.2 and gives 10
    // frames. Without it a product that falls a hair below a whole number would lose a frame.
    void step_seconds(double seconds) { tree.step_frames(int(seconds * 60.0 + 0.5)); }
    eng::SceneTree tree;
    eng::Node3D* level = tree.get_root()->add_new<eng::Node3D>("Level");
    TestLevelProvider provider{level};
};

TEST_F(SmallPropsTest, ACompartmentThatGoesWithinItsFirstSecondGivesNothing) {
    auto* compartment = add<Element_Compartiment>(small_props::COMPARTMENT);
    EXPECT_TRUE(compartment->is_holding());
    step_seconds(0.5);
    compartment->queue_free();
    // The wait goes on well past the removal, so an item released late would be caught as well.
    step_seconds(1.0);
    // Released items are looked up under the topmost instantiate node and not under the
    // compartment, which is gone by now.
    EXPECT_EQ(InstantiateUtils::get_topmost_instantiate_node()->find_child("Item", false), nullptr);
}

TEST_F(SmallPropsTest, AReleasedItemGrowsFromAQuarterAndLandsWhereItStood) {
    LogCapture log;
    auto* compartment = add<Element_Compartiment>(small_props::COMPARTMENT, eng::Vector3(2, 0, 0));
    compartment->vfx_on_fall = counted_effect();
    step_seconds(2.0);
    // Removing the compartment is what opens it; here it has stood for two seconds, past the first
    // second in which nothing is given.
    compartment->queue_free();
    tree.step_frames(2);
    auto* item = dynamic_cast<eng::Node3D*>(
        InstantiateUtils::get_topmost_instantiate_node()->find_child("Item", false));
    ASSERT_NE(item, nullptr);
    // The opening message must have been logged once only, even though two frames have passed
    // since the removal.
    EXPECT_EQ(log.count(log.last()), 1);
    EXPECT_TRUE(log.last().starts_with("[COMPARTMENT] Opening up with Item (duration 0.35) "));
    // Two frames are about 0.033 s of the 0.35 s the growth takes, so the scale has left its start
    // of 0.25 but is still far from 1.
    EXPECT_LT(item->get_scale().x, 0.6f);
    EXPECT_GT(item->get_scale().x, 0.25f);
    // Half a second outlasts the 0.35 s of the flight.
    step_seconds(0.5);
    // The compartment stands at x = 2, so the item's own place is (0, 0.4, 1.5) from it.
    EXPECT_TRUE(item->get_global_position().is_equal_approx(eng::Vector3(2, 0.4f, 1.5f)));
    EXPECT_TRUE(item->get_scale().is_equal_approx(eng::Vector3::ONE));
    EXPECT_EQ(count_effects(), 1);
}

TEST_F(SmallPropsTest, AnItemFromTheChildrenWithoutADestinationLandsAtTheCompartment) {
    LogCapture log;
    auto made = std::make_unique<Element_Compartiment>();
    // The item starts at (1, 0, 3) in the world, so ending at (1, 0, 0) proves that it went to the
    // compartment and did not stay put.
    made->add_new<eng::Node3D>("Item")->set_position(eng::Vector3(0, 0, 3));
    made->set_position(eng::Vector3(1, 0, 0));
    auto* compartment = level->add_child(std::move(made));
    // The missing destination is reported as soon as the compartment enters the tree, before
    // anything is released.
    EXPECT_EQ(log.problems.size(), 1u);
    step_seconds(1.5);
    compartment->queue_free();
    step_seconds(1.0);
    auto* item = dynamic_cast<eng::Node3D*>(
        InstantiateUtils::get_topmost_instantiate_node()->find_child("Item", false));
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->get_global_position().is_equal_approx(eng::Vector3(1, 0, 0)));
}

TEST_F(SmallPropsTest, TheBeltRunsOnlyWithSidewaysMovement) {
    auto* belt = add<Element_Belt>(small_props::BELT);
    // Walking shifts the offset of this same material object, so one pointer taken beforehand
    // shows both results.
    auto material = std::dynamic_pointer_cast<eng::StandardMaterial3D>(
        belt->get_node<eng::MeshInstance3D>("belt")->get_active_material(0));
    // Movement along z alone leaves the belt still, however large it is; the next walk keeps the z
    // of 5 and adds 1 along x, and then the offset moves.
    belt->walk(eng::Vector3(0, 0, 5));
    EXPECT_FLOAT_EQ(material->get_uv1_offset().y, 0.0f);
    belt->walk(eng::Vector3(1, 0, 5));
    EXPECT_FLOAT_EQ(material->get_uv1_offset().y, 0.053f);
}

TEST_F(SmallPropsTest, ACargoBoxBurstsOnce) {
    auto* box = add<CargoBox>(small_props::CARGO_BOX);
    box->explosion = counted_effect();
    // The box frees itself after its burst, so the raw pointer may dangle by the end of the test,
    // while the weak one then reads as null.
    const eng::Weak<CargoBox> alive(box);
    box->explode();
    tree.step_frames(2);
    // This goes through the raw pointer, so the box must still exist two frames after its first
    // call. The repeated call adds no second effect.
    box->explode();
    step_seconds(0.5);
    EXPECT_EQ(alive.get(), nullptr);
    EXPECT_EQ(count_effects(), 1);
}

TEST_F(SmallPropsTest, TheStreetBarrierSlidesIntoPlaceBeforeItBlocksOrStops) {
    auto* barrier = add<Element_StreetBarrier>(small_props::STREET_BARRIER);
    auto* mesh = barrier->get_node<eng::Node3D>("Mesh");
    // The static body marks where the mesh has to end up, both when it blocks and when it stops
    // blocking.
    const eng::Vector3 place = barrier->get_node<eng::Node3D>("StaticBody3D")->get_position();
    barrier->set_active(true);
    step_seconds(0.25);
    // Halfway through, at 0.25 s, the barrier does not block yet; at 0.55 s the slide is over and
    // it does.
    EXPECT_FALSE(barrier->is_blocking());
    step_seconds(0.3);
    EXPECT_TRUE(barrier->is_blocking());
    EXPECT_TRUE(mesh->get_position().is_equal_approx(place));
    // The mesh is moved away by hand, so the last check can pass only if deactivating brings it
    // back to its place.
    mesh->set_position(eng::Vector3(0, -3, 0));
    barrier->set_active(false);
    step_seconds(0.25);
    // Blocking outlasts the call and ends with the slide, in mirror image of the activation.
    EXPECT_TRUE(barrier->is_blocking());
    step_seconds(0.3);
    EXPECT_FALSE(barrier->is_blocking());
    EXPECT_TRUE(mesh->get_position().is_equal_approx(place));
}

TEST_F(SmallPropsTest, ThePlaneRollsItsMesh) {
    LogCapture log;
    auto* plane = add<eng::Node3D>(small_props::PLANE)->get_node<Graphic_Plane>("Model");
    plane->set_plane_rotation_degrees(90.0f);
    // The setter takes degrees while the node holds radians: 90 degrees are about 1.5708, and the
    // log shows the radians too.
    EXPECT_NEAR(plane->get_node<eng::Node3D>("plane")->get_rotation().z, 1.5708f, 1e-4f);
    EXPECT_TRUE(log.last().starts_with("[PLANE] setting rot 1.57"));
}

TEST_F(SmallPropsTest, TheDragGoalCatchesOnlyDragBodiesAndStrikesOnce) {
    LevelCameraController* rig = add_camera_rig(level);
    auto* goal = add<DragGoal>(small_props::DRAG_GOAL, eng::Vector3(3, 0, 0));
    tree.step_frames(1);
    // A plain node is no drag body, so it must still be at the origin after a second, although the
    // goal at x = 3 was told to catch it.
    auto* rock = level->add_new<eng::Node3D>("Rock");
    goal->catch_body(rock);
    step_seconds(1.0);
    EXPECT_TRUE(rock->get_global_position().is_zero_approx());
    // Ownership is let go here and handed to the level right after, which leaves stone as a plain
    // pointer for the rest of the test.
    auto* stone = eng::load<eng::PackedScene>(Draggable::SCENE_PATH)->instantiate_as<Draggable>().release();
    level->add_child(std::unique_ptr<Draggable>(stone));
    eng::Node3D* body = stone->body.get();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->get_name(), "Drag Body");
    goal->catch_body(body);
    // The drag stops within the catch itself, before any frame is stepped.
    EXPECT_TRUE(stone->stopped);
    step_seconds(1.1);
    EXPECT_NEAR(body->get_global_position().x, 3.0f, 1e-3f);
    // Held weakly because the strike area is freed during the test. Until it strikes it waits far
    // up, above a height of 900.
    const eng::Weak<eng::Node3D> strike(goal->get_node<eng::Node3D>("DamageArea"));
    EXPECT_GT(strike.get()->get_global_position().y, 900.0f);
    // The strike sits on the camera rig 76 frames after the catch (66 + 10), and six frames later
    // it is gone, so it can hit only once.
    step_seconds(0.17);
    ASSERT_NE(strike.get(), nullptr);
    EXPECT_TRUE(strike.get()->get_global_position().is_equal_approx(rig->get_pos()));
    step_seconds(0.1);
    EXPECT_EQ(strike.get(), nullptr);
    step_seconds(2.0);
    // Some 3.4 s after the catch the body has also made half a turn about y.
    EXPECT_NEAR(body->get_rotation().y, eng::PI, 1e-3f);
}

}  // namespace
