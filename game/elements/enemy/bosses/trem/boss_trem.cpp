/*
 * Drives a train that chases the camera down +z, and scripts the whole fight against it.
 * `build_scene` assembles the node tree, `_ready` looks its parts up by name into the shared
 * `_run` state, and `cmd_boss` builds the command tree that opens faces, fires shots, watches
 * health and ends the fight. Each frame `_process` moves the train by its own speed plus a damage
 * speed, then derives a closeness of 0..1 that drives the cannon and the camera shake. Destroying
 * the opened faces starts `retreat`, which turns the damage speed negative and wins back distance;
 * closeness reaching 1 triggers the strike that kills the player.
 */
#include "game/elements/enemy/bosses/trem/boss_trem.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <string>
#include <utility>

#include "engine/audio/sound_emitter_3d.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/str.h"
#include "engine/coro/await_signal.h"
#include "engine/events/key.h"
#include "engine/input/input.h"
#include "engine/math/basis.h"
#include "engine/math/math_funcs.h"
#include "engine/physics/box_shape_3d.h"
#include "engine/physics/collision_shape_3d.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_registration.h"
#include "game/elements/enemy/bosses/trem/adao/adao_sprite.h"
#include "game/elements/enemy/bosses/trem/adao/boss_trem_adao_on_train.h"
#include "game/elements/enemy/bosses/trem/boss_train_graphic.h"
#include "game/elements/enemy/bosses/trem/element_boss_train_face.h"
#include "game/elements/enemy/projectiles/enemy_shot_scenes.h"
#include "game/elements/player/player.h"
#include "game/elements/ui/hud/hud.h"
#include "game/systems/audio_sonvex/zk_event_3d_loop.h"
#include "game/systems/boss/boss_fight.h"
#include "game/systems/game/game.h"
#include "game/systems/health/health.h"
#include "game/systems/level/level_camera_controller.h"
#include "game/systems/level/level_commands.h"
#include "game/systems/pooling/instantiate_utils.h"
#include "game/systems/projectile/proj_enemy_basic.h"
#include "game/systems/utils/camera_shaker.h"
#include "game/systems/utils/spawn_area.h"
#include "game/systems/utils/vfx_utils.h"

using Face = Boss_Trem_Face;

namespace {

const eng::Vector3 UP(0.0f, 1.0f, 0.0f);
const eng::Vector3 FORWARD(0.0f, 0.0f, 1.0f);

// Rail bumps: the graphic bobs by this much, a short step up and a long one down.
constexpr float BUMP_HEIGHT = 0.05f;
// Distance for which the graphic stays raised, then the one for which it stays lowered: a full
// cycle takes 2.9 units of travel.
constexpr float BUMP_UP_DISTANCE = 0.8f;
constexpr float BUMP_DOWN_DISTANCE = 2.1f;
constexpr float BUMP_SWAY = 0.05f;
// The developer key's damage a second.
constexpr float KEY_DAMAGE_PER_SECOND = 100.0f;
constexpr int OWN_HIT_PRIORITY = 100;

// The fight's timings, in seconds.
constexpr double STRIKE_DURATION = 0.5;
constexpr double STRIKE_DELAY = 0.5;
// Counted from the same moment as the strike, whose delay and duration add up to 1.0, so the kill
// lands 0.25 s after that.
constexpr double KILL_AFTER_STRIKE = 1.25;
constexpr double FIRST_OPENING = 1.0;
constexpr double BETWEEN_INTRO_OPENINGS = 1.0;
constexpr int RANDOM_PAIRS = 7;
constexpr double BEFORE_RANDOM_PAIR = 0.65;
constexpr double BEFORE_LATE_OPENING = 0.25;
constexpr double SALVO_EVERY = 2.0;
constexpr float HEAVY_BELOW = 0.5f;
// The wait before a heavy pair is 7 + 6 * health share: 10 s at half health, falling toward 7 s as
// the train nears death.
constexpr double HEAVY_WAIT = 7.0;
constexpr double HEAVY_WAIT_PER_HEALTH = 6.0;
constexpr double SMOKE_START_END = 1.0;
constexpr double SMOKE_START_SECONDS = 24.0;
constexpr double SMOKE_START_DELAY = 0.5;
// One opening.
constexpr double AFTER_DESTRUCTION = 0.05;
constexpr double STUN_SECONDS = 0.1;
// Counted from the stun. The faces close at 1.55 s, Adao recovers 1.45 s later at 3.0 s, and the
// command itself ends at 1.75 s: after the closing, but before Adao is done.
constexpr double CLOSE_AFTER = 1.55;
constexpr double ADAO_RECOVERS_AFTER = 1.45;
constexpr double OPENING_TAIL = 1.75;
// Rows of shots.
constexpr float ROW_SPACING = 1.75f;
constexpr float ROW_HALF_LENGTH_MAX = 6.5f;
constexpr float ROW_LIFT = 0.5f;
constexpr float ROW_ROLL = -1.0f;
constexpr float ROW_SPEED = 0.5f;
// A retreat.
constexpr float RETREAT_PUSH_FAR = -1.5f;
constexpr float RETREAT_PUSH_NEAR = -4.0f;
constexpr double RETREAT_SECONDS_FAR = 3.5;
constexpr double RETREAT_SECONDS_NEAR = 6.0;
constexpr double SMOKE_DOWN_SECONDS = 1.5;
constexpr double SMOKE_DOWN_DELAY = 0.5;
constexpr double SMOKE_UP_SECONDS = 10.0;
constexpr double SMOKE_UP_DELAY = 1.5;
// The end.
constexpr float GRAPHIC_LEAVES_TO_Z = -35.0f;
constexpr double GRAPHIC_LEAVES_SECONDS = 2.0;

// A hit the train deals itself: it opens no window and goes through one the fingers' shots opened.
Health::DamagePtr own_hit(float amount, eng::Node3D* origin, bool scores, bool recover_tap_ammo,
                          bool pierces) {
    auto record = std::make_shared<Health::DamageData>(amount, origin, scores, recover_tap_ammo);
    record->overlap_invulnerablity = pierces;
    record->never_delayed = true;
    record->set_immunity(0.0f, OWN_HIT_PRIORITY);
    return record;
}

std::string names(const Boss_Trem::Faces& faces) {
    std::string text = "[";
    for (const eng::Weak<Face>& face : faces) {
        if (text.size() > 1) text += ", ";
        const Face* f = face.get();
        text += f ? f->get_name() : std::string("<freed>");
    }
    return text + "]";
}

// Drops the height so that shots fly level. A direction that is only vertical becomes zero and
// falls back to FORWARD, since a zero vector has no direction to normalise.
eng::Basis facing(eng::Vector3 direction) {
    direction.y = 0.0f;
    if (direction.is_zero_approx()) direction = FORWARD;
    // `looking_at` turns -z toward its target: aim it away so that +z runs along the direction.
    return eng::Basis::looking_at(-direction.normalized(), UP).orthonormalized();
}

}  // namespace

