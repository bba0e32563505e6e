/*
 * Turns screen touches into finger bodies in the world and keeps one shared record per finger in
 * `currentTouches`. A press projects the screen point into the world, makes a body and appends a
 * record; a drag only stores its screen point, and the physics step moves the body there. A
 * release tells the listeners, then ends the body and erases the record. Handlers of these signals
 * may change the list themselves, so the code works on copies or searches again after calling out.
 * The static queries at the end answer from the bodies of the current player.
 */
#include "game/elements/player/player.h"

#include <algorithm>

#include "engine/audio/sound_bank_node.h"
#include "engine/core/log.h"
#include "engine/core/str.h"
#include "engine/core/time.h"
#include "engine/events/input_event.h"
#include "engine/input/input.h"
#include "engine/math/plane.h"
#include "engine/physics/sphere_shape_3d.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_registration.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "game/elements/player/emergency_heal.h"
#include "game/elements/player/emergency_heal_graphic.h"
#include "game/elements/player/player_extra_shot_manager.h"
#include "game/elements/player/player_magic_missile_manager.h"
#include "game/elements/player/player_revenge_manager.h"
#include "game/elements/player/potencial_sound_cue.h"
#include "game/elements/player/projectiles/player_shot_scenes.h"
#include "game/elements/player/weapons/player_weapon_hold.h"
#include "game/systems/level/level_camera_controller.h"
#include "game/systems/pressable/pressable.h"
#include "game/systems/utils/log_utils.h"

// Touches: making, moving and removing the finger bodies, and the nearest-finger queries.

namespace {

// A touch this young that pressed nothing is still coming down.
constexpr double DOWNWARDS_SECONDS = 0.15;
// Length of the level camera's ray into the world, world units.
constexpr float RAY_LENGTH = 100.0f;
// A finger on a surface sits this far beyond the cast's contact, along the ray.
constexpr float BEYOND_CONTACT = 0.5f;
// Farther than any finger can be from anything (squared world units).
constexpr float NO_DISTANCE = 999999.0f;
// The developer's simulated second touch.
constexpr int SIMULATED_TOUCH_INDEX = 10;
// The world plane y = 0, used where the finger cast meets nothing.
const eng::Plane GROUND_PLANE(eng::Vector3::UP, 0.0f);

// The player scene's hold curves (x, y points) and finger cast.
struct PlayerLayout {
    std::vector<eng::Vector2> warm_up_seconds_per_potential{{0, 0.6f}, {5, 1.2f}};
    std::vector<eng::Vector2> warm_up_speed_per_upgrade{{0, 1.0f}, {3, 2.0f}};
    std::vector<eng::Vector2> warm_down_per_second_without_touch{{0, 0.5f}, {2, 3.0f}};
    std::vector<eng::Vector2> damage_per_upgrade{{0, 1.0f}, {5, 2.0f}};
    float cast_radius = 0.1f;
    int cast_results = 4;
};
const PlayerLayout LAYOUT;

// Linear tangents on both sides of a point make straight segments: the curve through (0, 0.6) and
// (5, 1.2) gives 0.9 at 2.5.
std::shared_ptr<eng::Curve> linear_curve(const std::vector<eng::Vector2>& points) {
    auto curve = std::make_shared<eng::Curve>();
    for (const eng::Vector2 point : points)
        curve->add_point(point, 0, 0, eng::Curve::TangentMode::Linear, eng::Curve::TangentMode::Linear);
    return curve;
}

std::unique_ptr<eng::Node> build_scene() {
    auto player = std::make_unique<Player>();
    player->set_name("Player");
    player->playerTokenScene = eng::load<eng::PackedScene>(PlayerToken::SCENE_PATH);
    player->hold_warm_up_duration_per_level = linear_curve(LAYOUT.warm_up_seconds_per_potential);
    player->hold_warm_up_multiplier_per_upgrade = linear_curve(LAYOUT.warm_up_speed_per_upgrade);
    player->hold_warm_down_speed_per_no_touch_time = linear_curve(LAYOUT.warm_down_per_second_without_touch);
    player->hold_damage_up_curve_per_upgrade = linear_curve(LAYOUT.damage_per_upgrade);
    auto* cast = player->add_new<eng::ShapeCast3D>("FingerCast3D");
    cast->set_shape(std::make_shared<eng::SphereShape3D>(LAYOUT.cast_radius));
    // Layers count from 1 and mask bits from 0, so layer 3 would be bit 2, the mask 4. The cast
    // meets the terrain layer alone.
    cast->set_collision_mask(1u << (PlayerToken::TERRAIN_LAYER - 1));
    cast->set_max_results(LAYOUT.cast_results);
    // Moved by hand for each touch.
    cast->set_enabled(false);
    player->add_child(eng::load<eng::PackedScene>(PlayerWeaponHold::TOUCH_ONLY_SCENE_PATH)->instantiate());
    player->add_new<Player_ExtraShotManager>("ExtraShotManager")->projectile =
        eng::load<eng::PackedScene>(player_shot_scenes::EXTRA_BALL);
    player->add_new<Player_MagicMissileManager>("MagicMissileManager")->magic_missile_scene =
        eng::load<eng::PackedScene>(player_shot_scenes::MAGIC_MISSILE);
    player->add_new<Player_RevengeManager>("RevengeManager")->revenge_scene =
        eng::load<eng::PackedScene>(player_shot_scenes::REVENGE);
    // Has to be a direct child: EmergencyHeal finds its player by casting its parent.
    player->emergency_heal = player->add_new<EmergencyHeal>("EmergencyHeal");
    player->add_new<EmergencyHealGraphic>("EmergencyHealGraphic")->object_scene =
        eng::load<eng::PackedScene>(player_shot_scenes::HEAL_ORB);
    auto* cue = player->add_new<PotencialSoundCue>("PotencialSoundCue");
    cue->game_parameter = std::make_shared<eng::SoundParameter>("PLR_HOLDPOTENTIAL");
    // The fingers' own sounds come with the player, whichever banks the level loads.
    auto* bank = player->add_new<eng::SoundBankNode>("SFX_Player");
    bank->bank = "SFX_Player";
    bank->load_on = eng::SoundTrigger::Ready;
    bank->unload_on = eng::SoundTrigger::ExitTree;
    return player;
}

// Milliseconds with their fraction kept. Touch ages are differences of two such readings.
double now_msec() {
    return double(eng::Time::ticks_usec()) / 1000.0;
}

}  // namespace

