/*
 * Runs a rock pillar through two states, standing and attacking, and keeps the shared list from
 * which the boss throws one. Screen signals add a standing pillar to pillars_in_sight or take it
 * out; throw_one_pillar picks from that list and calls attack, which swaps the vulnerable area for
 * the damage area and tips the whole node over with a tween. Hits arrive through _on_health_hit,
 * which shakes the model and turns damage into debris. The scene is built in code at the end, and
 * its node names must match the paths looked up in _connect_scene and _ready.
 */
#include "game/elements/enemy/bosses/ivo/boss_element_lair_chase_pillar.h"

#include <algorithm>

#include "engine/audio/sound_engine.h"
#include "engine/core/log.h"
#include "engine/math/quaternion.h"
#include "engine/physics/box_shape_3d.h"
#include "engine/physics/collision_shape_3d.h"
#include "engine/render/noise_texture_2d.h"
#include "engine/render/visible_on_screen_notifier_3d.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_registration.h"
#include "engine/scene/scene_tree.h"
#include "game/elements/enemy/enemy_model.h"
#include "game/elements/enemy/projectiles/damage_area/damage_area.h"
#include "game/elements/neutral/wind/force_receiver.h"
#include "game/elements/neutral/wind/force_tumble_data.h"
#include "game/elements/neutral/wind/generic_tumbler.h"
#include "game/systems/utils/node_3d_shaker.h"
#include "game/systems/utils/spawn_area.h"

namespace {

// Debris comes in pieces of this much damage, counted strictly above it.
constexpr float DEBRIS_STEP = 0.25f;
constexpr float HIT_SHAKE_SHARE = 0.25f;
constexpr double HIT_SHAKE_SECONDS = 0.25;
// The fall: a quick first half, a bouncing second half.
constexpr float HALF = 0.5f;
constexpr double FIRST_SHARE = 0.45;
constexpr double SECOND_SHARE = 0.55;

}  // namespace

std::vector<eng::Weak<Boss_Ivo_Pillar>> Boss_Ivo_Pillar::pillars_in_sight;

// Only the sound setting is taken over: the part references, the debris remainder and the
// attacking flag start at their defaults, and _ready looks up the copy's own parts.
Boss_Ivo_Pillar::Boss_Ivo_Pillar(const Boss_Ivo_Pillar& other)
    : Clones(other), sound_fall(other.sound_fall) {}

void Boss_Ivo_Pillar::_connect_scene() {
    if (auto* notifier = dynamic_cast<eng::VisibleOnScreenNotifier3D*>(get_node_or_null("VisibleOnScreen"))) {
        notifier->screen_entered.connect(this,
                                         &Boss_Ivo_Pillar::_on_visible_on_screen_notifier_3d_screen_entered);
        notifier->screen_exited.connect(this,
                                        &Boss_Ivo_Pillar::_on_visible_on_screen_notifier_3d_screen_exited);
    }
    if (auto* health = dynamic_cast<Health*>(get_node_or_null("VulnerableArea/Health")))
        health->hit.connect(this, &Boss_Ivo_Pillar::_on_health_hit);
}

void Boss_Ivo_Pillar::_ready() {
    _shaker = dynamic_cast<Node3DShaker*>(get_node_or_null("Node3DShaker"));
    _contrast = dynamic_cast<eng::AccessibilityHighContrastObject*>(
        get_node_or_null("Node3DShaker/rock_pillar/AccessibilityHighContrastObject"));
    _damage_area = dynamic_cast<DamageArea*>(get_node_or_null("DamageArea"));
    _vulnerable_area = dynamic_cast<eng::Area3D*>(get_node_or_null("VulnerableArea"));
    _tumbler = dynamic_cast<GenericTumbler*>(get_node_or_null("GenericTumbler"));
    _spawn_area = dynamic_cast<SpawnArea*>(get_node_or_null("SpawnArea"));
    // Comes last because it switches the two areas found above; with the references still empty it
    // would set nothing but the flag.
    set_attacking(false);
}

void Boss_Ivo_Pillar::_exit_tree() {
    leave_sight();
}

void Boss_Ivo_Pillar::leave_sight() {
    std::erase_if(pillars_in_sight,
                  [this](const eng::Weak<Boss_Ivo_Pillar>& p) { return !p.get() || p.get() == this; });
}

void Boss_Ivo_Pillar::_on_visible_on_screen_notifier_3d_screen_entered() {
    // A falling or fallen pillar can still come into view, but must not be picked for a second
    // throw.
    if (_attacking) return;
    // Removing first keeps the pillar from being listed twice.
    leave_sight();
    pillars_in_sight.emplace_back(this);
}

