// The small props' scenes, built from primitives.
#include "game/elements/neutral/props/small_props.h"

#include <memory>

#include "engine/anim/animation_player.h"
#include "engine/physics/area_3d.h"
#include "engine/physics/box_shape_3d.h"
#include "engine/physics/collision_shape_3d.h"
#include "engine/physics/sphere_shape_3d.h"
#include "engine/physics/static_body_3d.h"
#include "engine/render/box_mesh.h"
#include "engine/render/cpu_particles_3d.h"
#include "engine/render/mesh_instance_3d.h"
#include "engine/render/sphere_mesh.h"
#include "engine/render/standard_material_3d.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_registration.h"
#include "game/elements/colors/kv7_colors.h"
#include "game/elements/enemy/projectiles/damage_area/damage_area.h"
#include "game/elements/neutral/props/cargo_box.h"
#include "game/elements/neutral/props/cloud.h"
#include "game/elements/neutral/props/drag_goal.h"
#include "game/elements/neutral/props/element_belt.h"
#include "game/elements/neutral/props/element_compartiment.h"
#include "game/elements/neutral/props/element_street_barrier.h"
#include "game/elements/neutral/props/graphic_plane.h"
#include "game/elements/neutral/props/prop_models.h"
#include "game/elements/neutral/props/prop_sizes.h"
#include "game/elements/neutral/props/star_3d.h"
#include "game/elements/vfx/vfx_explosion/vfx_explosion.h"

