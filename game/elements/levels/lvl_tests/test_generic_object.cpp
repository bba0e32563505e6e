/*
 * Builds a small viewing scene with three coloured meshes in a row and lets keys 1 and 2 step
 * through them. The camera stays put: _show slides the whole container sideways until the chosen
 * object is at the centre. _process turns key presses into single steps, and step wraps the index
 * and calls _show.
 */
#include "game/elements/levels/lvl_tests/test_generic_object.h"

#include <memory>
#include <string>

#include "engine/input/input.h"
#include "engine/render/box_mesh.h"
#include "engine/render/mesh_instance_3d.h"
#include "engine/render/sphere_mesh.h"
#include "engine/render/standard_material_3d.h"
#include "engine/scene/scene_registration.h"
#include "game/elements/colors/kv7_colors.h"
#include "game/systems/utils/log_utils.h"
#include "game/tests/test_scene_light.h"

namespace {

const eng::Color BACKGROUND(0.22f, 0.24f, 0.3f);

constexpr float SPACING = 4.0f;

std::unique_ptr<eng::Node> build_scene() {
    auto scene = std::make_unique<TestGenericObject>();
    scene->set_name("TestGenericObject");
    add_camera_and_sun(*scene, eng::Vector3(0.0f, 3.0f, 8.0f), eng::Vector3::ZERO, BACKGROUND);
    auto* objects = scene->add_new<eng::Node3D>("Objects");
    const std::shared_ptr<eng::Mesh> meshes[] = {std::make_shared<eng::BoxMesh>(),
                                                 std::make_shared<eng::SphereMesh>(),
                                                 std::make_shared<eng::BoxMesh>()};
    const eng::Color colours[] = {KV7Colors::BLUE, KV7Colors::GREENISH_BLUE, KV7Colors::PINK};
    for (int i = 0; i < 3; ++i) {
        auto* object = objects->add_new<eng::MeshInstance3D>("Object" + std::to_string(i), meshes[i]);
        // i − 1 centres the row on the container: x is −4, 0 and 4.
        object->set_position(eng::Vector3(SPACING * float(i - 1), 0.0f, 0.0f));
        object->set_material_override(std::make_shared<eng::StandardMaterial3D>(colours[i]));
    }
    scene->objs_container = objects;
    return scene;
}

}  // namespace

void TestGenericObject::_ready() {
    _index = _initial_index;
    _show();
}

void TestGenericObject::_process(double /*delta*/) {
    const bool previous = eng::Input::is_key_pressed(eng::Key::Num1);
    const bool next = eng::Input::is_key_pressed(eng::Key::Num2);
    // Both keys must be up before another step counts, so holding a key moves one object, not one
    // per frame. If both go down together, key 1 wins.
    if (!previous && !next) {
        _armed = true;
        return;
    }
    if (!_armed) return;
    _armed = false;
    step(previous ? -1 : 1);
}

void TestGenericObject::step(int by) {
    eng::Node3D* container = objs_container.get();
    const int count = container ? container->get_child_count() : 0;
    if (count == 0) {
        LogUtils::log_warning("[TEST OBJECT] No objects to show");
        return;
    }
    // Adding count mends the negative remainder C++ gives: from 0 a step of −1 among 3 gives −1,
    // then 2, the last object.
    _index = ((_index + by) % count + count) % count;
    _show();
}

void TestGenericObject::_show() {
    eng::Node3D* container = objs_container.get();
    const int count = container ? container->get_child_count() : 0;
    if (count == 0) return;
    // Catches an initial index outside the container, which step's wrapping never produces.
    if (_index < 0 || _index >= count) {
        LogUtils::log_warning("[TEST OBJECT] No object at " + std::to_string(_index));
        _index = 0;
    }
    auto* shown = dynamic_cast<eng::Node3D*>(container->get_child(_index));
    if (!shown) return;
    // Only x changes; height and depth are kept. An object at x = 4 puts the container at −4.
    eng::Vector3 at = container->get_position();
    at.x = -shown->get_position().x;
    container->set_position(at);
}

namespace {
const eng::SceneRegistration registration{TestGenericObject::SCENE_PATH, build_scene};
}  // namespace
