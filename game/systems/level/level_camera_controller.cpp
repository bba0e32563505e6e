/*
 * Moves the camera rig by two routes that share state per axis: a speed, which the frame step
 * integrates, and a tween slot, which drives either the coordinate or that speed. Starting a tween
 * empties the slot first, so the newest request for an axis wins. Scripted offsets and the finger
 * nudge go to child nodes, so they shift the view without disturbing the coordinate that tweens
 * and speeds work on. The command builders at the end wrap the same movement calls, so a level
 * sequence can run them later and wait on time or on position.
 */
#include "game/systems/level/level_camera_controller.h"

#include <algorithm>

#include "engine/access/accessibility.h"
#include "engine/core/log.h"
#include "engine/core/str.h"
#include "engine/coro/await_frame.h"
#include "engine/render/environment.h"
#include "engine/render/sub_viewport.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_tree.h"
#include "engine/ui/sub_viewport_container.h"
#include "game/elements/player/player.h"
#include "game/systems/global_listener/global_listener.h"
#include "game/systems/level/level_commands.h"
#include "game/systems/stage/level_stage_controller.h"
#include "game/systems/utils/log_utils.h"

namespace {

// A positioner whose getter is gone keeps its offset this long, then fades it to zero in as long again.
constexpr double POSITIONER_HOLD_SECONDS = 2.0;
constexpr double POSITIONER_FADE_SECONDS = 2.0;
// The finger nudge is hooked to the player this long (game time) after the rig is ready.
constexpr double PLAYER_HOOK_DELAY_SECONDS = 1.0;

const std::string TRAFFIC = "traffic";

// Pairs a getter and a setter for each speed field so that `tween_speed` can animate it like a
// node property.
constexpr eng::Property<LevelCameraController, float> SPEED_X{
    [](const LevelCameraController& rig) { return rig._speed_x; },
    [](LevelCameraController& rig, const float& v) { rig._speed_x = v; }, "_speed_x"};
constexpr eng::Property<LevelCameraController, float> SPEED_Z{
    [](const LevelCameraController& rig) { return rig._speed_z; },
    [](LevelCameraController& rig, const float& v) { rig._speed_z = v; }, "_speed_z"};

bool is_x(LevelCameraController::MovementAxis axis) {
    return axis == LevelCameraController::X;
}

}  // namespace

eng::Weak<LevelCameraController> LevelCameraController::instance;
eng::Weak<eng::Camera3D> LevelCameraController::main_camera;
const eng::Plane LevelCameraController::plane0(eng::Vector3::UP, 0.0f);

// ---------------------------------------------------------------- lifecycle

void LevelCameraController::_ready() {
    // Each node found here may be missing. The results are held as weak references, and their
    // users test them before use, so a scene without one of them loses only that part of the
    // behaviour.
    _run->_camera = find_child_of_type<eng::Camera3D>();
    auto* dynamic = dynamic_cast<eng::Node3D*>(get_node_or_null("%Dynamic Position"));
    _run->_dynamic_position = dynamic;
    if (dynamic) {
        _run->_manual_control = dynamic_cast<eng::Node3D*>(dynamic->get_node_or_null("Manual Control"));
        aim_reference = dynamic_cast<eng::Node3D*>(dynamic->get_node_or_null("CenterOfScreen/AimReference"));
    }
    // Published before `update_high_contrast` is called below, because that method works on
    // `main_camera` and returns early while it is unset.
    main_camera = _run->_camera;
    instance = this;
    if (eng::HighContrastController* controller =
            eng::Accessibility::of(*get_tree()).high_contrast_controller()) {
        controller->enabled_changed.connect(this, &LevelCameraController::update_high_contrast);
        controller->background_settings_changed.connect(this, &LevelCameraController::update_high_contrast);
    } else {
        LogUtils::log_warning(
            "[CAMERA] No high-contrast controller: the camera keeps the world's environment");
    }
    // The two signals report later changes only, so the state that already holds is applied once
    // by hand. With no controller this clears the camera's own environment.
    update_high_contrast();
    eng::start(connect_player_later());
}

