/*
 * Builds the mole's scene and runs its life as a coroutine beside the physics step. Coming on
 * screen starts routine(), which numbers a new loop and hands over to cycles(); that loop raises
 * the mole, waits for the shared token, switches shooting on and off and lowers it again. The two
 * sides meet in the aim vector: while it is non-zero, _physics_process() fires and turns it. A
 * press or death interrupts from outside through signals, so the loop checks after its waits
 * whether it is still the current one.
 */
#include "game/elements/enemy/mole/enemy_mole.h"

#include <cmath>

#include "engine/anim/animation.h"
#include "engine/anim/animation_node_animation.h"
#include "engine/anim/animation_node_state_machine.h"
#include "engine/anim/animation_player.h"
#include "engine/anim/animation_tree.h"
#include "engine/anim/tween.h"
#include "engine/core/random.h"
#include "engine/coro/await_frame.h"
#include "engine/math/aabb.h"
#include "engine/math/basis.h"
#include "engine/physics/area_3d.h"
#include "engine/physics/character_body_3d.h"
#include "engine/physics/collision_shape_3d.h"
#include "engine/physics/cylinder_shape_3d.h"
#include "engine/render/visible_on_screen_notifier_3d.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_registration.h"
#include "game/elements/colors/kv7_colors.h"
#include "game/elements/enemy/enemy_model.h"
#include "game/elements/enemy/projectiles/enemy_shot_scenes.h"
#include "game/elements/player/player.h"
#include "game/elements/vfx/vfx_explosion/vfx_explosion.h"
#include "game/systems/health/health.h"
#include "game/systems/pooling/instantiate_utils.h"
#include "game/systems/pressable/pressable.h"
#include "game/systems/projectile/proj_enemy_basic.h"
#include "game/systems/tokenizer/tokenizer.h"
#include "game/systems/utils/spawn_area.h"

