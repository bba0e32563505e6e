#include "game/systems/element_scene_structure/exposer_node_3d.h"

#include "game/systems/element_scene_structure/exposable_node_3d.h"

namespace {

struct SlotName {
    std::string id;
    std::string property;
};

// Splits "<id>*<property>" at its stars, dropping empty pieces; false with fewer than two pieces.
bool split_name(const std::string& name, SlotName& out) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (start <= name.size()) {
        std::size_t star = name.find('*', start);
        if (star == std::string::npos) star = name.size();
        if (star > start) pieces.push_back(name.substr(start, star - start));
        start = star + 1;
    }
    if (pieces.size() < 2) return false;
    out = {pieces[0], pieces[1]};
    return true;
}

}  // namespace

std::vector<ExposableNode3D*> ExposerNode3D::get_slots() const {
    return find_children_of_type<ExposableNode3D>();
}

bool ExposerNode3D::set_slot_value(const std::string& name, std::shared_ptr<eng::Resource> value) {
    SlotName slot_name;
    if (!split_name(name, slot_name)) return false;
    if (get_child_count() == 0) return true;
    // A stored value whose slot has gone is accepted and ignored; the lookup reports the missing node.
    if (auto* slot = dynamic_cast<ExposableNode3D*>(get_node(slot_name.id))) {
        slot->set_slot_property(slot_name.property, std::move(value));
    }
    return true;
}

std::shared_ptr<eng::Resource> ExposerNode3D::get_slot_value(const std::string& name) const {
    SlotName slot_name;
    if (!split_name(name, slot_name)) return nullptr;
    auto* slot = dynamic_cast<ExposableNode3D*>(get_node_or_null(slot_name.id));
    return slot ? slot->get_slot_property(slot_name.property) : nullptr;
}
