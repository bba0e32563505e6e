/*
 * Builds the brawny's scene in code and runs its fight as a coroutine. ai_ready() gathers the
 * nodes that build_scene() made, fills the cannon slots and starts behaviour(), which waits for
 * the screen gate, drops the body and repeats the laser cycle. It checks stopped() after each
 * wait, since the brawny may have died or gone meanwhile. The arm opening is a plain number that
 * tweens write and _process() passes to the model. The death of the body's health leads to
 * on_dead(), which ends the cycle through the dead flag and hands over to die().
 */
#include "game/elements/enemy/brawny/ai_brawny.h"

#include "engine/anim/animation_player.h"
#include "engine/anim/tween.h"
#include "engine/audio/sound_emitter_3d.h"
#include "engine/core/callable.h"
#include "engine/coro/await_signal.h"
#include "engine/math/math_funcs.h"
#include "engine/physics/box_shape_3d.h"
#include "engine/physics/character_body_3d.h"
#include "engine/physics/collision_shape_3d.h"
#include "engine/render/visible_on_screen_notifier_3d.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_registration.h"
#include "engine/scene/timer.h"
#include "game/elements/colors/kv7_colors.h"
#include "game/elements/enemy/attacks/ai_cannon.h"
#include "game/elements/enemy/attacks/enemy_laser_area.h"
#include "game/elements/enemy/brawny/graphic_brawny.h"
#include "game/elements/enemy/enemy_places.h"
#include "game/elements/enemy/projectiles/damage_area/damage_area.h"
#include "game/elements/enemy/road_robots_tuning.h"
#include "game/elements/enemy/robot_parts.h"
#include "game/elements/enemy/robot_scores.h"
#include "game/systems/health/health.h"
#include "game/systems/screen/camera_shake_data.h"
#include "game/systems/screen/camera_shake_recipes.h"
#include "game/systems/screen/screen_effect_display.h"
#include "game/systems/tokenizer/tokenizer.h"
#include "game/systems/utils/vfx_utils.h"