namespace {

constexpr float AIM_TURN = 0.35f;      // radians per second the aim turns toward the finger
constexpr float SHOT_SPEED = 1.65f;    // speed multiplier of its shots
// Time off screen is summed and not reset on return: 0.6 s away, back, and then 0.5 s away makes
// 1.1 s and removes the mole.
constexpr double OUTSIDE_LIMIT = 1.0;  // seconds off screen over its life before it goes
const eng::Vector3 POP_SCALE(1.2f, 1.4f, 1.2f);
constexpr double POP_SECONDS = 0.25;
// The look: how deep it hides and how high it stands.
constexpr float DOWN_Y = -1.1f;
constexpr float UP_Y = 0.0f;
constexpr double MOVE_SECONDS = 0.2;
const eng::Color FUR(0.45f, 0.3f, 0.2f);

std::shared_ptr<eng::Animation> hold(float y, double length, bool recoil) {
    auto animation = std::make_shared<eng::Animation>(length);
    animation->set_loop(true);
    auto& track = animation->add_value_track("Graphic/Body", eng::prop::position_y);
    track.insert_key(0, y);
    if (recoil) track.insert_key(length / 2, y - 0.08f).insert_key(length, y);
    return animation;
}

std::unique_ptr<eng::Node> build_scene() {
    auto mole = std::make_unique<Enemy_Mole>();
    mole->set_name("enemy_mole");
    mole->proj = eng::load<eng::PackedScene>(enemy_shot_scenes::BASIC);
    enemy_model::add_cylinder(mole.get(), "Hole", eng::Vector3(1.6f, 0.05f, 1.6f), eng::Vector3(0, 0.02f, 0),
                              KV7Colors::BLACK);
    auto* graphic = mole->add_new<eng::Node3D>("Graphic");
    auto* body = graphic->add_new<eng::Node3D>("Body");
    body->set_position(eng::Vector3(0, DOWN_Y, 0));
    enemy_model::add_ball(body, "Head", eng::Vector3(1.1f, 1.3f, 1.1f), eng::Vector3(0, 0.65f, 0), FUR);
    enemy_model::add_ball(body, "Nose", eng::Vector3(0.3f, 0.25f, 0.3f), eng::Vector3(0, 0.75f, 0.52f),
                          KV7Colors::PINK_BRIGHT);
    enemy_model::add_cylinder(body, "Barrel", eng::Vector3(0.2f, 0.5f, 0.2f), eng::Vector3(0, 1.35f, 0),
                              KV7Colors::GREY);
    // The unique name and the owner are what let the "%InstantiatePlace" lookups find the muzzle.
    auto* muzzle = mole->add_new<eng::Node3D>("InstantiatePlace");
    muzzle->set_unique_name_in_owner(true);
    muzzle->set_owner(mole.get());
    muzzle->set_position(eng::Vector3(0, 0.6f, 0));
    // The body hangs beside "Graphic", not under it, so it stays in place when the mole ducks.
    // That is why set_active() has to switch its collision layer.
    auto* area = mole->add_new<eng::CharacterBody3D>("Area");
    area->set_position(eng::Vector3(0, 0.6f, 0));
    auto shape = std::make_shared<eng::CylinderShape3D>();
    shape->set_radius(0.6f);
    shape->set_height(1.3f);
    area->add_new<eng::CollisionShape3D>(shape);
    auto* health = area->add_new<Health>("Health");
    health->max_amount = 3.0f;
    health->feedback = {graphic};
    health->add_to_group("enemy_healths");
    auto* spawn = mole->add_new<SpawnArea>("SpawnArea");
    spawn->set_aabb(eng::AABB(eng::Vector3(-0.5f, 0.2f, -0.5f), eng::Vector3(1, 0.6f, 1)));
    spawn->scenes = {eng::load<eng::PackedScene>(vfx_explosion::SCENE_PATH)};
    auto* notifier = mole->add_new<eng::VisibleOnScreenNotifier3D>("VisibleOnScreenNotifier3D");
    notifier->set_aabb(eng::AABB(eng::Vector3(-0.8f, 0, -0.8f), eng::Vector3(1.6f, 1.6f, 1.6f)));
    mole->add_new<eng::Node3D>("EnemyPosition")->add_to_group("enemy_position");
    auto* pressable = mole->add_new<Pressable>("Pressable");
    pressable->search_for_area_inside = true;
    // The finger's area is separate from "Area", and set_active() leaves it alone. It uses the
    // same cylinder, so resizing the shape changes both.
    auto* press_area = pressable->add_new<eng::Area3D>("Area3D");
    press_area->set_position(eng::Vector3(0, 0.6f, 0));
    press_area->add_new<eng::CollisionShape3D>(shape);

    auto* anim = mole->add_new<eng::AnimationPlayer>("AnimationPlayer");
    anim->add_animation("down", hold(DOWN_Y, 1.0, false));
    anim->add_animation("up", hold(UP_Y, 1.0, false));
    // One recoil lasts 0.15 s, the default shot_interval. Change the two together to keep one dip
    // per shot.
    anim->add_animation("shoot", hold(UP_Y, 0.15, true));
    auto* tree = mole->add_new<eng::AnimationTree>("AnimationTree");
    tree->set_animation_player("../AnimationPlayer");
    auto machine = std::make_unique<eng::AnimationNodeStateMachine>();
    for (const char* state : {"down", "up", "shoot"})
        machine->add_state(state, std::make_unique<eng::AnimationNodeAnimation>(state));
    // The 0.2 s blend moves the body between -1.1 and 0. There is no direct way from "down" to
    // "shoot": the mole has to pass through "up".
    machine->add_transition({.from = "down", .to = "up", .condition = "opened", .xfade_time = MOVE_SECONDS});
    machine->add_transition({.from = "up", .to = "down", .condition = "closed", .xfade_time = MOVE_SECONDS});
    machine->add_transition({.from = "up", .to = "shoot", .condition = "shooting", .xfade_time = 0.05});
    machine->add_transition(
        {.from = "shoot", .to = "down", .condition = "closed", .xfade_time = MOVE_SECONDS});
    // A press or death sets "closed" and "not_shooting" together. Whichever transition is taken
    // from "shoot", the mole ends in "down", because "up" also leaves on "closed".
    machine->add_transition({.from = "shoot", .to = "up", .condition = "not_shooting", .xfade_time = 0.05});
    tree->set_root(std::move(machine));
    return mole;
}

}  // namespace

void Enemy_Mole::_connect_scene() {
    if (auto* health = dynamic_cast<Health*>(get_node_or_null("Area/Health")))
        health->dead.connect(this, &Enemy_Mole::on_dead);
    if (auto* notifier = find_child_of_type<eng::VisibleOnScreenNotifier3D>()) {
        notifier->screen_entered.connect(this, &Enemy_Mole::on_screen_entered);
        notifier->screen_exited.connect(this, &Enemy_Mole::on_screen_exited);
    }
    if (auto* pressable = find_child_of_type<Pressable>()) {
        pressable->pressed.connect(this, &Enemy_Mole::on_pressed);
        pressable->released.connect(this, &Enemy_Mole::on_released);
    }
}

