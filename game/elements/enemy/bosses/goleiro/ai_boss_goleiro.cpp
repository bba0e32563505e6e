/*
 * Runs a boss on a rolling ball with Ju on top: it slides along x after a target, kicks the ball,
 * shoots from its hands and body, and gets stuck when it overruns its limit too fast. Each physics
 * frame moves the body and then picks Ju's walk or idle, unless a special animation is set. Longer
 * actions are coroutines that share flags such as locked, dead and _hand_busy, and read them again
 * after waiting. Movement starts once record_origin has stored the rest position. The second half
 * draws Ju and builds the scene whose node names _ready looks up.
 */
#include "game/elements/enemy/bosses/goleiro/ai_boss_goleiro.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/access/accessibility_high_contrast_object.h"
#include "engine/anim/animation.h"
#include "engine/anim/animation_player.h"
#include "engine/audio/sound_emitter_3d.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/str.h"
#include "engine/coro/await_frame.h"
#include "engine/coro/await_signal.h"
#include "engine/events/key.h"
#include "engine/input/input.h"
#include "engine/math/basis.h"
#include "engine/physics/area_3d.h"
#include "engine/physics/character_body_3d.h"
#include "engine/physics/collision_shape_3d.h"
#include "engine/physics/sphere_shape_3d.h"
#include "engine/render/animated_sprite_3d.h"
#include "engine/render/box_mesh.h"
#include "engine/render/image.h"
#include "engine/render/image_texture.h"
#include "engine/render/mesh_instance_3d.h"
#include "engine/render/noise_texture_2d.h"
#include "engine/render/sphere_mesh.h"
#include "engine/render/sprite_frames.h"
#include "engine/render/standard_material_3d.h"
#include "engine/render/visible_on_screen_notifier_3d.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/resource_registration.h"
#include "engine/scene/scene_registration.h"
#include "game/elements/colors/kv7_colors.h"
#include "game/elements/enemy/bosses/goleiro/bossGoleiro/boss_goleiro_hand.h"
#include "game/elements/enemy/bosses/goleiro/boss_goleiro_ball.h"
#include "game/elements/enemy/bosses/goleiro/boss_goleiro_hand_aim.h"
#include "game/elements/enemy/bosses/goleiro/boss_goleiro_score.h"
#include "game/elements/enemy/projectiles/enemy_shot_scenes.h"
#include "game/modules/text_flow/text_flow_bubble_speaker.h"
#include "game/modules/text_flow/text_flow_player_bubbles.h"
#include "game/systems/health/health.h"
#include "game/systems/level/level_commands.h"
#include "game/systems/pooling/instantiate_utils.h"
#include "game/systems/screen/camera_shake_data.h"
#include "game/systems/screen/camera_shake_recipes.h"
#include "game/systems/utils/node_3d_shaker.h"
#include "game/systems/utils/vfx_utils.h"

namespace {

constexpr double READY_DELAY = 0.1;
// Ju moves her legs above this speed; the walk plays from 0.75 to 1.5 times as fast up to speed 3.
constexpr float MOVE_SPEED = 0.25f;
constexpr float MOVE_FAST = 3.0f;
constexpr double MOVE_SCALE_MIN = 0.75;
constexpr double MOVE_SCALE_MAX = 1.5;
// The developer key's damage, every physics frame it is held.
constexpr float KEY_DAMAGE = 20.0f;
// The kick's feedback on the body.
constexpr float KICK_SCALE = 1.25f;
constexpr double KICK_SCALE_SECONDS = 0.6;
// The bump after a touch of the ball.
constexpr double BUMP_SECONDS = 0.175;
constexpr float BUMP_DISTANCE = 0.2f;
// The hands' attacks.
constexpr double HAND_TO_MARKER = 0.5;
constexpr double HAND_AIM_PAUSE = 0.5;
constexpr double HEAVY_RECOIL = 0.5;
constexpr float HEAVY_BUMP = 2.0f;
constexpr double HEAVY_PAUSE = 0.25;
constexpr float BURST_BUMP = 0.2f;
// The recoil and pause shares add up to 1, so one burst shot takes exactly the interval: at 0.2 s,
// 0.17 s of recoil and 0.03 s of rest.
constexpr double BURST_RECOIL_SHARE = 0.85;
constexpr double BURST_PAUSE_SHARE = 0.15;
constexpr float BURST_SPREAD_DEGREES = 5.0f;
constexpr double HAND_BACK = 0.5;
constexpr double HAND_REST = 0.25;
constexpr float SHOT_HEIGHT = 0.25f;
// The stuck pose.
constexpr double POSE_IN = 0.15;
constexpr double POSE_OUT = 0.25;
// The body's arrows: a pause after the centre, after R1/L1 and after R2/L2.
constexpr double ARROW_PAUSE = 0.05;
const eng::Vector3 ARROW_ROTATION(0.0f, 0.0f, 1.0f);
// The death.
constexpr float DEATH_RISE = 40.0f;
constexpr double DEATH_RISE_SECONDS = 3.0;
constexpr double CHEER_HOLD = 3.0;

// Serves both as the direction of a hand's recoil and as the axis the ball rolls around.
const eng::Vector3 FORWARD_AXIS(0.0f, 0.0f, -1.0f);

// A hand's recoil: from the marker out along -z by `bump` and back, at progress v.
eng::Vector3 recoil_point(eng::Vector3 marker, float bump, float v) {
    return marker + FORWARD_AXIS * (bump * (1.0f - (2.0f * v - 1.0f) * (2.0f * v - 1.0f)));
}

// `world` seen from `parent`'s frame.
eng::Transform3D local_of(const eng::Node3D* parent, const eng::Transform3D& world) {
    return parent ? parent->get_global_transform().affine_inverse() * world : world;
}

}  // namespace

// ---------------------------------------------------------------- life

