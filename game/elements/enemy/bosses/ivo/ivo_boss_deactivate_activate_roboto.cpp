/*
 * Switches robots off and on again and keeps a list of those now off. Switching off disables a
 * robot's processing, puts the shutdown overlay on the meshes below it and appends it to
 * _deactivated; switching on undoes all three. The list holds weak references, so a robot may
 * vanish at any time: its tree_exiting signal removes its entry, and get_free_enemy drops dead
 * entries it meets at the front.
 */
#include "game/elements/enemy/bosses/ivo/ivo_boss_deactivate_activate_roboto.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/str.h"

// Only descendants are visited: when node is itself a mesh, method is not called for it.
void Boss_Ivo_DeactivatedRobot::all_meshes(eng::Node* node,
                                           const std::function<void(eng::MeshInstance3D*)>& method) {
    if (!node) return;
    for (eng::Node* child : node->get_children()) {
        if (!dynamic_cast<eng::Node3D*>(child)) continue;
        if (auto* mesh = dynamic_cast<eng::MeshInstance3D*>(child)) method(mesh);
        all_meshes(child, method);
    }
}

void Boss_Ivo_DeactivatedRobot::set_material(eng::MeshInstance3D* mesh, bool with_material) const {
    eng::print(
        eng::str("DEACTIVATED ROBOTO set ", mesh->get_name(), " -> ", with_material ? "true" : "false"));
    mesh->set_material_overlay(with_material ? material_shutdown : nullptr);
}

void Boss_Ivo_DeactivatedRobot::deactivate(eng::Node3D* node) {
    if (!node) return;
    node->set_process_mode(eng::Node::ProcessMode::Disabled);
    all_meshes(node, [this](eng::MeshInstance3D* mesh) { set_material(mesh, true); });
    _deactivated.emplace_back(node);
    eng::Weak<eng::Node3D> robot(node);
    node->tree_exiting.connect(
        this, [this, robot] { forget(robot.get()); }, eng::ConnectFlags::OneShot);
}

void Boss_Ivo_DeactivatedRobot::forget(eng::Node3D* node) {
    // Removes every entry for the node, so a robot deactivated twice goes completely; a null node
    // matches the entries whose robots are gone.
    std::erase_if(_deactivated, [node](const eng::Weak<eng::Node3D>& kept) { return kept.get() == node; });
}

void Boss_Ivo_DeactivatedRobot::activate(eng::Node3D* node) {
    if (!node) return;
    node->set_process_mode(eng::Node::ProcessMode::Inherit);
    all_meshes(node, [this](eng::MeshInstance3D* mesh) { set_material(mesh, false); });
    forget(node);
}

// The robot returned stays in the list, so repeated calls give the same one until activate takes
// it out.
eng::Node3D* Boss_Ivo_DeactivatedRobot::get_free_enemy() {
    while (!_deactivated.empty()) {
        if (eng::Node3D* robot = _deactivated.front().get()) return robot;
        _deactivated.erase(_deactivated.begin());
    }
    return nullptr;
}
