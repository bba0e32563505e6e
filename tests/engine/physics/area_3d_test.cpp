/*
 * Checks how an area detects bodies and other areas and reports their entries and exits through
 * signals. Tests place objects with add_object, connect a Recorder, change the scene and then step
 * the tree, because new overlaps show up only once a step has run. Recorder gathers body and area
 * signals in one list, so the tests can compare the relative order of events as well as their
 * presence. Its list is emptied at each check, so an expectation covers only what happened since
 * the previous one.
 */
#include "engine/physics/area_3d.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/physics/box_shape_3d.h"
#include "engine/physics/capsule_shape_3d.h"
#include "engine/physics/collision_shape_3d.h"
#include "engine/physics/convex_polygon_shape_3d.h"
#include "engine/physics/cylinder_shape_3d.h"
#include "engine/physics/physics_space_3d.h"
#include "engine/physics/sphere_shape_3d.h"
#include "engine/physics/static_body_3d.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"

using namespace eng;

namespace {

// The parent owns the new object, so the returned pointer is borrowed and dangles once the object
// is freed or its tree is destroyed. Tests that remove an object must not use the pointer after
// that.
template <class T>
T* add_object(Node* parent, const std::string& name, Vector3 position, std::shared_ptr<Shape3D> shape) {
    auto* object = parent->add_new<T>(name);
    object->set_position(position);
    // The word "template" is required because the type of object depends on T; without it the
    // compiler would parse the "<" as a comparison.
    object->template add_new<CollisionShape3D>(std::move(shape));
    return object;
}

// Two unit boxes reach 0.5 each from their centres, so unrotated ones overlap while their centres
// are less than 1 apart on every axis: 0.8 along x overlaps, 1.2 does not. Each call makes a new
// shape, so objects built with it share no geometry.
std::shared_ptr<Shape3D> unit_box() {
    return std::make_shared<BoxShape3D>(Vector3(1, 1, 1));
}

// Every entry and exit an area reports, as "+name" and "-name".
struct Recorder : Object {
    std::vector<std::string> events;
    // Must be called before the step whose events matter, since earlier emissions are not
    // replayed. The handlers copy the name while the node is still alive, so an entry stays
    // readable after the node has been freed.
    void watch(Area3D* area) {
        area->body_entered.connect(this, [this](Node3D* n) { events.push_back("+" + n->get_name()); });
        area->body_exited.connect(this, [this](Node3D* n) { events.push_back("-" + n->get_name()); });
        area->area_entered.connect(this, [this](Area3D* n) { events.push_back("+" + n->get_name()); });
        area->area_exited.connect(this, [this](Area3D* n) { events.push_back("-" + n->get_name()); });
    }
    // Hands over the recorded events and leaves an empty list behind, so a second call with
    // nothing in between yields an empty list.
    std::vector<std::string> take() { return std::exchange(events, {}); }
};

using Events = std::vector<std::string>;

}  // namespace

TEST(Area3D, ReportsAnOverlapOnceAcrossStepsAndItsEndOnce) {
    SceneTree tree;
    Recorder rec;
    auto* area = add_object<Area3D>(tree.get_root(), "area", Vector3(), unit_box());
    auto* body = add_object<StaticBody3D>(tree.get_root(), "body", Vector3(5, 0, 0), unit_box());
    rec.watch(area);
    // The body's near face is at x = 4.5 and the area's at 0.5, so these steps must record
    // nothing.
    tree.step_frames(2);
    EXPECT_EQ(rec.take(), Events{});
    body->set_position(Vector3(0.8f, 0, 0));
    // Three steps run with the overlap unchanged, yet one entry is expected: the area has to
    // remember what it already reported rather than emit per step.
    tree.step_frames(3);
    EXPECT_EQ(rec.take(), Events{"+body"});
    EXPECT_EQ(area->get_overlapping_bodies(), std::vector<Node3D*>{body});
    body->set_position(Vector3(0.5f, 0.2f, 0));  // still inside: nothing new
    tree.step_frames(2);
    EXPECT_EQ(rec.take(), Events{});
    // At 1.2 the boxes have a gap of 0.2 along x, so the overlap ends; the second step shows that
    // the exit is not repeated.
    body->set_position(Vector3(1.2f, 0, 0));
    tree.step_frames(2);
    EXPECT_EQ(rec.take(), Events{"-body"});
    EXPECT_FALSE(area->has_overlapping_bodies());
}