namespace {

constexpr road_robots_tuning::Brawny TUNING = road_robots_tuning::BRAWNY;
constexpr int DEATH_EXPLOSIONS = 15;
// Equals the 0.75 s length of the Dead clip that Graphic_Brawny::make() builds, so the bursts and
// the collapse end together; a change to one calls for the other.
constexpr double DEATH_SECONDS = 0.75;
constexpr int LAST_EXPLOSIONS = 10;
constexpr float LASER_HEIGHT = 1.0f;

std::unique_ptr<eng::Node> build_scene() {
    auto brawny = std::make_unique<AI_Brawny>();
    brawny->set_name("Brawny");
    brawny->heightFall = TUNING.height_fall;
    brawny->cannon = eng::load<eng::PackedScene>(AI_Cannon::SCENE_PATH);
    brawny->explosionVFX = eng::load<eng::PackedScene>(VFX_Utils::VFX_EXPLOSION);
    brawny->fall_shake = eng::load<CameraShakeData>(camera_shake_recipes::SMALL);
    auto* body = brawny->add_new<eng::CharacterBody3D>("Body");
    // The body comes before the arms, so that looking for the enemy's health finds this one first.
    Health* main_health = robot_parts::make_target(body, TUNING.health, robot_scores::BRAWNY,
                                                   eng::Vector3(0, TUNING.body.y * 0.5f, 0));
    // ai_ready() looks this health up as "%Health", which works only for a node with a unique name
    // and an owner, so both lines are needed. The arms' healths get neither.
    main_health->set_unique_name_in_owner(true);
    main_health->set_owner(brawny.get());
    body->add_new<eng::CollisionShape3D>(std::make_shared<eng::BoxShape3D>(TUNING.body))
        ->set_position(eng::Vector3(0, TUNING.body.y * 0.5f, 0));
    auto* contact = body->add_new<DamageArea>("DamageArea");
    contact->amountDamage = 1.0f;
    contact->scores = false;
    // The contact box is 1.05 times the solid one about the same centre, so it sticks out by 2.5%
    // of the body's size on each side and reaches what is pressed against the body.
    contact->add_new<eng::CollisionShape3D>(std::make_shared<eng::BoxShape3D>(TUNING.body * 1.05f))
        ->set_position(eng::Vector3(0, TUNING.body.y * 0.5f, 0));
    body->add_new<eng::Node3D>("Render")->add_child(Graphic_Brawny::make());
    main_health->feedback = {body->get_node<eng::Node3D>("Render")};
    auto* laser = body->add_child(eng::load<eng::PackedScene>(Enemy_LaserArea::SCENE_PATH)->instantiate());
    // The beam runs down the screen, toward the player.
    static_cast<eng::Node3D*>(laser)->set_transform(eng::Transform3D(
        eng::Basis::from_euler(eng::Vector3(0, eng::PI, 0)), eng::Vector3(0, LASER_HEIGHT, 1.0f)));
    auto* region = robot_parts::notifier(body, TUNING.body, "ExplosionArea");
    region->set_process(false);
    // The screen gate holds the whole model and no more, so that the brawny goes once the last of it has
    // left the screen, also when the camera stops with it just below the bottom edge.
    brawny->add_new<eng::VisibleOnScreenNotifier3D>("VisibleOnScreenNotifier3D")
        ->set_aabb(Graphic_Brawny::bounds());
    brawny->sfx_fall_pre = robot_parts::sound(brawny.get(), "SFX Fall Pre", "PLAY_ENEMY_BRAWNY_FALL_PRE");
    brawny->sfx_fall_impact =
        robot_parts::sound(brawny.get(), "SFX Fall Impact", "PLAY_ENEMY_BRAWNY_FALL_IMPACT");
    // behaviour() finds these timers by name, and a missing or renamed one ends it early: without
    // "Fall Time" the body stays hidden, and without one of the other four the cycle doesn't
    // start.
    robot_parts::timer(brawny.get(), "Fall Time", TUNING.fall_time);
    robot_parts::timer(brawny.get(), "Return", TUNING.return_time);
    robot_parts::timer(brawny.get(), "Idle", TUNING.idle_time);
    robot_parts::timer(brawny.get(), "Warning Laser", TUNING.warning_laser_time);
    robot_parts::timer(brawny.get(), "Laser", TUNING.laser_time);
    return brawny;
}

// The ground it breaks: dark slabs tilted out of a shallow pit.
std::unique_ptr<eng::Node> build_floor() {
    auto floor = std::make_unique<eng::Node3D>();
    floor->set_name("MeshFloorDestroyed");
    robot_parts::box(floor.get(), "Pit", eng::Vector3(3.4f, 0.05f, 2.6f), KV7Colors::BLACK,
                     eng::Vector3(0, 0.02f, 0));
    // Each row is x, z and a tilt in radians that sets all three angles. The third row, 0.2, -1.1,
    // 0.25, puts Slab3 at x 0.2 and z -1.1, turned by 0.25, 0.5 and -0.25 about x, y and z.
    const float slabs[][3] = {
        {-1.3f, 0.9f, 0.4f}, {1.2f, 1.0f, -0.3f}, {0.2f, -1.1f, 0.25f}, {-0.4f, -1.2f, -0.5f}};
    int index = 0;
    for (const auto& slab : slabs) {
        auto* piece =
            robot_parts::box(floor.get(), "Slab" + std::to_string(++index), eng::Vector3(0.9f, 0.15f, 0.7f),
                             KV7Colors::GREY, eng::Vector3(slab[0], 0.1f, slab[1]));
        piece->set_rotation(eng::Vector3(slab[2], slab[2] * 2.0f, -slab[2]));
    }
    return floor;
}

}  // namespace

void AI_Brawny::_connect_scene() {
    if (auto* gate =
            dynamic_cast<eng::VisibleOnScreenNotifier3D*>(find_child("VisibleOnScreenNotifier3D", false)))
        gate->screen_exited.connect(this, &AI_Brawny::on_screen_exited);
    // Taken by its path under the body, since each arm has a Health of its own whose death must
    // cost only that arm and not the brawny.
    if (auto* own = dynamic_cast<Health*>(get_node_or_null("Body/Health")))
        own->dead.connect(this, [this] { on_dead(); });
}