eng::Weak<Player> Player::instance;

double Player::TouchData::time_alive_seconds() const {
    return (now_msec() - timeStamp) / 1000.0;
}

bool Player::TouchData::is_downwards() const {
    return time_alive_seconds() <= DOWNWARDS_SECONDS && !pressedInLifetime;
}

std::string Player::TouchData::to_string() const {
    // `instance` is the record's own handle to its finger body here, not the static
    // Player::instance, which it hides.
    const PlayerToken* token = instance.get();
    return eng::str(touchIndex, ":", token ? token->get_name() : "<null>", " (",
                    token ? token->get_global_position() : eng::Vector3(), ")");
}

void Player::_connect_scene() {
    // A copy's handle would still name the original's child.
    emergency_heal = find_child_of_type<EmergencyHeal>(false);
    auto* heal_graphic = find_child_of_type<EmergencyHealGraphic>(false);
    if (EmergencyHeal* heal = emergency_heal.get(); heal && heal_graphic) heal_graphic->listen_to(*heal);
    if (auto* cue = find_child_of_type<PotencialSoundCue>(false))
        hold_potencial_change.connect(cue, &PotencialSoundCue::on_hold_potencial_change);
}

// ---- Input ----

void Player::_unhandled_input(const eng::InputEvent& event) {
    // While locked, releases are dropped as well as presses and drags. lock_touches has removed
    // the records by then, so none of them waits for its release.
    if (_touches_locked) return;
    if (const auto* drag = event.as<eng::InputEventScreenDrag>()) {
        const int at = find_index_in_current_touches(drag->index);
        // Only the screen point changes here. _physics_process turns it into a world position, so
        // several drags between two physics steps cost one cast.
        if (at >= 0) currentTouches[std::size_t(at)]->touchPosition = drag->position;
    } else if (const auto* touch = event.as<eng::InputEventScreenTouch>()) {
        if (touch->pressed) {
            press(touch->index, touch->position);
        } else {
            release(touch->index);
        }
    }
}

