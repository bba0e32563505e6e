#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "engine/math/math_funcs.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/scene/node_3d.h"

/// Keeps a list of nodes on a circle (or an arc) around itself; walking the circle turns them all along it.
class ChildrenInCircle : public eng::Clones<ChildrenInCircle, eng::Node3D> {
public:
    /// One node on the circle and its angle.
    struct CircleElement {
        eng::Weak<eng::Node3D> node;  ///< the node placed on the circle
        float offset = 0.0f;          ///< its angle in radians

        /// "name (offset: angle)".
        std::string to_string() const;
    };

    float radius = 1.0f;                       ///< circle radius
    float offset_angle = 0.0f;                 ///< an angle kept for users; the circle does not read it
    eng::Vector3 offset_position;              ///< centre of the circle in this node's space
    eng::Vector2 circ_multiplier{1.0f, 1.0f};  ///< stretch of the circle's x and z
    float walk_min_arc = 0.0f;                 ///< with `walk_max_arc` different, angles stay in [min, max)
    float walk_max_arc = 0.0f;                 ///< see `walk_min_arc`
    bool automatically_add_children_to_circle_equally_spaced = false;  ///< keep every child equally spaced

    /// The elements in order.
    std::vector<CircleElement> elements;

    /// The number of elements.
    int get_size() const { return int(elements.size()); }
    /// The angles as text, for log lines.
    std::string get_angles_string() const;
    /// radius × (sin(angle) × m.x, 0, cos(angle) × m.y): angle 0 on +Z, π/2 on +X.
    static eng::Vector3 get_circle_position(float radius, float offset_angle,
                                            eng::Vector2 circ_multiplier = eng::Vector2(1.0f, 1.0f));
    /// Appends a node at `angle`; with `also_add_child` it moves under the circle, keeping its place in the
    /// world. The next walk places it.
    void add_element(eng::Node3D* what, float angle, bool also_add_child = true);
    /// Appends a node that has no parent yet, as a child of the circle.
    void add_element(std::unique_ptr<eng::Node3D> what, float angle);
    /// Appends the nodes at equal steps over [`arc_min`, `arc_max`), the first at `arc_min`.
    void add_elements_equally_spaced(const std::vector<eng::Node3D*>& what, float arc_min = 0.0f,
                                     float arc_max = eng::TAU, bool also_add_child = true);
    /// Turns every element by `delta_angle` and places it; elements whose node is gone are dropped.
    void walk_elements(float delta_angle);

    /// Emitted after each add.
    eng::Signal<> added_element;
    /// Emitted once for each element dropped.
    eng::Signal<> removed_element;

protected:
    // See Node::_ready
    void _ready() override;

private:
    void rebuild_from_children();
};
