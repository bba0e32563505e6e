/*
 * Adds up the damage of all hit zones in one total, shakes the building at each hit and sinks it
 * once the total reaches amount_damage_to_destroy. The zones' Health signals meet in on_zone_hit,
 * which calls destroy_routine; that starts sink, which reports the landing and later ends the
 * smoke. Apart from this, the press signals squash and restore the model. The shake drives the
 * shaker node, while squash and fall use the scale and height of the model below it, so they can
 * overlap.
 */
#include "game/elements/neutral/props/element_pampulha_church.h"

#include <memory>

#include "engine/coro/await_frame.h"
#include "engine/coro/await_signal.h"
#include "engine/physics/area_3d.h"
#include "engine/physics/box_shape_3d.h"
#include "engine/physics/collision_shape_3d.h"
#include "engine/render/box_mesh.h"
#include "engine/render/cylinder_mesh.h"
#include "engine/render/mesh_instance_3d.h"
#include "engine/render/noise_texture_2d.h"
#include "engine/render/standard_material_3d.h"
#include "engine/scene/scene_registration.h"
#include "game/elements/colors/kv7_colors.h"
#include "game/elements/neutral/props/prop_models.h"
#include "game/elements/neutral/props/prop_sizes.h"
#include "game/systems/pressable/pressable.h"

namespace {

using prop_models::add_box;

// The shake of every hit, and its length.
constexpr float HIT_SHAKE = 0.15f;
constexpr double HIT_SHAKE_DURATION = 1.2;
constexpr float FALL_SHAKE = 0.25f;
constexpr float SUNK_HEIGHT = -10.0f;
constexpr double SMOKE_AFTER_GROUNDED = 1.0;
const eng::Vector3 SQUASHED(1.1f, 0.7f, 1.1f);
constexpr double SQUASH_DURATION = 0.1;
constexpr double UNSQUASH_DURATION = 0.4;

}  // namespace

// Looked up by path at each use, so callers have to expect null. The path must agree with the
// names in build_scene.
eng::Node3D* Element_PampulhaChurch::model() const {
    return dynamic_cast<eng::Node3D*>(get_node_or_null("Node3DShaker/pampulha_church"));
}

void Element_PampulhaChurch::_connect_scene() {
    _shaker = dynamic_cast<Node3DShaker*>(get_node_or_null("Node3DShaker"));
    for (const char* zone : ZONES)
        if (auto* health = dynamic_cast<Health*>(get_node_or_null(std::string(zone) + "/Health")))
            health->hit.connect(this, &Element_PampulhaChurch::on_zone_hit);
    if (auto* press = dynamic_cast<Pressable*>(get_node_or_null("Pressable"))) {
        press->pressed.connect(this, &Element_PampulhaChurch::pressed);
        press->released.connect(this, &Element_PampulhaChurch::released);
    }
}

void Element_PampulhaChurch::_ready() {
    set_smoke(false);
}

void Element_PampulhaChurch::on_zone_hit(const Health::DamagePtr& damage) {
    // An invincible church counts no damage but still shakes and emits damaged.
    if (!_invincible && damage) _damage += damage->amount;
    // Outside a challenge the total is held at the cap: with a cap of 50, a total of 45 and a hit
    // of 10 give 50, not 55.
    if (!_in_challenge) _damage = std::min(_damage, damage_cap_before_challenge);
    shake_building(HIT_SHAKE, HIT_SHAKE_DURATION);
    damaged.emit();
    // Further hits can come through here after the fall has begun; destroy_routine turns them away
    // by its flag.
    if (_damage >= amount_damage_to_destroy) destroy_routine();
}

std::shared_ptr<eng::Tween> Element_PampulhaChurch::shake_building(float force, double duration) {
    // The running shake is killed first, or two tweens would write the same amplitude.
    if (_shake_tween) _shake_tween->kill();
    Node3DShaker* shaker = _shaker.get();
    if (!shaker) return nullptr;
    _shake_tween = create_tween();
    // A quarter of the time to rise and three quarters to fade: a hit of 1.2 seconds peaks after
    // 0.3 and dies away over 0.9. The rise starts from the present amplitude, so a hit during a
    // shake does not jump.
    _shake_tween->tween_property(shaker, prop::shake_amplitude, force, duration * 0.25)
        .set_ease(eng::Ease::Out)
        .set_trans(eng::Trans::Sine);
    _shake_tween->tween_property(shaker, prop::shake_amplitude, 0.0f, duration * 0.75)
        .set_ease(eng::Ease::InOut)
        .set_trans(eng::Trans::Sine);
    return _shake_tween;
}

void Element_PampulhaChurch::destroy_routine(double delay, double duration) {
    if (_destroyed || _invincible) return;
    set_smoke(true);
    // Set before destroyed is emitted, so a listener that calls destroy_routine again gets no
    // second fall.
    _destroyed = true;
    // Twice the sinking time: for a fall of 3 seconds the shake lasts 6 and is strongest after
    // 1.5.
    shake_building(FALL_SHAKE, 2.0 * duration);
    destroyed.emit();
    eng::start(sink(delay, duration));
}

