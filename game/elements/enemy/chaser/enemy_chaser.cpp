/*
 * Builds the chaser and its attack blast in code, then steers, warns and detonates it. On each
 * physics step the player's holding picks hunting or resting, that state gives a wanted velocity,
 * the push from the others in the shared all_perseguidores list is added, and the current velocity
 * closes on the sum. Separate coroutines end the opening intangibility and wait out the warning.
 * Warning, contact hit and death all end in explode(), where _exploded lets only the first
 * through. Children are looked up by the names the scene builders give them, so both sides must
 * change together.
 */
#include "game/elements/enemy/chaser/enemy_chaser.h"

#include <algorithm>

#include "engine/access/accessibility_high_contrast_object.h"
#include "engine/anim/animation.h"
#include "engine/anim/animation_player.h"
#include "engine/audio/sound_engine.h"
#include "engine/coro/await_frame.h"
#include "engine/math/math_funcs.h"
#include "engine/physics/collision_shape_3d.h"
#include "engine/physics/sphere_shape_3d.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_registration.h"
#include "engine/scene/scene_tree.h"
#include "game/elements/colors/kv7_colors.h"
#include "game/elements/enemy/chaser/graphic_perseguidora.h"
#include "game/elements/enemy/enemy_model.h"
#include "game/elements/enemy/projectiles/damage_area/damage_area.h"
#include "game/elements/player/player.h"
#include "game/elements/vfx/simple_vfx.h"
#include "game/elements/vfx/vfx_explosion/vfx_explosion.h"
#include "game/systems/health/health.h"
#include "game/systems/level/level_camera_controller.h"
#include "game/systems/pooling/instantiate_utils.h"