// Losing an object by removal is reported inside remove_child, without waiting for a step, while
// gaining one needs a step.
TEST(Area3D, AnObjectLeavingTheTreeOrFreedExitsAtOnce) {
    SceneTree tree;
    Recorder rec;
    auto* area = add_object<Area3D>(tree.get_root(), "area", Vector3(), unit_box());
    auto* body = add_object<StaticBody3D>(tree.get_root(), "body", Vector3(), unit_box());
    auto* other = add_object<Area3D>(tree.get_root(), "other", Vector3(), unit_box());
    rec.watch(area);
    tree.step(1.0 / 60);
    EXPECT_EQ(rec.take(), (Events{"+body", "+other"}));

    // The returned pointer takes over ownership and keeps the body alive outside the tree.
    // Dropping it would free the body, and the re-adding below would have nothing to add.
    std::unique_ptr<Node> held = tree.get_root()->remove_child(body);
    EXPECT_EQ(rec.take(), Events{"-body"});
    tree.get_root()->add_child(std::move(held));
    // Joining again counts as a new overlap, so the body is reported a second time although it
    // never changed position.
    tree.step(1.0 / 60);
    EXPECT_EQ(rec.take(), Events{"+body"});

    // The deletion is queued rather than immediate, so its exit is checked after a step. From here
    // on the pointer must not be used.
    other->queue_free();
    tree.step(1.0 / 60);
    EXPECT_EQ(rec.take(), Events{"-other"});
    EXPECT_EQ(area->get_overlapping_areas(), std::vector<Area3D*>{});

    // An area that leaves reports the ends of its own overlaps.
    tree.get_root()->remove_child(area).reset();
    // Only the body is left to report, as the exit of "other" was already emitted. The area itself
    // is freed by now, which is why the check reads the recorder and not the area.
    EXPECT_EQ(rec.take(), Events{"-body"});
}

// An object is seen when the watcher's mask shares a bit with the object's layer and, if it is an
// area, when it is also monitorable. For example, mask 0b11 against layer 0b10 gives 0b10 and is
// seen, while mask 0b10 against layer 0b01 gives 0 and is not. The fourth case has matching bits
// and fails only because the area is not monitorable.
TEST(Area3D, SeesWhatItsMaskAsksForAndNotTheOtherWayRound) {
    struct Case {
        std::uint32_t watcher_mask;
        std::uint32_t other_layer;
        bool other_is_area;
        bool other_monitorable;
        bool seen;
    };
    const Case cases[] = {
        {0b01, 0b01, false, true, true},  {0b10, 0b01, false, true, false}, {0b11, 0b10, true, true, true},
        {0b11, 0b10, true, false, false}, {0b00, 0b11, true, true, false},
    };
    for (const Case& c : cases) {
        SceneTree tree;
        Recorder watcher_rec;
        Recorder other_rec;
        auto* watcher = add_object<Area3D>(tree.get_root(), "watcher", Vector3(), unit_box());
        // This layer shares no bit with the mask 0b011 given to the other area below. The other
        // area therefore reports nothing even when the watcher sees it, which shows that detection
        // is decided for each direction separately.
        watcher->set_collision_layer(0b100);
        watcher->set_collision_mask(c.watcher_mask);
        watcher_rec.watch(watcher);
        CollisionObject3D* other = nullptr;
        if (c.other_is_area) {
            auto* area = add_object<Area3D>(tree.get_root(), "other", Vector3(0.5f, 0, 0), unit_box());
            area->set_monitorable(c.other_monitorable);
            area->set_collision_mask(0b011);  // never the watcher's layer
            other_rec.watch(area);
            other = area;
        } else {
            other = add_object<StaticBody3D>(tree.get_root(), "other", Vector3(0.5f, 0, 0), unit_box());
        }
        // Set for both kinds of object before the first step, so no entry can arise from the
        // default layer.
        other->set_collision_layer(c.other_layer);
        tree.step(1.0 / 60);
        EXPECT_EQ(watcher_rec.take(), c.seen ? Events{"+other"} : Events{})
            << c.watcher_mask << " " << c.other_layer;
        EXPECT_EQ(other_rec.take(), Events{});
    }
}

