/*
 * Builds the parked car and its model from boxes and a cylinder, and registers the car scene and
 * the list of car colours. `make_car_model` joins an intact body, a crushed one and the roof items
 * under one tilting node, and `build_parked_car` adds collision, health and a pressable area
 * around it. The node names matter throughout, because the car classes find their children by
 * them.
 */
#include "game/elements/neutral/car/car_scenes.h"

#include "engine/anim/gradient.h"
#include "engine/physics/area_3d.h"
#include "engine/physics/box_shape_3d.h"
#include "engine/physics/collision_shape_3d.h"
#include "engine/render/box_mesh.h"
#include "engine/render/cylinder_mesh.h"
#include "engine/render/gradient_texture_1d.h"
#include "engine/render/mesh_instance_3d.h"
#include "engine/render/standard_material_3d.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/resource_registration.h"
#include "engine/scene/scene_registration.h"
#include "game/elements/colors/kv7_colors.h"
#include "game/elements/neutral/car/car_prop.h"
#include "game/elements/neutral/props/prop_models.h"
#include "game/elements/neutral/props/prop_sizes.h"
#include "game/elements/vfx/vfx_explosion/vfx_explosion.h"

namespace {

using prop_models::add_box;

const eng::Color HEADLIGHT_GLOW(1.0f, 0.85f, 0.35f);
const eng::Color ROOF_ITEM(0.15f, 0.15f, 0.18f);
// How much lower the crashed body's cabin sits.
constexpr float CRUSHED_CABIN = 0.45f;

// The panels' paint: the body colour under a highlight strip across the car.
std::shared_ptr<eng::StandardMaterial3D> body_paint() {
    // Both points are white for now; `Graphic_Car_Armor::set_color` later paints them with the
    // highlight, and needs a gradient texture here to do so.
    auto gradient = std::make_shared<eng::Gradient>();
    gradient->add_point(0.0f, eng::Color::WHITE);
    gradient->add_point(1.0f, eng::Color::WHITE);
    auto material = std::make_shared<eng::StandardMaterial3D>(KV7Colors::GREY_LIGHT);
    material->set_detail_albedo(std::make_shared<eng::GradientTexture1D>(gradient));
    return material;
}

std::unique_ptr<Graphic_Car_Armor> make_armor(const char* name, bool crushed) {
    using namespace prop_sizes;
    auto armor = std::make_unique<Graphic_Car_Armor>();
    armor->set_name(name);
    // Raising the centre by half the height plus 0.15 leaves the body's underside 0.15 above the
    // ground, as clearance for the wheels' height.
    auto* panels =
        add_box(armor.get(), "lataria", CAR_BODY, eng::Vector3(0, CAR_BODY.y / 2 + 0.15f, 0), body_paint());
    // Measured from the centre of the panels, the cabin's parent: half of each height sets the
    // cabin right on the body. The crushed one sinks by 45% of its height, so a cabin 1.0 high
    // would show only 0.55 above the body.
    const float cabin_y = CAR_BODY.y / 2 + CAR_CABIN.y / 2 - (crushed ? CRUSHED_CABIN * CAR_CABIN.y : 0.0f);
    auto* cabin = add_box(panels, "Cabin", CAR_CABIN, eng::Vector3(0, cabin_y, -0.1f), nullptr);
    // 0.18 radians is about 10 degrees of sideways tilt.
    if (crushed) cabin->set_rotation(eng::Vector3(0.0f, 0.0f, 0.18f));
    auto glow = std::make_shared<eng::StandardMaterial3D>(eng::Color::WHITE);
    glow->set_emission_enabled(true);
    // The shared blink takes its peak colour from this emission, so both bodies are given the same
    // one.
    glow->set_emission(HEADLIGHT_GLOW);
    // Centred on the body's front face at z = CAR_BODY.z / 2, so half of the lamp's depth sticks
    // out. One box across 80% of the width serves as both headlights.
    auto* lights =
        add_box(armor.get(), "farol", eng::Vector3(CAR_BODY.x * 0.8f, CAR_HEADLIGHT.y, CAR_HEADLIGHT.z),
                eng::Vector3(0, CAR_BODY.y * 0.6f + 0.15f, CAR_BODY.z / 2), glow);
    // The lamps stay hidden until `Graphic_Car::set_lights` turns them on.
    lights->set_visible(false);
    return armor;
}

std::unique_ptr<Graphic_Car_Support> make_supports() {
    using namespace prop_sizes;
    auto supports = std::make_unique<Graphic_Car_Support>();
    supports->set_name("Supports");
    // The top of the intact cabin: ground clearance, body height and cabin height added up. It has
    // to follow any change to the heights in `make_armor`, or the roof items float or sink.
    const float roof = 0.15f + CAR_BODY.y + CAR_CABIN.y;
    const eng::Color paint = ROOF_ITEM;
    add_box(supports.get(), "teto_solar", eng::Vector3(0.5f, 0.03f, 0.5f), eng::Vector3(0, roof, -0.1f),
            paint);
    auto antenna = std::make_shared<eng::CylinderMesh>();
    antenna->set_top_radius(0.015f);
    antenna->set_bottom_radius(0.015f);
    antenna->set_height(0.6f);
    // The antenna is 0.6 high and placed by its middle, so an offset of 0.3 puts its foot on the
    // roof.
    supports->add_new<eng::MeshInstance3D>("antena", antenna)
        ->set_position(eng::Vector3(0.4f, roof + 0.3f, -0.5f));
    // With a thickness of 0.05, the rack's underside is 0.055 above the roof and clears the
    // "teto_solar" panel, whose top is at 0.015.
    add_box(supports.get(), "rack", eng::Vector3(0.9f, 0.05f, 0.9f), eng::Vector3(0, roof + 0.08f, -0.1f),
            paint);
    return supports;
}

// Each pair is a body colour and its highlight. `Graphic_Car::paint` picks by position, modulo the
// list's size, so adding, removing or reordering pairs changes which colours a given seed yields.
std::shared_ptr<eng::Resource> make_possible_colors() {
    auto colors = std::make_shared<ColorPairList>();
    for (const auto& [body, highlight] :
         {std::pair{KV7Colors::RED_LIGHT, KV7Colors::PINK_BRIGHT},
          std::pair{KV7Colors::BLUE, KV7Colors::SKY_BLUE},
          std::pair{KV7Colors::GREENISH_BLUE_MEDIUM, KV7Colors::GREENISH_BLUE},
          std::pair{KV7Colors::GREY_LIGHT, KV7Colors::BUTTON_ICON},
          std::pair{KV7Colors::PINK_LIGHGT, KV7Colors::MAGENTA_VERY_BRIGHT},
          std::pair{KV7Colors::GREY_DARK, KV7Colors::GREY}})
        colors->list.push_back(std::make_shared<ColorPair>(body, highlight));
    return colors;
}

std::unique_ptr<eng::Node> build_parked_car() {
    auto car = std::make_unique<CarProp>();
    car->set_name("Car");
    car->vfx_destroy = eng::load<eng::PackedScene>(vfx_explosion::SCENE_PATH);
    // Half the height up, so that the collision box stands on the ground; the pressable area below
    // uses the same box and centre.
    const eng::Vector3 centre(0, prop_sizes::CAR_COLLISION.y / 2, 0);
    car->add_new<eng::CollisionShape3D>(std::make_shared<eng::BoxShape3D>(prop_sizes::CAR_COLLISION))
        ->set_position(centre);
    auto* health = car->add_new<Health>("Health");
    health->max_amount = 3.0f;
    // The model arrives already named "Model", the name `CarProp` looks for.
    car->add_child(make_car_model());
    auto* press = car->add_new<Pressable>("Pressable");
    auto* area = press->add_new<eng::Area3D>("Area3D");
    area->add_new<eng::CollisionShape3D>(std::make_shared<eng::BoxShape3D>(prop_sizes::CAR_COLLISION))
        ->set_position(centre);
    press->pressable_area = area;
    return car;
}

}  // namespace

std::unique_ptr<Graphic_Car> make_car_model() {
    auto model = std::make_unique<Graphic_Car>();
    model->set_name("Model");
    // Kept outside "Box" so that it doesn't tilt with the body: `Graphic_Car::hit` measures the
    // direction of a blow from this point.
    model->add_new<eng::Node3D>("CenterOfMass")->set_position(eng::Vector3(0, prop_sizes::CAR_BODY.y, 0));
    auto* box = model->add_new<eng::Node3D>("Box");
    // Both bodies are built visible and overlap; `Graphic_Car` hides one of them when it becomes
    // ready.
    box->add_child(make_armor("Fine", false));
    box->add_child(make_armor("Destroyed", true));
    box->add_child(make_supports());
    return model;
}

const eng::ResourceRegistration colors_registration{Graphic_Car::POSSIBLE_COLORS, make_possible_colors};
const eng::SceneRegistration car_registration{CarProp::SCENE_PATH, build_parked_car};