namespace {

constexpr double TANGIBLE_AFTER = 0.1;    // seconds after ready before it can hurt and be hurt
constexpr float BOB_HEIGHT = 0.08f;       // world units of the bobbing
constexpr float BOB_RATE_SEARCH = 16.0f;  // bobbing phase per second while hunting
constexpr float BOB_RATE_IDLE = 4.0f;
constexpr float IDLE_SPEED_SHARE = 0.75f;  // of `speed`, on the way back to the rest point
constexpr float REST_RADIUS = 4.0f;        // within it the chaser stops drifting back

constexpr const char* ATTACK_PATH = "res://elements/enemy/chaser/chaser_attack_explosion";
constexpr float ATTACK_RADIUS = 2.2f;
constexpr double ATTACK_SECONDS = 0.35;

// The visible ball grows from scale 0.2 to 4.4 (2 * 2.2) over 0.35 s, but the damage sphere has
// its full radius of 2.2 from the start. The track finds the ball by the name "Blast", so the two
// strings must match.
std::unique_ptr<eng::Node> build_attack() {
    auto blast = std::make_unique<SimpleVFX>();
    blast->set_name("ChaserAttackExplosion");
    auto* ball = enemy_model::add_ball(blast.get(), "Blast", eng::Vector3(1, 1, 1) * 0.2f, eng::Vector3(),
                                       KV7Colors::PINK_BRIGHT);
    ball->set_material_override(enemy_model::glowing(KV7Colors::PINK_BRIGHT));
    auto* anim = blast->add_new<eng::AnimationPlayer>("AnimationPlayer");
    auto grow = std::make_shared<eng::Animation>(ATTACK_SECONDS);
    grow->add_value_track("Blast", eng::prop::scale)
        .insert_key(0, eng::Vector3(1, 1, 1) * 0.2f)
        .insert_key(ATTACK_SECONDS, eng::Vector3(1, 1, 1) * (2 * ATTACK_RADIUS));
    anim->add_animation("one_shot", grow);
    blast->_animation_player = anim;
    auto* damage = blast->add_new<DamageArea>("DamageArea");
    damage->amountDamage = 1.0f;
    damage->scores = false;
    damage->add_new<eng::CollisionShape3D>(std::make_shared<eng::SphereShape3D>(ATTACK_RADIUS));
    return blast;
}

// The model, the hurtbox and both areas sit at height 1.0, so the spheres share one centre:
// contact 0.45 within hurtbox 0.5 within explosion area 1.4. Something flying in therefore reaches
// the explosion area before the contact area.
std::unique_ptr<eng::Node> build_chaser() {
    auto chaser = std::make_unique<Enemy_Chaser>();
    chaser->set_name("Enemy_Chaser");
    chaser->explosion_vfx = eng::load<eng::PackedScene>(vfx_explosion::SCENE_PATH);
    chaser->attack_explosion = eng::load<eng::PackedScene>(ATTACK_PATH);
    chaser->_sfx_warning_start = std::make_shared<eng::SoundEvent>("PLAY_ENEMY_CHASER_WARNING");
    chaser->_sfx_warning_stop = std::make_shared<eng::SoundEvent>("STOP_ENEMY_CHASER_WARNING");
    auto* model =
        chaser->add_child(eng::load<eng::PackedScene>(Graphic_Perseguidora::SCENE_PATH)->instantiate());
    dynamic_cast<eng::Node3D*>(model)->set_position(eng::Vector3(0, 1.0f, 0));
    auto* contrast = model->add_new<eng::AccessibilityHighContrastObject>("AccessibilityHighContrastObject");
    contrast->group = "enemy";
    auto* body = chaser->add_new<eng::Area3D>("Hurtbox");
    body->set_position(eng::Vector3(0, 1.0f, 0));
    body->add_new<eng::CollisionShape3D>(std::make_shared<eng::SphereShape3D>(0.5f));
    auto* health = body->add_new<Health>("Health");
    health->max_amount = 3.0f;
    health->feedback = {dynamic_cast<eng::Node3D*>(model)};
    health->add_to_group("enemy_healths");
    auto* damage = chaser->add_new<DamageArea>("DamageArea");
    damage->amountDamage = 1.0f;
    damage->scores = false;
    damage->set_position(eng::Vector3(0, 1.0f, 0));
    damage->add_new<eng::CollisionShape3D>(std::make_shared<eng::SphereShape3D>(0.45f));
    damage->set_monitorable(false);
    // The contact sphere lies wholly inside the chaser's own hurtbox, so the two overlap from the
    // outset.
    damage->negate_body = {body};
    auto* explosion = chaser->add_new<eng::Area3D>("ExplosionArea");
    explosion->set_position(eng::Vector3(0, 1.0f, 0));
    explosion->add_new<eng::CollisionShape3D>(std::make_shared<eng::SphereShape3D>(1.4f));
    explosion->set_monitorable(false);
    auto* aim = chaser->add_new<eng::Node3D>("EnemyPosition");
    aim->set_position(eng::Vector3(0, 1.0f, 0));
    aim->add_to_group("enemy_position");
    return chaser;
}

}  // namespace

std::vector<eng::Weak<Enemy_Chaser>> Enemy_Chaser::all_perseguidores;

// Clamping first keeps the weight within 0 and 1. With min 2 and max 4, a distance of 2.5 is a
// quarter of the way, which gives 0.75.
float Enemy_Chaser::avoidance_weight(float distance, float min, float max) {
    return 1.0f - eng::inverse_lerp(min, max, eng::clampf(distance, min, max));
}

// Each child is optional: if one is missing, only the reactions tied to it are left out.
void Enemy_Chaser::_connect_scene() {
    if (auto* area = dynamic_cast<eng::Area3D*>(get_node_or_null("ExplosionArea"))) {
        area->body_entered.connect(this, &Enemy_Chaser::on_explosion_area_entered);
        area->area_entered.connect(this, &Enemy_Chaser::on_explosion_area_entered_by_area);
    }
    if (auto* damage = dynamic_cast<DamageArea*>(get_node_or_null("DamageArea")))
        damage->onDamaged.connect(this, &Enemy_Chaser::on_damage_area_damaged);
    if (Health* health = get_health()) health->dead.connect(this, &Enemy_Chaser::on_health_dead);
}

void Enemy_Chaser::_enter_tree() {
    AI_Base::_enter_tree();
    all_perseguidores.push_back(this);
}

