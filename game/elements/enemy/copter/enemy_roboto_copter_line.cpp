/*
 * Releases a file of copters through a coroutine that is restarted on every tree entry. Each start
 * stamps `behaviourNow` with the current tick count and passes the stamp along; a coroutine that
 * wakes to find another stamp ends itself, so at most one keeps releasing. The level and the line
 * are found in `_ready`, which is why the first start waits for it.
 */
#include "game/elements/enemy/copter/enemy_roboto_copter_line.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/coro/await_frame.h"
#include "engine/coro/await_signal.h"
#include "engine/scene/resource_loader.h"
#include "game/elements/enemy/copter/ai_roboto_copter.h"
#include "game/systems/level/level.h"
#include "game/systems/level/level_objects_controller.h"
#include "game/systems/line3d/child_line_3d.h"

void Enemy_RobotoCopterLine::_connect_scene() {
    screen_exited.connect(this, [this] { queue_free(); });
}

void Enemy_RobotoCopterLine::_ready() {
    VisibleOnScreenNotifier3D::_ready();
    if (eng::Node* preview = find_child("robotocopter_graphic", false)) preview->queue_free();
    if (!_line.get()) _line = find_child_of_type<ChildLine3D>(false);
    _level = find_parent_of_type<Level>();
    start_release();
}

void Enemy_RobotoCopterLine::_enter_tree() {
    VisibleOnScreenNotifier3D::_enter_tree();
    // The first entry starts once the spawner is ready.
    if (is_node_ready()) start_release();
}

void Enemy_RobotoCopterLine::_exit_tree() {
    // No running release carries the stamp 0, so one that is waiting stops when it next wakes.
    behaviourNow = 0;
    VisibleOnScreenNotifier3D::_exit_tree();
}

void Enemy_RobotoCopterLine::start_release() {
    behaviourNow = eng::Time::ticks_usec();
    eng::start(release(behaviourNow));
}

eng::Coro<> Enemy_RobotoCopterLine::release(std::uint64_t behaviour) {
    while (!is_on_screen()) {
        co_await eng::next_frame();
        if (behaviour != behaviourNow) co_return;
    }
    Level* level = _level.get();
    LevelObjectsController* controller = level ? level->objs() : nullptr;
    ChildLine3D* line = _line.get();
    if (!controller || !line) {
        if (!_reported)
            eng::push_error("[COPTER LINE] '" + get_name() +
                            "' needs a level, its objects controller and a line: "
                            "it makes no copters");
        _reported = true;
        co_return;
    }
    const auto scene = eng::load<eng::PackedScene>(AI_Roboto_Copter::SCENE_PATH);
    float spacing = 0.0f;
    while (numberOfCopters > 0) {
        // The line is held weakly and can go during the wait between copters, so it is looked up
        // again for each one.
        if (!(line = _line.get())) co_return;
        eng::Node3D* made = controller->create_object(scene, wait_group, line->get_position_in_line(spacing));
        // With `space_between_copters` at 2, the copters get offsets 0, -2, -4 and so on along the
        // line.
        if (auto* copter = dynamic_cast<AI_Roboto_Copter*>(made)) copter->set_line(line, false, spacing);
        spacing -= space_between_copters;
        if (time_between_copters != 0.0) {
            co_await eng::seconds(time_between_copters);
            if (behaviour != behaviourNow) co_return;
        }
        --numberOfCopters;
    }
}