// In the first four meeting cases the shapes coincide or one lies wholly within the other, so a
// test that only looked for crossing surfaces would miss them. The thin cylinder, for instance,
// reaches 0.2 + 0.1 = 0.3 from the axis, within the radius of 0.45. The last two cases bracket the
// touching distance of 0.45 + 0.45 = 0.9: 0.8 overlaps by 0.1 and 0.95 leaves a gap of 0.05.
TEST(Area3D, RoundShapesMeetWhenOneLiesInsideTheOtherAndPartWhenApart) {
    const auto cylinder = [](float radius) { return std::make_shared<CylinderShape3D>(radius, 1.6f); };
    // A cube with half-size 0.2. Raised by 0.3 it tops out at y = 0.5, below the cylinder's top at
    // 0.8, and its corners lie about 0.28 from the axis, so it is entirely inside.
    const auto cube = std::make_shared<ConvexPolygonShape3D>(std::vector<Vector3>{{-0.2f, -0.2f, -0.2f},
                                                                                  {0.2f, -0.2f, -0.2f},
                                                                                  {-0.2f, 0.2f, -0.2f},
                                                                                  {0.2f, 0.2f, -0.2f},
                                                                                  {-0.2f, -0.2f, 0.2f},
                                                                                  {0.2f, -0.2f, 0.2f},
                                                                                  {-0.2f, 0.2f, 0.2f},
                                                                                  {0.2f, 0.2f, 0.2f}});
    struct Case {
        const char* what;
        std::shared_ptr<Shape3D> other;
        Vector3 at;
        bool meets;
    };
    const Case cases[] = {
        {"the same cylinder at the same place", cylinder(0.45f), Vector3(), true},
        {"a thin cylinder inside", cylinder(0.1f), Vector3(0.2f, 0, 0), true},
        {"a capsule inside", std::make_shared<CapsuleShape3D>(0.2f, 1.0f), Vector3(0, 0.1f, 0.1f), true},
        {"a convex hull inside", cube, Vector3(0, 0.3f, 0), true},
        {"a cylinder sunk 0.1 into its side", cylinder(0.45f), Vector3(0.8f, 0, 0), true},
        {"a cylinder 0.05 beside it", cylinder(0.45f), Vector3(0.95f, 0, 0), false},
    };
    for (const Case& c : cases) {
        SceneTree tree;
        Recorder rec;
        auto* area = add_object<Area3D>(tree.get_root(), "area", Vector3(), cylinder(0.45f));
        add_object<Area3D>(tree.get_root(), "other", c.at, c.other);
        rec.watch(area);
        // Several steps guard against a result that flickers between meeting and parting, which
        // would add extra events.
        tree.step_frames(3);
        EXPECT_EQ(rec.take(), c.meets ? Events{"+other"} : Events{}) << c.what;
    }
}

// Layer n is stored in bit n - 1, so layer 9 is 1 << 8 = 256. The area is used without a tree, as
// these setters only need the object itself.
TEST(Area3D, LayerNumbersAreBitsFromOne) {
    Area3D area;
    area.set_collision_layer(0);
    area.set_collision_layer_value(9, true);
    EXPECT_EQ(area.get_collision_layer(), 1u << 8);
    EXPECT_TRUE(area.get_collision_layer_value(9));
    // Clearing layer 1 empties the mask, which shows that a new area's mask holds just the lowest
    // bit. The other tests rely on this when they leave the mask alone.
    area.set_collision_mask_value(1, false);
    EXPECT_EQ(area.get_collision_mask(), 0u);
}

TEST(Area3D, ChangingMonitoringOrLayersUpdatesWhatIsSeen) {
    SceneTree tree;
    Recorder rec;
    auto* area = add_object<Area3D>(tree.get_root(), "area", Vector3(), unit_box());
    auto* body = add_object<StaticBody3D>(tree.get_root(), "body", Vector3(), unit_box());
    auto* other = add_object<Area3D>(tree.get_root(), "other", Vector3(), unit_box());
    rec.watch(area);
    tree.step(1.0 / 60);
    EXPECT_EQ(rec.take(), (Events{"+body", "+other"}));

    // Turning monitoring off ends the current overlaps inside the call, so the exits are there
    // before any step.
    area->set_monitoring(false);
    EXPECT_EQ(rec.take(), (Events{"-body", "-other"}));
    tree.step_frames(2);
    EXPECT_EQ(rec.take(), Events{});
    EXPECT_FALSE(area->has_overlapping_bodies());
    area->set_monitoring(true);
    // Turning it back on starts from an empty set of overlaps, so objects that were there all
    // along are reported as new by the next step.
    tree.step(1.0 / 60);
    EXPECT_EQ(rec.take(), (Events{"+body", "+other"}));

    other->set_monitorable(false);
    // The area's default mask 0b01 shares no bit with 0b10, so the body drops out on the next
    // step. Both changes are made before a single step, and the exits come in the same order as
    // the entries did.
    body->set_collision_layer(0b10);
    tree.step(1.0 / 60);
    EXPECT_EQ(rec.take(), (Events{"-body", "-other"}));
    // Only the body returns, because "other" is still not monitorable.
    body->set_collision_layer(0b01);
    tree.step(1.0 / 60);
    EXPECT_EQ(rec.take(), Events{"+body"});
}

