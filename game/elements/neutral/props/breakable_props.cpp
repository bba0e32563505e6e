// The breakable props of the stage pieces: crates (one with a crate on top) and bushes that sway in
// the wind, all built from primitives.
#include <cmath>
#include <memory>

#include "engine/physics/area_3d.h"
#include "engine/physics/box_shape_3d.h"
#include "engine/physics/collision_shape_3d.h"
#include "engine/physics/sphere_shape_3d.h"
#include "engine/render/box_mesh.h"
#include "engine/render/mesh_instance_3d.h"
#include "engine/render/sphere_mesh.h"
#include "engine/render/standard_material_3d.h"
#include "engine/render/visible_on_screen_notifier_3d.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_registration.h"
#include "game/elements/neutral/props/breakable_props.h"
#include "game/elements/neutral/props/generic_body_and_presseable.h"
#include "game/elements/neutral/props/prop_models.h"
#include "game/elements/neutral/props/prop_sizes.h"
#include "game/elements/neutral/wind/force_receiver.h"
#include "game/elements/vfx/vfx_explosion/vfx_explosion.h"

namespace {

const eng::Color CRATE_WOOD(0.62f, 0.42f, 0.22f);
const eng::Color CRATE_STRAP(0.40f, 0.26f, 0.12f);
const eng::Color BUSH_LEAVES(0.22f, 0.55f, 0.25f);

// Common start of every prop here. The parts are added once per body, so a stacked crate gets two
// full sets.
std::unique_ptr<GenericBodyAndPresseable> make_body(const char* name) {
    auto body = std::make_unique<GenericBodyAndPresseable>();
    body->set_name(name);
    breakable_props::add_breakable_parts(*body);
    return body;
}

// The size is the full extent and the crate's origin lies at its base: shape and model are raised
// by half the height, so a crate 2 high has its centre at 1 and spans 0 to 2.
std::unique_ptr<GenericBodyAndPresseable> make_crate(eng::Vector3 size) {
    auto crate = make_body("Crate");
    crate->add_new<eng::CollisionShape3D>(std::make_shared<eng::BoxShape3D>(size))
        ->set_position(eng::Vector3(0, size.y / 2, 0));
    auto* model =
        prop_models::add_box(crate.get(), "Model", size, eng::Vector3(0, size.y / 2, 0), CRATE_WOOD);
    // The strap is a child of the model, so an empty offset centres it there. It is 2 percent
    // wider than the wood, which keeps its side faces from coinciding with the crate's and
    // flickering.
    prop_models::add_box(model, "Strap", eng::Vector3(size.x * 1.02f, size.y * 0.2f, size.z * 1.02f), {},
                         CRATE_STRAP);
    // The strap needs no entry of its own, since freeing the model frees its children.
    crate->nodes_to_free.push_back(model);
    // The corners are further places of the burst.
    for (float x : {-0.5f, 0.5f})
        for (float z : {-0.5f, 0.5f})
            crate->add_new<eng::Node3D>("Part")->set_position(
                eng::Vector3(x * size.x, size.y * 0.6f, z * size.z));
    return crate;
}

std::unique_ptr<eng::Node> build_crate() {
    return make_crate(prop_sizes::CRATE);
}

std::unique_ptr<eng::Node> build_crate_stacked() {
    auto crate = make_crate(prop_sizes::CRATE);
    // The top crate is a complete breakable body with its own health, press and exploder. As a
    // child of the lower one it also moves and is freed with it.
    auto top = make_crate(prop_sizes::CRATE_ON_TOP);
    top->set_name("CrateOnTop");
    // One full height of the lower crate up, so the base of the upper one rests on its top face.
    top->set_position(eng::Vector3(0, prop_sizes::CRATE.y, 0));
    crate->add_child(std::move(top));
    return crate;
}

// Made on the first call and then shared by all bushes; a change to this object reaches every one
// of them.
std::shared_ptr<ForceTumbleData> bush_tumble_data() {
    static const std::shared_ptr<ForceTumbleData> data = std::make_shared<ForceTumbleData>();
    return data;
}

std::unique_ptr<eng::Node> build_bush() {
    auto bush = make_body("Bush");
    const float r = prop_sizes::BUSH_RADIUS;
    bush->add_new<eng::CollisionShape3D>(std::make_shared<eng::SphereShape3D>(r))
        ->set_position(eng::Vector3(0, prop_sizes::BUSH_HEIGHT, 0));
    // Model, receiver and notifier hang below the tumbler while the collision shape hangs from the
    // body, so a turn of the tumbler leaves the shape where it is.
    auto* tumbler = bush->add_new<GenericTumbler>("GenericTumbler");
    tumbler->tumble_data = bush_tumble_data();
    tumbler->random_force = 0.3f;
    tumbler->tumble_radius = r * 0.5f;
    prop_models::add_ball(tumbler, "Model", r, eng::Vector3(0, prop_sizes::BUSH_HEIGHT, 0), BUSH_LEAVES);
    auto* receiver = tumbler->add_new<ForceReceiver>("ForceReceiver");
    receiver->set_position(eng::Vector3(0, prop_sizes::BUSH_HEIGHT, 0));
    auto* notifier = tumbler->add_new<eng::VisibleOnScreenNotifier3D>("OnScreen");
    // The box is given as a corner and a size. With r = 1 and a bush height of 0.5 it reaches from
    // y 0 to 2.5, while the ball's top is at 1.5, which leaves one radius of room for swaying.
    notifier->set_aabb(
        eng::AABB(eng::Vector3(-r, 0, -r), eng::Vector3(2 * r, 2 * r + prop_sizes::BUSH_HEIGHT, 2 * r)));
    tumbler->receiver = receiver;
    tumbler->only_in_screen = notifier;
    bush->generic_tumbler = tumbler;
    // Freeing the tumbler takes the leaves, the receiver and the notifier along.
    bush->nodes_to_free.push_back(tumbler);
    // Leaves burst around the ball, after a lead-in through which the bush sinks.
    for (float angle : {0.0f, 2.1f, 4.2f, 5.5f})
        bush->add_new<eng::Node3D>("Leaves")->set_position(
            eng::Vector3(std::sin(angle) * r, prop_sizes::BUSH_HEIGHT, std::cos(angle) * r));
    return bush;
}

}  // namespace

// Works on a body that is still being built: the parts become its children and share its lifetime.
void breakable_props::add_breakable_parts(GenericBodyAndPresseable& body) {
    body.explosion_vfx = eng::load<eng::PackedScene>(vfx_explosion::SCENE_PATH);
    body.add_new<Health>("Health");
    auto* press = body.add_new<Pressable_Kill>("Pressable_Kill");
    press->pressable_area = press->add_new<eng::Area3D>("Area3D");
    body.add_new<GenericExploder>("Exploder");
}

// Each path is paired with a builder function, so no prop is built at static initialisation. The
// paths are constexpr and therefore ready before these constructors run.
const eng::SceneRegistration crate_registration{breakable_props::CRATE, build_crate};
const eng::SceneRegistration crate_stacked_registration{breakable_props::CRATE_STACKED, build_crate_stacked};
const eng::SceneRegistration bush_registration{breakable_props::BUSH, build_bush};
