/*
 * Builds a smoke puff and runs its life, mostly through tweens. `start_life` starts a turn and a
 * chain of growing, rising and waiting whose last step calls `quit`, which swaps that chain for a
 * short shrink and then frees the node. A touch, the health's death and the projectile proxy lead
 * to the same `quit`, and `_quitting` lets only the first call through. Apart from this, the
 * physics step moves the puff by `_velocity`, which changes only once the follow delay has run
 * out.
 */
#include "game/elements/enemy/tucano/tucano_smoke_puff.h"

#include "engine/core/random.h"
#include "engine/math/math_funcs.h"
#include "engine/physics/area_3d.h"
#include "engine/physics/collision_shape_3d.h"
#include "engine/physics/sphere_shape_3d.h"
#include "engine/render/cpu_particles_3d.h"
#include "engine/render/mesh_instance_3d.h"
#include "engine/render/sphere_mesh.h"
#include "engine/render/standard_material_3d.h"
#include "engine/scene/scene_registration.h"
#include "game/elements/player/player.h"
#include "game/systems/health/health.h"
#include "game/systems/projectile/projectile_proxy.h"

namespace {

// The life of a puff, in seconds and sizes.
constexpr float TURN = 1.25f * eng::PI;
constexpr double TURN_SECONDS = 2.5;
constexpr double TURN_SECONDS_RANDOM = 1.5;
// Close to zero but not zero, since a zero scale gives a basis that cannot be inverted.
constexpr float START_SIZE = 0.001f;
constexpr float FIRST_SIZE_MIN = 1.0f;
constexpr float FIRST_SIZE_MAX = 1.2f;
constexpr double FIRST_GROW = 0.75;
constexpr double FIRST_HOLD = 0.15;
constexpr float SECOND_SIZE_MIN = 1.75f;
constexpr float SECOND_SIZE_MAX = 2.0f;
constexpr double SECOND_GROW = 0.75;
constexpr double RISE = 0.95;
constexpr float QUIT_SIZE = 0.01f;
constexpr double QUIT_SECONDS = 0.25;
const eng::Color SMOKE(0.35f, 0.33f, 0.38f, 0.85f);

eng::Vector3 uniform(float size) {
    return eng::Vector3(size, size, size);
}

std::unique_ptr<eng::Node> build_scene() {
    auto puff = std::make_unique<TucanoSmokePuff>();
    puff->set_name("TucanoSmokePuff");
    auto* scaler = puff->add_new<eng::Node3D>("Scaler");
    auto* graphic = scaler->add_new<eng::Node3D>("graphic");
    auto material = std::make_shared<eng::StandardMaterial3D>(SMOKE);
    // Without alpha transparency the smoke colour's alpha of 0.85 would have no effect.
    material->set_transparency(eng::Material::Transparency::Alpha);
    auto* mesh = graphic->add_new<eng::MeshInstance3D>("Mesh", std::make_shared<eng::SphereMesh>());
    mesh->set_scale(eng::Vector3(1.0f, 0.7f, 1.0f));
    mesh->set_material_override(material);
    auto* particles = graphic->add_new<eng::CPUParticles3D>("Particles");
    particles->set_mesh(std::make_shared<eng::SphereMesh>());
    particles->set_amount(6);
    particles->set_lifetime(1.2);
    particles->set_emission_sphere_radius(0.4f);
    particles->set_scale_amount_min(0.2f);
    particles->set_scale_amount_max(0.4f);
    particles->set_gravity(eng::Vector3(0, 0.3f, 0));
    // The area hangs under "Scaler" beside "graphic", so it grows with the puff but does not rise
    // with the picture. At scale 2 its sphere of radius 0.5 reaches 1 unit.
    auto* area = scaler->add_new<eng::Area3D>("Area3D");
    area->add_new<eng::CollisionShape3D>(std::make_shared<eng::SphereShape3D>(0.5f));
    area->set_monitorable(false);
    auto* health = puff->add_new<Health>("Health");
    health->max_amount = 0.5f;
    puff->add_new<ProjectileProxy>("ProjectileProxy");
    return puff;
}

}  // namespace

void TucanoSmokePuff::_connect_scene() {
    if (auto* area = dynamic_cast<eng::Area3D*>(get_node_or_null("Scaler/Area3D")))
        area->body_entered.connect(this, &TucanoSmokePuff::on_body_entered);
    if (auto* health = dynamic_cast<Health*>(get_node_or_null("Health")))
        health->dead.connect(this, &TucanoSmokePuff::quit);
    if (auto* proxy = find_child_of_type<ProjectileProxy>())
        proxy->call_destroy.connect(this, &TucanoSmokePuff::quit);
}

void TucanoSmokePuff::_ready() {
    auto* mesh = dynamic_cast<eng::MeshInstance3D*>(get_node_or_null("Scaler/graphic/Mesh"));
    auto* particles = dynamic_cast<eng::CPUParticles3D*>(get_node_or_null("Scaler/graphic/Particles"));
    // Both use one material object, so `set_color` on the mesh's material recolours the particles
    // too.
    if (mesh && particles) particles->set_material_override(mesh->get_active_material(0));
    // The delay is copied here, so changing `time_to_accelerate` after the node is ready has no
    // effect.
    _follow_delay = time_to_accelerate;
    start_life();
}

void TucanoSmokePuff::_enter_tree() {
    Node3D::_enter_tree();
    // On the first entry the node is not ready yet and `_ready` starts the life; this restarts it
    // on later entries.
    if (is_node_ready()) start_life();
}