// ---------------------------------------------------------------- life

void Boss_Trem::_connect_scene() {
    deaccelerate.connect(this, [this] { post("SFX_Deaccelerate"); });
}

// Fills `_run` with the parts, matched by the names `build_scene` gives them, so a renamed node is
// simply not found. The faces are closed only after the graphic is known, because they are reached
// through it.
void Boss_Trem::_ready() {
    _run->health = dynamic_cast<Health*>(find_child("Boss Health", false));
    _run->death_area = dynamic_cast<SpawnArea*>(find_child("DeathSpawnArea", false));
    for (std::size_t i = 0; i < CANNONS.size(); ++i)
        _run->cannons[i] = dynamic_cast<eng::Node3D*>(find_child(CANNONS[i], true));
    _run->graphic = dynamic_cast<Boss_Trem_Graphic*>(get_node_or_null("BossTrain"));
    _run->movement_loop =
        dynamic_cast<ZkEvent3DLoop*>(get_node_or_null("BossTrain/Sounds/SFX_Movement_Loop"));
    _run->adao = dynamic_cast<Boss_Trem_AdaoOnTrain*>(get_node_or_null("BossTrain/Adao"));
    // One shuffled order for the train's lifetime. Salvos walk through it, so every cannon fires
    // once before one fires again.
    _run->cannon_order.resize(CANNONS.size());
    std::iota(_run->cannon_order.begin(), _run->cannon_order.end(), 0);
    eng::shuffle(_run->cannon_order);
    // Faces start with no health left; `open_faces` calls `restore` on each one it opens.
    for (const eng::Weak<Face>& face : get_faces())
        if (Health* h = face.get() ? face->get_health() : nullptr) h->currentAmount = 0.0f;
    // Read before the first bump moves the graphic, as every later bump is measured from this
    // height.
    if (const Boss_Trem_Graphic* graphic = get_graphic()) _run->rest_height = graphic->get_position().y;
    close_all_faces();
    // `build_scene` already made the health invulnerable, so in that scene this changes nothing
    // and plays no sound.
    set_vulnerable(false);
}

void Boss_Trem::_exit_tree() {
    // The body leaves the physics space with the tree.
    eng::AnimatableBody3D::_exit_tree();
    // The shake is held by the shaker under an id, not by this node, and would otherwise outlive
    // the train.
    CameraShaker::remove_constant_shake(SHAKE_ID);
}

void Boss_Trem::_process(double delta) {
    const float dt = float(delta);
    const LevelCameraController* rig = LevelCameraController::instance.get();
    // With `follow_camera` on, the camera's own movement is added below, so these speeds act
    // relative to the camera: positive closes the gap and negative widens it.
    eng::Vector3 movement(0.0f, 0.0f, (_run->curr_speed + _run->damage_speed) * dt);
    if (follow_camera && rig) movement += rig->last_frame_movement();
    set_global_position(get_global_position() + movement);
    const float total = get_total_speed();
    bump(total * dt);
    // Runs after the move, so that closeness is measured from this frame's position.
    drive_presentation(get_cam_percentage());
    if (ZkEvent3DLoop* loop = get_movement_loop()) loop->set_rtpc_value(double(total));
    // The developer's key drains the train every frame, whether it lies open or not.
    if (Health* h = get_health(); h && eng::Input::is_key_pressed(eng::Key::K))
        h->damage(own_hit(KEY_DAMAGE_PER_SECOND * dt, nullptr, false, false, true));
}

// The speed over the rails as shown to the player. The camera's part is taken as a magnitude, and
// it counts even when `follow_camera` is off. It feeds the bumps, the animation and the movement
// sound, not the position.
float Boss_Trem::get_total_speed() const {
    const LevelCameraController* rig = LevelCameraController::instance.get();
    return _run->curr_speed + _run->damage_speed + (rig ? std::abs(rig->_speed_z) : 0.0f);
}

// Counts down the distance to the next bump and carries the remainder over, so the rhythm depends
// on distance and not on frame rate. With 0.5 left and 3.0 travelled the counter falls to -2.5; a
// step up brings it to -1.7 and a step down to 0.4, which is two bumps in one frame. A negative
// distance only postpones the next bump.
void Boss_Trem::bump(float distance) {
    _run->bump_counter -= distance;
    Boss_Trem_Graphic* graphic = get_graphic();
    while (_run->bump_counter <= 0.0f) {
        const bool up = _run->bump_up;
        _run->bump_counter += up ? BUMP_UP_DISTANCE : BUMP_DOWN_DISTANCE;
        if (graphic) {
            eng::Vector3 at = graphic->get_position();
            // Set from the rest height rather than added to the present one, so the bumps can't
            // drift over a long fight.
            at.y = _run->rest_height + (up ? BUMP_HEIGHT : -BUMP_HEIGHT);
            at.x = eng::randf_range(-1.0f, 1.0f) * BUMP_SWAY;
            graphic->set_position(at);
        }
        _run->bump_up = !up;
        // Emitted for each bump, with or without a graphic to move.
        movement_tata.emit();
    }
}