eng::Coro<> LevelCameraController::connect_player_later() {
    co_await eng::seconds(PLAYER_HOOK_DELAY_SECONDS);
    // Looked up after the wait and only once: a player that appears later is not hooked up, and
    // finger drags then leave `fingers_movement` at zero.
    Player* player = Player::instance.get();
    if (!player) {
        LogUtils::log_warning("[CAMERA] No player to follow: the view is not nudged by the fingers");
        co_return;
    }
    player->just_moved_any_physics_process.connect(this, &LevelCameraController::on_finger_moved);
    player->just_released_all.connect(this, &LevelCameraController::on_released_all);
}

void LevelCameraController::_process(double delta) {
    // An axis under a position tween has had its speed zeroed by `tween_position`, so this step
    // leaves its coordinate alone and the other axis can still run at constant speed. For example,
    // speed -6 over a delta of 0.5 moves the coordinate by -3.
    if (_speed_x != 0.0f || _speed_z != 0.0f) {
        eng::Vector3 position = get_position();
        position.x += _speed_x * float(delta);
        position.z += _speed_z * float(delta);
        set_position(position);
    }
    // The sum is a local position under the rig, so the offsets ride along with the rig and never
    // add up from frame to frame.
    if (eng::Node3D* dynamic = _run->_dynamic_position.get())
        dynamic->set_position(get_dynamic_position(delta));
    // Read after the speed step and the offsets, so the record holds both. Taken earlier, it would
    // miss this frame's offset change.
    const eng::Vector3 now = get_pos_with_dynamic();
    // An exact comparison without tolerance: the smallest change counts as movement.
    _run->_is_moving = now != _run->_previous_position;
    GlobalListener::set_var(TRAFFIC, _run->_is_moving);
    _run->_last_movement = now - _run->_previous_position;
    _run->_previous_position = now;
    // The nudge moves only "Manual Control", a child of the measured point, so a finger drag does
    // not count as camera movement or set the "traffic" variable.
    update_nudge(delta);
}

void LevelCameraController::_physics_process(double) {
    // Physics steps and frames need not come in pairs, so this record keeps its own previous
    // point. Sharing the one from `_process` would split a movement between the two records.
    const eng::Vector3 now = get_pos_with_dynamic();
    _run->_last_movement_physics = now - _run->_previous_position_physics;
    _run->_previous_position_physics = now;
}

// ---------------------------------------------------------------- queries

eng::Vector3 LevelCameraController::get_pos() const {
    // Takes off the camera offset and leaves out the dynamic offsets, unlike
    // `get_pos_with_dynamic`. With the rig at z 15, a camera offset of 5 and a dynamic offset of
    // 1, this gives z 10 and the other gives z 16.
    return get_global_position() - _camera_offset;
}

eng::Vector3 LevelCameraController::get_pos_with_dynamic() const {
    const eng::Node3D* dynamic = _run->_dynamic_position.get();
    return dynamic ? dynamic->get_global_position() : get_global_position();
}

float LevelCameraController::get_axis(MovementAxis axis) const {
    return is_x(axis) ? get_pos().x : get_pos().z;
}

float LevelCameraController::get_axis_speed(MovementAxis axis) const {
    return is_x(axis) ? _speed_x : _speed_z;
}

eng::Vector3 LevelCameraController::get_stage_grid_pos(const LevelStageController& stage, float x,
                                                       float z) const {
    return get_pos() + stage.get_grid_distance(x, z);
}

// More than a query: each call runs the getters with `delta` and may start a fade, so an extra
// call in a frame would advance any getter that keeps its own time.
eng::Vector3 LevelCameraController::get_dynamic_position(double delta) {
    eng::Vector3 sum;
    // A snapshot: a getter may add or remove positioners.
    const std::vector<std::shared_ptr<DynamicPositioner>> positioners = _run->_dynamic_getters;
    for (const auto& positioner : positioners) sum += ask_positioner(positioner, delta);
    return sum;
}

