/*
 * Keeps the list of objects overlapping an area and turns its changes into enter and exit signals.
 * `apply_overlaps` compares the list with what a step found, while `object_left` and
 * `clear_overlaps` drop entries at once. All three update the list before they emit, so a handler
 * that queries the area sees the new state. The `announced` flag pairs the signals: an exit goes
 * out just for an object whose entry did.
 */
#include "engine/physics/area_3d.h"

#include <algorithm>

namespace eng {

// The flag changes before the exits go out, so their handlers already find monitoring off. Turning
// it on emits nothing here; entries wait for `apply_overlaps`.
void Area3D::set_monitoring(bool monitoring) {
    if (monitoring == _monitoring) return;
    _monitoring = monitoring;
    if (!monitoring) clear_overlaps();
    filter_changed();
}

void Area3D::set_monitorable(bool monitorable) {
    if (monitorable == _monitorable) return;
    _monitorable = monitorable;
    filter_changed();
}

// The test is one-way: a mask of 0b0110 sees a layer of 0b0100 but not 0b1000, and the other
// object's mask has no say.
bool Area3D::monitors(const CollisionObject3D& other) const {
    if (!_monitoring || !(get_collision_mask() & other.get_collision_layer())) return false;
    return !other.is_area() || static_cast<const Area3D&>(other)._monitorable;
}

std::vector<Node3D*> Area3D::get_overlapping_bodies() const {
    std::vector<Node3D*> out;
    for (const Overlap& o : *_overlaps)
        if (CollisionObject3D* obj = o.object.get(); obj && !obj->is_area()) out.push_back(obj);
    return out;
}

std::vector<Area3D*> Area3D::get_overlapping_areas() const {
    std::vector<Area3D*> out;
    for (const Overlap& o : *_overlaps)
        if (CollisionObject3D* obj = o.object.get(); obj && obj->is_area())
            out.push_back(static_cast<Area3D*>(obj));
    return out;
}

// An entry may be an area or refer to a freed object, so a non-empty `_overlaps` alone does not
// settle this.
bool Area3D::has_overlapping_bodies() const {
    return !get_overlapping_bodies().empty();
}

bool Area3D::has_overlapping_areas() const {
    return !get_overlapping_areas().empty();
}

// Compares addresses with live bodies only, so null or an area gives false.
bool Area3D::overlaps_body(const Node* node) const {
    const auto bodies = get_overlapping_bodies();
    return std::find(bodies.begin(), bodies.end(), node) != bodies.end();
}

bool Area3D::overlaps_area(const Node* node) const {
    const auto areas = get_overlapping_areas();
    return std::find(areas.begin(), areas.end(), node) != areas.end();
}

// Old orders 2, 5, 7 against new orders 2, 6, 7 keep 2 and 7, make 5 an exit and 6 an entry.
void Area3D::apply_overlaps(const std::vector<CollisionObject3D*>& now) {
    std::vector<Overlap>& overlaps = *_overlaps;
    // Most steps change nothing.
    const bool same =
        now.size() == overlaps.size() && std::equal(now.begin(), now.end(), overlaps.begin(),
                                                    [](const CollisionObject3D* o, const Overlap& old) {
                                                        return o->_link->order == old.order;
                                                    });
    if (same) return;
    std::vector<Weak<CollisionObject3D>> exits;
    std::vector<Weak<CollisionObject3D>> entries;
    std::vector<Overlap> kept;
    kept.reserve(now.size());
    // Both lists are sorted by order, so one merge finds what left and what came.
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < overlaps.size() || j < now.size()) {
        const bool take_old =
            j == now.size() || (i < overlaps.size() && overlaps[i].order < now[j]->_link->order);
        const bool take_new =
            i == overlaps.size() || (j < now.size() && now[j]->_link->order < overlaps[i].order);
        if (take_old) {
            if (overlaps[i].announced) exits.push_back(overlaps[i].object);
            ++i;
        } else if (take_new) {
            kept.push_back(Overlap{Weak<CollisionObject3D>(now[j]), now[j]->_link->order, false});
            entries.push_back(kept.back().object);
            ++j;
        } else {
            // Copying the old entry keeps its `announced` flag, so an object that stays is not
            // entered twice.
            kept.push_back(overlaps[i]);
            ++i;
            ++j;
        }
    }
    overlaps = std::move(kept);
    if (exits.empty() && entries.empty()) return;

    // Handlers may free this area or the others; every event checks what is left.
    Weak<Area3D> self(this);
    for (const auto& w : exits) {
        if (!self.get()) return;
        if (CollisionObject3D* obj = w.get()) emit_exited(*obj);
    }
    for (const auto& w : entries) {
        // Must come before `overlaps` is read, as that reference goes through this area. A handler
        // that turned monitoring off also ends the remaining entries.
        if (!self.get() || !_monitoring) return;
        CollisionObject3D* obj = w.get();
        if (!obj) continue;
        // Looked up again for each event because an earlier handler may have made the object
        // leave, which erases its entry and shifts the others.
        auto it = std::find_if(overlaps.begin(), overlaps.end(),
                               [obj](const Overlap& o) { return o.object.get() == obj && !o.announced; });
        if (it == overlaps.end()) continue;
        // Set before the signal, so if a handler makes the object leave, `object_left` finds the
        // flag and emits the matching exit.
        it->announced = true;
        emit_entered(*obj);
    }
}

void Area3D::object_left(CollisionObject3D& object) {
    auto it = std::find_if(_overlaps->begin(), _overlaps->end(),
                           [&](const Overlap& o) { return o.object.get() == &object; });
    if (it == _overlaps->end()) return;
    const bool announced = it->announced;
    _overlaps->erase(it);
    if (announced) emit_exited(object);
}

void Area3D::clear_overlaps() {
    // The loop runs over a local list, so handlers can change `_overlaps` or free the area without
    // disturbing it.
    std::vector<Overlap> old = std::move(*_overlaps);
    _overlaps->clear();
    Weak<Area3D> self(this);
    for (const Overlap& o : old) {
        if (!self.get()) return;
        if (CollisionObject3D* obj = o.object.get(); obj && o.announced) emit_exited(*obj);
    }
}

void Area3D::emit_entered(CollisionObject3D& object) {
    if (object.is_area())
        area_entered.emit(static_cast<Area3D*>(&object));
    else
        body_entered.emit(&object);
}

void Area3D::emit_exited(CollisionObject3D& object) {
    if (object.is_area())
        area_exited.emit(static_cast<Area3D*>(&object));
    else
        body_exited.emit(&object);
}

}  // namespace eng