TEST(Area3D, ADisabledAreaLeavesTheWorldAndComesBack) {
    SceneTree tree;
    Recorder rec;
    Recorder seen_by_other;
    // The area sits under its own parent so that the process mode can be switched for it alone,
    // while the body and the other area stay active under the root.
    auto* holder = tree.get_root()->add_new<Node3D>();
    auto* area = add_object<Area3D>(holder, "area", Vector3(), unit_box());
    auto* body = add_object<StaticBody3D>(tree.get_root(), "body", Vector3(), unit_box());
    auto* other = add_object<Area3D>(tree.get_root(), "other", Vector3(), unit_box());
    rec.watch(area);
    seen_by_other.watch(other);
    tree.step(1.0 / 60);
    EXPECT_EQ(rec.take(), (Events{"+body", "+other"}));
    EXPECT_EQ(seen_by_other.take(), (Events{"+area", "+body"}));

    holder->set_process_mode(Node::ProcessMode::Disabled);  // the area inherits it
    tree.step(1.0 / 60);
    EXPECT_FALSE(area->is_in_world());
    EXPECT_EQ(rec.take(), (Events{"-body", "-other"}));
    // The other area loses only the disabled one; its overlap with the body goes on and must not
    // be reported again, now or when the area returns.
    EXPECT_EQ(seen_by_other.take(), Events{"-area"});

    holder->set_process_mode(Node::ProcessMode::Inherit);
    tree.step(1.0 / 60);
    EXPECT_EQ(rec.take(), (Events{"+body", "+other"}));
    EXPECT_EQ(seen_by_other.take(), Events{"+area"});

    // With this mode the same switch of the holder leaves the area in the world, so its overlaps
    // persist and no event is due.
    area->set_disable_mode(CollisionObject3D::DisableMode::KeepActive);
    holder->set_process_mode(Node::ProcessMode::Disabled);
    tree.step(1.0 / 60);
    EXPECT_TRUE(area->is_in_world());
    EXPECT_EQ(rec.take(), Events{});
    (void)body;
}

TEST(Area3D, EntriesOfOneStepComeInTheOrderObjectsJoinedTheWorld) {
    SceneTree tree;
    Recorder rec;
    auto* area = add_object<Area3D>(tree.get_root(), "area", Vector3(), unit_box());
    rec.watch(area);
    // Deliberately not alphabetical, so neither sorting by name nor the reversed moves below could
    // give the expected order by accident.
    const char* names[] = {"c", "a", "d", "b"};
    std::vector<StaticBody3D*> bodies;
    for (const char* name : names)
        bodies.push_back(add_object<StaticBody3D>(tree.get_root(), name, Vector3(9, 0, 0), unit_box()));
    // Everything starts at x = 9, out of reach, so this step yields no entries and all four
    // entries fall into the next one.
    tree.step(1.0 / 60);
    // Moved in the reverse order, reported in the order they joined.
    for (auto it = bodies.rbegin(); it != bodies.rend(); ++it) (*it)->set_position(Vector3(0.1f, 0, 0));
    tree.step(1.0 / 60);
    EXPECT_EQ(rec.take(), (Events{"+c", "+a", "+d", "+b"}));
    // The list query follows the same joining order as the signals.
    EXPECT_EQ(area->get_overlapping_bodies(), (std::vector<Node3D*>{bodies.begin(), bodies.end()}));
}