void Enemy_Chaser::_exit_tree() {
    AI_Base::_exit_tree();
    // Drops entries whose chaser is already gone along with this one, so the list does not gather
    // dead references.
    std::erase_if(all_perseguidores,
                  [this](const eng::Weak<Enemy_Chaser>& c) { return !c || c.get() == this; });
    // Covers a chaser taken out of the tree in mid-warning without explode(), whose warning sound
    // would otherwise play on.
    post(_sfx_warning_stop);
}

void Enemy_Chaser::_ready() {
    parent = dynamic_cast<eng::Node3D*>(get_parent());
    // The state starts as None, so this counts as a change and really sends the model its closing
    // move.
    set_state(State::Idle);
    player = Player::instance.get();
    // The model's height in the scene becomes the middle of the bobbing, so it must be read before
    // _process() first moves the model.
    if (const Graphic_Perseguidora* model = graphic()) bodyHeight = model->get_position().y;
    // Health and contact damage are both switched off here and come back together in
    // become_tangible().
    if (Health* health = get_health()) health->intangible = true;
    if (auto* damage = dynamic_cast<DamageArea*>(get_node_or_null("DamageArea"))) damage->enabled = false;
    eng::start(become_tangible());
}

// The children are looked up after the wait, not kept across it, so one removed in the meantime is
// simply skipped.
eng::Coro<> Enemy_Chaser::become_tangible() {
    co_await eng::seconds(TANGIBLE_AFTER, {.process_always = false});
    if (Health* health = get_health()) health->intangible = false;
    if (auto* damage = dynamic_cast<DamageArea*>(get_node_or_null("DamageArea"))) damage->enabled = true;
}

Graphic_Perseguidora* Enemy_Chaser::graphic() const {
    return dynamic_cast<Graphic_Perseguidora*>(get_node_or_null("roboto_bomba_perseguidora"));
}

// The early return matters because _physics_process() calls this on every step: without it the
// shells' move would restart each time and never finish.
void Enemy_Chaser::set_state(State new_state) {
    if (new_state == state) return;
    state = new_state;
    if (Graphic_Perseguidora* model = graphic()) model->set_open(state == State::Search);
}

// The height is set afresh from bodyHeight, so errors do not add up. Adding rate times delta to
// the phase, instead of multiplying total time by the rate, keeps the height from jumping when the
// state changes. One bob takes about 0.39 s while hunting (2 pi / 16) and 1.57 s at rest. Only the
// model moves; the collision spheres stay level.
void Enemy_Chaser::_process(double delta) {
    if (Graphic_Perseguidora* model = graphic()) {
        eng::Vector3 at = model->get_position();
        at.y = bodyHeight + BOB_HEIGHT * std::sin(sineT);
        model->set_position(at);
    }
    sineT += float(delta) * (state == State::Search ? BOB_RATE_SEARCH : BOB_RATE_IDLE);
}

// Height is dropped from both directions, so the target never makes the chaser climb or dive.
// Hunting uses the full 5.5 at any distance; the way back uses 5.5 * 0.75 = 4.125 and ends 4 units
// from the rest point, which moves with the camera rig. Without a rig a resting chaser wants no
// movement.
eng::Vector3 Enemy_Chaser::wanted_velocity() const {
    const eng::Vector3 here = get_global_position();
    if (state == State::Search) {
        eng::Vector3 to = Player::get_closest_position(here, true, here) - here;
        to.y = 0.0f;
        return to.normalized() * speed;
    }
    if (state != State::Idle) return eng::Vector3();
    const LevelCameraController* rig = LevelCameraController::instance.get();
    if (!rig) return eng::Vector3();
    eng::Vector3 to = rig->get_pos() + neutral_position_screen_offset - here;
    to.y = 0.0f;
    if (to.length() <= REST_RADIUS) return eng::Vector3();
    return to.normalized() * speed * IDLE_SPEED_SHARE;
}

// The sum is divided by the number of all other live chasers, including those too far away to
// push. One at distance 2 pushes with 4, but with a second one 10 units off the mean is 2.
eng::Vector3 Enemy_Chaser::get_avoidance() const {
    eng::Vector3 push;
    int others = 0;
    const eng::Vector3 here = get_global_position();
    for (const eng::Weak<Enemy_Chaser>& weak : all_perseguidores) {
        const Enemy_Chaser* other = weak.get();
        if (!other || other == this) continue;
        ++others;
        const eng::Vector3 away = here - other->get_global_position();
        const float weight =
            avoidance_weight(away.length(), min_distance_from_others, max_distance_from_others);
        push += away.normalized() * weight * avoidance_force;
    }
    return others > 0 ? push / float(others) : push;
}