void Boss_Trem::drive_presentation(float closeness) {
    Boss_Trem_Graphic* graphic = get_graphic();
    if (graphic) {
        if (eng::AnimationPlayer* player = graphic->animation.get()) {
            // The top speed, which maps to an animation scale of 2, so half of it plays at 1. With
            // a top speed of 20, a total of 10 gives 2 * 0.5 = 1. A span of zero has no ratio and
            // plays at 1.
            const float span = speed + max_camera_speed;
            // This runs every frame, so a flag limits the error to one report; the missing curve
            // below is handled the same way.
            if (span <= 0.0f && !_run->speed_span_reported) {
                eng::push_error(
                    "[BOSS] The train's speed and max_camera_speed add up to nothing: its animation runs at "
                    "1");
                _run->speed_span_reported = true;
            }
            player->set_speed_scale(
                span > 0.0f ? 2.0 * double(eng::inverse_lerp(0.0f, span, get_total_speed())) : 1.0);
        }
        graphic->set_cannon_progress(closeness);
    }
    // Stays 0 without a curve, which sets the constant shake to nothing instead of leaving an old
    // value in place.
    float factor = 0.0f;
    if (camera_shake_curve) {
        factor = camera_shake_curve->sample_baked(closeness);
    } else if (!_run->curve_reported) {
        eng::push_error("[BOSS] The train has no camera_shake_curve: it does not shake the camera");
        _run->curve_reported = true;
    }
    CameraShaker::change_constant_shake(SHAKE_ID,
                                        eng::Vector3(1.0f, 1.0f, 1.0f) * camera_shake_strength * factor);
}

// How close the train is: 1 at `cam_distance_min` or nearer, 0 at `cam_distance_max` or farther.
// With distances of 10 and 30, a gap of 15 lies a quarter into the span and gives 0.75. A dead
// train or a missing camera rig gives 0, which lowers the cannon and eases the shake.
float Boss_Trem::get_cam_percentage() const {
    const Health* h = get_health();
    const LevelCameraController* rig = LevelCameraController::instance.get();
    if (!h || !h->is_alive() || !rig) return 0.0f;
    // Positive while the train is behind the camera, and shrinking as it catches up along +z.
    const float z = rig->get_pos_with_dynamic().z - get_global_position().z;
    // An empty span has no inside: at or within its distance the train is on the camera.
    if (cam_distance_min == cam_distance_max) return z <= cam_distance_min ? 1.0f : 0.0f;
    return 1.0f - std::clamp(eng::inverse_lerp(cam_distance_min, cam_distance_max, z), 0.0f, 1.0f);
}

void Boss_Trem::set_vulnerable(bool vuln) {
    Health* h = get_health();
    // Leaves early when the state is already the wanted one, so the immunity sounds play only on a
    // real change.
    if (!h || h->invulnerable == !vuln) return;
    h->invulnerable = !vuln;
    post(vuln ? "SFX_ImmuneDisable" : "SFX_ImmuneEnable");
}

// Looks the emitter up by node name on every call; a name without an emitter stays silent.
void Boss_Trem::post(std::string_view sound) const {
    if (auto* emitter = dynamic_cast<eng::SoundEmitter3D*>(find_child(sound, false))) emitter->post_event();
}

void Boss_Trem::damage_train(float amount, bool recover_tap_ammo, bool pierces) {
    Health* h = get_health();
    if (!h) return;
    h->damage(own_hit(amount, this, true, recover_tap_ammo, pierces));
}

// ---------------------------------------------------------------- faces

Boss_Trem::Faces Boss_Trem::get_faces() const {
    // The order is left, right, centre, and faces that are gone are left out, so the list may hold
    // fewer than three or none.
    Faces faces;
    if (const Boss_Trem_Graphic* graphic = get_graphic())
        for (const eng::Weak<Face>* face : {&graphic->face_left, &graphic->face_right, &graphic->face_center})
            if (face->get()) faces.push_back(*face);
    return faces;
}

// Starts an opening. `_run->opened` holds the faces still to be destroyed and is what the opening
// command waits on, so each call replaces the previous list.
void Boss_Trem::open_faces(const Faces& faces) {
    _run->opened.clear();
    for (const eng::Weak<Face>& face : faces)
        if (face.get()) _run->opened.push_back(face);
    // With no face to open, the opening counts as destroyed at once, so the fight can't hang on
    // it.
    if (_run->opened.empty()) {
        destroyed_faces.emit();
        return;
    }
    // Walks over a copy, because `on_face_died` erases from `_run->opened`.
    for (const eng::Weak<Face>& weak : Faces(_run->opened)) {
        Face* face = weak.get();
        // Restored before the death signal is connected. The connection is one-shot and made anew
        // at each opening, so a face's death is handled once per opening.
        face->restore();
        face->set_value(Face::Value::OPENED, 0.9f, 0.1f, 0.65f, 0.45, double(eng::randf()) * 0.5);
        face->set_value(Face::Value::STUNNED, 0.0f, 0.05f, 0.5f, 0.1);
        if (Health* h = face->get_health())
            h->dead_parameterless.connect(
                this, [this, weak] { on_face_died(weak); }, eng::ConnectFlags::OneShot);
    }
}

// Handles one destroyed face: it shows the blow, costs the train the face's full health, and takes
// the face off the open list. The last one to go completes the opening.
void Boss_Trem::on_face_died(const eng::Weak<Face>& weak) {
    Face* face = weak.get();
    if (!face) return;
    face->set_value(Face::Value::OPENED, 1.1f, 0.05f, 0.25f, 0.5);
    face->set_value(Face::Value::STUNNED, 0.85f, 0.15f, 9.0f, 0.1);
    face->explode();
    // The train is still invulnerable here, as it opens only once all the faces are down, so this
    // hit is sent as a piercing one.
    damage_train(face->max_health, false, true);
    // Faces freed in the meantime are dropped together with this one, so that they don't keep the
    // list from emptying.
    Faces& opened = _run->opened;
    opened.erase(std::remove_if(opened.begin(), opened.end(),
                                [face](const eng::Weak<Face>& f) { return !f.get() || f.get() == face; }),
                 opened.end());
    if (opened.empty()) destroyed_faces.emit();
}