void Enemy_Mole::_ready() {
    // Read the layer before set_active(false) clears it; the other way round, 0 would be stored
    // and the mole could not be hit when up.
    if (const auto* area = dynamic_cast<eng::CollisionObject3D*>(get_node_or_null("Area")))
        _layer = area->get_collision_layer();
    set_active(false);
    // An entry signal that came before the node was ready started no loop, so it is made up for
    // here.
    if (_on_screen) eng::start(routine());
}

bool Enemy_Mole::health_alive() const {
    const auto* health = dynamic_cast<const Health*>(get_node_or_null("Area/Health"));
    return health && health->is_alive();
}

// Writes both conditions as opposites, so that the state machine does not find a pair true, or
// false, at once.
void Enemy_Mole::set_tree_condition(const char* on, const char* off, bool value) {
    if (auto* tree = dynamic_cast<eng::AnimationTree*>(get_node_or_null("AnimationTree"))) {
        tree->set(std::string("parameters/conditions/") + on, value);
        tree->set(std::string("parameters/conditions/") + off, !value);
    }
}

// Sets the animation condition, the squash and the collision layer together. The squash plays on
// ducking as well as on popping up: the scale jumps to (1.2, 1.4, 1.2) and springs back to 1 in
// 0.25 s.
void Enemy_Mole::set_active(bool active) {
    _active = active;
    set_tree_condition("opened", "closed", active);
    if (auto* graphic = dynamic_cast<eng::Node3D*>(get_node_or_null("Graphic"))) {
        graphic->set_scale(POP_SCALE);
        auto tween = graphic->create_tween();
        tween->tween_property(graphic, eng::prop::scale, eng::Vector3(1, 1, 1), POP_SECONDS)
            .set_ease(eng::Ease::Out)
            .set_trans(eng::Trans::Spring);
    }
    if (auto* area = dynamic_cast<eng::CollisionObject3D*>(get_node_or_null("Area")))
        area->set_collision_layer(active ? _layer : 0u);
}

void Enemy_Mole::set_shooting(bool shooting) {
    set_tree_condition("shooting", "not_shooting", shooting);
    // The aim doubles as the shooting flag: is_shooting() and _physics_process() both take a zero
    // vector as not shooting.
    _aim = shooting ? get_wanted_shoot_direction() : eng::Vector3();
}

eng::Vector3 Enemy_Mole::get_wanted_shoot_direction() const {
    const auto* muzzle = dynamic_cast<const eng::Node3D*>(get_node_or_null("%InstantiatePlace"));
    const eng::Vector3 from = muzzle ? muzzle->get_global_position() : get_global_position();
    // The fallback is negated too, so (0, 0, 1) comes out as (0, 0, -1). Height is dropped
    // afterwards to keep the shots level.
    eng::Vector3 wanted = -Player::get_closest_direction(from, false, eng::Vector3(0, 0, 1));
    wanted.y = 0.0f;
    return wanted;
}

void Enemy_Mole::shoot(double) {
    auto* muzzle = dynamic_cast<eng::Node3D*>(get_node_or_null("%InstantiatePlace"));
    if (!proj || !muzzle) return;
    auto* shot = dynamic_cast<ProjEnemyBasic*>(InstantiateUtils::InstantiateInTree(proj, muzzle));
    if (!shot) return;
    // A zero vector cannot be normalised into a heading, so without an aim the shot keeps the
    // orientation it was created with.
    if (!_aim.is_zero_approx())
        shot->set_global_basis(eng::Basis::looking_at(_aim.normalized(), eng::Vector3::UP));
    shot->set_velocity_multiplier(SHOT_SPEED);
}