void Boss_Goleiro::_ready() {
    // The lookups go from the outside in: the graphic before the hand aim, the aim before the
    // hands. A node that is not found, or has another type, leaves an empty reference, and the
    // methods that use it check for that.
    _body = dynamic_cast<eng::CharacterBody3D*>(get_node_or_null("GoleiroBody"));
    _graphic = dynamic_cast<eng::Node3D*>(get_node_or_null("GoleiroBody/Node3DShaker/BossGraphic"));
    if (eng::Node3D* g = _graphic.get()) {
        _hand_aim = dynamic_cast<eng::Node3D*>(g->get_node_or_null("Boss Hand Aim"));
        _stuck_pose = dynamic_cast<eng::Node3D*>(g->get_node_or_null("Stuck Pose"));
    }
    if (eng::Node3D* aim = _hand_aim.get()) {
        _hands[0] = dynamic_cast<Boss_Goleiro_Hand*>(aim->get_node_or_null("bossGoleiro_hand_L"));
        _hands[1] = dynamic_cast<Boss_Goleiro_Hand*>(aim->get_node_or_null("bossGoleiro_hand_R"));
    }
    _popo_body = dynamic_cast<eng::Node3D*>(find_child("boss03_popo"));
    if (eng::Node3D* p = _popo_body.get()) _popo = dynamic_cast<eng::Node3D*>(p->get_node_or_null("popo"));
    _sprite = dynamic_cast<eng::AnimatedSprite3D*>(find_child("JuMagenta"));
    _health = dynamic_cast<Health*>(find_child("BossHealth"));
    _placar = dynamic_cast<Boss_Goleiro_Placar*>(find_child("PlacarScore"));
    _super_shot = eng::load<eng::PackedScene>(enemy_shot_scenes::SUPER);
    _basic_shot = eng::load<eng::PackedScene>(enemy_shot_scenes::BASIC);
    report_missing_parts();

    if (eng::Area3D* sensor = dynamic_cast<eng::Area3D*>(get_node_or_null("GoleiroBody/BallSensor"))) {
        sensor->body_entered.connect(this, &Boss_Goleiro::on_sensor_entered);
        sensor->body_exited.connect(this, &Boss_Goleiro::on_sensor_exited);
    }
    eng::AnimatedSprite3D* s = _sprite.get();
    _speaker = std::make_shared<TextFlowBubbleSpeaker>(
        s ? dynamic_cast<eng::Node3D*>(s->get_node_or_null("Bubble Pos")) : nullptr, eng::Vector3(),
        SpeakerVoice::Ju);
    _speaker->bubble_started.connect(this, &Boss_Goleiro::on_bubble_started);
    _speaker->bubble_finished.connect(this, &Boss_Goleiro::on_bubble_finished);
    if (TextFlowPlayerBubbles* player = flow.get()) player->set_speaker(_speaker.get(), speaker_id);
    // She counts as scenery for high contrast until show_high_contrast moves her to the enemy
    // group.
    if (auto* contrast = dynamic_cast<eng::AccessibilityHighContrastObject*>(
            find_child("AccessibilityHighContrastObject")))
        contrast->change_group("scenery");
    eng::start(record_origin());
}

// Collects the names into one list, so several absent parts give a single error. It does not stop
// the boss.
void Boss_Goleiro::report_missing_parts() const {
    std::string missing;
    const auto need = [&missing](bool present, const char* name) {
        if (!present) missing += eng::str(missing.empty() ? "" : ", ", name);
    };
    need(_body.get(), "GoleiroBody");
    need(_graphic.get(), "BossGraphic");
    need(_hands[0].get(), "bossGoleiro_hand_L");
    need(_hands[1].get(), "bossGoleiro_hand_R");
    need(_stuck_pose.get(), "Stuck Pose");
    need(_popo_body.get(), "boss03_popo");
    need(_sprite.get(), "JuMagenta");
    need(_health.get(), "BossHealth");
    need(_placar.get(), "PlacarScore");
    need(flow.get(), "flow");
    if (missing.empty()) return;
    eng::push_error(eng::str("[boss] ", get_name(), " lacks ", missing, "; what needs it is left out"));
}

// Stores the rest position twice: the local one is what follow adds its distance to, the global
// one is what the target's x is compared with. The flag comes last, since _physics_process would
// otherwise move the boss from an origin not yet recorded.
eng::Coro<> Boss_Goleiro::record_origin() {
    co_await eng::seconds(READY_DELAY);
    origin = get_position();
    origin_global = get_global_position();
    set_shake(false);
    readied = true;
}

// Turning around -z moves the ball's top toward +x for a positive velocity and multiplier, so it
// rolls the way it travels. While locked the velocity reads as zero and the ball stands still.
void Boss_Goleiro::_process(double delta) {
    if (eng::Node3D* p = _popo.get())
        p->rotate_object_local(FORWARD_AXIS,
                               get_current_velocity().x * velocity_ball_multiplier * float(delta));
}

// follow comes first because update_sprite reads the velocity it sets. The cooldown simply runs on
// below zero; on_sensor_entered asks just whether it is above.
void Boss_Goleiro::_physics_process(double delta) {
    if (!readied) return;
    follow(float(delta));
    update_sprite();
    attack_cooldown -= delta;
    if (Health* h = health(); h && eng::Input::is_key_pressed(eng::Key::K))
        h->damage(std::make_shared<Health::DamageData>(KEY_DAMAGE));
}

// ---------------------------------------------------------------- following

void Boss_Goleiro::set_target(eng::Node3D* target) {
    _target = target;
    if (auto* aim = dynamic_cast<Boss_Goleiro_HandAim*>(_hand_aim.get())) aim->set_target(target);
}

// Reports zero while locked, although curr_velocity then already holds the speed for the way back.
eng::Vector3 Boss_Goleiro::get_current_velocity() const {
    return locked ? eng::Vector3() : eng::Vector3(curr_velocity, 0.0f, 0.0f);
}

// Moves curr_distance, the offset along x from the origin, like a damped spring: braking first,
// then a pull toward the target, then the step. While locked the offset stays as it is and just
// the velocity for the release is prepared, so an offset of 4 gives -4.
void Boss_Goleiro::follow(float dt) {
    const float limit = limit_distance;
    if (locked) {
        // Once the lock ends the body heads back toward its origin.
        curr_velocity = -curr_distance;
        return;
    }
    const eng::Node3D* target = _target.get();
    // The target is followed up to the limit: with a limit of 4, a target 6 to the right of the
    // origin counts as 4. Without a target the goal is the origin itself.
    const float followed =
        target ? std::clamp(target->get_global_position().x - origin_global.x, -limit, limit) : 0.0f;
    const float braking = (target ? velocity_depreciation : velocity_depreciation_targetless) * dt;
    // Braking stops at zero instead of passing it: velocity 1 with a braking of 1.5 becomes 0, not
    // -0.5.
    curr_velocity = curr_velocity > 0.0f ? std::max(0.0f, curr_velocity - braking)
                                         : std::min(0.0f, curr_velocity + braking);
    // The pull grows with the gap, so the body can still be fast when it reaches the goal and run
    // past it; that is how it gets beyond the limit.
    curr_velocity += (followed - curr_distance) * velocity_add * dt;
    curr_distance += curr_velocity * dt;
    if (curr_distance < -limit || curr_distance > limit) {
        const float speed = std::abs(curr_velocity);
        // Speed beyond the threshold lengthens the lock: with a threshold of 5 and 0.1 s per unit,
        // a speed of 8 adds 0.3 s. A slower overrun just bounces.
        if (speed >= velocity_to_lock)
            eng::start(lock(extra_lock_time_per_extra_velocity * double(speed - velocity_to_lock)));
        // The bounce turns the body round at half speed, so 8 becomes -4.
        curr_velocity = -curr_velocity / 2.0f;
    }
    // Written from the origin each time rather than added to the last position, so y and z stay at
    // the origin's values and other changes to the position do not last.
    set_position(origin + eng::Vector3(curr_distance, 0.0f, 0.0f));
}

