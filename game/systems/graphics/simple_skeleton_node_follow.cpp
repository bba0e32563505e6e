/*
 * Writes each followed node's global transform onto its paired copier, in list order, from
 * whichever frame callback `style` selects; with `None`, only direct `copy_all` calls copy.
 */
#include "game/systems/graphics/simple_skeleton_node_follow.h"

void SimpleSkeletonNodeFollow::copy_all() {
    for (const auto& [followed, copier] : copied_to_copier) {
        const eng::Node3D* from = followed.get();
        eng::Node3D* to = copier.get();
        if (from && to) to->set_global_transform(from->get_global_transform());
    }
}

void SimpleSkeletonNodeFollow::_process(double) {
    if (style == Style::NormalProcess) copy_all();
}

void SimpleSkeletonNodeFollow::_physics_process(double) {
    if (style == Style::PhysicsProcess) copy_all();
}