void Boss_Ivo_Pillar::_on_visible_on_screen_notifier_3d_screen_exited() {
    leave_sight();
}

void Boss_Ivo_Pillar::throw_one_pillar(double duration, eng::Callable<void()> func_when) {
    // The sort below dereferences every entry, so those of freed pillars have to go first.
    std::erase_if(pillars_in_sight, [](const eng::Weak<Boss_Ivo_Pillar>& p) { return !p.get(); });
    if (pillars_in_sight.empty()) {
        eng::push_warning("eita sem pilastra");
        return;
    }
    std::sort(pillars_in_sight.begin(), pillars_in_sight.end(),
              [](const eng::Weak<Boss_Ivo_Pillar>& a, const eng::Weak<Boss_Ivo_Pillar>& b) {
                  return a->get_global_position().z < b->get_global_position().z;
              });
    // The smallest z wins. attack erases this entry from the list through leave_sight, so no
    // reference to it may be kept past the call.
    pillars_in_sight.front()->attack(duration);
    // Runs as soon as the fall has been set going, not when it ends, and is skipped when no pillar
    // was in sight.
    if (func_when.is_valid()) func_when();
}

void Boss_Ivo_Pillar::set_attacking(bool attacking) {
    _attacking = attacking;
    if (attacking)
        if (eng::AccessibilityHighContrastObject* contrast = _contrast.get())
            contrast->change_group("danger");
    if (eng::Area3D* area = _vulnerable_area.get()) {
        area->set_monitoring(!attacking);
        area->set_monitorable(!attacking);
    }
    if (DamageArea* area = _damage_area.get()) {
        area->set_monitoring(attacking);
        area->set_monitorable(attacking);
        area->enabled = attacking;
    }
}

void Boss_Ivo_Pillar::shake(float force, double duration) {
    Node3DShaker* shaker = _shaker.get();
    if (!shaker) return;
    // Two tweens must not write the amplitude at once: the older one would go on pulling the new
    // shake toward its own value.
    if (_shake_tween) _shake_tween->kill();
    shaker->set_shake_amplitude_ratio(force);
    _shake_tween = create_tween();
    _shake_tween->tween_method(eng::Callable<void(float)>(shaker, &Node3DShaker::set_shake_amplitude_ratio),
                               force, 0.0f, duration);
}

void Boss_Ivo_Pillar::fall_to(eng::Vector3 target_up, float value) {
    // target_up lies flat, at a right angle to UP, so value is the share of a 90 degree tip: 0
    // stands, 0.5 leans 45 degrees, 1 lies down. The result replaces the node's whole rotation.
    const eng::Vector3 up = eng::Vector3::UP.slerp(target_up, value);
    set_quaternion(eng::Quaternion::shortest_arc(eng::Vector3::UP, up.normalized()));
}

void Boss_Ivo_Pillar::attack(double duration) {
    set_attacking(true);
    if (GenericTumbler* tumbler = _tumbler.get()) tumbler->deactivate();
    leave_sight();
    shake(1.0f, duration * 0.5);
    const float x = get_global_position().x;
    // The top falls toward x = 0: a pillar at x = 4 gets side 1 and a target_up of about (-0.98,
    // 0, 0.20), so it drops toward negative x and slightly toward positive z. At x = 0 the side is
    // 0 and it falls straight along positive z.
    const float side = x > 0.0f ? 1.0f : (x < 0.0f ? -1.0f : 0.0f);
    const eng::Vector3 target_up = eng::Vector3(-10.0f * side, 0.0f, 2.0f).normalized();
    const eng::Callable<void(float)> fall([this, target_up](float v) { fall_to(target_up, v); }, "fall");
    auto tween = create_tween();
    tween->tween_callback(eng::Callable<void()>(
        [this] {
            if (sound_fall && get_tree()) eng::SoundEngine::of(*get_tree()).post_event(sound_fall->id, this);
        },
        "fall sound"));
    tween->tween_method(fall, 0.0f, HALF, duration * FIRST_SHARE)
        .set_trans(eng::Trans::Circ)
        .set_ease(eng::Ease::In);
    // Starts at the value where the first tween ends, so the lean goes on without a jump. The
    // shares add up to 1: a duration of 2 gives 0.9 and 1.1 seconds.
    tween->tween_method(fall, HALF, 1.0f, duration * SECOND_SHARE)
        .set_trans(eng::Trans::Bounce)
        .set_ease(eng::Ease::Out);
}