void Boss_Goleiro::set_shake(bool on) {
    if (auto* shaker = dynamic_cast<Node3DShaker*>(get_node_or_null("GoleiroBody/Node3DShaker")))
        shaker->set_shake_amplitude_ratio(on ? 1.0f : 0.0f);
}

// locked is set before Ju's animation starts, because ju_stuck tests it once the fall is over.
eng::Coro<> Boss_Goleiro::lock(double extra_time) {
    locked = true;
    set_shake(true);
    eng::start(ju_stuck());
    change_locked.emit(true);
    co_await eng::seconds(lock_time + extra_time);
    // Death during the wait keeps the boss locked and shaking, so the release below must not run.
    if (dead) co_return;
    remove_animation("stuck");
    // Started after "stuck" is off the stack, so that it takes over from whatever the removal
    // began.
    eng::start(play_special("stand_up", false));
    locked = false;
    set_shake(false);
    change_locked.emit(false);
}

// ---------------------------------------------------------------- states

void Boss_Goleiro::set_state(State state) {
    _state = state;
    const bool vulnerable = state == State::Vulnerable;
    if (Health* h = health())
        h->damage_reduction = vulnerable ? vulnerable_damage_reduction : normal_damage_reduction;
    if (vulnerable) {
        eng::start(ju_vulnerable());
        return;
    }
    remove_animation("vulnerable_loop");
    remove_animation("vulnerable_begin");
    eng::start(play_special("stand_up", false));
}

void Boss_Goleiro::show_high_contrast() {
    if (auto* contrast = dynamic_cast<eng::AccessibilityHighContrastObject*>(
            find_child("AccessibilityHighContrastObject")))
        contrast->change_group("enemy");
}

// Finishes when the squash of the graphic has finished, so a caller can wait for the whole hit.
// Without a scoreboard or health the other effects still happen.
eng::Coro<> Boss_Goleiro::hit_in_the_head() {
    set_vulnerable();
    if (Boss_Goleiro_Placar* p = placar()) p->hurt();
    if (Health* h = health())
        h->damage(std::make_shared<Health::DamageData>(damage_per_head_hit, this, true, false));
    eng::load<CameraShakeData>(camera_shake_recipes::SMALL)->screen_shake();
    co_await head_animation();
}

// The player reports the end of whatever it played, so the loop goes on until the name is
// "hit_head". "RESET" then puts the graphic's scale back to 1. Without a player or that animation
// it returns at once.
eng::Coro<> Boss_Goleiro::head_animation() {
    auto* player = dynamic_cast<eng::AnimationPlayer*>(get_node_or_null("AnimationPlayer"));
    if (!player || !player->has_animation("hit_head")) co_return;
    player->play("hit_head");
    while (true) {
        const std::string finished = co_await player->animation_finished;
        if (finished == "hit_head") break;
    }
    player->play("RESET");
}

// dead is set first, so a lock that is still waiting ends without releasing the boss. locked stops
// the following and keeps new hand attacks from starting.
eng::Coro<> Boss_Goleiro::die() {
    dead = true;
    locked = true;
    set_shake(true);
    post("SFX/DeathSFX");
    speak(speech_end);
    eng::start(push_animation("stuck", true));
    if (eng::AnimatedSprite3D* s = sprite()) s->play("stuck");
    if (Boss_Goleiro_Placar* p = placar()) p->dead();
    eng::CharacterBody3D* b = body();
    auto* region = b ? dynamic_cast<eng::Node3D*>(b->get_node_or_null("SpawnArea")) : nullptr;
    // Without the body or its SpawnArea there is neither an explosion nor a rise, and the death
    // ends here.
    if (!b || !region) co_return;
    co_await VFX_Utils::make_boss_explosion(b, region);
    // Fetched again because the body may be gone after the explosion. The sprite, hands and ball
    // are below it and rise with it; the scoreboard hangs on the boss itself and stays. Nothing
    // waits for the tween, so this coroutine ends as the rise begins.
    if (eng::CharacterBody3D* rising = body()) {
        auto rise = rising->create_tween();
        rise->tween_property(rising, eng::prop::position_y, DEATH_RISE, DEATH_RISE_SECONDS)
            .set_ease(eng::Ease::Out)
            .set_trans(eng::Trans::Cubic);
    }
}

// The name is a path below the graphic, such as "SFX/DeathSFX". An unknown path makes no sound and
// gives no message.
void Boss_Goleiro::post(std::string_view sound) const {
    const eng::Node3D* g = _graphic.get();
    if (auto* emitter =
            g ? dynamic_cast<eng::SoundEmitter3D*>(g->get_node_or_null(std::string(sound))) : nullptr)
        emitter->post_event();
}

// ---------------------------------------------------------------- talk

void Boss_Goleiro::speak(const std::string& id, bool loops) {
    if (TextFlowPlayerBubbles* player = flow.get()) player->start_flow(id, loops);
}

// Two steps: start the line, then wait for speech_finished. The boss is held weakly and the id
// copied, since the command may run long after this call.
Level::CmdRef Boss_Goleiro::cmd_speak_wait(const std::string& id) {
    eng::Weak<Boss_Goleiro> self(this);
    const auto say = eng::Callable<void()>(
        [self, id] {
            Boss_Goleiro* boss = self.get();
            if (!boss) return;
            boss->speak(id);
            const TextFlowPlayerBubbles* player = boss->flow.get();
            if (player && player->is_playing()) return;
            // A line that shows no bubble would leave the wait without an end.
            eng::push_warning(eng::str("[boss] Ju's line \"", id, "\" shows nothing"));
            eng::start(boss->finish_speech_next_frame());
        },
        eng::str("Ju says ", id));
    return cmd_sequence({cmd_callable(say), cmd_wait_signal(speech_finished, this, "speech_finished")});
}

// The extra frame lets the wait step begin first; a signal sent from the start step itself would
// find nobody waiting.
eng::Coro<> Boss_Goleiro::finish_speech_next_frame() {
    co_await eng::next_frame();
    speech_finished.emit();
}

// Speech gives way to a running special animation, so a line spoken while she is stuck does not
// change her pose.
void Boss_Goleiro::on_bubble_started() {
    if (_special.empty()) eng::start(push_animation("speech", true));
}

// Safe to call when "speech" was not pushed, because removing a name that is not on the stack does
// nothing. The signal is sent in both cases.
void Boss_Goleiro::on_bubble_finished() {
    remove_animation("speech");
    speech_finished.emit();
}