void Enemy_Chaser::_physics_process(double delta) {
    const Player* hunted = player.get();
    // Must come before wanted_velocity(), which reads the state. With no player the chaser rests.
    set_state(hunted && hunted->is_holding() ? State::Search : State::Idle);
    const eng::Vector3 wanted = wanted_velocity() + get_avoidance();
    if (const LevelCameraController* rig = LevelCameraController::instance.get())
        currentSpeed += rig->last_physics_step_movement();
    // Velocity changes by at most 7 * delta, so reaching 5.5 from rest takes about 0.8 s and turns
    // are wide arcs. The position is then set directly, with no collision test.
    currentSpeed = currentSpeed.move_toward(wanted, acceleration * float(delta));
    set_position(get_position() + currentSpeed * float(delta));
}

// A chaser without health counts as intangible, so neither an entry nor a contact hit sets it off.
bool Enemy_Chaser::is_tangible() {
    const Health* health = get_health();
    return health && !health->intangible;
}

void Enemy_Chaser::on_explosion_area_entered(eng::Node3D* what) {
    // Chasers do not set each other off, nor themselves.
    if (!what || dynamic_cast<Enemy_Chaser*>(what) || what->find_parent_of_type<Enemy_Chaser>()) return;
    // An entry during the intangible spell is dropped, not remembered: what is already inside must
    // enter again to start the warning.
    if (is_tangible()) warn_then_explode();
}

void Enemy_Chaser::on_explosion_area_entered_by_area(eng::Area3D* what) {
    on_explosion_area_entered(what);
}

// The flag is never cleared, so further entries during the countdown neither restart nor shorten
// it.
void Enemy_Chaser::warn_then_explode() {
    if (_is_warning) return;
    _is_warning = true;
    eng::start(warning_run());
}

// The attack must come before explode(), which sets the flag that attack() checks. The chaser
// keeps flying during the wait, so the blast appears where it is by then.
eng::Coro<> Enemy_Chaser::warning_run() {
    warn();
    post(_sfx_warning_start);
    co_await eng::seconds(warning_time, {.process_always = false});
    attack();
    explode();
}

void Enemy_Chaser::warn() {
    if (auto* contrast = dynamic_cast<eng::AccessibilityHighContrastObject*>(
            find_child("AccessibilityHighContrastObject", true)))
        contrast->change_group(high_contrast_group_when_warning);
    if (Graphic_Perseguidora* model = graphic()) model->warning();
}

// Does not set _exploded itself; callers follow it with explode() so that it cannot be repeated.
void Enemy_Chaser::attack() {
    if (attack_explosion && !_exploded) InstantiateUtils::InstantiateInSamePlace3D(attack_explosion, this);
}

// The flag is set first because queue_free() only frees later, and another hit or death may still
// arrive before then.
void Enemy_Chaser::explode() {
    if (_exploded) return;
    _exploded = true;
    post(_sfx_warning_stop);
    if (explosion_vfx) InstantiateUtils::InstantiateInSamePlace3D(explosion_vfx, this);
    queue_free();
}

// A contact hit skips the warning, or cuts short one that is running.
void Enemy_Chaser::on_damage_area_damaged() {
    if (!is_tangible()) return;
    attack();
    explode();
}

void Enemy_Chaser::on_health_dead() {
    explode();
}

// Without an event or a tree the request is silently dropped.
void Enemy_Chaser::post(const std::shared_ptr<eng::SoundEvent>& event) {
    eng::SceneTree* tree = get_tree();
    if (event && tree) eng::SoundEngine::of(*tree).post_event(event->id, this);
}

namespace {
// Registers each builder under its path when the program starts. The attack must keep the path
// that build_chaser() loads.
const eng::SceneRegistration attack_registration{ATTACK_PATH, build_attack};
const eng::SceneRegistration registration{Enemy_Chaser::SCENE_PATH, build_chaser};
}  // namespace