// Touches every face, not just the opened ones, and leaves `_run->opened` as it is. The centre
// face gets a much shorter time than the side ones, and the random last argument keeps them from
// moving in step.
void Boss_Trem::close_all_faces() {
    const Boss_Trem_Graphic* graphic = get_graphic();
    if (!graphic) return;
    for (const eng::Weak<Face>* weak : {&graphic->face_center, &graphic->face_left, &graphic->face_right}) {
        Face* face = weak->get();
        if (!face) continue;
        const double opened_seconds = weak == &graphic->face_center ? 0.02 : 0.2;
        face->set_value(Face::Value::OPENED, 0.0f, 0.05f, 0.25f, opened_seconds, double(eng::randf()) * 0.25);
        face->set_value(Face::Value::STUNNED, 0.0f, 0.1f, 0.5f, 0.05);
    }
}

void Boss_Trem::stun_faces(const Faces& faces, double duration) {
    for (const eng::Weak<Face>& weak : faces) {
        Face* face = weak.get();
        if (!face) continue;
        face->set_value(Face::Value::OPENED, 1.0f, 0.1f, 0.5f, duration);
        face->set_value(Face::Value::STUNNED, 0.65f, 0.35f, 4.25f, duration);
    }
}

// Works on a copy, so the caller's list keeps its order. The amount is clamped to what is there:
// asking for 2 of 3 gives a random pair, 2 of 1 gives that one, and a negative amount gives none.
Boss_Trem::Faces Boss_Trem::get_only_random_part(const Faces& faces, int amount) {
    Faces part = faces;
    eng::shuffle(part);
    part.resize(std::size_t(std::clamp(amount, 0, int(part.size()))));
    return part;
}

// One full opening as a command: choose the faces, open them, wait until they are destroyed,
// punish the train, then stun and close. The wait has no time limit, so the player sets the pace.
Level::CmdRef Boss_Trem::cmd_open_faces_and_close_them(Faces faces, FacesChanger faces_changer) {
    // Shared by the steps below, since each holds its own copy of the pointer. The choice is made
    // when the command runs, not when it is built, so a repeated command can draw different faces
    // each time.
    auto set = std::make_shared<Faces>();
    const auto choose = [this, set, faces, faces_changer] {
        if (!faces_changer.is_valid()) {
            *set = faces;
            return;
        }
        *set = faces_changer(faces);
        eng::print_line("[BOSS] Object array is ", names(*set), ", \twhile faces is ", names(faces));
    };
    const auto open = [this, set] {
        eng::print_line("[BOSS] Opening array is ", names(*set));
        open_faces(*set);
    };
    // Polls the list instead of waiting for the `destroyed_faces` signal, which has already fired
    // by now if there was nothing to open.
    const auto destroyed = [this] { return eng::Variant(_run->opened.empty()); };
    const auto punish = [this] {
        // Started on its own and not awaited: its smoke takes 13.5 s to sink and rise again, far
        // longer than the opening.
        eng::start(retreat());
        // Opened before the hit below, which is not a piercing one.
        set_vulnerable(true);
        damage_train(face_destroy_damage, true, false);
        if (face_destroy_shake) face_destroy_shake->screen_shake();
        if (Boss_Trem_AdaoOnTrain* adao = get_adao()) adao->vulnerable();
    };
    const auto recover = [this, set] {
        stun_faces(*set, STUN_SECONDS);
        // Runs beside the command sequence, which goes on with its own waits and may reach the
        // next opening before Adao's recovery.
        auto after = create_tween();
        after->tween_interval(CLOSE_AFTER);
        after->tween_callback(eng::Callable<void()>::bind(
            this,
            [this] {
                close_all_faces();
                set_vulnerable(false);
            },
            "close"));
        after->tween_interval(ADAO_RECOVERS_AFTER);
        after->tween_callback(eng::Callable<void()>::bind(
            this,
            [this] {
                if (Boss_Trem_AdaoOnTrain* adao = get_adao()) adao->finish_vulnerable();
            },
            "finish_vulnerable"));
    };
    return cmd_sequence({
        cmd_callable(eng::Callable<void()>::bind(this, choose, "choose faces")),
        cmd_callable(eng::Callable<void()>::bind(this, open, "open_faces")),
        cmd_wait_callable(eng::Callable<eng::Variant()>::bind(this, destroyed, "destroyed_faces")),
        cmd_callable(eng::Callable<void()>::bind(this, punish, "faces destroyed")),
        cmd_wait_seconds(AFTER_DESTRUCTION),
        cmd_callable(eng::Callable<void()>::bind(this, recover, "stun and close")),
        cmd_wait_seconds(OPENING_TAIL),
    });
}

// ---------------------------------------------------------------- retreat and smoke

eng::Coro<> Boss_Trem::retreat() {
    // Once the strike has begun the train has won, and nothing pushes it back any more.
    if (_run->won) co_return;
    deaccelerate.emit();
    // Two of these at once would both write `damage_speed` each frame, so the older one has to go
    // first.
    if (_run->retreat_tween) _run->retreat_tween->kill();
    const float w = get_cam_percentage();
    // The nearer the train, the stronger and longer the push. At a speed of 2 and a closeness of
    // 0.5 the factor is -2.75, so the damage speed starts at -5.5, the net speed is -3.5, and the
    // push fades over 4.75 s.
    _run->damage_speed = _run->curr_speed * eng::lerp(RETREAT_PUSH_FAR, RETREAT_PUSH_NEAR, w);
    _run->retreat_tween = create_tween();
    // Sine with ease-in changes slowly at first, so the train keeps most of its backward speed
    // early on and regains its pace toward the end.
    _run->retreat_tween
        ->tween_method(eng::Callable<void(float)>::bind(
                           this, [this](float v) { _run->damage_speed = v; }, "damage_speed"),
                       _run->damage_speed, 0.0f,
                       double(eng::lerp(float(RETREAT_SECONDS_FAR), float(RETREAT_SECONDS_NEAR), w)))
        .set_trans(eng::Trans::Sine)
        .set_ease(eng::Ease::In);
    // The smoke sinks fully before it starts to build up again. Another retreat in between
    // replaces the smoke animation and takes over from there.
    co_await tween_smoke(0.0f, SMOKE_DOWN_SECONDS, SMOKE_DOWN_DELAY, eng::Trans::Cubic);
    co_await tween_smoke(1.0f, SMOKE_UP_SECONDS, SMOKE_UP_DELAY);
}

