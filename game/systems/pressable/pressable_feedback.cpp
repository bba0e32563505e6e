/*
 * Puts one shared overlay material on the meshes below the chosen roots and pulses its alpha for
 * each mesh instance. The search runs once, in _ready, and fills _meshes, which set_effect_value
 * later walks for every change of strength. Each entry into the tree starts a coroutine that waits
 * for readiness, screen and delay in that order before it runs the same do_effect that callers can
 * start by hand.
 */
#include "game/systems/pressable/pressable_feedback.h"

#include <algorithm>

#include "engine/anim/tween.h"
#include "engine/core/random.h"
#include "engine/coro/await_frame.h"
#include "engine/coro/await_signal.h"
#include "engine/render/shader_material.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/resource_registration.h"

namespace {

constexpr double RISE_SECONDS = 0.2;
constexpr double FALL_SECONDS = 1.0;
// The overlay's colour at full strength.
const eng::Color HINT_COLOR(1.0f, 1.0f, 1.0f, 0.65f);

// One material serves many meshes, so the changing strength is mapped to a per-instance parameter;
// a plain material parameter would flash every user of the overlay together.
std::shared_ptr<eng::Resource> make_overlay() {
    auto overlay = std::make_shared<eng::ShaderMaterial>();
    overlay->set_shader_parameter("albedo", HINT_COLOR);
    overlay->map_parameter("InstanceAlpha", eng::ShaderRole::Alpha);
    overlay->set_transparency(eng::Material::Transparency::Alpha);
    overlay->set_shading_mode(eng::Material::ShadingMode::Unshaded);
    return overlay;
}

}  // namespace

void PressableFeedback::_ready() {
    const auto overlay = eng::load<eng::Material>(MATERIAL_PATH);
    for (const eng::Weak<eng::Node3D>& root : mesh_getter)
        if (eng::Node3D* node = root.get()) search(node, 0, overlay);
}

void PressableFeedback::search(eng::Node* node, int level, const std::shared_ptr<eng::Material>& overlay) {
    // With the default height of 4, a root at level 0 and four generations below it are searched.
    if (level > getter_height) return;
    const std::string& name = node->get_name();
    // This test comes before the mesh check, so a cancelled node gets no overlay itself and hides
    // its children from the search too.
    if (std::any_of(cancel_names.begin(), cancel_names.end(),
                    [&name](const std::string& cancel) { return name.find(cancel) != std::string::npos; }))
        return;
    if (auto* mesh = dynamic_cast<eng::MeshInstance3D*>(node)) {
        // A mesh that already has an overlay keeps it and draws the hint as a further pass;
        // setting the hint directly would replace the mesh's own look.
        if (const std::shared_ptr<eng::Material>& own = mesh->get_material_overlay()) {
            own->set_next_pass(overlay);
        } else {
            mesh->set_material_overlay(overlay);
        }
        _meshes.push_back(mesh);
    }
    for (eng::Node* child : node->get_children())
        if (dynamic_cast<eng::Node3D*>(child)) search(child, level + 1, overlay);
}

void PressableFeedback::set_effect_value(float value) {
    _effect_value = value;
    for (const eng::Weak<eng::MeshInstance3D>& mesh : _meshes)
        if (eng::MeshInstance3D* shown = mesh.get())
            shown->set_instance_shader_parameter("InstanceAlpha", value);
}

void PressableFeedback::_enter_tree() {
    eng::start(flash_by_itself());
}

eng::Coro<> PressableFeedback::flash_by_itself() {
    // On the first entry _meshes is still empty until _ready has run, so writing the alpha earlier
    // would reach no mesh.
    if (!is_node_ready()) co_await ready;
    set_effect_value(0.0f);
    // Leaving after the zero was written keeps the overlay invisible until do_effect is called.
    if (needs_call) co_return;
    if (eng::VisibleOnScreenNotifier3D* seen = only_if_seen.get(); seen && !seen->is_on_screen())
        co_await seen->screen_entered;
    const float wait = eng::randf_range(random_wait_before_min, random_wait_before_max);
    if (wait > 0.0f) co_await eng::seconds(wait);
    co_await do_effect();
}

eng::Coro<> PressableFeedback::do_effect() {
    set_effect_value(0.0f);
    // A fixed delay of 0.5 and a random one of 1.0 wait between 0.5 and 1.5 seconds.
    if (effect_tween_delay + effect_tween_delay_random > 0.0f)
        co_await eng::seconds(effect_tween_delay + eng::randf() * effect_tween_delay_random);
    std::shared_ptr<eng::Tween> flash = create_tween();
    flash->tween_method(eng::Callable(this, &PressableFeedback::set_effect_value), 0.0f, 1.0f, RISE_SECONDS)
        .set_trans(eng::Trans::Quad)
        .set_ease(eng::Ease::Out);
    // Tween steps run one after another, so the fall starts from the peak that the rise has
    // reached.
    flash->tween_method(eng::Callable(this, &PressableFeedback::set_effect_value), 1.0f, 0.0f, FALL_SECONDS)
        .set_trans(eng::Trans::Quad)
        .set_ease(eng::Ease::In);
    co_await flash->finished;
}

const eng::ResourceRegistration overlay_registration{PressableFeedback::MATERIAL_PATH, make_overlay};
