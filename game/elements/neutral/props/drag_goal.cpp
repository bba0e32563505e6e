/*
 * Runs each catch as a chain: catch_body queues pull, hop up and hop down on one tween, whose last
 * step calls start_turn, and the first start_turn launches the strike coroutine. _struck is shared
 * by all stones, so later ones are still pulled and turned but cause no second strike. The nodes
 * "CatchArea" and "DamageArea" are found by name, and a missing one skips its step.
 */
#include "game/elements/neutral/props/drag_goal.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <string>

#include "engine/anim/tween.h"
#include "engine/core/callable.h"
#include "engine/coro/await_frame.h"
#include "engine/math/math_funcs.h"
#include "engine/physics/area_3d.h"
#include "game/elements/enemy/projectiles/damage_area/damage_area.h"
#include "game/systems/level/level_camera_controller.h"
#include "game/systems/pressable/draggable.h"

namespace {

// The damage area waits out of reach until it strikes.
constexpr float OUT_OF_REACH = 1000.0f;
// Both hops are relative: 0.25 up and 0.45 down leave the stone 0.2 below the height to which the
// pull brought it.
constexpr float HOP_UP = 0.25f;
constexpr float HOP_DOWN = -0.45f;
constexpr double TURN_DURATION = 2.0;
constexpr double STRIKE_LENGTH = 0.05;

// Matches anywhere in the name, so "DragStone" and "big_drag" both count. The unsigned char
// parameter matters because tolower is undefined for negative char values.
bool is_drag_body(const eng::Node& body) {
    std::string name = body.get_name();
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return name.find("drag") != std::string::npos;
}

}  // namespace

void DragGoal::_connect_scene() {
    if (auto* area = dynamic_cast<eng::Area3D*>(get_node_or_null("CatchArea")))
        area->body_entered.connect(this, &DragGoal::catch_body);
}

void DragGoal::_ready() {
    if (auto* strike_area = dynamic_cast<eng::Node3D*>(get_node_or_null("DamageArea")))
        strike_area->set_position(strike_area->get_position() + eng::Vector3::UP * OUT_OF_REACH);
}

void DragGoal::catch_body(eng::Node3D* body) {
    if (!body || !is_drag_body(*body)) return;
    // The Draggable is looked for in the body's parent. A body without one is still pulled in.
    if (auto* draggable = dynamic_cast<Draggable*>(body->get_parent())) draggable->stopped = true;
    const std::shared_ptr<eng::Tween> pull = body->create_tween();
    // The steps run one after another: with the default durations 0.75 + 0.125 + 0.125 seconds
    // pass before the turn begins.
    pull->tween_property(body, eng::prop::global_position, get_global_position(), space_duration)
        .set_ease(eng::Ease::Out)
        .set_trans(eng::Trans::Expo);
    pull->tween_property(body, eng::prop::position_y, HOP_UP, clock_in_duration / 2)
        .as_relative()
        .set_ease(eng::Ease::Out)
        .set_trans(eng::Trans::Circ);
    pull->tween_property(body, eng::prop::position_y, HOP_DOWN, clock_in_duration / 2)
        .as_relative()
        .set_ease(eng::Ease::Out)
        .set_trans(eng::Trans::Spring);
    pull->tween_callback(eng::Callable<void()>::bind(
        this,
        [this, body = eng::Weak<eng::Node3D>(body)] {
            if (eng::Node3D* stone = body.get()) start_turn(stone);
        },
        "turn"));
}

void DragGoal::start_turn(eng::Node3D* body) {
    // Every round starts from the yaw it finds, so after the first half turn the stone rests.
    const std::shared_ptr<eng::Tween> turn = body->create_tween();
    turn->set_loops(0);
    turn->tween_property(body, eng::prop::rotation_y, eng::PI, TURN_DURATION);
    if (_struck) return;
    // Set before the coroutine starts, so a stone arriving during its wait cannot start another.
    _struck = true;
    eng::start(strike());
}

eng::Coro<> DragGoal::strike() {
    co_await eng::seconds(call_duration, {.process_always = false});
    auto* strike_area = dynamic_cast<eng::Node3D*>(get_node_or_null("DamageArea"));
    const LevelCameraController* rig = LevelCameraController::instance.get();
    if (!strike_area || !rig) co_return;
    strike_area->set_global_position(rig->get_pos());
    co_await eng::seconds(STRIKE_LENGTH, {.process_always = false});
    // Looked up again because the node may have gone during the wait. Freeing it ends the strike.
    if (eng::Node3D* spent = dynamic_cast<eng::Node3D*>(get_node_or_null("DamageArea"))) spent->queue_free();
}