void AI_Brawny::ai_ready() {
    health = get_node<Health>("%Health");
    _body = dynamic_cast<eng::CharacterBody3D*>(find_child("Body", false));
    _graphic = dynamic_cast<Graphic_Brawny*>(get_node_or_null("Body/Render/brawny_graphic"));
    _laser = dynamic_cast<Enemy_LaserArea*>(get_node_or_null("Body/LaserArea"));
    _gate = dynamic_cast<eng::VisibleOnScreenNotifier3D*>(find_child("VisibleOnScreenNotifier3D", false));
    _explosion_area = dynamic_cast<eng::Node3D*>(get_node_or_null("Body/ExplosionArea"));
    if (Enemy_LaserArea* laser = _laser.get()) laser->stop_laser();
    eng::CharacterBody3D* body = _body.get();
    if (body) {
        body->set_visible(false);
        initial_position = body->get_position();
    }
    // Each listed slot gets its own instance. A number outside 0 to 5 yields no slot and is
    // skipped, and a number listed twice puts two cannons in the same slot.
    if (Graphic_Brawny* graphic = _graphic.get(); graphic && cannon)
        for (int slot : cannonPositions)
            if (eng::Node3D* place = graphic->get_cannon_slot(slot)) place->add_child(cannon->instantiate());
    eng::start(behaviour());
}

eng::Timer* AI_Brawny::timer(const char* name) const {
    return dynamic_cast<eng::Timer*>(find_child(name, false));
}

// Switches the body's shape and that of its contact DamageArea together, on for the fight and off
// at death. The arms' hitboxes are left as they are.
void AI_Brawny::set_body_live(bool live) {
    eng::CharacterBody3D* body = _body.get();
    if (!body) return;
    if (auto* shape = body->find_child_of_type<eng::CollisionShape3D>(false)) shape->set_disabled(!live);
    if (auto* contact = body->find_child_of_type<DamageArea>(false))
        if (auto* shape = contact->find_child_of_type<eng::CollisionShape3D>(false))
            shape->set_disabled(!live);
}

// Starts from where the arms stand now, so a new movement picks up without a jump. The same _tween
// member also drives the fall, and killing the old tween first keeps two from running at once.
void AI_Brawny::tween_arms(float to, double duration, bool ease_in) {
    if (_tween) _tween->kill();
    _tween = create_tween();
    auto& step = _tween->tween_method(eng::Callable<void(float)>::bind(
                                          this, [this](float ratio) { amountArmsRotated = ratio; }, "arms"),
                                      amountArmsRotated, to, duration);
    if (ease_in) step.set_ease(eng::Ease::In).set_trans(eng::Trans::Sine);
}