// Moves the smoke progress to `end` and finishes with the animation. Just one smoke animation
// lives at a time, so a new call first kills the one before it.
eng::Coro<> Boss_Trem::tween_smoke(float end, double duration, double delay, eng::Trans trans) {
    if (_run->smoke_tween) _run->smoke_tween->kill();
    Boss_Trem_Graphic* graphic = get_graphic();
    if (!graphic) co_return;
    // Starts from the last progress set, so replacing an animation midway causes no jump.
    const float from = graphic->old_smoke_progress;
    // The local handle keeps hold of this animation during the wait, even if a later call puts
    // another one in `_run->smoke_tween`.
    auto smoke = create_tween();
    _run->smoke_tween = smoke;
    smoke->tween_interval(delay);
    // Steam is heard only when the smoke rises, and after the delay, together with the first
    // movement.
    if (end > from)
        smoke->tween_callback(eng::Callable<void()>::bind(
            this, [this] { post("SFX_Steam"); }, "steam"));
    eng::Weak<Boss_Trem_Graphic> weak = graphic;
    smoke
        ->tween_method(eng::Callable<void(float)>::bind(
                           graphic, [weak](float p) { weak->set_smoke_progress(p); }, "set_smoke_progress"),
                       from, end, duration)
        .set_trans(trans)
        .set_ease(eng::Ease::Out);
    // A replacement kills this animation: the wait then never ends, and what follows it never runs.
    co_await smoke->finished;
}

// ---------------------------------------------------------------- shots

eng::Node3D* Boss_Trem::get_cannon(int index) const {
    const int n = int(CANNONS.size());
    return _run->cannons[std::size_t(((index % n) + n) % n)].get();
}

eng::Node3D* Boss_Trem::get_cannon_random(int index) const {
    const int n = int(_run->cannon_order.size());
    // The order is empty until `_ready` fills it, and a remainder by zero is undefined.
    if (n == 0) return nullptr;
    return get_cannon(_run->cannon_order[std::size_t(((index % n) + n) % n)]);
}

void Boss_Trem::shoot_position(const std::shared_ptr<eng::PackedScene>& proj, eng::Vector3 where,
                               eng::Vector3 direction) {
    if (!proj) return;
    eng::Node3D* shot = InstantiateUtils::InstantiatePositionRotation(proj, where);
    // Turned after it is spawned, so that the shot's +z runs along its direction of flight.
    if (shot) shot->set_global_basis(facing(direction));
}

void Boss_Trem::shoot(const std::shared_ptr<eng::PackedScene>& proj, const eng::Node3D* where,
                      eng::Vector3 direction) {
    if (!where || !proj) return;
    shoot_position(proj, where->get_global_position(), direction);
}

void Boss_Trem::shoot_front(const std::shared_ptr<eng::PackedScene>& proj, const eng::Node3D* where) {
    shoot(proj, where, FORWARD);
}

void Boss_Trem::shoot_player(const std::shared_ptr<eng::PackedScene>& proj, const eng::Node3D* where) {
    // Checked here as well as in `shoot`, because the cannon's position is needed first to find
    // the direction.
    if (!where) return;
    shoot(proj, where, Player::get_closest_direction(where->get_global_position(), true));
}

void Boss_Trem::shoot_line(const std::shared_ptr<eng::PackedScene>& proj, eng::Vector3 origin,
                           float half_length, const std::vector<int>& pattern) {
    if (!proj) return;
    const std::size_t n = pattern.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (pattern[i] <= 0) continue;
        // Spreads the slots evenly from -half_length to +half_length; empty slots keep their place
        // as gaps. The pattern {1, 0, 1, 1} with a half length of 5.25 fires at -5.25, 1.75 and
        // 5.25 and leaves -1.75 free. A single slot sits in the middle, as the formula would
        // divide by zero.
        const float x = n == 1 ? 0.0f : -half_length + 2.0f * half_length * float(i) / float(n - 1);
        auto* shot = dynamic_cast<ProjEnemyBasic*>(InstantiateUtils::InstantiatePositionRotation(
            proj, origin + eng::Vector3(x, 0.0f, 0.0f), eng::Vector3(0.0f, 0.0f, ROW_ROLL)));
        if (shot) shot->speedMultiplier = ROW_SPEED;
    }
}

Level::CmdRef Boss_Trem::cmd_shoot_basic_line(double wait, std::vector<int> pattern) {
    // Half the row's length, growing with the slots: 1.75 for two, 5.25 for four, and for five 7.0
    // cut to 6.5. Raising the count to at least 1 keeps the unsigned subtraction from wrapping on
    // an empty pattern.
    const float half =
        std::min(float(std::max<std::size_t>(pattern.size(), 1) - 1) * ROW_SPACING, ROW_HALF_LENGTH_MAX);
    const auto row = [this, half, pattern] {
        // Read when the row fires, so it starts from where the train is by then.
        const eng::Node3D* origin = constant_shooting_origin.get();
        if (origin) shoot_line(basic_shot, origin->get_global_position() + UP * ROW_LIFT, half, pattern);
    };
    return cmd_sequence(
        {cmd_wait_seconds(wait), cmd_callable(eng::Callable<void()>::bind(this, row, "row"))});
}

int Boss_Trem::salvo_size(float h) {
    return 1 + int(std::round(4.0f * (1.0f - h)));
}

void Boss_Trem::salvo() {
    const Health* h = get_health();
    const int n = salvo_size(h ? h->get_health_percentage() : 0.0f);
    // The index carries on from salvo to salvo: if three shots use places 0 to 2 of the shuffled
    // order, the next salvo begins at 3.
    for (int i = 0; i < n; ++i) shoot_player(basic_shot, get_cannon_random(_run->salvo_index++));
}