eng::Coro<> Element_PampulhaChurch::sink(double delay, double duration) {
    co_await eng::seconds(delay, {.process_always = false});
    // Without a model the fall is skipped, but grounded is still emitted, so whoever waits for it
    // goes on.
    if (eng::Node3D* building = model()) {
        const std::shared_ptr<eng::Tween> fall = create_tween();
        fall->tween_property(building, eng::prop::position_y, SUNK_HEIGHT, duration)
            .set_ease(eng::Ease::In)
            .set_trans(eng::Trans::Cubic);
        co_await fall->finished;
    }
    // Set before the signal, so listeners that read the flag already find it true.
    _grounded = true;
    grounded.emit();
    co_await eng::seconds(SMOKE_AFTER_GROUNDED, {.process_always = false});
    set_smoke(false);
}

void Element_PampulhaChurch::set_smoke(bool on) {
    for (const eng::Weak<eng::CPUParticles3D>& smoke : smokes)
        if (eng::CPUParticles3D* particles = smoke.get()) particles->set_emitting(on);
}

void Element_PampulhaChurch::pressed() {
    eng::Node3D* building = model();
    if (!building) return;
    // Press and release share one tween and kill the other's, so a quick release turns back from
    // whatever scale was reached.
    if (_squash_tween) _squash_tween->kill();
    _squash_tween = create_tween();
    _squash_tween->tween_property(building, eng::prop::scale, SQUASHED, SQUASH_DURATION)
        .set_ease(eng::Ease::Out)
        .set_trans(eng::Trans::Back);
}

void Element_PampulhaChurch::released() {
    eng::Node3D* building = model();
    if (!building) return;
    if (_squash_tween) _squash_tween->kill();
    _squash_tween = create_tween();
    // The elastic curve swings past full size before it settles, and takes four times as long as
    // the squash.
    _squash_tween->tween_property(building, eng::prop::scale, eng::Vector3::ONE, UNSQUASH_DURATION)
        .set_ease(eng::Ease::Out)
        .set_trans(eng::Trans::Elastic);
}

namespace {

constexpr int SHAKE_NOISE_SEED = 5;
constexpr float SHAKE_NOISE_FREQUENCY = 0.05f;
const eng::Color CHURCH_WALL(0.93f, 0.93f, 0.88f);

std::unique_ptr<eng::Node> build_scene() {
    using prop_sizes::CHURCH;
    using prop_sizes::CHURCH_ZONE;
    auto church = std::make_unique<Element_PampulhaChurch>();
    church->set_name("PampulhaChurch");
    auto* shaker = church->add_new<Node3DShaker>("Node3DShaker");
    shaker->noise_texture =
        std::make_shared<eng::NoiseTexture2D>(eng::ValueNoise(SHAKE_NOISE_SEED, SHAKE_NOISE_FREQUENCY));
    // At rest until the first hit raises the amplitude.
    shaker->shake_amplitude = 0.0f;
    auto* building = shaker->add_new<eng::Node3D>("pampulha_church");
    // The hall's four vaults, one over each hit zone.
    for (int i = 0; i < 4; ++i) {
        // The indices 0 to 3 give -1.5, -0.5, 0.5 and 1.5 zone widths, a row centred on x = 0.
        const float x = (float(i) - 1.5f) * CHURCH_ZONE.x;
        // The third vault has full height and the others three quarters. Placing each centre at
        // half its own height puts all the bases on the ground.
        const float height = CHURCH.y * (i == 2 ? 1.0f : 0.75f);
        add_box(building, "Vault", eng::Vector3(CHURCH_ZONE.x * 0.95f, height, CHURCH.z),
                eng::Vector3(x, height / 2, 0), i % 2 == 0 ? CHURCH_WALL : KV7Colors::SKY_BLUE);
    }
    add_box(building, "Tower", eng::Vector3(0.5f, CHURCH.y * 1.4f, 0.5f),
            eng::Vector3(CHURCH.x / 2 + 0.6f, CHURCH.y * 0.7f, CHURCH.z * 0.3f), CHURCH_WALL);
    for (int i = 0; i < 4; ++i) {
        // The zones are children of the church and not of the shaker, so their hit shapes neither
        // shake nor sink with the model. _connect_scene finds them by these names.
        auto* zone = church->add_new<eng::Area3D>(Element_PampulhaChurch::ZONES[i]);
        zone->set_position(eng::Vector3((float(i) - 1.5f) * CHURCH_ZONE.x, CHURCH_ZONE.y / 2, 0));
        zone->add_new<eng::CollisionShape3D>(std::make_shared<eng::BoxShape3D>(CHURCH_ZONE));
        // This amount belongs to the zone alone; the fall depends on the church's own total.
        zone->add_new<Health>("Health")->max_amount = 100.0f;
    }
    auto* press = church->add_new<Pressable>("Pressable");
    auto* area = press->add_new<eng::Area3D>("Area3D");
    // Raised by half the height, so the press box covers the hall from the ground up.
    area->set_position(eng::Vector3(0, CHURCH.y / 2, 0));
    area->add_new<eng::CollisionShape3D>(std::make_shared<eng::BoxShape3D>(CHURCH));
    press->pressable_area = area;
    auto* smoke = church->add_new<eng::CPUParticles3D>("Smoke");
    smoke->set_position(eng::Vector3(0, 0.3f, 0));
    // _ready switches off the emitters in this list, and destroy_routine starts them; one left out
    // would not follow the fall.
    church->smokes.push_back(smoke);
    return church;
}

}  // namespace

const eng::SceneRegistration registration{Element_PampulhaChurch::SCENE_PATH, build_scene};
