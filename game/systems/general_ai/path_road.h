#pragma once

#include <vector>

#include "engine/anim/path_3d.h"
#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "engine/math/transform3d.h"

/// A path that carries any number of added elements along its curve, each placed by an origin of its own.
/// The path's own transform plays no part: an element follows the curve as its origin places it, one
/// physics step behind its travelled distance, and stays at its last point until it leaves the tree.
class PathRoad : public eng::Clones<PathRoad, eng::Path3D> {
public:
    /// What the road keeps of one element.
    struct Data {
        eng::Transform3D origin;    ///< applied to the curve's points
        float velocity = 5.0f;      ///< world units per second
        float max_distance = 0.0f;  ///< how far before the curve's end the element stops
        float count = 0.0f;         ///< distance travelled along the curve
    };

    bool cubic = true;  ///< sample the curve with cubic interpolation

    /// An element was added.
    eng::Signal<eng::Node3D*> added_element;

    /// Carries `elem` from the curve's first point, placed by `origin`; it is forgotten at the end of the
    /// frame in which it leaves the tree.
    void add_element(eng::Node3D* elem, const eng::Transform3D& origin, float velocity = 5.0f,
                     float max_distance = 0.0f);
    /// Seconds the whole curve takes at `velocity`.
    float get_time_to_cross(float velocity) const;
    /// The record of `elem`, or null.
    const Data* get_data(const eng::Node3D* elem) const;

protected:
    // See Node::_physics_process
    void _physics_process(double delta) override;

private:
    struct Element {
        eng::Weak<eng::Node3D> node;
        eng::ObjectId id = 0;
        Data data;
    };

    void forget(eng::ObjectId id);

    std::vector<Element> _elements;
};