void Boss_Trem::heavy_pair() {
    // The first and the last cannon of the list, which `build_scene` puts at x 0 and x 3. Both
    // fire straight ahead, not at the player.
    shoot_front(heavy_shot, get_cannon(0));
    shoot_front(heavy_shot, get_cannon(int(CANNONS.size()) - 1));
}

// ---------------------------------------------------------------- the fight

void Boss_Trem::report_missing_parts() const {
    const auto missing = [](std::string_view part) {
        eng::push_error(eng::str("[BOSS] The train has no ", part));
    };
    // Without a graphic the three faces are reported too, as they are reached through it. Nothing
    // stops here: the fight goes on with the parts that exist.
    const Boss_Trem_Graphic* graphic = get_graphic();
    if (!graphic) missing("BossTrain");
    if (!graphic || !graphic->face_left.get()) missing("left face");
    if (!graphic || !graphic->face_right.get()) missing("right face");
    if (!graphic || !graphic->face_center.get()) missing("centre face");
    for (std::size_t i = 0; i < CANNONS.size(); ++i)
        if (!_run->cannons[i].get()) missing(CANNONS[i]);
    if (!constant_shooting_origin.get()) missing("constant_shooting_origin");
    if (!get_adao()) missing("BossTrain/Adao");
}

void Boss_Trem::start_fight() {
    if (Boss_Trem_AdaoOnTrain* adao = get_adao()) adao->set_idle();
    if (_run->speed_tween) _run->speed_tween->kill();
    _run->speed_tween = create_tween();
    // Speeds up from whatever the speed is now to the full `speed`; until this runs far enough,
    // the train barely gains on the camera.
    _run->speed_tween->tween_method(eng::Callable<void(float)>::bind(
                                        this, [this](float v) { _run->curr_speed = v; }, "curr_speed"),
                                    _run->curr_speed, speed, SPEED_UP_SECONDS);
    if (ZkEvent3DLoop* loop = get_movement_loop()) loop->start_loop();
    // Started without waiting, so the long build-up of smoke doesn't hold back the fight.
    eng::start(tween_smoke(float(SMOKE_START_END), SMOKE_START_SECONDS, SMOKE_START_DELAY));
}

void Boss_Trem::strike() {
    if (Boss_Trem_Graphic* graphic = get_graphic()) graphic->cannon_strike(STRIKE_DURATION, STRIKE_DELAY);
    // Blocks any later `retreat`, so a face destroyed during the strike no longer drives the train
    // away.
    _run->won = true;
}

void Boss_Trem::kill_player() {
    // A kill, not a hit: it takes an immune player too.
    if (Player* player = Player::instance.get()) player->kill();
    if (HUD* hud = HUD::instance.get()) hud->make_screen_effect(ScreenEffect::LongFlash);
}

// Ends the fight: clears the shots in flight, shows the death, waits for the explosion and sends
// the graphic off. `retreat` does nothing here if the train had already struck.
eng::Coro<> Boss_Trem::end_fight() {
    if (Game* game = Game::instance.get()) game->kill_all_projectiles();
    if (Boss_Trem_AdaoOnTrain* adao = get_adao()) adao->death();
    eng::start(retreat());
    post("SFX_Death");
    if (ZkEvent3DLoop* loop = get_movement_loop()) loop->stop_loop();
    if (HUD* hud = HUD::instance.get()) hud->show_boss_death();
    co_await VFX_Utils::make_boss_explosion(this, _run->death_area.get());
    // Fetched after the wait, since the graphic may be gone once the explosion is over.
    Boss_Trem_Graphic* graphic = get_graphic();
    if (!graphic) co_return;
    // Not awaited: this coroutine ends while the graphic is still leaving. Only the graphic moves,
    // and its z is relative to the train.
    auto leave = graphic->create_tween();
    leave->tween_property(graphic, eng::prop::position_z, GRAPHIC_LEAVES_TO_Z, GRAPHIC_LEAVES_SECONDS)
        .set_trans(eng::Trans::Cubic)
        .set_ease(eng::Ease::In);
    leave->tween_callback(eng::Callable<void()>::bind(
        graphic, [graphic] { graphic->hide(); }, "hide"));
}

// Repeats the rows in order until health falls below `below`, or until death when `below` is 0.
// `wait` comes before each row; `pauses_after` adds a pause after the row of the same index, and
// may be shorter than `rows` or empty.
Level::CmdRef Boss_Trem::cmd_phase(float below, double wait, std::vector<std::vector<int>> rows,
                                   std::vector<double> pauses_after) {
    Level::CmdList steps;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        steps.push_back(cmd_shoot_basic_line(wait, rows[i]));
        if (i < pauses_after.size() && pauses_after[i] > 0.0)
            steps.push_back(cmd_wait_seconds(pauses_after[i]));
    }
    Health* h = get_health();
    return boss_fight::cmd_phase(
        below > 0.0f ? boss_fight::cmd_wait_health_below(h, below) : boss_fight::cmd_wait_health_dead(h),
        {boss_fight::cmd_loop(std::move(steps))});
}