void Enemy_Mole::_physics_process(double delta) {
    if (!_aim.is_zero_approx() && !_dead) {
        _to_shot -= delta;
        if (_to_shot <= 0.0) {
            shoot(0.0);
            // Adding the interval instead of setting it keeps the overshoot, so the average rate
            // does not depend on the frame time. From 0 with a step of 0.017 s, the first step
            // fires and leaves -0.017 + 0.15 = 0.133 s to the next shot.
            _to_shot += shot_interval;
        }
        const eng::Vector3 wanted = get_wanted_shoot_direction();
        const float angle = _aim.signed_angle_to(wanted, eng::Vector3::UP);
        const float sign = angle > 0.0f ? 1.0f : (angle < 0.0f ? -1.0f : 0.0f);
        // The aim starts on target and then trails the finger at a fixed rate: 0.35 rad/s over the
        // default 1.25 s of shooting is about 0.44 rad, or 25 degrees. The sign picks the shorter
        // way round.
        _aim = _aim.rotated(eng::Vector3::UP, sign * AIM_TURN * float(delta));
    }
    // Runs for a dead mole too. on_dead() does not free the node, so this count is what removes
    // it.
    if (_on_screen) return;
    _off_screen += delta;
    if (_off_screen > OUTSIDE_LIMIT) queue_free();
}

void Enemy_Mole::on_screen_entered() {
    _on_screen = true;
    if (is_node_ready()) eng::start(routine());
}

eng::Coro<> Enemy_Mole::routine() {
    // One loop per mole: a new one ends the old, which gives back what it held.
    ++_loop;
    Tokenizer::free_token(MOLE_TOKEN, this);
    if (is_shooting()) set_shooting(false);
    // The number is passed by value, so each loop keeps its own. If loop 1 is waiting when the
    // mole re-enters, _loop becomes 2; loop 1 wakes, finds 1 != 2 and ends. Until then both count
    // in _running_loops.
    co_await cycles(_loop);
}

bool Enemy_Mole::current(std::uint64_t loop) const {
    return loop == _loop && !_dead;
}

// With the defaults a cycle takes 0.25 + 1.25 + 2.5 + 2.5 = 6.5 s, plus the wait for the token.
// Screen and health are tested only between cycles, so a mole that leaves the screen midway
// finishes its cycle unless a new loop replaces it.
eng::Coro<> Enemy_Mole::cycles(std::uint64_t loop) {
    ++_running_loops;
    set_active(false);
    // The random first wait, 0.15 to 2 s by default, keeps moles that appear together from popping
    // up in step.
    co_await eng::seconds(
        eng::randf_range(float(random_first_time_down_min), float(random_first_time_down_max)));
    while (current(loop) && _on_screen && health_alive()) {
        if (_pressed) {
            while (_pressed && current(loop)) co_await eng::next_frame();
            // The down time starts at the release, so the mole does not pop up right under the
            // lifted finger.
            co_await eng::seconds(time_down);
            if (!current(loop)) break;
        }
        set_active(true);
        co_await eng::seconds(time_pre_shooting);
        if (!current(loop)) break;
        co_await Tokenizer::await_next_token_and_pick(MOLE_TOKEN, this, 1);
        // The loop may have ended while it queued. The release done by routine() or on_dead() then
        // came before the token was picked, so it must be given back here or it would stay taken.
        if (!current(loop)) {
            Tokenizer::free_token(MOLE_TOKEN, this);
            break;
        }
        set_shooting(true);
        co_await eng::seconds(time_shooting);
        // No release is needed on this way out: a loop stops being current through routine() or
        // on_dead(), and both free the token themselves.
        if (!current(loop)) break;
        set_shooting(false);
        Tokenizer::free_token(MOLE_TOKEN, this);
        co_await eng::seconds(time_post_shooting);
        if (!current(loop)) break;
        set_active(false);
        co_await eng::seconds(time_down);
    }
    --_running_loops;
}

// Ducks at once instead of waiting for the loop. The token stays with the running cycle, which
// gives it back after its shooting wait.
void Enemy_Mole::on_pressed() {
    _pressed = true;
    set_active(false);
    set_shooting(false);
}

void Enemy_Mole::on_dead() {
    // A repeated death signal must not drop the spawn twice.
    if (_dead) return;
    set_active(false);
    set_shooting(false);
    Tokenizer::free_token(MOLE_TOKEN, this);
    if (eng::Node* marker = get_node_or_null("EnemyPosition")) marker->queue_free();
    // From here current() is false for any loop, so one that is still waiting ends when it wakes,
    // and one started by a later screen entry never raises the mole.
    _dead = true;
    if (auto* spawn = dynamic_cast<SpawnArea*>(get_node_or_null("SpawnArea")))
        eng::start(spawn->do_spawn_default());
}

namespace {
// Constructing this object hands over the scene's path and its builder, so no other code here has
// to call build_scene.
const eng::SceneRegistration registration{Enemy_Mole::SCENE_PATH, build_scene};
}  // namespace
