/*
 * Plays a short flash with two tweens that run side by side, one for position and one for scale,
 * and builds the scene it runs in. play() is reached from _ready() on the first entry and from
 * _enter_tree() on later ones; the end of the scale tween returns the node to the pool.
 */
#include "game/elements/vfx/vfx_create_shot/vfx_create_shot.h"

#include "engine/render/sphere_mesh.h"
#include "engine/render/standard_material_3d.h"
#include "engine/scene/scene_registration.h"
#include "game/systems/level/level_camera_controller.h"
#include "game/systems/pooling/object_pool.h"

namespace {

constexpr float POP_FROM = 0.9f;
constexpr float SHRINK_TO = 0.01f;
constexpr float FLASH_RADIUS = 0.18f;
const eng::Color FLASH_COLOR(1.0f, 0.93f, 0.6f);

}  // namespace

void VFXCreateShot::_ready() {
    if (!mesh.get()) mesh = dynamic_cast<eng::MeshInstance3D*>(find_child("MeshInstance3D", false));
    // Set only after the mesh is looked up, so that an entry before this point does not play.
    _readied = true;
    play();
}

void VFXCreateShot::_enter_tree() {
    if (_readied) play();
}

void VFXCreateShot::_physics_process(double) {
    if (!attached_to_screen) return;
    if (const LevelCameraController* rig = LevelCameraController::instance.get())
        global_translate(rig->last_physics_step_movement());
}

void VFXCreateShot::play() {
    eng::MeshInstance3D* shown = mesh.get();
    if (!shown) return;
    // A reused effect still has the 0.01 scale of its last play, so scale and position are reset
    // before the tweens start.
    shown->set_scale(eng::Vector3(POP_FROM, POP_FROM, POP_FROM));
    shown->set_position(eng::Vector3(shown->get_position().x, height, shown->get_position().z));
    create_tween()->tween_property(shown, eng::prop::position, eng::Vector3::ZERO,
                                   in_duration + out_duration);
    // The steps of this tween follow one another: 0.015 s of pop, 0.175 s of shrink, then the
    // callback at 0.19 s, just as the slide in the other tween ends.
    std::shared_ptr<eng::Tween> size = create_tween();
    size->tween_property(shown, eng::prop::scale, eng::Vector3(1.0f, 1.0f, 1.0f), in_duration);
    size->tween_property(shown, eng::prop::scale, eng::Vector3(SHRINK_TO, SHRINK_TO, SHRINK_TO),
                         out_duration);
    size->tween_callback(eng::Callable<void()>::bind(this, [this] { ObjectPool::repool_or_free(this); }));
}

namespace {

std::unique_ptr<eng::Node> build_scene() {
    auto root = std::make_unique<VFXCreateShot>();
    root->set_name("VFXCreateShot");
    auto ball = std::make_shared<eng::SphereMesh>();
    ball->set_radius(FLASH_RADIUS);
    // A sphere's height is its full diameter, here 0.36; another value would flatten or stretch
    // it.
    ball->set_height(FLASH_RADIUS * 2.0f);
    auto material = std::make_shared<eng::StandardMaterial3D>(FLASH_COLOR);
    material->set_shading_mode(eng::Material::ShadingMode::Unshaded);
    // _ready() falls back on this child name when mesh is not set.
    auto* flash = root->add_new<eng::MeshInstance3D>("MeshInstance3D", ball);
    flash->set_material_override(material);
    flash->set_cast_shadows_setting(eng::GeometryInstance3D::ShadowCasting::Off);
    root->mesh = flash;
    return root;
}

}  // namespace

const eng::SceneRegistration registration{VFXCreateShot::SCENE_PATH, build_scene};