TEST(Area3D, ShapesAddedDisabledOrDuplicatedAtRunTimeCount) {
    SceneTree tree;
    Recorder rec;
    auto* area = add_object<Area3D>(tree.get_root(), "area", Vector3(), unit_box());
    rec.watch(area);
    auto* body = tree.get_root()->add_new<StaticBody3D>("body");
    body->set_position(Vector3(2, 0, 0));
    tree.step(1.0 / 60);
    EXPECT_FALSE(body->is_in_world());  // nothing to collide with yet

    // A second shape of the body, placed under it, reaches into the area.
    auto* reach = body->add_new<CollisionShape3D>(std::make_shared<SphereShape3D>(0.5f));
    // The offset is relative to the body at x = 2, so the sphere's centre lands at 0.2 and it
    // spans -0.3 to 0.7, into the area's box of -0.5 to 0.5.
    reach->set_position(Vector3(-1.8f, 0, 0));
    tree.step(1.0 / 60);
    EXPECT_EQ(rec.take(), Events{"+body"});
    reach->set_disabled(true);
    tree.step(1.0 / 60);
    EXPECT_EQ(rec.take(), Events{"-body"});
    reach->set_disabled(false);
    // The centre is now at 2 - 4 = -2 and the sphere ends at -1.5, short of the area. Enabling and
    // moving happen before the same step, so the earlier place is never evaluated.
    reach->set_position(Vector3(-4, 0, 0));  // moved under the body: now past the area
    tree.step(1.0 / 60);
    EXPECT_EQ(rec.take(), Events{});

    // The body's scale stretches its shapes.
    body->set_scale(Vector3(0.5f, 0.5f, 0.5f));
    // Scaling shortens the child's offset as well: 2 + 0.5 * -4 = 0 puts the sphere, now of radius
    // 0.25, at the area's centre.
    tree.step(1.0 / 60);
    EXPECT_EQ(rec.take(), Events{"+body"});

    std::unique_ptr<Node> copy = area->duplicate();
    copy->set_name("copy");
    auto* copied = static_cast<Area3D*>(tree.get_root()->add_child(std::move(copy)));
    Recorder copy_rec;
    // The copy is watched with a fresh recorder before its first step. It finds the original area
    // and the body, so its shape came along with the duplication.
    copy_rec.watch(copied);
    tree.step(1.0 / 60);
    EXPECT_EQ(copy_rec.take(), (Events{"+area", "+body"}));
}

TEST(Area3D, ASubViewportWithItsOwnWorldIsASeparateSpace) {
    SceneTree tree;
    Recorder rec;
    auto* area = add_object<Area3D>(tree.get_root(), "area", Vector3(), unit_box());
    rec.watch(area);
    auto* sub = tree.get_root()->add_new<Viewport>();
    // Set before the inner body is added. Both objects sit at the origin and would overlap if they
    // shared a space.
    sub->set_use_own_world_3d(true);
    auto* inner = add_object<StaticBody3D>(sub, "inner", Vector3(), unit_box());
    tree.step(1.0 / 60);
    EXPECT_EQ(rec.take(), Events{});
    EXPECT_NE(inner->get_space(), area->get_space());
    // The count of one is the area itself; the inner body is registered elsewhere.
    EXPECT_EQ(area->get_space()->get_object_count(), 1);
}

TEST(Area3D, APausedTreeHoldsOverlapsUntilItRuns) {
    SceneTree tree;
    Recorder rec;
    auto* area = add_object<Area3D>(tree.get_root(), "area", Vector3(), unit_box());
    auto* body = add_object<StaticBody3D>(tree.get_root(), "body", Vector3(3, 0, 0), unit_box());
    rec.watch(area);
    tree.step(1.0 / 60);
    tree.set_paused(true);
    // Moved onto the area during the pause. Steps of a paused tree do not look for overlaps, so
    // the entry waits for the first step after resuming.
    body->set_position(Vector3());
    tree.step_frames(3);
    EXPECT_EQ(rec.take(), Events{});
    tree.set_paused(false);
    tree.step(1.0 / 60);
    EXPECT_EQ(rec.take(), Events{"+body"});
}

TEST(Area3D, HandlersMayFreeObjectsWhileEntriesAreEmitted) {
    SceneTree tree;
    Recorder rec;
    auto* area = add_object<Area3D>(tree.get_root(), "area", Vector3(), unit_box());
    auto* first = add_object<StaticBody3D>(tree.get_root(), "first", Vector3(), unit_box());
    add_object<StaticBody3D>(tree.get_root(), "second", Vector3(), unit_box());
    auto* watcher = add_object<Area3D>(tree.get_root(), "watcher", Vector3(), unit_box());
    rec.watch(area);
    // The first entry frees the second body and the other area before their own entries are emitted.
    area->body_entered.connect(&rec, [&](Node3D* body) {
        // Acts on the first entry only. All three overlaps start in one step, so the entries of
        // "second" and "watcher" are still due at this point and must be dropped, as their objects
        // no longer exist.
        if (body != first) return;
        // Resetting the returned pointer destroys the node at once, in the middle of the emission,
        // unlike queue_free.
        tree.get_root()->remove_child(tree.get_root()->get_node("second")).reset();
        tree.get_root()->remove_child(watcher).reset();
    });
    tree.step(1.0 / 60);
    EXPECT_EQ(rec.take(), Events{"+first"});
    EXPECT_EQ(area->get_overlapping_bodies(), std::vector<Node3D*>{first});
}