// Returns the getter's fresh offset while the getter is valid, and the cached one after that. The
// cache keeps the view from jumping when a script's object goes away. An offset of (0, 0, 1) stays
// at 1 for two seconds, is down to about 0.29 a second later, and reaches zero after four seconds
// in all.
eng::Vector3 LevelCameraController::ask_positioner(const std::shared_ptr<DynamicPositioner>& positioner,
                                                   double delta) {
    if (positioner->position.is_valid()) {
        positioner->_cache = positioner->position.call(delta);
    } else if (!positioner->_tween && positioner->_cache != eng::Vector3()) {
        // The positioner owns the tween and the tween owns these callbacks, so a strong pointer
        // here would form a cycle. The weak one also lets a positioner removed in mid-fade be
        // dropped, after which the callbacks do nothing.
        const std::weak_ptr<DynamicPositioner> weak = positioner;
        positioner->_tween = create_tween();
        positioner->_tween
            ->tween_method(eng::Callable<void(eng::Vector3)>::bind(
                               this,
                               [weak](eng::Vector3 offset) {
                                   if (auto held = weak.lock()) held->_cache = offset;
                               },
                               "fade_positioner"),
                           positioner->_cache, eng::Vector3(), POSITIONER_FADE_SECONDS)
            .set_delay(POSITIONER_HOLD_SECONDS)
            .set_trans(eng::Trans::Sine)
            .set_ease(eng::Ease::Out);
        // Runs after the fade has brought the cache to zero, so dropping the positioner causes no
        // visible jump. The `_tween` test above keeps a second fade from starting in the meantime.
        positioner->_tween->tween_callback(eng::Callable<void()>::bind(
            this,
            [this, weak] {
                auto held = weak.lock();
                if (!held) return;
                held->_tween = nullptr;
                remove_dynamic_positioner(held->position);
            },
            "drop_positioner"));
    }
    return positioner->_cache;
}

eng::Vector2 LevelCameraController::world_to_viewport_position(eng::Vector3 world_pos) const {
    const eng::Camera3D* camera = _run->_camera.get();
    return camera ? camera->unproject_position(world_pos) : eng::Vector2();
}

// Scales the viewport point by the ratio of the container's size to the sub-viewport's, then adds
// the container's corner. A 960x540 sub-viewport shown at 1920x1080 with its corner at (10, 20)
// takes point (100, 50) to (210, 120).
eng::Vector2 LevelCameraController::world_to_screen_position(eng::Vector3 world_pos) const {
    const eng::Vector2 point = world_to_viewport_position(world_pos);
    const eng::Camera3D* camera = _run->_camera.get();
    const auto* viewport = camera ? dynamic_cast<const eng::SubViewport*>(camera->get_viewport()) : nullptr;
    const auto* container =
        viewport ? dynamic_cast<const eng::SubViewportContainer*>(viewport->get_parent()) : nullptr;
    if (!container) return point;
    const eng::Vector2i size = viewport->get_size();
    // Keeps the divisions below from dividing by zero.
    if (size.x <= 0 || size.y <= 0) return point;
    const eng::Rect2 rect = container->get_global_rect();
    const eng::Vector2 scale(rect.size.x / float(size.x), rect.size.y / float(size.y));
    return rect.position + point * scale;
}

