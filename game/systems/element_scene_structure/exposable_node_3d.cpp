/*
 * Identifies a slot by its path from the exposer and supplies neutral property handlers: reading
 * gives null and writing does nothing until a derived slot overrides them.
 */
#include "game/systems/element_scene_structure/exposable_node_3d.h"

#include "game/systems/element_scene_structure/exposer_node_3d.h"

std::string ExposableNode3D::get_slot_id(const ExposerNode3D& exposer) const {
    return exposer.get_path_to(this);
}

std::shared_ptr<eng::Resource> ExposableNode3D::get_slot_property(const std::string&) const {
    return nullptr;
}

void ExposableNode3D::set_slot_property(const std::string&, std::shared_ptr<eng::Resource>) {}