// ---------------------------------------------------------------- Ju's sprite

void Boss_Goleiro::update_sprite() {
    eng::AnimatedSprite3D* s = sprite();
    if (!s || !_special.empty()) return;
    const float speed = std::abs(curr_velocity);
    if (speed > MOVE_SPEED) {
        if (s->get_animation() != "move" || !s->is_playing()) s->play("move");
        s->set_flip_h(curr_velocity > 0.0f);
        // Speed 1.5 is half of MOVE_FAST and gives 0.75 + 0.75 * 0.5 = 1.125; from speed 3 on it
        // stays at 1.5.
        s->set_speed_scale(MOVE_SCALE_MIN +
                           (MOVE_SCALE_MAX - MOVE_SCALE_MIN) * std::min(speed, MOVE_FAST) / MOVE_FAST);
        return;
    }
    if (s->get_animation() != "idle" || !s->is_playing()) s->play("idle");
    s->set_speed_scale(1.0);
}

// Waits for either signal, because a looping animation reports a loop and a one-shot an end. It
// watches the sprite, not a certain animation, so a caller must check whether its own was replaced
// meanwhile.
eng::Coro<> Boss_Goleiro::wait_cycle() {
    eng::AnimatedSprite3D* s = sprite();
    if (!s) co_return;
    std::vector<eng::SignalRef> cycle_ends;
    cycle_ends.emplace_back(s->animation_finished);
    cycle_ends.emplace_back(s->animation_looped);
    co_await eng::any_of(std::move(cycle_ends));
}

// Sets the animation that overrides walk and idle. Each call takes a new serial, and one that
// wakes up with an old serial leaves _special alone: if "cheer" holds 5 and "pre_stuck" takes 6,
// the end of "cheer" clears nothing. The name is taken by value because the coroutine may outlive
// the caller's string.
eng::Coro<> Boss_Goleiro::play_special(std::string name, bool loop, double hold) {
    const std::uint64_t serial = ++_special_serial;
    _special = name;
    eng::AnimatedSprite3D* s = sprite();
    const bool playable = s && s->get_sprite_frames() && s->get_sprite_frames()->has_animation(name);
    if (!playable)
        eng::push_warning(eng::str("[boss] Ju has no animation \"", name, "\""));
    else
        s->play(name);
    // A looping special returns at once and stays set until another special replaces it or
    // remove_animation clears it.
    if (loop) co_return;
    if (playable) co_await wait_cycle();
    if (!sprite() || serial != _special_serial) co_return;
    if (hold > 0.0) co_await eng::seconds(hold);
    // Checked again because another special may have started during the hold.
    if (serial == _special_serial) _special.clear();
}

// Stacked animations cover each other: the newest plays, and removing it brings back the one
// below. A looping one stays until remove_animation is called with its name; a one-shot takes
// itself off after its cycle.
eng::Coro<> Boss_Goleiro::push_animation(std::string name, bool loop) {
    _stack.push_back(name);
    co_await play_special(_stack.back(), loop);
    if (!loop && sprite()) remove_animation(name);
}

void Boss_Goleiro::remove_animation(const std::string& name) {
    const auto at = std::find(_stack.begin(), _stack.end(), name);
    if (at == _stack.end()) return;
    _stack.erase(at);
    if (_stack.empty()) {
        // Raising the serial makes a play_special that is still waiting give up, so it cannot
        // touch a later special. With _special empty, walk and idle take over again.
        ++_special_serial;
        _special.clear();
        return;
    }
    // With "stuck" below "vulnerable_loop", removing the upper one plays "stuck" again. It is
    // started as looping, so it stays set until it is removed as well.
    eng::start(play_special(_stack.back(), true));
}

// "pre_stuck" has two poses at 6 per second, about 0.33 s. Pushing "stuck" after the lock had
// already ended would leave it on the stack, since lock has by then done its removal.
eng::Coro<> Boss_Goleiro::ju_stuck() {
    if (Boss_Goleiro_Placar* p = placar()) p->do_surprise();
    co_await play_special("pre_stuck", false);
    // A lock shorter than the fall into it ends before Ju is stuck.
    if (locked) co_await push_animation("stuck", true);
}

// "vulnerable_begin" lasts 0.5 s and removes itself. If the state has changed back meanwhile, the
// loop must not be pushed, because set_state has already done its clean-up.
eng::Coro<> Boss_Goleiro::ju_vulnerable() {
    if (Boss_Goleiro_Placar* p = placar()) p->do_surprise();
    eng::start(push_animation("vulnerable_begin", false));
    co_await wait_cycle();
    if (_state == State::Vulnerable) co_await push_animation("vulnerable_loop", true);
}

// ---------------------------------------------------------------- the ball

void Boss_Goleiro::on_sensor_entered(eng::Node3D* body) {
    auto* ball = dynamic_cast<Boss_Goleiro_Ball*>(body);
    if (!ball || attack_cooldown > 0.0 || !_special.empty()) return;
    _captured = ball;
    eng::start(attack());
}

// Forgets the ball just if it is the captured one, so another body leaving does not spoil the
// kick.
void Boss_Goleiro::on_sensor_exited(eng::Node3D* body) {
    if (body && body == _captured.get()) _captured = nullptr;
}

// The cooldown starts with the wind-up, which takes about 0.33 s. A ball that leaves the sensor
// during it is no longer captured: the kick is then played but moves nothing.
eng::Coro<> Boss_Goleiro::attack() {
    attack_cooldown = ball_attack_cooldown;
    co_await play_special("pre_attack", false);
    eng::start(play_special("attack", false));
    if (Boss_Goleiro_Placar* p = placar()) p->do_something();
    if (eng::Node3D* popo = _popo_body.get()) {
        // An older tween would go on writing the scale and fight the new one.
        if (_popo_tween) _popo_tween->kill();
        popo->set_scale(eng::Vector3(1.0f, 1.0f, 1.0f) * KICK_SCALE);
        _popo_tween = popo->create_tween();
        _popo_tween
            ->tween_property(popo, eng::prop::scale, eng::Vector3(1.0f, 1.0f, 1.0f), KICK_SCALE_SECONDS)
            .set_ease(eng::Ease::Out)
            .set_trans(eng::Trans::Spring);
    }
    // The ball flies straight away from the boss: an offset of (3, 0, 4) has length 5 and gives
    // the direction (0.6, 0, 0.8), times the attack velocity.
    if (Boss_Goleiro_Ball* ball = _captured.get())
        ball->set_ball_velocity((ball->get_global_position() - get_global_position()).normalized() *
                                ball_attack_velocity);
}

