/*
 * Turns the generators' forces into one signal. A frame either gathers anew or takes up the last
 * gathered force, then announces it or, when it is too weak, handles the announcement of zero.
 */
#include "game/elements/neutral/wind/force_receiver.h"

#include <algorithm>

#include "engine/scene/scene_tree.h"
#include "game/elements/neutral/wind/force_generator.h"

namespace {

// Forces no longer than this (0.1) are announced as none.
constexpr float ANNOUNCE_MIN_LENGTH_SQUARED = 0.01f;

int receivers_made = 0;

}  // namespace

float ForceReceiver::get_max_force() {
    return ForceGenerator::FORCE_MAX;
}

void ForceReceiver::_ready() {
    Node3D::_ready();
    receiver_index = receivers_made++;
}

void ForceReceiver::gather() {
    int counted = 0;
    for (const ForceGenerator* generator : ForceGenerator::generators()) {
        _run->frame_force += generator->get_force_now(*this);
        ++counted;
    }
    // Two generators giving 10 and 4 in the same direction are felt as 7 when averaging, as 14
    // otherwise.
    if (force_is_the_average && counted > 1) _run->frame_force /= float(counted);
    _run->last_gathered = _run->frame_force;
}

void ForceReceiver::_process(double delta) {
    const auto every = std::uint64_t(std::max(1, process_every_n_frames));
    // With every = 4, index 1 gathers on frames 3, 7 and 11, index 2 on frames 2, 6 and 10. The
    // minimum of 1 keeps the modulo from dividing by zero.
    if ((get_tree()->get_process_frames() + std::uint64_t(receiver_index)) % every == 0)
        gather();
    else
        _run->frame_force = _run->last_gathered;
    Run& run = *_run;
    if (run.frame_force.length_squared() > ANNOUNCE_MIN_LENGTH_SQUARED) {
        const eng::Vector3 felt = run.frame_force;
        // Cleared after the copy, so the handlers get the force while the next gathering starts
        // from zero.
        run.frame_force = eng::Vector3();
        run.zero_announced = false;
        force_received.emit(felt, delta);
        return;
    }
    // A force too weak to announce stays, and the next gathering adds onto it.
    if (always_emit_even_if_zero) {
        force_received.emit(eng::Vector3(), delta);
    } else if (!run.zero_announced) {
        // One zero tells listeners that the wind has stopped; the next strong force arms it again.
        run.zero_announced = true;
        force_received.emit(eng::Vector3(), delta);
    }
}