eng::Vector3 LevelCameraController::cast_point_to_zero_height(eng::Vector2 screen_point) const {
    const eng::Camera3D* camera = _run->_camera.get();
    if (camera) {
        if (std::optional<eng::Vector3> ground = plane0.intersects_ray(
                camera->project_ray_origin(screen_point), camera->project_ray_normal(screen_point)))
            return *ground;
    }
    // Reached when there is no camera as well as when the ray misses, for instance by running
    // parallel to the ground. Without a camera the measured point stands in, so callers get a
    // ground point in either case.
    const eng::Vector3 eye = camera ? camera->get_global_position() : get_pos_with_dynamic();
    LogUtils::log_warning(eng::str("[CAMERA] The view ray through ", screen_point,
                                   " misses the ground: the camera's own point is used"));
    return eng::Vector3(eye.x, 0.0f, eye.z);
}

eng::Vector3 LevelCameraController::get_screen_ground_min() const {
    return cast_point_to_zero_height(get_viewport()->get_visible_rect().position);
}

eng::Vector3 LevelCameraController::get_screen_ground_max() const {
    const eng::Rect2 visible = get_viewport()->get_visible_rect();
    return cast_point_to_zero_height(visible.position + visible.size);
}

// Built from two diagonal corners only. Ground points (-4, -10) and (4, 2) give position (-4, -10)
// and size (8, 12). If a corner's ray misses the ground, the fallback point goes into the
// rectangle instead.
eng::Rect2 LevelCameraController::get_screen_ground_rect() const {
    const eng::Vector3 min = get_screen_ground_min();
    const eng::Vector3 max = get_screen_ground_max();
    const eng::Rect2 rect(min.x, min.z, max.x - min.x, max.z - min.z);
    eng::print_line("GOT RECTD ", rect);
    return rect;
}

// ---------------------------------------------------------------- movement

std::shared_ptr<eng::Tween>& LevelCameraController::axis_tween(MovementAxis axis) {
    return is_x(axis) ? _run->_tween_x : _run->_tween_z;
}

const std::shared_ptr<eng::Tween>& LevelCameraController::get_camera_tween(MovementAxis axis) const {
    return is_x(axis) ? _run->_tween_x : _run->_tween_z;
}

std::shared_ptr<eng::Tween> LevelCameraController::create_tween_for_camera_axis(MovementAxis axis) {
    kill_camera_tween(axis);
    std::shared_ptr<eng::Tween>& tween = axis_tween(axis);
    tween = create_tween();
    // The connection is made on the new tween only, and the axis is captured by value so that the
    // handler still knows it when the tween ends.
    tween->finished.connect(this, [this, axis] { emit_tweened(axis); });
    return tween;
}

void LevelCameraController::emit_tweened(MovementAxis axis) {
    if (is_x(axis)) {
        tweened_x.emit();
    } else {
        tweened_z.emit();
    }
    // `tweened` does not say which axis ended, and a move started by `tween_position_vector` emits
    // it twice, once for each axis.
    tweened.emit();
}

eng::PropertyTweener<eng::Node3D, float>& LevelCameraController::tween_position(float target_position,
                                                                                double duration,
                                                                                MovementAxis axis,
                                                                                eng::Trans transition_type,
                                                                                eng::Ease ease_type) {
    // Without this `_process` would go on adding the old speed on top of the tween. The next call
    // also ends a running speed tween, which would otherwise write the speed back.
    kill_camera_speed(axis);
    const std::shared_ptr<eng::Tween> tween = create_tween_for_camera_axis(axis);
    // The offset is read once, here, so changing it during the tween does not move the end point.
    // With a z offset of 5 and a target of 10, the coordinate ends on 15 and `get_axis` reads 10.
    const float to = target_position + (is_x(axis) ? _camera_offset.x : _camera_offset.z);
    // The returned tweener is for adjusting this tween right after the call. Do not keep the
    // reference past the next tween of the axis, which kills this one and drops it from the slot.
    return tween
        ->tween_property(this, is_x(axis) ? eng::prop::position_x : eng::prop::position_z, to, duration)
        .set_trans(transition_type)
        .set_ease(ease_type);
}