void Boss_Goleiro::bumped_ball() {
    eng::Node3D* popo = _popo_body.get();
    if (!popo) return;
    // Ends a bump still in progress, so that two tweens do not set the position in turn.
    if (_bump_tween) _bump_tween->kill();
    _bump_tween = popo->create_tween();
    eng::Weak<eng::Node3D> weak(popo);
    _bump_tween
        ->tween_method(
            eng::Callable<void(float)>(
                [weak](float v) {
                    if (eng::Node3D* p = weak.get())
                        p->set_position(eng::Vector3(eng::randf_range(-v, v), eng::randf_range(-v, v),
                                                     eng::randf_range(-v, v)) *
                                        BUMP_DISTANCE);
                },
                "bump"),
            1.0f, 0.0f, BUMP_SECONDS)
        .set_ease(eng::Ease::Out)
        .set_trans(eng::Trans::Sine);
}

// "pre_vulnerable" is played as looping and outside the stack, so it stays until the next special
// animation replaces it.
void Boss_Goleiro::on_goal_allied() {
    if (Boss_Goleiro_Placar* p = placar()) p->add_score(0, 1);
    post("SFX/GoalPlayerSFX");
    eng::start(play_special("pre_vulnerable", true));
}

// The cheer runs 0.5 s and holds for 3 s more. During these 3.5 s _special is set, so she neither
// walks nor starts a kick.
void Boss_Goleiro::on_goal_enemy() {
    if (Boss_Goleiro_Placar* p = placar()) p->add_score(1, 0);
    post("SFX/GoalAgainstSFX");
    eng::start(play_special("cheer", false, CHEER_HOLD));
}

// A body stuck on the negative side gets the mirrored pose. The release needs no handling here,
// because start_stuck_pose watches locked itself.
void Boss_Goleiro::on_change_locked(bool is_locked) {
    if (is_locked) eng::start(start_stuck_pose(curr_distance < 0.0f));
}

// ---------------------------------------------------------------- hands

void Boss_Goleiro::fire(const std::shared_ptr<eng::PackedScene>& scene, eng::Node3D* origin,
                        float turn_degrees) {
    if (!scene || !origin) return;
    eng::Node3D* shot = spawn(scene, {.transform = origin->get_global_transform()});
    if (!shot) return;
    eng::Vector3 at = shot->get_global_position();
    at.y = SHOT_HEIGHT;
    eng::Vector3 heading = shot->get_global_basis().get_column(2);
    heading.y = 0.0f;
    if (heading.is_zero_approx()) heading = eng::Vector3(0.0f, 0.0f, 1.0f);
    heading = heading.normalized().rotated(eng::Vector3::UP, turn_degrees * 3.14159265f / 180.0f);
    shot->set_global_transform(
        eng::Transform3D(eng::Basis::looking_at(heading, eng::Vector3::UP, true).orthonormalized(), at));
}

// Plays one attack of a hand as a single tween: to the marker, a pause, the shots with their
// recoil, back and a rest. A single heavy shot ignores amount and interval and takes 2.5 s in all;
// three burst shots at 0.2 s take 2.35 s. An attack on a busy side waits for its turn, while the
// other side is independent.
eng::Coro<> Boss_Goleiro::hand_attack(int side, int amount, double interval, bool single) {
    Boss_Goleiro_Hand* h = hand(side);
    if (locked || !h) co_return;
    h->set_process(false);
    while (_hand_busy[std::size_t(side)]) co_await eng::next_frame();
    // Read again, because the hand may be gone after the wait for the earlier attack.
    h = hand(side);
    eng::CharacterBody3D* b = body();
    auto* marker =
        b ? dynamic_cast<eng::Node3D*>(b->get_node_or_null(side == 0 ? "LeftShotOrigin" : "RightShotOrigin"))
          : nullptr;
    if (!h || !marker) co_return;
    _hand_busy[std::size_t(side)] = true;
    // Switched off again because the earlier attack switched it on when it ended; the hand's own
    // motion would otherwise work against the tween.
    h->set_process(false);
    // The way back uses the local transform, so it fits even if the boss has moved. The way out
    // starts from the fixed world transform and reads the marker anew at each step, since the
    // marker travels with the body.
    const eng::Transform3D t0 = h->get_transform();
    const eng::Transform3D w0 = h->get_global_transform();
    eng::Weak<Boss_Goleiro_Hand> weak_hand(h);
    eng::Weak<eng::Node3D> weak_marker(marker);
    eng::Weak<eng::Node3D> weak_origin(side == 0 ? hand_shoot_origin_l : hand_shoot_origin_r);
    auto tween = create_tween();
    _hand_tweens[std::size_t(side)] = tween;
    tween
        ->tween_method(
            eng::Callable<void(float)>(
                [weak_hand, weak_marker, w0](float v) {
                    Boss_Goleiro_Hand* hh = weak_hand.get();
                    const eng::Node3D* m = weak_marker.get();
                    if (hh && m) hh->set_global_transform(w0.interpolate_with(m->get_global_transform(), v));
                },
                "hand to marker"),
            0.0f, 1.0f, HAND_TO_MARKER)
        .set_ease(eng::Ease::Out);
    tween->tween_interval(HAND_AIM_PAUSE);
    // Adds one recoil to the tween. The marker is read at each step, so the hand stays with a
    // moving body; only the position changes and the aim is kept.
    const auto recoil = [&](float bump, double seconds, eng::Trans trans) {
        tween
            ->tween_method(
                eng::Callable<void(float)>(
                    [weak_hand, weak_marker, bump](float v) {
                        Boss_Goleiro_Hand* hh = weak_hand.get();
                        const eng::Node3D* m = weak_marker.get();
                        if (hh && m) hh->set_global_position(recoil_point(m->get_global_position(), bump, v));
                    },
                    "recoil"),
                0.0f, 1.0f, seconds)
            .set_ease(eng::Ease::Out)
            .set_trans(trans);
    };
    eng::Weak<Boss_Goleiro> self(this);
    const int shots = single ? 1 : amount;
    for (int i = 0; i < shots; ++i) {
        tween->tween_callback(eng::Callable<void()>(
            [self, weak_origin, single] {
                Boss_Goleiro* boss = self.get();
                if (!boss) return;
                boss->fire(single ? boss->_super_shot : boss->_basic_shot, weak_origin.get(),
                           single ? 0.0f : eng::randf_range(-BURST_SPREAD_DEGREES, BURST_SPREAD_DEGREES));
            },
            "hand shot"));
        if (single) {
            recoil(HEAVY_BUMP, HEAVY_RECOIL, eng::Trans::Quint);
            tween->tween_interval(HEAVY_PAUSE);
        } else {
            recoil(BURST_BUMP, interval * BURST_RECOIL_SHARE, eng::Trans::Quint);
            tween->tween_interval(interval * BURST_PAUSE_SHARE);
        }
    }
    tween->tween_property(h, eng::prop::transform, t0, HAND_BACK).set_ease(eng::Ease::Out);
    tween->tween_interval(HAND_REST);
    tween->tween_callback(eng::Callable<void()>(
        [weak_hand] {
            if (Boss_Goleiro_Hand* hh = weak_hand.get()) hh->set_process(true);
            eng::print("process mode is back");
        },
        "process mode is back"));
    while (tween->is_valid() && tween->is_running()) co_await eng::next_frame();
    // Also reached when start_stuck_pose kills the tween. The callback that turns the hand's
    // processing on is then skipped, and end_stuck_pose does that instead.
    _hand_busy[std::size_t(side)] = false;
}

