/*
 * Adds the light, the backdrop and, if wanted, a camera under a test scene's root, which owns the
 * nodes.
 */
#include "game/tests/test_scene_light.h"

#include <memory>

#include "engine/math/basis.h"
#include "engine/render/camera_3d.h"
#include "engine/render/directional_light_3d.h"
#include "engine/render/environment.h"
#include "engine/render/world_environment.h"

void add_background_and_sun(eng::Node3D& root, eng::Color background) {
    auto env = std::make_shared<eng::Environment>();
    env->set_background_mode(eng::Environment::BackgroundMode::Color);
    env->set_background_color(background);
    env->set_ambient_light_color(eng::Color(0.5f, 0.5f, 0.55f));
    root.add_new<eng::WorldEnvironment>()->set_environment(env);
    // Only the direction matters for a sun, so it stays at the origin and aims at a point to the
    // left, below and ahead.
    root.add_new<eng::DirectionalLight3D>()->look_at_from_position(eng::Vector3(),
                                                                   eng::Vector3(-0.4f, -1.0f, -0.5f));
}

void add_camera_and_sun(eng::Node3D& root, eng::Vector3 eye, eng::Vector3 target, eng::Color background) {
    add_background_and_sun(root, background);
    auto* camera = root.add_new<eng::Camera3D>("Camera");
    camera->set_position(eye);
    // looking_at takes a direction, not a point: eye (0, 5, 10) and target (0, 0, 0) give (0, -5,
    // -10). The two points must differ.
    camera->set_basis(eng::Basis::looking_at(target - eye));
}