void LevelCameraController::tween_position_vector(eng::Vector3 target_position, double duration,
                                                  eng::Trans transition_type, eng::Ease ease_type) {
    tween_position(target_position.x, duration, X, transition_type, ease_type);
    tween_position(target_position.z, duration, Z, transition_type, ease_type);
}

eng::PropertyTweener<LevelCameraController, float>& LevelCameraController::tween_speed(
    float target_speed, double duration, MovementAxis axis, eng::Trans transition_type, eng::Ease ease_type) {
    // The speed is deliberately not zeroed, so the ramp starts from the speed the axis already
    // has. A position tween on this axis ends here, since both kinds share one slot.
    const std::shared_ptr<eng::Tween> tween = create_tween_for_camera_axis(axis);
    return tween->tween_property(this, is_x(axis) ? SPEED_X : SPEED_Z, target_speed, duration)
        .set_trans(transition_type)
        .set_ease(ease_type);
}

void LevelCameraController::kill_camera_tween(MovementAxis axis) {
    std::shared_ptr<eng::Tween>& tween = axis_tween(axis);
    if (tween) tween->kill();
    // Cleared so that `get_camera_tween` does not hand out a killed tween. A tween that ends by
    // itself stays in the slot until this runs, so a non-null slot does not prove that the axis is
    // still moving.
    tween = nullptr;
}

void LevelCameraController::kill_camera_speed(MovementAxis axis) {
    (is_x(axis) ? _speed_x : _speed_z) = 0.0f;
}

void LevelCameraController::stop_camera_movement(MovementAxis axis) {
    kill_camera_tween(axis);
    kill_camera_speed(axis);
}

void LevelCameraController::stop_all_camera_movement() {
    stop_camera_movement(X);
    stop_camera_movement(Z);
}

// Both axes are stopped first, or a tween still running would pull the rig back on its next step.
// Unlike the tweens this sets the height too, and the next movement records show the jump as one
// large movement.
void LevelCameraController::set_instant_position(eng::Vector3 position) {
    stop_all_camera_movement();
    set_global_position(position + _camera_offset);
}

// Duplicates are not filtered: a getter added twice counts twice in the sum and takes two
// removals.
void LevelCameraController::add_dynamic_positioner(eng::Callable<eng::Vector3(double)> getter) {
    auto positioner = std::make_shared<DynamicPositioner>();
    positioner->position = std::move(getter);
    _run->_dynamic_getters.push_back(std::move(positioner));
}

// The offset disappears at once, without the hold and fade of a getter that is gone. An unknown
// getter is ignored. Erasing during `get_dynamic_position` does not upset its loop, which walks a
// copy of the list.
void LevelCameraController::remove_dynamic_positioner(const eng::Callable<eng::Vector3(double)>& getter) {
    const auto found = std::find_if(_run->_dynamic_getters.begin(), _run->_dynamic_getters.end(),
                                    [&](const auto& positioner) { return positioner->position == getter; });
    if (found != _run->_dynamic_getters.end()) _run->_dynamic_getters.erase(found);
}

// ---------------------------------------------------------------- finger nudge

void LevelCameraController::on_finger_moved(eng::Vector3 movement) {
    // Height is dropped so that the nudge stays in the ground plane.
    movement.y = 0.0f;
    fingers_movement = (fingers_movement + movement * manual_control_in_multiplier).limit_length(1.0f);
}

// Clears only the accumulated drag. The nudge itself glides back to zero in `update_nudge`.
void LevelCameraController::on_released_all() {
    fingers_movement = eng::Vector3();
}