void TucanoSmokePuff::start_life() {
    _quitting = false;
    auto* scaler = dynamic_cast<eng::Node3D*>(get_node_or_null("Scaler"));
    auto* graphic = dynamic_cast<eng::Node3D*>(get_node_or_null("Scaler/graphic"));
    if (!scaler || !graphic) return;
    // The turn has a tween of its own, which `quit` does not kill, so the puff goes on turning
    // while it shrinks. It lasts 2.5 to 4 seconds.
    auto turn = create_tween();
    turn->tween_property(this, eng::prop::rotation_y, TURN, TURN_SECONDS + eng::randf() * TURN_SECONDS_RANDOM)
        .from(0.0f)
        .set_ease(eng::Ease::Out)
        .set_trans(eng::Trans::Quad);
    scaler->set_scale(uniform(START_SIZE));
    if (_size_tween) _size_tween->kill();
    _size_tween = create_tween();
    _size_tween
        ->tween_property(scaler, eng::prop::scale, uniform(eng::randf_range(FIRST_SIZE_MIN, FIRST_SIZE_MAX)),
                         FIRST_GROW)
        .set_ease(eng::Ease::Out)
        .set_trans(eng::Trans::Elastic);
    _size_tween->tween_interval(FIRST_HOLD);
    _size_tween
        ->tween_property(scaler, eng::prop::scale,
                         uniform(eng::randf_range(SECOND_SIZE_MIN, SECOND_SIZE_MAX)), SECOND_GROW)
        .set_ease(eng::Ease::Out)
        .set_trans(eng::Trans::Elastic);
    // The rise runs together with the second growth, and the longer of the two, 0.95 s, sets the
    // step's length. With the default `time_delay`, `quit` comes after 0.75 + 0.15 + 0.95 + 0.75 =
    // 2.6 s. The height is local to "Scaler" and so is multiplied by its scale.
    _size_tween->parallel()
        .tween_property(graphic, eng::prop::position_y, height, RISE)
        .set_ease(eng::Ease::Out)
        .set_trans(eng::Trans::Quint);
    _size_tween->chain().tween_interval(time_delay);
    _size_tween->tween_callback(eng::Callable<void()>(this, &TucanoSmokePuff::quit));
}

void TucanoSmokePuff::_physics_process(double delta) {
    const float dt = float(delta);
    // Following needs a `sensivity_acceleration` above 0 and a delay that ends within the puff's
    // life.
    if (_follow_delay > 0.0) {
        _follow_delay -= delta;
    } else {
        const eng::Vector3 here = get_global_position();
        const eng::Vector3 to_finger = Player::get_closest_direction(here, false, eng::Vector3());
        _acceleration =
            (_acceleration + to_finger * sensivity_acceleration * dt).limit_length(max_acceleration);
        // Speed gained is taken from a budget that is not refilled here. At an acceleration of 30
        // and steps of 0.02 s, each step takes 0.6; a budget of 5 pays for eight steps, the ninth
        // gets the last 0.2, and after that the velocity stays constant. The budget is charged
        // even where the speed cap cuts the gain.
        const float gain = std::min(max_acceleration_done, _acceleration.length() * dt);
        max_acceleration_done -= gain;
        _velocity = (_velocity + _acceleration.normalized() * gain).limit_length(max_velocity);
    }
    set_position(get_position() + _velocity * dt);
}

void TucanoSmokePuff::on_body_entered(eng::Node3D* body) {
    if (damage > 0.0f) Health::Damage(body, std::make_shared<Health::DamageData>(damage, this, false, false));
    // When this is off the puff outlives the touch, and a body that enters again is damaged again.
    if (dissipate_when_touched) quit();
}

void TucanoSmokePuff::quit() {
    if (_quitting) return;
    _quitting = true;
    // Removing the area at once stops further contacts during the shrink. The deletion has to be
    // deferred because this may run inside the area's own `body_entered` signal.
    if (eng::Node* area = get_node_or_null("Scaler/Area3D")) area->queue_free();
    // A growth still running would write the same scale as the shrink.
    if (_size_tween) _size_tween->kill();
    auto* scaler = dynamic_cast<eng::Node3D*>(get_node_or_null("Scaler"));
    // With nothing to shrink, no tween would end in the release, so the node is freed directly.
    if (!scaler) {
        queue_free();
        return;
    }
    _size_tween = create_tween();
    _size_tween->tween_property(scaler, eng::prop::scale, uniform(QUIT_SIZE), QUIT_SECONDS)
        .set_ease(eng::Ease::In)
        .set_trans(eng::Trans::Sine);
    _size_tween->tween_callback(eng::Callable<void()>(static_cast<eng::Node*>(this), &eng::Node::queue_free));
}

void TucanoSmokePuff::set_color(eng::Color color) {
    auto* mesh = dynamic_cast<eng::MeshInstance3D*>(get_node_or_null("Scaler/graphic/Mesh"));
    if (!mesh) return;
    if (auto material = std::dynamic_pointer_cast<eng::StandardMaterial3D>(mesh->get_active_material(0)))
        material->set_albedo(color);
}

eng::Color TucanoSmokePuff::get_color() const {
    auto* mesh = dynamic_cast<const eng::MeshInstance3D*>(get_node_or_null("Scaler/graphic/Mesh"));
    if (!mesh) return eng::Color();
    auto material = std::dynamic_pointer_cast<eng::StandardMaterial3D>(mesh->get_active_material(0));
    return material ? material->get_albedo() : eng::Color();
}

namespace {
const eng::SceneRegistration registration{TucanoSmokePuff::SCENE_PATH, build_scene};
}  // namespace