namespace {

using prop_models::add_ball;
using prop_models::add_box;

const eng::Color CARGO(0.78f, 0.56f, 0.30f);
const eng::Color CLOUD_WHITE(0.96f, 0.97f, 1.0f);
const eng::Color STAR_GOLD(1.0f, 0.85f, 0.2f);
const eng::Color BARRIER_STRIPE(0.95f, 0.55f, 0.1f);
// The strike of the drag goal.
constexpr float DRAG_GOAL_DAMAGE = 3.0f;

// The caller owns the returned root; the raw pointers used while building refer to nodes placed
// under it.
std::unique_ptr<eng::Node> build_plane() {
    auto root = std::make_unique<eng::Node3D>();
    root->set_name("Plane");
    auto* model = root->add_new<Graphic_Plane>("Model");
    // The name must stay "plane", because Graphic_Plane looks its mesh up by it.
    auto* mesh = add_box(model, "plane", prop_sizes::PLANE_FUSELAGE, {}, KV7Colors::GREY_LIGHT);
    // Hung under the fuselage rather than the model, so the wings roll along with it.
    add_box(mesh, "Wings", prop_sizes::PLANE_WINGS, {}, KV7Colors::GREY_LIGHT);
    return root;
}

std::unique_ptr<eng::Node> build_cargo_box() {
    auto box = std::make_unique<CargoBox>();
    box->set_name("CargoBox");
    box->explosion = eng::load<eng::PackedScene>(vfx_explosion::SCENE_PATH);
    auto* squished = box->add_new<eng::Node3D>("Squished");
    // Raised by half its height, 0.4, so the box spans 0 to 0.8 above its parent's origin. Scaling
    // "Squished" in height therefore keeps the bottom on the ground instead of shrinking towards
    // the middle.
    add_box(squished, "Box", prop_sizes::CARGO_BOX, {}, CARGO)
        ->set_position(eng::Vector3(0, prop_sizes::CARGO_BOX.y / 2, 0));
    return box;
}

std::unique_ptr<eng::Node> build_cloud() {
    auto cloud = std::make_unique<Cloud>();
    cloud->set_name("Cloud");
    auto* puff = cloud->add_new<eng::Node3D>("Puff");
    // The middle ball has the full radius of 0.8 and the outer two 0.56. Set 0.7 apart they
    // overlap into one puff, reaching from -1.26 to 1.26 along x.
    for (float x : {-0.7f, 0.0f, 0.7f})
        add_ball(puff, "Ball", prop_sizes::CLOUD_RADIUS * (x == 0.0f ? 1.0f : 0.7f), {}, CLOUD_WHITE)
            ->set_position(eng::Vector3(x, 0, 0));
    // Points at the node that holds all three balls, so that a change to its transform carries the
    // whole puff.
    cloud->transform_obj = puff;
    return cloud;
}

std::unique_ptr<eng::Node> build_compartment() {
    auto compartment = std::make_unique<Element_Compartiment>();
    compartment->set_name("Compartment");
    compartment->vfx_on_fall = eng::load<eng::PackedScene>(vfx_explosion::SCENE_PATH);
    // Given no position, so the destination lies at the compartment's own origin.
    auto* landing = compartment->add_new<eng::Node3D>("Destination");
    compartment->destination = landing;
    auto* token = compartment->add_new<eng::Node3D>("Item");
    // The item starts away from the destination, 0.4 up and 1.5 along z. The visible ball is its
    // child and follows it.
    token->set_position(eng::Vector3(0, 0.4f, 1.5f));
    add_ball(token, "Token", 0.3f, {}, STAR_GOLD);
    return compartment;
}

std::unique_ptr<eng::Node> build_drag_goal() {
    auto goal = std::make_unique<DragGoal>();
    goal->set_name("DragGoal");
    add_box(goal.get(), "Pad", prop_sizes::DRAG_GOAL, {}, KV7Colors::GREENISH_BLUE);
    auto* catcher = goal->add_new<eng::Area3D>("CatchArea");
    // One unit taller than the pad: 1.4 by 1.1 by 1.4. Centred on the pad, it reaches 0.55 above
    // the goal's origin, so things held over the thin pad still overlap it.
    catcher->add_new<eng::CollisionShape3D>(
        std::make_shared<eng::BoxShape3D>(prop_sizes::DRAG_GOAL + eng::Vector3(0, 1, 0)));
    auto* strike = goal->add_new<DamageArea>("DamageArea");
    strike->amountDamage = DRAG_GOAL_DAMAGE;
    // A radius of 1.5 covers the whole pad, whose corners lie about 0.99 from the centre, and a
    // margin around it.
    strike->add_new<eng::CollisionShape3D>(std::make_shared<eng::SphereShape3D>(1.5f));
    return goal;
}

std::unique_ptr<eng::Node> build_belt() {
    auto belt = std::make_unique<Element_Belt>();
    belt->set_name("Belt");
    belt->add_new<eng::AnimationPlayer>("AnimationPlayer");
    // Centred on the root, so the belt's upper face lies at 0.05 and its length runs from -2 to 2
    // along z.
    add_box(belt.get(), "belt", prop_sizes::BELT, {}, KV7Colors::GREY_DARK);
    return belt;
}

std::unique_ptr<eng::Node> build_star() {
    auto star = std::make_unique<Star3D>();
    star->set_name("Star");
    // The star is handed its ball and, below, its particles directly, so both fields refer to
    // nodes that the star itself holds as children.
    star->_graphic = add_ball(star.get(), "Graphic", prop_sizes::STAR_RADIUS, {}, STAR_GOLD);
    star->_particles = star->add_new<eng::CPUParticles3D>("Particles");
    return star;
}

std::unique_ptr<eng::Node> build_street_barrier() {
    auto barrier = std::make_unique<Element_StreetBarrier>();
    barrier->set_name("StreetBarrier");
    const eng::Vector3 size = prop_sizes::STREET_BARRIER;
    // Starts lowered by its full height, spanning -1.2 to -0.4, so it is entirely below the
    // barrier's origin. "Mesh" and "StaticBody3D" are the names Element_StreetBarrier searches
    // for.
    add_box(barrier.get(), "Mesh", size, eng::Vector3(0, -size.y, 0), BARRIER_STRIPE);
    auto* body = barrier->add_new<eng::StaticBody3D>("StaticBody3D");
    // The body stands on the origin, spanning 0 to 0.8, and marks where the mesh will slide to:
    // set_active lifts the mesh by 1.2, from -0.8 to 0.4.
    body->set_position(eng::Vector3(0, size.y / 2, 0));
    // Disabled from the start to match the lowered mesh, so is_blocking answers false until
    // set_active(true) has finished its slide.
    body->add_new<eng::CollisionShape3D>(std::make_shared<eng::BoxShape3D>(size))->set_disabled(true);
    return barrier;
}

}  // namespace

// These objects are constructed during static initialisation, each pairing a scene path with its
// builder. A new prop needs a line here as well as a builder.
const eng::SceneRegistration plane_registration{small_props::PLANE, build_plane};
const eng::SceneRegistration cargo_box_registration{small_props::CARGO_BOX, build_cargo_box};
const eng::SceneRegistration cloud_registration{small_props::CLOUD, build_cloud};
const eng::SceneRegistration compartment_registration{small_props::COMPARTMENT, build_compartment};
const eng::SceneRegistration drag_goal_registration{small_props::DRAG_GOAL, build_drag_goal};
const eng::SceneRegistration belt_registration{small_props::BELT, build_belt};
const eng::SceneRegistration star_registration{small_props::STAR, build_star};
const eng::SceneRegistration street_barrier_registration{small_props::STREET_BARRIER, build_street_barrier};
