/*
 * Builds the ball's look as a registered scene, a sphere whose material has its own glow colour,
 * and switches that glow. Readying finds the mesh by its name and keeps its material for later
 * switches. Before that, or without the mesh, a switch does nothing.
 */
#include "game/elements/enemy/bosses/goleiro/ball_graphic.h"

#include "engine/render/mesh_instance_3d.h"
#include "engine/render/sphere_mesh.h"
#include "engine/scene/scene_registration.h"
#include "game/elements/colors/kv7_colors.h"

namespace {

constexpr float RADIUS = 0.6f;
constexpr float GLOW_ENERGY = 1.5f;

std::unique_ptr<eng::Node> build_scene() {
    auto graphic = std::make_unique<Graphic_Ball>();
    graphic->set_name("ball_graphic");
    auto mesh = std::make_shared<eng::SphereMesh>();
    mesh->set_radius(RADIUS);
    // The height is the full diameter, 1.2 for the radius 0.6, which keeps the mesh round.
    mesh->set_height(RADIUS * 2.0f);
    auto* ball = graphic->add_new<eng::MeshInstance3D>("ball", mesh);
    auto material = std::make_shared<eng::StandardMaterial3D>(eng::Color(0.96f, 0.96f, 0.92f));
    material->set_emission(KV7Colors::MAGENTA);
    material->set_emission_energy(GLOW_ENERGY);
    ball->set_material_override(material);
    return graphic;
}

const eng::SceneRegistration registration{Graphic_Ball::SCENE_PATH, build_scene};

}  // namespace

void Graphic_Ball::_ready() {
    if (auto* ball = dynamic_cast<eng::MeshInstance3D*>(get_node_or_null("ball")))
        _material = std::dynamic_pointer_cast<eng::StandardMaterial3D>(ball->get_material_override());
    // Runs after the lookup, since the switch needs the kept material.
    set_emission_active(false);
}

void Graphic_Ball::set_emission_active(bool active) {
    if (_material) _material->set_emission_enabled(active);
}
