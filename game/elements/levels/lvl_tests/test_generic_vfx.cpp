/*
 * Sets up a stage with a camera, a light, a pink box and a health, where a hit on the health
 * brings up an explosion. `build_scene` makes the nodes and fills in the effect scene,
 * `_connect_scene` ties the health's hit signal to `spawn_vfx`, and `spawn_vfx` hands the effect
 * to the pooling helpers. The registration at the end offers the builder under the scene's path.
 */
#include "game/elements/levels/lvl_tests/test_generic_vfx.h"

#include "engine/render/box_mesh.h"
#include "engine/render/mesh_instance_3d.h"
#include "engine/render/standard_material_3d.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_registration.h"
#include "game/elements/colors/kv7_colors.h"
#include "game/elements/vfx/vfx_explosion/vfx_explosion.h"
#include "game/systems/health/health.h"
#include "game/systems/pooling/instantiate_utils.h"
#include "game/systems/pooling/object_pool.h"
#include "game/systems/utils/log_utils.h"
#include "game/tests/test_scene_light.h"

namespace {

const eng::Color BACKGROUND(0.22f, 0.24f, 0.3f);

// The scene's own pool lives under its root, so the effect needs no level.
class VfxStage : public eng::Clones<VfxStage, eng::Node3D> {
protected:
    void _ready() override { ObjectPool::make_singleton(this); }
};

std::unique_ptr<eng::Node> build_scene() {
    auto root = std::make_unique<VfxStage>();
    root->set_name("VfxStage");
    add_camera_and_sun(*root, eng::Vector3(0.0f, 3.0f, 7.0f), eng::Vector3::ZERO, BACKGROUND);
    auto* scene = root->add_new<TestGenericVfx>("TestGenericVfx");
    auto* object = scene->add_new<eng::MeshInstance3D>("Object", std::make_shared<eng::BoxMesh>());
    object->set_material_override(std::make_shared<eng::StandardMaterial3D>(KV7Colors::PINK));
    scene->add_new<Health>("Health");
    scene->_vfx_scene = eng::load<eng::PackedScene>(vfx_explosion::SCENE_PATH);
    return root;
}

}  // namespace

void TestGenericVfx::_connect_scene() {
    // The lookup goes by the name `build_scene` gives the node; without such a child, nothing is
    // connected and `spawn_vfx` has to be called directly.
    if (auto* health = dynamic_cast<Health*>(get_node_or_null("Health")))
        health->hit_parameterless.connect(this, &TestGenericVfx::spawn_vfx);
}

void TestGenericVfx::spawn_vfx() {
    // `_vfx_scene` starts out null and is filled in by the builder, so a node made another way can
    // get here without one.
    if (!_vfx_scene) {
        LogUtils::log_warning("[TEST VFX] No effect scene to spawn");
        return;
    }
    InstantiateUtils::InstantiateInSamePlace3D(_vfx_scene, this, _instantiate_offset, true);
}

namespace {
const eng::SceneRegistration registration{TestGenericVfx::SCENE_PATH, build_scene};
}  // namespace