eng::Coro<> AI_Brawny::behaviour() {
    eng::CharacterBody3D* body = _body.get();
    if (!body) co_return;
    set_body_live(true);
    body->set_position(initial_position + eng::Vector3(0, heightFall, 0));
    // The gate hangs on the brawny itself and not on the body, so it watches the landing place
    // while the body waits up above. The wait is skipped when the gate is already on screen, as
    // screen_entered might then not come.
    if (eng::VisibleOnScreenNotifier3D* gate = _gate.get(); gate && !gate->is_on_screen()) {
        co_await gate->screen_entered;
        if (stopped()) co_return;
    }
    eng::Timer* fall = timer("Fall Time");
    if (!fall || !(body = _body.get())) co_return;
    body->set_visible(true);
    if (_tween) _tween->kill();
    _tween = create_tween();
    // The tween and the timer take the same time, so the body arrives at its place as the timer's
    // timeout sets off the sound, flash and shake of the impact.
    _tween->tween_property(body, eng::prop::position_y, initial_position.y, fall->wait_time);
    if (Graphic_Brawny* graphic = _graphic.get())
        graphic->set_animation(Graphic_Brawny::AnimPhase::CloseFace);
    fall->start();
    if (eng::SoundEmitter3D* sound = sfx_fall_pre.get()) sound->post_event();
    co_await fall->timeout;
    if (stopped()) co_return;
    if (eng::SoundEmitter3D* sound = sfx_fall_impact.get()) sound->post_event();
    if (ScreenEffectDisplay* display = ScreenEffectDisplay::current.get())
        display->make_screen_effect(ScreenEffect::ShortFlash);
    if (fall_shake) fall_shake->screen_shake();
    fall_finished.emit();
    if (stopped()) co_return;
    // The broken floor is parented to the gameplay root, so it stays in place when the brawny is
    // freed.
    spawn(eng::load<eng::PackedScene>(FLOOR_SCENE_PATH),
          {.at = this, .ignore_rotation = true, .parent = enemy_places::gameplay_root(), .pooled = false});
    if (Graphic_Brawny* graphic = _graphic.get()) {
        graphic->set_animation(Graphic_Brawny::AnimPhase::PostFall);
        if (eng::AnimationPlayer* animator = graphic->get_animator()) {
            co_await animator->animation_finished;
            if (stopped()) co_return;
        }
    }
    while (!stopped()) {
        eng::Timer* back = timer("Return");
        eng::Timer* rest = timer("Idle");
        eng::Timer* warning = timer("Warning Laser");
        eng::Timer* firing = timer("Laser");
        if (!back || !rest || !warning || !firing) co_return;
        back->start();
        if (Enemy_LaserArea* laser = _laser.get()) laser->stop_laser();
        tween_arms(1.0f, back->wait_time, false);
        if (Graphic_Brawny* graphic = _graphic.get()) graphic->set_animation(Graphic_Brawny::AnimPhase::Idle);
        co_await back->timeout;
        if (stopped()) co_return;
        rest->start();
        co_await rest->timeout;
        if (stopped()) co_return;
        // The arms stay open and the Idle clip goes on until the token comes, so the pause can
        // last longer than the Idle timer. The token is then held through the warning and the
        // shot.
        co_await Tokenizer::await_next_token_and_pick(Tokenizer::LASER_TOKEN, this);
        if (stopped()) co_return;
        _holding = true;
        warning->start();
        if (Enemy_LaserArea* laser = _laser.get()) laser->pre_laser();
        tween_arms(0.0f, warning->wait_time, true);
        if (Graphic_Brawny* graphic = _graphic.get()) graphic->set_animation(Graphic_Brawny::AnimPhase::Pre);
        co_await warning->timeout;
        if (stopped()) co_return;
        firing->start();
        if (Enemy_LaserArea* laser = _laser.get()) laser->start_laser();
        if (Graphic_Brawny* graphic = _graphic.get())
            graphic->set_animation(Graphic_Brawny::AnimPhase::Shoot);
        co_await firing->timeout;
        if (stopped()) co_return;
        Tokenizer::free_token(Tokenizer::LASER_TOKEN, this);
        _holding = false;
    }
}

void AI_Brawny::_process(double /*delta*/) {
    if (Graphic_Brawny* graphic = _graphic.get()) graphic->set_arms_opened(amountArmsRotated);
}

void AI_Brawny::on_dead() {
    if (dead) return;
    // Set before anything else, so that behaviour() ends at its next check when a pending timer or
    // signal resumes it, and a second call returns above.
    dead = true;
    set_body_live(false);
    if (Enemy_LaserArea* laser = _laser.get()) laser->stop_laser();
    if (_tween) _tween->kill();
    if (Graphic_Brawny* graphic = _graphic.get()) graphic->set_animation(Graphic_Brawny::AnimPhase::Dead);
    eng::start(die());
}

// Spreads 15 explosions over 0.75 s, then sets off 10 more at once and frees the brawny. With no
// explosion scene or region it is freed straight away.
eng::Coro<> AI_Brawny::die() {
    eng::Node3D* region = _explosion_area.get();
    if (explosionVFX && region) {
        const std::shared_ptr<eng::Tween> bursts = create_tween();
        VFX_Utils::make_vfxs_in_region(bursts.get(), {explosionVFX}, nullptr, region, DEATH_EXPLOSIONS,
                                       DEATH_SECONDS)
            ->set_trans(eng::Trans::Sine)
            .set_ease(eng::Ease::In);
        co_await bursts->finished;
        // Here only is_valid() is asked, since stopped() is already true after death and would end
        // this before the last explosions and queue_free().
        if (!is_valid()) co_return;
        if (eng::Node3D* still = _explosion_area.get())
            VFX_Utils::make_vfxs_in_region(nullptr, {explosionVFX}, nullptr, still, LAST_EXPLOSIONS, 0.0);
    }
    queue_free();
}

const eng::SceneRegistration registration{AI_Brawny::SCENE_PATH, build_scene};
const eng::SceneRegistration floor_registration{AI_Brawny::FLOOR_SCENE_PATH, build_floor};