// Moves the nudge toward its target at a speed that grows with the distance, plus a constant part
// that lets it arrive instead of creeping ever closer. With the default values, a touching finger
// and a distance of 0.25, the speed is 0.25 * 2 + 0.25 = 0.75 units per second.
void LevelCameraController::update_nudge(double delta) {
    const Player* player = Player::instance.get();
    const bool touching = player && !player->currentTouches.empty();
    // The drag may accumulate to length 1 but the target stops at `manual_control_length`. With
    // the defaults, a drag of 0.6 gives a target of 0.25, and the finger has to come back by more
    // than 0.35 before the target shrinks.
    const eng::Vector3 target =
        touching ? manual_control_in_multiplier * fingers_movement.limit_length(manual_control_length)
                 : eng::Vector3();
    const float relative =
        touching ? manual_control_velocity_relative_on : manual_control_velocity_relative_off;
    const float absolute =
        touching ? manual_control_velocity_absolute_on : manual_control_velocity_absolute_off;
    const float distance = manual_position_unmultiplied.distance_to(target);
    manual_position_unmultiplied =
        manual_position_unmultiplied.move_toward(target, (distance * relative + absolute) * float(delta));
    if (eng::Node3D* manual = _run->_manual_control.get()) manual->set_position(get_manual_position());
}

// ---------------------------------------------------------------- high contrast

void LevelCameraController::update_high_contrast() {
    eng::Camera3D* camera = main_camera.get();
    if (!camera) return;
    const eng::HighContrastController* controller =
        eng::Accessibility::of(*get_tree()).high_contrast_controller();
    if (!controller || !controller->get_enabled()) {
        // With no environment of its own the camera falls back to the world's.
        camera->set_environment(nullptr);
        return;
    }
    auto environment = eng::load<eng::Environment>(ENVIRONMENT_HIGH_CONTRAST);
    const float v = std::clamp(controller->get_background_visibility(), 0.0f, 1.0f);
    // Squaring keeps the fog thick through the lower half of the range: visibility 0 gives density
    // 1, 0.5 gives 0.75, and 1 gives 0.
    environment->set_fog_density(1.0f - v * v);
    environment->set_fog_light_color(controller->get_background_color());
    camera->set_environment(environment);
}

// ---------------------------------------------------------------- commands

bool LevelCameraController::has_reached(float target, MovementAxis axis) const {
    // Frame steps rarely land exactly on the target, so passing it counts too. At speed -6 and 60
    // frames per second, a step from -9.95 to -10.05 reaches -10. At speed 0, which includes a
    // running position tween, only exact equality counts.
    const float p = get_axis(axis);
    const float s = get_axis_speed(axis);
    return p == target || (s < 0.0f && p < target) || (s > 0.0f && p > target);
}

Level::CmdRef LevelCameraController::cmd_position(float target, double duration, MovementAxis axis,
                                                  eng::Trans transition, eng::Ease ease) {
    // The arguments are copied into the callable, and the tween is created when the command runs,
    // not when it is built. It therefore starts from the rig's position and uses the camera offset
    // of that moment.
    return cmd_callable(eng::Callable<void()>::bind(
        this, [=, this] { tween_position(target, duration, axis, transition, ease); }, "tween_position"));
}

Level::CmdRef LevelCameraController::cmd_position_wait(float target, double duration, MovementAxis axis,
                                                       eng::Trans transition, eng::Ease ease) {
    // The wait counts time and does not watch the tween, so killing or replacing the tween early
    // does not shorten it.
    return cmd_sequence({cmd_position(target, duration, axis, transition, ease), cmd_wait_seconds(duration)});
}

Level::CmdRef LevelCameraController::cmd_position_vector(eng::Vector3 target, double duration,
                                                         eng::Trans transition, eng::Ease ease) {
    return cmd_parallel({cmd_position(target.x, duration, X, transition, ease),
                         cmd_position(target.z, duration, Z, transition, ease)},
                        2);
}

Level::CmdRef LevelCameraController::cmd_position_vector_wait(eng::Vector3 target, double duration,
                                                              eng::Trans transition, eng::Ease ease) {
    return cmd_sequence(
        {cmd_position_vector(target, duration, transition, ease), cmd_wait_seconds(duration)});
}