void Boss_Ivo_Pillar::_on_health_hit(const Health::DamagePtr& damage, Health* /*health*/) {
    const float amount = damage ? damage->amount : 0.0f;
    shake(amount * HIT_SHAKE_SHARE, HIT_SHAKE_SECONDS);
    hp_cumulative += amount;
    // For a hit of 0.6 on an empty remainder the loop runs at 0.6 and 0.35, spawning two pieces,
    // and keeps 0.1 for the next hit. A remainder of exactly 0.25 spawns nothing yet.
    while (hp_cumulative > DEBRIS_STEP) {
        hp_cumulative -= DEBRIS_STEP;
        if (SpawnArea* area = _spawn_area.get()) area->spawn_multiple(1);
    }
}

// ---------------------------------------------------------------- the scene

namespace {

const eng::Color ROCK(0.42f, 0.36f, 0.4f);
const eng::Vector3 PILLAR_SIZE(1.1f, 7.0f, 1.1f);

// One object serves all pillars built here, so a change made through one pillar's tumbler reaches
// the others too.
std::shared_ptr<ForceTumbleData> pillar_tumble_data() {
    static const std::shared_ptr<ForceTumbleData> data = std::make_shared<ForceTumbleData>();
    return data;
}

std::unique_ptr<eng::Node> build_debris() {
    auto debris = std::make_unique<eng::Node3D>();
    debris->set_name("pillar_debris");
    enemy_model::add_box(debris.get(), "Stone", eng::Vector3(1, 1, 1) * 0.25f, eng::Vector3(),
                         ROCK.darkened(0.2f));
    return debris;
}

constexpr std::string_view DEBRIS_PATH =
    "res://elements/enemy/bosses/ivo/boss_element_lair_chase_pillar_debris";

std::unique_ptr<eng::Node> build_scene() {
    auto pillar = std::make_unique<Boss_Ivo_Pillar>();
    pillar->set_name("boss_element_lair_chase_pillar");
    pillar->sound_fall = std::make_shared<eng::SoundEvent>("PLAY_FINALBOSS_LV4_FINAL_PILLAR_FALL");
    // Half the height up, so the node's origin is at the foot and fall_to tips the pillar around
    // its base.
    const eng::Vector3 centre(0, PILLAR_SIZE.y / 2.0f, 0);
    auto* shaker = pillar->add_new<Node3DShaker>("Node3DShaker");
    shaker->noise_texture = std::make_shared<eng::NoiseTexture2D>(eng::ValueNoise(17, 0.05f));
    shaker->stop_shake_on_ready = true;
    shaker->shake_amplitude = 0.2f;
    // The model hangs under the shaker while the collision shapes hang under the pillar itself, so
    // shaking moves what is seen and not what is hit.
    auto* rock = enemy_model::add_box(shaker, "rock_pillar", PILLAR_SIZE, centre, ROCK);
    rock->add_new<eng::AccessibilityHighContrastObject>("AccessibilityHighContrastObject")->group = "scenery";
    auto* damage = pillar->add_new<DamageArea>("DamageArea");
    damage->amountDamage = 1.0f;
    damage->scores = false;
    damage->add_new<eng::CollisionShape3D>(std::make_shared<eng::BoxShape3D>(PILLAR_SIZE))
        ->set_position(centre);
    auto* vulnerable = pillar->add_new<eng::Area3D>("VulnerableArea");
    vulnerable->add_new<eng::CollisionShape3D>(std::make_shared<eng::BoxShape3D>(PILLAR_SIZE))
        ->set_position(centre);
    auto* health = vulnerable->add_new<Health>("Health");
    health->max_amount = 1000.0f;
    auto* tumbler = pillar->add_new<GenericTumbler>("GenericTumbler");
    tumbler->tumble_data = pillar_tumble_data();
    tumbler->to_tumble = shaker;
    tumbler->receiver = tumbler->add_new<ForceReceiver>("ForceReceiver");
    auto* spawn = pillar->add_new<SpawnArea>("SpawnArea");
    spawn->set_aabb(eng::AABB(eng::Vector3(-0.6f, 1.0f, -0.6f), eng::Vector3(1.2f, 5.0f, 1.2f)));
    // Loaded while this scene is being built, so the debris scene has to be registered by then.
    spawn->scenes = {eng::load<eng::PackedScene>(DEBRIS_PATH)};
    auto* notifier = pillar->add_new<eng::VisibleOnScreenNotifier3D>("VisibleOnScreen");
    notifier->set_aabb(eng::AABB(eng::Vector3(-0.6f, 0, -0.6f), eng::Vector3(1.2f, PILLAR_SIZE.y, 1.2f)));
    return pillar;
}

const eng::SceneRegistration debris{DEBRIS_PATH, build_debris};
const eng::SceneRegistration registration{Boss_Ivo_Pillar::SCENE_PATH, build_scene};

}  // namespace