// Builds the complete fight and returns it as one command. Faces and health are looked up now,
// while conditions and waits are lambdas evaluated as the fight runs.
Level::CmdRef Boss_Trem::cmd_boss() {
    report_missing_parts();
    _run->salvo_index = 0;
    Health* h = get_health();
    const Boss_Trem_Graphic* graphic = get_graphic();
    // A missing face gives an empty list, and an opening with an empty list completes at once.
    const auto one = [](const eng::Weak<Face>* face) { return face && face->get() ? Faces{*face} : Faces{}; };
    const Faces left = one(graphic ? &graphic->face_left : nullptr);
    const Faces right = one(graphic ? &graphic->face_right : nullptr);
    const Faces centre = one(graphic ? &graphic->face_center : nullptr);
    const Faces all = get_faces();
    const FacesChanger pair =
        FacesChanger([](Faces faces) { return get_only_random_part(faces, 2); }, "random pair");
    // Builds a fresh command for each place that uses it; the pair is still drawn anew on every
    // run.
    const auto random_pair = [this, all, pair] { return cmd_open_faces_and_close_them(all, pair); };

    // Held weakly, as the lambdas below are called long after this and must notice when the health
    // is gone.
    eng::Weak<Health> health(h);
    const auto closeness_full = [this] { return eng::Variant(get_cam_percentage() >= 1.0f); };
    const auto below_half = [health] {
        return eng::Variant(boss_fight::health_below(health.get(), HEAVY_BELOW));
    };
    const auto heavy_wait = [health] {
        const Health* hh = health.get();
        return HEAVY_WAIT + HEAVY_WAIT_PER_HEALTH * double(hh ? hh->get_health_percentage() : 0.0f);
    };
    // Also true when the health is freed or stops processing, cases in which waiting for its death
    // signal alone could last forever.
    const auto gone = [health] {
        const Health* hh = health.get();
        return eng::Variant(!hh || !hh->can_process() || !hh->is_alive());
    };
    const auto call = [this](void (Boss_Trem::*method)(), const char* name) {
        return cmd_callable(eng::Callable<void()>(this, method, name));
    };

    // The closing wait never ends, so this branch doesn't finish by itself after killing the
    // player.
    const Level::CmdRef the_strike = cmd_sequence({
        cmd_wait_callable(eng::Callable<eng::Variant()>::bind(this, closeness_full, "closeness 1")),
        call(&Boss_Trem::strike, "strike"),
        cmd_wait_seconds(KILL_AFTER_STRIKE),
        call(&Boss_Trem::kill_player, "kill_player"),
        cmd_wait_forever(),
    });
    // The left and the right face are introduced singly, then `intro_end` releases the rows of
    // shots. The centre face follows, then random pairs, and at last a loop that alternates all
    // faces with a random pair.
    const Level::CmdRef the_faces = cmd_sequence({
        cmd_wait_seconds(FIRST_OPENING),
        cmd_open_faces_and_close_them(left),
        cmd_wait_seconds(BETWEEN_INTRO_OPENINGS),
        cmd_open_faces_and_close_them(right),
        cmd_callable(eng::Callable<void()>::bind(
            this, [this] { intro_end.emit(); }, "intro_end")),
        cmd_wait_seconds(BETWEEN_INTRO_OPENINGS),
        cmd_open_faces_and_close_them(centre),
        cmd_sequence({cmd_wait_seconds(BEFORE_RANDOM_PAIR), random_pair()}, RANDOM_PAIRS - 1),
        boss_fight::cmd_loop({cmd_wait_seconds(BEFORE_LATE_OPENING), cmd_open_faces_and_close_them(all),
                              cmd_wait_seconds(BEFORE_LATE_OPENING), random_pair()}),
    });
    // Five phases with falling health limits: 80, 60, 40 and 15 percent, then death. The last
    // phase rests 1.25 s after its sixth and seventh rows, and nowhere else.
    const Level::CmdRef the_rows = cmd_sequence({
        cmd_wait_signal(intro_end, this, "intro_end"),
        cmd_phase(0.8f, 1.2, {{1, 0}, {0, 1, 0}, {0, 1}, {0, 1, 0}}),
        cmd_phase(0.6f, 1.1, {{0, 1}, {1, 0, 1}, {1, 0}, {1, 1, 1}}),
        cmd_phase(0.4f, 1.0, {{1, 1}, {1, 1, 1}}),
        cmd_phase(0.15f, 1.0, {{0, 1, 1, 1}, {1, 0, 1}, {1, 1, 1, 0}, {1, 0, 1}}),
        cmd_phase(
            0.0f, 1.0,
            {{1, 0, 1, 1}, {1, 1, 1}, {1, 1, 0, 1}, {1, 1, 1}, {1, 0, 0, 1}, {0, 1, 1, 1, 0}, {1, 1, 1, 1}},
            {0.0, 0.0, 0.0, 0.0, 0.0, 1.25, 1.25}),
    });
    // Aimed salvos don't wait for the intro and run from the start. Heavy pairs join in below half
    // health, and that condition and the wait are worked out anew before each pair.
    const Level::CmdRef the_aimed = cmd_parallel_complete({
        boss_fight::cmd_loop({cmd_wait_seconds(SALVO_EVERY), call(&Boss_Trem::salvo, "salvo")}),
        boss_fight::cmd_loop(
            {cmd_wait_callable(eng::Callable<eng::Variant()>::bind(this, below_half, "below half")),
             cmd_wait_seconds_dynamic(eng::Callable<double()>::bind(this, heavy_wait, "heavy wait")),
             call(&Boss_Trem::heavy_pair, "heavy_pair")}),
    });
    const Level::CmdRef the_death =
        h ? Level::CmdRef(cmd_wait_signal(h->dead_parameterless, h, "dead")) : Level::CmdRef(cmd_nop());
    // `end_fight` comes last in the sequence, so it starts only when the parallel group is over.
    return cmd_sequence({
        call(&Boss_Trem::start_fight, "start"),
        cmd_parallel({the_strike, the_faces, the_rows, the_aimed, the_death,
                      cmd_wait_callable(eng::Callable<eng::Variant()>::bind(this, gone, "health gone"))},
                     1),
        cmd_await_async_callable(eng::Callable<eng::Coro<>()>(this, &Boss_Trem::end_fight, "end"), this),
    });
}

// ---------------------------------------------------------------- the scene

