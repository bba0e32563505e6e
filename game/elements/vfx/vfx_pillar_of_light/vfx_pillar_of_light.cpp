/*
 * Runs a pillar of light from rise to return as one coroutine, started on each entry into the tree
 * and cancelled on exit, and builds its scene. The script sits on a marker below the root, so both
 * the animations and the return to the pool have to reach up to the root.
 */
#include "game/elements/vfx/vfx_pillar_of_light/vfx_pillar_of_light.h"

#include "engine/anim/animation.h"
#include "engine/coro/await_frame.h"
#include "engine/coro/await_signal.h"
#include "engine/render/cylinder_mesh.h"
#include "engine/render/mesh_instance_3d.h"
#include "engine/render/standard_material_3d.h"
#include "engine/scene/scene_registration.h"
#include "game/systems/pooling/object_pool.h"

namespace {

constexpr double APPEAR_SECONDS = 0.45;
constexpr double PULSE_SECONDS = 0.6;
constexpr float BEAM_HEIGHT = 6.0f;
constexpr float BEAM_RADIUS = 0.22f;
const eng::Color BEAM_COLOR(1.0f, 0.95f, 0.7f, 0.7f);

}  // namespace

void VFX_PillarOfLight::_enter_tree() {
    _playing.cancel();
    _playing = eng::start(play());
}

// Stops the coroutine before the base class does its own exit work, so no wait from this stay in
// the tree carries on into the next.
void VFX_PillarOfLight::_exit_tree() {
    _playing.cancel();
    Poolable::_exit_tree();
}

eng::Coro<> VFX_PillarOfLight::play() {
    if (eng::AnimationPlayer* player = anim.get()) {
        player->play("appearing");
        while (true) {
            const std::string finished = co_await player->animation_finished;
            // The signal reports whichever animation ended, so other names are ignored. Without a
            // player this whole part is skipped and only the shining time is waited out.
            if (finished == "appearing") break;
        }
        player->play("on");
    }
    // Counted from the end of the rise, so a pillar stays about 15.45 s in all.
    co_await eng::seconds(ON_SECONDS);
    // The parent is the scene's root; handing back only this marker would leave the beam behind.
    if (eng::Node* root = get_parent()) ObjectPool::repool_or_free(root);
}

namespace {

// The beam grows from no height to full height while it narrows from 1.6 times its width, a radius
// of 0.352, to 0.22.
std::shared_ptr<eng::Animation> make_appearing() {
    auto animation = std::make_shared<eng::Animation>(APPEAR_SECONDS);
    animation->add_value_track("Beam", eng::prop::scale)
        .insert_key(0.0, eng::Vector3(1.6f, 0.0f, 1.6f))
        .insert_key(APPEAR_SECONDS, eng::Vector3(1.0f, 1.0f, 1.0f));
    return animation;
}

// Begins where "appearing" ends, and its first and last keys are equal, so neither the change nor
// the loop jumps. At 0.3 s the radius is down to 0.176.
std::shared_ptr<eng::Animation> make_on() {
    auto animation = std::make_shared<eng::Animation>(PULSE_SECONDS);
    animation->set_loop(true);
    animation->add_value_track("Beam", eng::prop::scale)
        .insert_key(0.0, eng::Vector3(1.0f, 1.0f, 1.0f))
        .insert_key(PULSE_SECONDS / 2, eng::Vector3(0.8f, 1.0f, 0.8f))
        .insert_key(PULSE_SECONDS, eng::Vector3(1.0f, 1.0f, 1.0f));
    return animation;
}

std::unique_ptr<eng::Node> build_scene() {
    // Built on the first call and shared by every pillar made afterwards, so changing one of these
    // animations would change them all.
    static const std::shared_ptr<eng::Animation> appearing = make_appearing();
    static const std::shared_ptr<eng::Animation> on = make_on();
    auto root = std::make_unique<eng::Node3D>();
    root->set_name("PillarOfLight");
    auto cylinder = std::make_shared<eng::CylinderMesh>();
    cylinder->set_top_radius(BEAM_RADIUS);
    cylinder->set_bottom_radius(BEAM_RADIUS);
    cylinder->set_height(BEAM_HEIGHT);
    auto material = std::make_shared<eng::StandardMaterial3D>(BEAM_COLOR);
    material->set_shading_mode(eng::Material::ShadingMode::Unshaded);
    material->set_blend_mode(eng::BlendMode::Add);
    // The beam grows up from the root: its mesh sits on it.
    auto* beam = root->add_new<eng::Node3D>("Beam");
    auto* shape = beam->add_new<eng::MeshInstance3D>("Mesh", cylinder);
    // Lifted by half its height, 3 units, so that scaling "Beam" in height keeps the foot in
    // place.
    shape->set_position(eng::Vector3(0.0f, BEAM_HEIGHT / 2, 0.0f));
    shape->set_material_override(material);
    shape->set_cast_shadows_setting(eng::GeometryInstance3D::ShadowCasting::Off);
    auto* marker = root->add_new<VFX_PillarOfLight>("VFX_PillarOfLight");
    auto* player = marker->add_new<eng::AnimationPlayer>("AnimationPlayer");
    // Two steps up, past the marker to the root, where the track name "Beam" can be found.
    player->set_root_node("../..");
    player->add_animation("appearing", appearing);
    player->add_animation("on", on);
    marker->anim = player;
    return root;
}

}  // namespace

const eng::SceneRegistration registration{VFX_PillarOfLight::SCENE_PATH, build_scene};