Level::CmdRef LevelCameraController::cmd_position_vector_x_then_z(eng::Vector3 target, double duration_first,
                                                                  double duration_second,
                                                                  bool wait_second_too, eng::Trans transition,
                                                                  eng::Ease ease) {
    Level::CmdList steps{cmd_position_wait(target.x, duration_first, X, transition, ease),
                         cmd_position(target.z, duration_second, Z, transition, ease)};
    // With durations 1 and 2 the command takes 3 seconds when this wait is added. Otherwise it
    // finishes after 1 second, while Z is still moving.
    if (wait_second_too) steps.push_back(cmd_wait_seconds(duration_second));
    return cmd_sequence(std::move(steps));
}

Level::CmdRef LevelCameraController::cmd_speed(float target_speed, double duration, MovementAxis axis,
                                               eng::Trans transition, eng::Ease ease) {
    return cmd_callable(eng::Callable<void()>::bind(
        this, [=, this] { tween_speed(target_speed, duration, axis, transition, ease); }, "tween_speed"));
}

Level::CmdRef LevelCameraController::cmd_speed_wait(float target_speed, double duration, MovementAxis axis,
                                                    eng::Trans transition, eng::Ease ease) {
    return cmd_sequence(
        {cmd_speed(target_speed, duration, axis, transition, ease), cmd_wait_seconds(duration)});
}

Level::CmdRef LevelCameraController::cmd_wait_until_position(float target, MovementAxis axis) {
    // Both the position and the speed are read at each test, so the direction of travel may change
    // while the command waits.
    return cmd_wait_callable(eng::Callable<eng::Variant()>::bind(
        this, [=, this] { return eng::Variant(has_reached(target, axis)); }, "has_reached"));
}

Level::CmdRef LevelCameraController::cmd_speed_move(float speed, Level::CmdRef before_stop_cmd,
                                                    MovementAxis axis, double begin_duration,
                                                    double end_duration, eng::Trans begin_transition,
                                                    eng::Ease begin_ease, eng::Trans end_transition,
                                                    eng::Ease end_ease) {
    // `before_stop_cmd` decides how long the axis cruises, since braking starts only once it has
    // finished. The last step leaves the axis at speed 0.
    return cmd_sequence({cmd_speed_wait(speed, begin_duration, axis, begin_transition, begin_ease),
                         std::move(before_stop_cmd),
                         cmd_speed_wait(0.0f, end_duration, axis, end_transition, end_ease)});
}

Level::CmdRef LevelCameraController::cmd_speed_move_duration(float speed, double total_duration,
                                                             MovementAxis axis, double begin_duration,
                                                             double end_duration, eng::Trans begin_transition,
                                                             eng::Ease begin_ease, eng::Trans end_transition,
                                                             eng::Ease end_ease) {
    // The ramps are taken out of the total, so `total_duration` should be at least their sum. A
    // total of 5 with ramps of 1 and 1 leaves 3 seconds of cruising. At speed -4 with the default
    // easing that covers 2 + 12 + 2 = 16 units toward negative.
    return cmd_speed_move(speed, cmd_wait_seconds(total_duration - begin_duration - end_duration), axis,
                          begin_duration, end_duration, begin_transition, begin_ease, end_transition,
                          end_ease);
}

Level::CmdRef LevelCameraController::cmd_speed_move_position(float speed, float target, MovementAxis axis,
                                                             double begin_duration, double end_duration,
                                                             eng::Trans begin_transition,
                                                             eng::Ease begin_ease, eng::Trans end_transition,
                                                             eng::Ease end_ease) {
    // `target` is where braking begins, not where the axis stops. At speed -4 with an
    // `end_duration` of 1 and the default easing, the axis comes to rest about 2 units beyond it.
    // With an `end_duration` of 0 it stops close to the target.
    return cmd_speed_move(speed, cmd_wait_until_position(target, axis), axis, begin_duration, end_duration,
                          begin_transition, begin_ease, end_transition, end_ease);
}