namespace {

// The train's health: each full destruction takes 50 and each face 6.
constexpr float HEALTH = 1000.0f;
// With its centre at a height of 2.0 the box reaches from y 0.2 to 3.8, and 5.25 to the front and
// back.
const eng::Vector3 BODY_SIZE(6.0f, 3.6f, 10.5f);
constexpr float BODY_Y = 2.0f;
// The shots leave from in front of the faces' hit boxes (which end 5.61 ahead of the centre), heavy ones
// included, so that no shot is born touching the train that fires it.
constexpr float FRONT_Z = 6.4f;
constexpr float CANNON_Y = 1.0f;
// The cannons across the front, in list order: centre, centre left, centre right, then three a side.
constexpr std::array<float, 9> CANNON_X = {0.0f, -1.0f, 1.0f, -2.0f, -2.5f, -3.0f, 2.0f, 2.5f, 3.0f};
// How far each cannon sits behind FRONT_Z, to follow a curved front. The outermost end up at 6.15,
// still ahead of the hit boxes.
constexpr std::array<float, 9> CANNON_BACK = {0.0f, 0.0f, 0.0f, 0.1f, 0.15f, 0.25f, 0.1f, 0.15f, 0.25f};
const eng::Vector3 ADAO_AT(-2.0f, 3.8f, 3.6f);

// The node name is what `post` searches for, while the event is the sound itself; the parent owns
// the emitter.
eng::SoundEmitter3D* add_sound(eng::Node& parent, const char* name, const char* event) {
    auto* emitter = parent.add_new<eng::SoundEmitter3D>(name);
    emitter->event = std::make_shared<eng::SoundEvent>(event);
    return emitter;
}

std::shared_ptr<CameraShakeData> destruction_shake() {
    auto shake = std::make_shared<CameraShakeData>();
    shake->absolute_strength = eng::Vector3(0.35f, 0.35f, 0.2f);
    shake->durationIn = 0.05;
    shake->durationOut = 0.6;
    return shake;
}

// Barely a tremble while the train is far, a hard shake once its cannon is up.
std::shared_ptr<eng::Curve> shake_curve() {
    auto curve = std::make_shared<eng::Curve>();
    curve->add_point(eng::Vector2(0.0f, 0.05f));
    curve->add_point(eng::Vector2(0.6f, 0.25f));
    curve->add_point(eng::Vector2(1.0f, 1.0f));
    return curve;
}

// Adds the graphic under the name "BossTrain", which `_ready` uses in its paths to the movement
// loop and Adao. The children are added first, because ownership passes to the train in the last
// line.
void add_graphic(Boss_Trem& train) {
    auto graphic =
        eng::load<eng::PackedScene>(Boss_Trem_Graphic::SCENE_PATH)->instantiate_as<Boss_Trem_Graphic>();
    graphic->set_name("BossTrain");
    auto* sounds = graphic->add_new<eng::Node3D>("Sounds");
    auto* loop = sounds->add_new<ZkEvent3DLoop>("SFX_Movement_Loop");
    loop->set_loop_begin_event(add_sound(*loop, "Movement", "PLAY_BOSS_LV3_TRAIN_MOVEMENT"));
    loop->set_loop_finish_event(add_sound(*loop, "Movement Stop", "STOP_BOSS_LV3_TRAIN_MOVEMENT"));
    loop->loop_rtpc = std::make_shared<eng::SoundParameter>("ENM_LV3_BOSS_TRAIN");
    auto* adao = graphic->add_new<Boss_Trem_AdaoOnTrain>("Adao");
    adao_sprite::dress(*adao);
    adao->set_position(ADAO_AT);
    train.add_child(std::move(graphic));
}

std::unique_ptr<eng::Node> build_scene() {
    auto train = std::make_unique<Boss_Trem>();
    train->set_name("boss_trem");
    // First below the body, so that a shot that hits the body finds this health.
    auto* health = train->add_new<Health>("Boss Health");
    health->max_amount = HEALTH;
    // The train starts closed; only a finished opening makes it vulnerable.
    health->invulnerable = true;
    auto* shape = train->add_new<eng::CollisionShape3D>(std::make_shared<eng::BoxShape3D>(BODY_SIZE));
    shape->set_position(eng::Vector3(0.0f, BODY_Y, 0.0f));
    auto* area = train->add_new<SpawnArea>("DeathSpawnArea");
    // The first vector is the box's lowest corner, not its centre: x from -3 to 3, y from 0 to
    // 3.6, z from -5.25 to 5.25.
    area->set_aabb(eng::AABB(eng::Vector3(-BODY_SIZE.x / 2.0f, 0.0f, -BODY_SIZE.z / 2.0f), BODY_SIZE));
    auto* cannons = train->add_new<eng::Node3D>("Cannons");
    for (std::size_t i = 0; i < Boss_Trem::CANNONS.size(); ++i)
        cannons->add_new<eng::Node3D>(std::string(Boss_Trem::CANNONS[i]))
            ->set_position(eng::Vector3(CANNON_X[i], CANNON_Y, FRONT_Z - CANNON_BACK[i]));
    auto* origin = train->add_new<eng::Node3D>("ShootingOrigin");
    origin->set_position(eng::Vector3(0.0f, 0.0f, FRONT_Z));
    train->constant_shooting_origin = origin;
    add_graphic(*train);
    // Has to follow `add_graphic`, or the lookup would find no "BossTrain".
    health->feedback = {dynamic_cast<eng::Node3D*>(train->get_node_or_null("BossTrain"))};
    add_sound(*train, "SFX_Deaccelerate", "PLAY_BOSS_LV3_TRAIN_DEACCELERATE");
    add_sound(*train, "SFX_Steam", "PLAY_BOSS_LV3_STEAM");
    add_sound(*train, "SFX_ImmuneEnable", "PLAY_BOSS_LV3_MAIN_IMMUNE_ENABLE");
    add_sound(*train, "SFX_ImmuneDisable", "PLAY_BOSS_LV3_MAIN_IMMUNE_DISABLE");
    add_sound(*train, "SFX_Death", "PLAY_BOSS_LV3_ANIM_DEATH");
    train->face_destroy_shake = destruction_shake();
    train->camera_shake_curve = shake_curve();
    train->basic_shot = eng::load<eng::PackedScene>(enemy_shot_scenes::BASIC_FOLLOW_SCREEN);
    train->heavy_shot = eng::load<eng::PackedScene>(enemy_shot_scenes::SUPER_FOLLOW_SCREEN);
    return train;
}

// Constructed at program start, which ties `build_scene` to the scene path.
const eng::SceneRegistration registration{Boss_Trem::SCENE_PATH, build_scene};

}  // namespace
