/*
 * Takes its children out of the tree at readiness and gives them back on the first entry onto the
 * screen. The held list and the started flag live together in the run state.
 */
#include "game/systems/level/level_wave.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/coro/await_frame.h"

namespace {

// How long after placing itself the wave reports where it stands, once the frame's moves have settled.
constexpr int FRAMES_BEFORE_POSITION_REPORT = 3;

}  // namespace

void LevelWave::_ready() {
    for (eng::Node* child : get_children()) {
        auto* spatial = dynamic_cast<eng::Node3D*>(child);
        // A child that is not spatial gets a zero position, which `start_wave` never applies.
        const eng::Vector3 local = spatial ? spatial->get_position() : eng::Vector3();
        _run->wave.push_back(HeldNode{remove_child(child), local});
    }
}

void LevelWave::_on_screen_changed(bool on_screen) {
    if (on_screen) start_wave();
}

void LevelWave::start_wave() {
    if (_run->started) return;
    // Set before any node returns, so a call made while they are being added does nothing.
    _run->started = true;
    eng::print_line("[WAVE] starting wave ", get_name());
    std::vector<HeldNode> held = std::move(_run->wave);
    _run->wave.clear();
    for (HeldNode& entry : held) {
        eng::Node* back = add_child_node(std::move(entry.node));
        if (auto* spatial = dynamic_cast<eng::Node3D*>(back)) spatial->set_position(entry.local_position);
    }
    // Emitted last, so listeners find the children back in place.
    wave_started.emit();
}

void LevelWave::position_self(eng::Vector3 pos) {
    // Ahead is towards negative Z: for a `pos` at Z -10 and a depth of 20, the origin goes to Z
    // -20.
    const eng::Vector3 target = pos - eng::Vector3(0.0f, 0.0f, get_distance().z * 0.5f);
    set_global_position(target);
    eng::print_line("[LevelWave] positioned self ", get_name(), " in ", target);
    eng::start(report_position_later(target));
}

eng::Coro<> LevelWave::report_position_later(eng::Vector3 target) {
    co_await eng::frames(FRAMES_BEFORE_POSITION_REPORT);
    eng::print_line("[LevelWave] ", get_name(), " after 3 frames my position is ", get_global_position(),
                    " (", target, ")");
}