// Holds the hands in a fixed pose for as long as the boss is locked, then lets them return. After
// death locked stays set, so the pose is kept.
eng::Coro<> Boss_Goleiro::start_stuck_pose(bool inverted) {
    eng::Node3D* pose = _stuck_pose.get();
    if (!pose) co_return;
    // Mirroring must come before the pose points are read: it moves PoseL from x -1.1 to 1.1 and
    // PoseR from 1.5 to -1.5.
    pose->set_scale(eng::Vector3(inverted ? -1.0f : 1.0f, 1.0f, 1.0f));
    if (_pose_tween) _pose_tween->kill();
    // Hand attacks in progress are cut off, so their tweens do not pull the hands out of the pose.
    for (std::shared_ptr<eng::Tween>& t : _hand_tweens)
        if (t) t->kill();
    _pose_tween = create_tween();
    _pose_tween->set_parallel(true);
    for (int side = 0; side < 2; ++side) {
        Boss_Goleiro_Hand* h = hand(side);
        auto* point = dynamic_cast<eng::Node3D*>(pose->get_node_or_null(side == 0 ? "PoseL" : "PoseR"));
        if (!h || !point) continue;
        h->set_process(false);
        _pose_tween
            ->tween_property(h, eng::prop::transform,
                             local_of(h->get_parent_node_3d(), point->get_global_transform()), POSE_IN)
            .set_ease(eng::Ease::InOut);
    }
    while (locked) co_await eng::next_frame();
    co_await end_stuck_pose();
}

// The idle markers and the hands have the same parent, so the markers' local transforms can be
// used without conversion.
eng::Coro<> Boss_Goleiro::end_stuck_pose() {
    if (_pose_tween) _pose_tween->kill();
    eng::Node3D* aim = _hand_aim.get();
    if (!aim) co_return;
    _pose_tween = create_tween();
    _pose_tween->set_parallel(true);
    for (int side = 0; side < 2; ++side) {
        Boss_Goleiro_Hand* h = hand(side);
        auto* idle = dynamic_cast<eng::Node3D*>(aim->get_node_or_null(side == 0 ? "IdleL" : "IdleR"));
        if (h && idle)
            _pose_tween->tween_property(h, eng::prop::transform, idle->get_transform(), POSE_OUT)
                .set_ease(eng::Ease::InOut);
    }
    // Keeps its own reference, because a new lock may replace _pose_tween while this waits.
    auto tween = _pose_tween;
    while (tween->is_valid() && tween->is_running()) co_await eng::next_frame();
    for (int side = 0; side < 2; ++side)
        if (Boss_Goleiro_Hand* h = hand(side)) h->set_process(true);
}

// ---------------------------------------------------------------- the body's shots

void Boss_Goleiro::shoot() {
    const int shot = _next_shot;
    _next_shot = (_next_shot + 1) % 4;
    if (shot < 3) {
        eng::start(shoot_arrow());
        return;
    }
    auto* center = dynamic_cast<eng::Node3D*>(get_node_or_null("GoleiroBody/ShootSpawn/Center"));
    if (center && _super_shot) spawn(_super_shot, {.transform = center->get_global_transform()});
}

// Fires five basic shots in three volleys, 0.05 s apart: the centre, then the inner pair, then the
// outer pair. The markers step back toward the sides, which together with the delay gives the
// arrow its shape.
eng::Coro<> Boss_Goleiro::shoot_arrow() {
    static const std::vector<std::vector<const char*>> VOLLEYS{{"Center"}, {"R1", "L1"}, {"R2", "L2"}};
    for (const std::vector<const char*>& volley : VOLLEYS) {
        // Looked up for each volley, since the boss may leave the tree between them. Positions are
        // read afresh too, so a moving body shifts the later shots.
        auto* spawn_node = dynamic_cast<eng::Node3D*>(get_node_or_null("GoleiroBody/ShootSpawn"));
        if (!spawn_node) co_return;
        for (const char* name : volley)
            if (auto* marker = dynamic_cast<eng::Node3D*>(spawn_node->get_node_or_null(name)))
                InstantiateUtils::InstantiatePositionRotation(_basic_shot, marker->get_global_position(),
                                                              ARROW_ROTATION);
        co_await eng::seconds(ARROW_PAUSE);
    }
}

// ---------------------------------------------------------------- the scene

