/*
 * Carries nodes along the road's curve: each added element keeps its own origin, velocity and
 * distance covered, and the physics step places it from these. Elements are dropped after they
 * leave the tree.
 */
#include "game/systems/general_ai/path_road.h"

#include <algorithm>

#include "engine/core/message_queue.h"

void PathRoad::add_element(eng::Node3D* elem, const eng::Transform3D& origin, float velocity,
                           float max_distance) {
    if (!elem) return;
    const eng::ObjectId id = elem->get_instance_id();
    _elements.push_back({elem, id, {origin, velocity, max_distance, 0.0f}});
    elem->set_global_position(origin.xform(get_curve()->sample_baked(0.0f, cubic)));
    added_element.emit(elem);
    eng::Weak<PathRoad> road(this);
    // The removal is deferred so that an element leaving during the physics loop does not shift
    // the list under its index; the road is held weakly because it may be gone by then.
    elem->tree_exited.connect(
        this,
        [road, id] {
            eng::call_deferred([road, id] {
                if (PathRoad* r = road.get()) r->forget(id);
            });
        },
        eng::ConnectFlags::OneShot);
}

float PathRoad::get_time_to_cross(float velocity) const {
    return get_curve()->get_baked_length() / velocity;
}

// The pointer leads into the element list and holds only until that list changes.
const PathRoad::Data* PathRoad::get_data(const eng::Node3D* elem) const {
    for (const Element& e : _elements)
        if (elem && e.id == elem->get_instance_id()) return &e.data;
    return nullptr;
}

void PathRoad::forget(eng::ObjectId id) {
    std::erase_if(_elements, [id](const Element& e) { return e.id == id; });
}

void PathRoad::_physics_process(double delta) {
    const eng::Curve3D& curve = *get_curve();
    const float end = curve.get_baked_length();
    // Elements added meanwhile start moving next step.
    for (std::size_t i = 0, n = _elements.size(); i < n; ++i) {
        Element& e = _elements[i];
        if (eng::Node3D* node = e.node.get())
            node->set_global_position(e.data.origin.xform(curve.sample_baked(e.data.count, cubic)));
        // Advancing after placing shows distance 0 first. On a curve of length 20 with a
        // `max_distance` of 5, the element halts at 15; `max_distance` must not exceed the curve's
        // length, or the clamp bounds cross.
        e.data.count =
            std::clamp(e.data.count + float(delta) * e.data.velocity, 0.0f, end - e.data.max_distance);
    }
}