// Projects first and makes the record last, so a press without a level camera or a body scene
// leaves no trace in `currentTouches` and emits nothing.
void Player::press(int touch_index, eng::Vector2 position) {
    const std::optional<eng::Vector3> world = touch_position_to_world_position(position);
    if (!world) {
        LogUtils::log_warning("[PLAYER] The touch meets no ground under a level camera: no finger body");
        return;
    }
    const int at = find_index_in_current_touches(touch_index);
    // A second press of a finger already down moves its body and keeps its record, age and signals
    // as they are. The simulated touch relies on this, as it sends a press at every physics step
    // while its key is held.
    if (at >= 0) {
        const Touch& touch = currentTouches[std::size_t(at)];
        touch->touchPosition = position;
        if (PlayerToken* token = touch->instance.get()) token->set_position(*world);
        return;
    }
    auto touch = std::make_shared<TouchData>();
    touch->timeStamp = now_msec();
    touch->touchIndex = touch_index;
    std::unique_ptr<PlayerToken> made =
        playerTokenScene ? playerTokenScene->instantiate_as<PlayerToken>() : nullptr;
    if (!made) {
        eng::push_error("[PLAYER] The player has no finger body scene");
        return;
    }
    touch->touchPosition = position;
    touch->lastFrameTouchPosition = position;
    // Placed before it enters the tree, so the body never shows up or collides at the origin
    // first.
    made->set_position(*world);
    PlayerToken* token = add_child(std::move(made));
    touch->instance = token;
    // Searched once the body is in the tree, where "active" means something.
    if (Health* health = Health::FindHealth(token, true, false, true)) {
        touch->health = health;
        health->hit.connect(this, &Player::on_finger_hit);
    }
    if (PlayerWeaponHold* hold = equippedHold.get()) hold->start_hold(touch);
    // Has to come before the signals: EmergencyHeal::add_finger counts `currentTouches`, and with
    // two fingers needed the second must already be in the list for the heal to start.
    currentTouches.push_back(touch);
    just_holded.emit(touch);
    just_holded_any.emit();
    // For fingers coming down one after another the size reads 1, 2, 3, so only the first raises
    // this.
    if (currentTouches.size() == 1) just_holded_all.emit();
    eng::print_line("[PLAYER] hi ", touch_index, " (screen ", position, ") (world pos ", *world, ") [",
                    get_tree()->get_physics_frames(), "]");
}

void Player::release(int touch_index) {
    const int at = find_index_in_current_touches(touch_index);
    if (at < 0) {
        eng::push_error(eng::str("[PLAYER] REMOVE TOUCH (BUT TOUCH NOT FOUND ", touch_index, " in ",
                                 currentTouches.size(), ")"));
        return;
    }
    // A copy of the shared pointer, which keeps the record alive for the rest of the release after
    // it has left the list.
    const Touch touch = currentTouches[std::size_t(at)];
    const double alive_msec = now_msec() - touch->timeStamp;
    eng::print_line("[PLAYER] REMOVE TOUCH ", touch_index, " in ", at, " (pressed ", touch->pressedInLifetime,
                    ", time: ", alive_msec, " miliseconds, is_tap_time: ", alive_msec <= tapTime * 1000.0,
                    ") [", get_tree()->get_physics_frames(), "]");
    touch->leftInLifetime = true;
    // Read before any handler runs, since a handler may change the list.
    const bool last_finger = currentTouches.size() == 1;
    // These signals go out while the touch is still in `currentTouches`, so handlers can find it
    // and its body there.
    just_released.emit(touch);
    just_released_any.emit();
    if (last_finger) just_released_all.emit();
    // A finger that pressed something in its lifetime does not count for the tap step.
    if (!touch->pressedInLifetime) tap_step(touch);
    remove_touch(touch);
    // Emitted once the record is gone, for listeners that count the fingers left. With two down,
    // lifting one makes EmergencyHeal::remove_finger see 1, so the heal falls back; on
    // just_released_any it would still see 2.
    just_released_after.emit();
}

