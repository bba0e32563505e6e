#include "game/systems/graphics/scaled_mesh_line.h"

#include "engine/math/basis.h"
#include "engine/math/quaternion.h"
#include "engine/math/transform3d.h"

namespace {

const eng::Vector3 FORWARD(0.0f, 0.0f, -1.0f);
// Shorter than this, the ends coincide: the line keeps its turn and only shrinks.
constexpr float MIN_LENGTH = 1e-6f;

}  // namespace

void ScaledMeshLine::set_target(eng::Node3D* origin, eng::Node3D* destination) {
    target_origin = origin;
    target_destination = destination;
}

void ScaledMeshLine::_process(double) {
    eng::Node3D* line = line_to_scale.get();
    const eng::Node3D* a = target_origin.get();
    const eng::Node3D* b = target_destination.get();
    if (!line || !a || !b || !line->is_visible_in_tree()) return;
    const eng::Vector3 from = a->get_global_position();
    const eng::Vector3 to = b->get_global_position();
    const float length = from.distance_to(to);
    eng::Basis turn = length > MIN_LENGTH
                          ? eng::Basis(eng::Quaternion::shortest_arc(FORWARD, (to - from) / length))
                          : line->get_global_basis().orthonormalized();
    // A zero axis would leave no inverse: a coinciding pair gets a line too short to see instead.
    const float stretch = std::max(length, MIN_LENGTH);
    turn = eng::Basis(turn.x_axis(), turn.y_axis(), turn.z_axis() * stretch);
    line->set_global_transform(eng::Transform3D(turn, (from + to) * 0.5f));
}
