#pragma once

#include <memory>
#include <string>

#include "engine/scene/packed_scene.h"
#include "game/systems/element_scene_structure/exposable_node_3d.h"

/// A slot that holds one instance of a chosen scene as its child.
class ExposableNode3DChildScene : public eng::Clones<ExposableNode3DChildScene, ExposableNode3D> {
public:
    /// The scene the slot holds an instance of (null: the slot is empty).
    const std::shared_ptr<eng::PackedScene>& get_scene() const { return _scene; }
    /// Chooses the scene and refreshes the child.
    void set_scene(std::shared_ptr<eng::PackedScene> scene);

    /// Keeps a child instanced from the chosen scene, or replaces the children with a new instance of it;
    /// with no scene, empties the slot.
    void resource_changed();

    // See ExposableNode3D::get_slot_property
    std::shared_ptr<eng::Resource> get_slot_property(const std::string& property) const override;
    // See ExposableNode3D::set_slot_property
    void set_slot_property(const std::string& property, std::shared_ptr<eng::Resource> value) override;

private:
    std::shared_ptr<eng::PackedScene> _scene;
};