// By identity: ending the body runs release handlers of pressables, and a hit's `dead` handlers may clear
// the touches, so a position found before would name another record by then.
void Player::remove_touch(const Touch& touch) {
    // A touch that has already been removed is ignored, so its body is not ended twice.
    if (std::find(currentTouches.begin(), currentTouches.end(), touch) == currentTouches.end()) return;
    if (PlayerToken* token = touch->instance.get()) token->end_token();
    // Searched again because the handlers run by end_token may have erased this record or moved it
    // within the list.
    const auto at = std::find(currentTouches.begin(), currentTouches.end(), touch);
    if (at == currentTouches.end()) return;
    // Keeps the record after its removal, so that get_closest_position can still answer from its
    // screen point when no finger is down.
    lastValidTouch = touch;
    eng::print_line("[PLAYER] bye ", touch->touchIndex, " (pos:", touch->touchPosition, ")");
    currentTouches.erase(at);
}

// Ends the bodies and erases the records without the just_released signals and the tap step, which
// belong to release().
void Player::remove_all_touches() {
    while (!currentTouches.empty()) {
        const std::size_t before = currentTouches.size();
        remove_touch(currentTouches.front());
        // A handler that puts a touch back for each one removed would keep this going for ever.
        if (currentTouches.size() >= before) break;
    }
}

void Player::lock_touches() {
    // Done before locking. A record left in the list would miss its release, as locked input is
    // dropped.
    remove_all_touches();
    _touches_locked = true;
}

void Player::unlock_touches() {
    _touches_locked = false;
}

// Translates the input system's finger index into a place in the list, or -1. The two differ: the
// simulated touch has index 10 but stands at place 0 when it is the only one.
int Player::find_index_in_current_touches(int touch_index) const {
    for (std::size_t i = 0; i < currentTouches.size(); ++i)
        if (currentTouches[i]->touchIndex == touch_index) return int(i);
    return -1;
}

// A null `health` must match nothing. Without that check it would equal the empty handle of the
// first finger that has no health and return that finger's place.
int Player::find_health_in_current_touches(const Health* health) const {
    for (std::size_t i = 0; i < currentTouches.size(); ++i)
        if (health && currentTouches[i]->health.get() == health) return int(i);
    return -1;
}

Player::Touch Player::find_touch_data_from_token(const PlayerToken* token) const {
    for (const Touch& touch : currentTouches)
        if (token && touch->instance.get() == token) return touch;
    return nullptr;
}

// ---- Touch to world ----

std::optional<eng::Vector3> Player::get_ground_plane_position(eng::Vector2 screen_point) const {
    const eng::Camera3D* camera = LevelCameraController::main_camera.get();
    if (!camera) return std::nullopt;
    const eng::Vector3 origin = camera->project_ray_origin(screen_point);
    const eng::Vector3 direction = camera->project_ray_normal(screen_point);
    // A camera looking at or above the horizon: the finger stays at the ray's end.
    return GROUND_PLANE.intersects_ray(origin, direction).value_or(origin + direction * RAY_LENGTH);
}

// Casts a small sphere along the camera's ray and takes the contact nearest to the camera; with no
// contact, the ground plane decides. Empty only when there is no level camera, so callers must
// check the result.
std::optional<eng::Vector3> Player::touch_position_to_world_position(eng::Vector2 screen_point) {
    const eng::Camera3D* camera = LevelCameraController::main_camera.get();
    if (!camera) return std::nullopt;
    if (_finger_cast) {
        const eng::Vector3 origin = camera->project_ray_origin(screen_point);
        const eng::Vector3 direction = camera->project_ray_normal(screen_point);
        _finger_cast->set_global_position(origin);
        // The target is an offset from the cast's own place, so the origin is not added.
        _finger_cast->set_target_position(direction * RAY_LENGTH);
        // The cast is disabled and has just been moved, so without a forced update the results
        // would be those of an earlier touch.
        _finger_cast->force_shapecast_update();
        // Squared, to be compared with squared distances: the search starts from 10000, and a
        // contact has to be nearer than the ray's full length.
        float best = RAY_LENGTH * RAY_LENGTH;
        std::optional<eng::Vector3> nearest;
        for (int i = 0; i < _finger_cast->get_collision_count(); ++i) {
            const eng::Vector3 point = _finger_cast->get_collision_point(i);
            const float distance = point.distance_squared_to(origin);
            if (distance < best) {
                best = distance;
                nearest = point;
            }
        }
        // Pushes the finger half a unit further along the ray. A contact at height 1 under a ray
        // pointing straight down puts the body at height 0.5.
        if (nearest) return *nearest + direction * BEYOND_CONTACT;
    }
    return get_ground_plane_position(screen_point);
}

// ---- Physics ----

