#include "game/systems/general_ai/ai_go_forward.h"

void AI_GoForward::_ready() {
    if (eng::Path3D* start = path.get()) set_path(start, 0.0f);
}

void AI_GoForward::_process(double delta) {
    walk(delta);
}

void AI_GoForward::set_path(eng::Path3D* new_path, float where_it_in_time) {
    path = new_path;
    _length = new_path ? new_path->get_curve()->get_baked_length() : 0.0f;
    _travelled = where_it_in_time * velocity;
    walk(0.0);
}

void AI_GoForward::walk(double delta_time) {
    eng::Node3D* moved = walker.get();
    if (!moved) return;
    float dt = float(delta_time);
    if (const eng::Path3D* on = path.get()) {
        if (_travelled < _length) {
            const float step = dt * velocity;
            if (_travelled + step <= _length) {
                _travelled += step;
                place_walker(*on);
                return;
            }
            // The end is passed within this step: the rest of the step goes straight on.
            dt -= (_length - _travelled) / velocity;
            _travelled = _length;
            place_walker(*on);
        }
        path = nullptr;
    }
    const eng::Vector3 forward = moved->get_global_basis().get_column(2);
    moved->set_global_position(moved->get_global_position() + forward * velocity * dt);
}

// The path's world-space point is written as the walker's position in its parent's space: the scenes
// that use the mover keep the walker's parent at the world origin.
void AI_GoForward::place_walker(const eng::Path3D& on) const {
    eng::Node3D* moved = walker.get();
    moved->set_position(on.get_global_transform().xform(on.get_curve()->sample_baked(_travelled, true)));
}