namespace {

constexpr std::string_view JU_FRAMES = "res://elements/enemy/bosses/goleiro/ju_sprite_frames";
// Ju's sprite, in pixels and world units; her feet stand on the sprite's origin.
constexpr int JU_WIDTH = 32;
constexpr int JU_HEIGHT = 40;
// 40 rows make Ju 1.6 units tall, which puts the bubble marker at 2.0 above her head.
constexpr float JU_PIXEL = 0.04f;
// The rolling body, a ball under her.
constexpr float BODY_RADIUS = 1.1f;
// Wider than the body's 1.1, so the ball is noticed before it touches.
constexpr float SENSOR_RADIUS = 1.8f;
constexpr float HEALTH = 600.0f;
constexpr float SHAKE_AMPLITUDE = 0.12f;
constexpr double HIT_HEAD_SECONDS = 0.6;
const eng::Vector3 HANDS_AT(0.0f, 1.4f, 0.0f);
const eng::Vector3 IDLE_L(-1.9f, 0.0f, 0.4f);
const eng::Vector3 IDLE_R(1.9f, 0.0f, 0.4f);

// One of Ju's poses: arms (0 down, 1 up), a crouch of rows, an open mouth, closed eyes, a lean of columns.
struct JuPose {
    float arms = 0.0f;
    int crouch = 0;
    bool mouth = false;
    bool eyes_shut = false;
    int lean = 0;
};

// Paints one pose from rectangles, with face details after the skin they lie on. Crouch moves the
// figure down and lean moves it sideways. Columns are not clipped: the gloves reach from column 3
// to 28 of 32, so a lean of more than 3 would leave the image.
std::shared_ptr<eng::Texture2D> draw_ju(const JuPose& pose) {
    auto image = eng::Image::create(JU_WIDTH, JU_HEIGHT);
    const eng::Color skin(0.78f, 0.55f, 0.4f);
    const eng::Color hair = KV7Colors::GREY_DARK;
    const eng::Color glove(0.55f, 0.95f, 0.45f);
    const auto rect = [&](int x, int y, int w, int h, eng::Color c) {
        // A crouch of 5 starts the legs at row 33, so 7 of their 12 rows remain and she seems to
        // sink into the ball.
        const int top = std::max(0, y + pose.crouch);
        const int bottom = std::min(top + h, JU_HEIGHT);
        if (bottom > top) image->fill_rect(eng::Rect2i(x + pose.lean, top, w, bottom - top), c);
    };
    rect(9, 1, 14, 6, hair);
    rect(10, 5, 12, 10, skin);
    rect(12, 8, 2, pose.eyes_shut ? 1 : 2, hair);
    rect(18, 8, 2, pose.eyes_shut ? 1 : 2, hair);
    rect(14, 12, 4, pose.mouth ? 2 : 1, KV7Colors::RED_LIGHT);
    rect(8, 15, 16, 13, KV7Colors::MAGENTA);
    rect(14, 17, 4, 4, KV7Colors::MAGENTA_VERY_BRIGHT);
    const int arm_top = 16 - int(pose.arms * 12.0f);
    rect(4, arm_top, 3, 10, skin);
    rect(25, arm_top, 3, 10, skin);
    rect(3, arm_top - 3, 5, 4, glove);
    rect(24, arm_top - 3, 5, 4, glove);
    rect(10, 28, 5, 12, hair);
    rect(17, 28, 5, 12, hair);
    return eng::ImageTexture::create_from_image(image);
}

struct JuAnimation {
    const char* name;
    std::vector<JuPose> poses;
    double fps;
    bool loop;
};

// The names are the ones update_sprite and play_special ask for. Poses divided by rate set the
// timing of the coroutines that wait for a cycle: "pre_attack" with two poses at 6 per second
// delays the kick by a third of a second.
std::shared_ptr<eng::Resource> make_ju_frames() {
    const std::vector<JuAnimation> animations{
        {"idle", {{0.1f}, {0.15f, 1}}, 3.0, true},
        {"move", {{0.3f, 0, false, false, -1}, {0.4f, 1}, {0.3f, 0, false, false, 1}, {0.4f, 1}}, 8.0, true},
        {"speech", {{0.2f, 0, true}, {0.25f}}, 6.0, true},
        {"pre_attack", {{0.6f, 2}, {0.8f, 3}}, 6.0, false},
        {"attack", {{1.0f, 0, true}, {0.7f}}, 6.0, false},
        {"pre_stuck", {{0.5f, 2, true}, {0.2f, 4, true}}, 6.0, false},
        {"stuck", {{0.0f, 5, false, true, -1}, {0.0f, 5, false, true, 1}}, 6.0, true},
        {"stand_up", {{0.2f, 3}, {0.1f, 1}}, 6.0, false},
        {"pre_vulnerable", {{0.9f, 0, true}, {0.8f, 1, true}}, 4.0, true},
        {"vulnerable_begin",
         {{0.5f, 2, true, true}, {0.2f, 4, true, true}, {0.0f, 5, true, true}},
         6.0,
         false},
        {"vulnerable_loop", {{0.0f, 5, true, true, -1}, {0.0f, 5, true, true, 1}}, 4.0, true},
        {"cheer", {{1.0f, 0, true}, {0.8f, 2, true}, {1.0f, 0, true}}, 6.0, false},
    };
    auto frames = std::make_shared<eng::SpriteFrames>();
    frames->remove_animation("default");
    for (const JuAnimation& animation : animations) {
        frames->add_animation(animation.name);
        frames->set_animation_speed(animation.name, animation.fps);
        frames->set_animation_loop(animation.name, animation.loop);
        for (const JuPose& pose : animation.poses) frames->add_frame(animation.name, draw_ju(pose));
    }
    return frames;
}

eng::Node3D* add_marker(eng::Node* parent, const char* name, eng::Vector3 at) {
    auto* marker = parent->add_new<eng::Node3D>(name);
    marker->set_position(at);
    return marker;
}

eng::SoundEmitter3D* add_sound(eng::Node* parent, const char* name, const char* event) {
    auto* emitter = parent->add_new<eng::SoundEmitter3D>(name);
    emitter->event = std::make_shared<eng::SoundEvent>(event);
    return emitter;
}

// The track addresses the graphic by its path from the boss, so renaming or moving a node on that
// path stops the head hit from showing.
std::shared_ptr<eng::Animation> graphic_scale(double length,
                                              std::vector<std::pair<double, eng::Vector3>> keys) {
    auto animation = std::make_shared<eng::Animation>(length);
    auto& track = animation->add_value_track("GoleiroBody/Node3DShaker/BossGraphic", eng::prop::scale);
    for (const auto& [t, v] : keys) track.insert_key(t, v);
    return animation;
}

// Builds what shakes and bounces with the body. The names must stay as _ready expects them. The
// outer ball node takes the kick's scale and the bump, the inner one the rolling, so these do not
// disturb each other.
void add_graphic(Boss_Goleiro& boss, eng::Node3D& graphic) {
    auto* popo = graphic.add_new<eng::Node3D>("boss03_popo");
    popo->set_position(eng::Vector3(0.0f, BODY_RADIUS, 0.0f));
    auto ball = std::make_shared<eng::SphereMesh>();
    ball->set_radius(BODY_RADIUS);
    ball->set_height(BODY_RADIUS * 2.0f);
    auto* rolling = popo->add_new<eng::MeshInstance3D>("popo", ball);
    rolling->set_material_override(std::make_shared<eng::StandardMaterial3D>(KV7Colors::PINK_DARK));
    auto band = std::make_shared<eng::BoxMesh>();
    // A little larger than the ball's diameter, 2.255 against 2.2, so it shows through the
    // surface; on a ball of one colour the rolling could not be seen.
    band->set_size(eng::Vector3(0.3f, BODY_RADIUS * 2.05f, BODY_RADIUS * 2.05f));
    rolling->add_new<eng::MeshInstance3D>("Band", band)
        ->set_material_override(std::make_shared<eng::StandardMaterial3D>(KV7Colors::MAGENTA_VERY_BRIGHT));

    auto* ju = graphic.add_new<eng::AnimatedSprite3D>("JuMagenta");
    ju->set_sprite_frames(eng::load<eng::SpriteFrames>(JU_FRAMES));
    ju->set_pixel_size(JU_PIXEL);
    ju->set_centered(false);
    ju->set_offset(eng::Vector2(-float(JU_WIDTH) / 2.0f, 0.0f));
    ju->set_billboard_mode(eng::Material::BillboardMode::FixedY);
    // Her feet stand at 1.98, slightly below the ball's top at 2.2, so she looks seated in it.
    ju->set_position(eng::Vector3(0.0f, BODY_RADIUS * 1.8f, 0.0f));
    add_marker(ju, "Bubble Pos", eng::Vector3(0.0f, 2.0f, 0.0f));

    auto* aim = graphic.add_new<Boss_Goleiro_HandAim>("Boss Hand Aim");
    aim->set_position(HANDS_AT);
    add_marker(aim, "IdleL", IDLE_L);
    add_marker(aim, "IdleR", IDLE_R);
    const auto hand_scene = eng::load<eng::PackedScene>(Boss_Goleiro_Hand::SCENE_PATH);
    for (int side = 0; side < 2; ++side) {
        auto* hand = aim->add_child(hand_scene->instantiate_as<Boss_Goleiro_Hand>());
        hand->set_name(side == 0 ? "bossGoleiro_hand_L" : "bossGoleiro_hand_R");
        // The same places as the idle markers, so after a stuck pose the hands return to where
        // they began.
        hand->set_position(side == 0 ? IDLE_L : IDLE_R);
        hand->circle_multiplier = eng::Vector2(0.25f, 0.25f);
        hand->time_multiplier = side == 0 ? 2.0f : -2.0f;
        (side == 0 ? boss.hand_shoot_origin_l : boss.hand_shoot_origin_r) =
            add_marker(hand, "ShotOrigin", {});
    }
    auto* pose = graphic.add_new<eng::Node3D>("Stuck Pose");
    pose->set_position(HANDS_AT);
    add_marker(pose, "PoseL", eng::Vector3(-1.1f, 1.3f, 0.5f));
    add_marker(pose, "PoseR", eng::Vector3(1.5f, -0.7f, 0.6f));

    graphic.add_new<eng::AccessibilityHighContrastObject>("AccessibilityHighContrastObject")->group =
        "scenery";
    auto* sfx = graphic.add_new<eng::Node3D>("SFX");
    add_sound(sfx, "DeathSFX", "PLAY_BOSS_LV2_ANIM_DEATH");
    add_sound(sfx, "GoalPlayerSFX", "PLAY_BOSS_LV2_GOAL_PLAYER");
    add_sound(sfx, "GoalAgainstSFX", "PLAY_BOSS_LV2_GOAL_AGAINST");
}

// The graphic sits below the shaker, while the collision shape, the sensor and the shot markers
// sit directly on the body, so shaking changes the picture but not the hits or the shots.
std::unique_ptr<eng::Node> build_scene() {
    auto boss = std::make_unique<Boss_Goleiro>();
    boss->set_name("ai_boss_goleiro");
    auto* body = boss->add_new<eng::CharacterBody3D>("GoleiroBody");
    body->add_new<eng::CollisionShape3D>(std::make_shared<eng::SphereShape3D>(BODY_RADIUS))
        ->set_position(eng::Vector3(0.0f, BODY_RADIUS, 0.0f));
    body->add_new<eng::Node3D>("EnemyPosition")->add_to_group("enemy_position");
    auto* health = body->add_new<Health>("BossHealth");
    health->max_amount = HEALTH;
    health->damage_reduction = 0.05f;
    auto* sensor = body->add_new<eng::Area3D>("BallSensor");
    sensor->set_monitorable(false);
    sensor->add_new<eng::CollisionShape3D>(std::make_shared<eng::SphereShape3D>(SENSOR_RADIUS))
        ->set_position(eng::Vector3(0.0f, BODY_RADIUS * 0.6f, 0.0f));
    auto* shaker = body->add_new<Node3DShaker>("Node3DShaker");
    shaker->noise_texture = std::make_shared<eng::NoiseTexture2D>(eng::ValueNoise(23, 0.05f));
    shaker->shake_amplitude = SHAKE_AMPLITUDE;
    shaker->stop_shake_on_ready = true;
    auto* graphic = shaker->add_new<eng::Node3D>("BossGraphic");
    health->feedback = {graphic};
    add_graphic(*boss, *graphic);
    add_marker(body, "LeftShotOrigin", eng::Vector3(-1.6f, 1.0f, 1.8f));
    add_marker(body, "RightShotOrigin", eng::Vector3(1.6f, 1.0f, 1.8f));
    auto* spawn_points = add_marker(body, "ShootSpawn", eng::Vector3(0.0f, 0.6f, 1.4f));
    add_marker(spawn_points, "Center", {});
    add_marker(spawn_points, "R1", eng::Vector3(0.8f, 0.0f, -0.2f));
    add_marker(spawn_points, "L1", eng::Vector3(-0.8f, 0.0f, -0.2f));
    add_marker(spawn_points, "R2", eng::Vector3(1.6f, 0.0f, -0.4f));
    add_marker(spawn_points, "L2", eng::Vector3(-1.6f, 0.0f, -0.4f));
    // A box around the ball and Ju, from -1.6 to 1.6 in x and z and 4 units high; die hands it to
    // the explosion as its region.
    auto* region = body->add_new<eng::VisibleOnScreenNotifier3D>("SpawnArea");
    region->set_aabb(eng::AABB(eng::Vector3(-1.6f, 0.0f, -1.6f), eng::Vector3(3.2f, 4.0f, 3.2f)));

    auto* placar =
        boss->add_child(eng::load<eng::PackedScene>(Boss_Goleiro_Placar::SCENE_PATH)->instantiate());
    placar->set_name("PlacarScore");
    // The cast is unchecked, so the root of the scoreboard scene has to be a Node3D.
    static_cast<eng::Node3D*>(placar)->set_position(eng::Vector3(0.0f, 5.2f, -2.0f));
    auto* player = boss->add_new<eng::AnimationPlayer>("AnimationPlayer");
    const eng::Vector3 one(1.0f, 1.0f, 1.0f);
    // Squashed at 0.1 s, stretched at 0.3 s, back to normal at 0.6 s. The first and last keys are
    // both 1, so the graphic does not jump at either end.
    player->add_animation("hit_head",
                          graphic_scale(HIT_HEAD_SECONDS, {{0.0, one},
                                                           {0.1, eng::Vector3(1.25f, 0.7f, 1.25f)},
                                                           {0.3, eng::Vector3(0.9f, 1.15f, 0.9f)},
                                                           {HIT_HEAD_SECONDS, one}}));
    player->add_animation("RESET", graphic_scale(0.01, {{0.0, one}}));
    boss->flow = boss->add_new<TextFlowPlayerBubbles>("TextFlowPlayerBubbles");
    return boss;
}

// The functions are registered under their paths; add_graphic loads Ju's frames by the same path
// constant.
const eng::SceneRegistration registration{Boss_Goleiro::SCENE_PATH, build_scene};
const eng::ResourceRegistration ju_frames{JU_FRAMES, make_ju_frames};

}  // namespace