void Player::_physics_process(double) {
    // A snapshot: a movement handler may lift fingers.
    const std::vector<Touch> touches = currentTouches;
    for (const Touch& touch : touches) {
        PlayerToken* token = touch->instance.get();
        if (!token) continue;
        const std::optional<eng::Vector3> world = touch_position_to_world_position(touch->touchPosition);
        if (!world) continue;
        // Taken before the body moves, as it is measured against the old place. The signal below
        // therefore carries the step of one finger, and a finger at rest emits nothing.
        const eng::Vector3 displacement = *world - token->get_position();
        token->set_position(*world);
        if (!displacement.is_zero_approx()) just_moved_any_physics_process.emit(displacement);
    }
    simulate_second_touch();
}

// Lets the L key act as a finger in the middle of the screen. The events go through the normal
// input path, so the simulated finger gets a record and a body like any other; the flag remembers
// that a release is still owed.
void Player::simulate_second_touch() {
    if (_touches_locked) {
        // Locking has removed the simulated record too. Were the flag kept, letting go of the key
        // after the unlock would send a release for an unknown touch and log an error.
        _simulated_touch = false;
        return;
    }
    const bool held = eng::Input::is_key_pressed(eng::Key::L);
    if (!held && !_simulated_touch) return;
    const eng::Vector2 centre =
        get_viewport() ? get_viewport()->get_visible_rect().get_center() : eng::Vector2();
    if (held) {
        _simulated_touch = true;
        eng::Input::parse_input_event(eng::InputEventScreenTouch(SIMULATED_TOUCH_INDEX, centre, true));
    } else {
        _simulated_touch = false;
        eng::Input::parse_input_event(eng::InputEventScreenTouch(SIMULATED_TOUCH_INDEX, centre, false));
    }
}

// ---- Nearest-finger queries ----

eng::Vector3 Player::get_closest_position(eng::Vector3 pos, bool include_latest_valid,
                                          eng::Vector3 default_position) {
    Player* player = instance.get();
    if (!player) return default_position;
    float best = NO_DISTANCE;
    eng::Vector3 closest = default_position;
    // Keeps the nearest candidate so far; on a tie the earlier one stays. For a position at the
    // origin, fingers at (3, 0, 0) and (0, 0, 2) give 9 and 4, so the second wins.
    auto consider = [&](eng::Vector3 candidate) {
        const float distance = candidate.distance_squared_to(pos);
        if (distance < best) {
            best = distance;
            closest = candidate;
        }
    };
    for (const Touch& touch : player->currentTouches)
        if (const PlayerToken* token = touch->instance.get()) consider(token->get_global_position());
    // The last finger lifted counts only when none is down.
    if (include_latest_valid && player->currentTouches.empty() && player->lastValidTouch) {
        // The camera may have moved since: where that touch meets the world now.
        if (std::optional<eng::Vector3> world =
                player->touch_position_to_world_position(player->lastValidTouch->touchPosition))
            consider(*world);
    }
    return closest;
}

eng::Vector3 Player::get_closest_direction(eng::Vector3 pos, bool include_latest_valid,
                                           eng::Vector3 default_direction) {
    eng::Vector3 closest = get_closest_position(pos, include_latest_valid, eng::Vector3());
    if (closest.is_zero_approx()) return default_direction;
    // Levels the finger with `pos`, so the result is horizontal. It is not normalised: from (0, 1,
    // 0) to a finger at (3, 0.5, 4) it is (3, 0, 4), of length 5.
    closest.y = pos.y;
    return closest - pos;
}

// The average place of the finger bodies: (0, 0, 0) and (4, 0, 2) give (2, 0, 1). Touches whose
// body is gone count neither in the sum nor in the divisor, and with no body at all the result is
// zero instead of a division by 0.
eng::Vector3 Player::get_medium_position() {
    const Player* player = instance.get();
    eng::Vector3 sum;
    int bodies = 0;
    if (player) {
        for (const Touch& touch : player->currentTouches) {
            if (const PlayerToken* token = touch->instance.get()) {
                sum += token->get_global_position();
                ++bodies;
            }
        }
    }
    return bodies > 0 ? sum / float(bodies) : eng::Vector3();
}

// A static object, so the player scene is registered under its path during static initialisation,
// before main runs.
const eng::SceneRegistration registration{Player::SCENE_PATH, build_scene};
