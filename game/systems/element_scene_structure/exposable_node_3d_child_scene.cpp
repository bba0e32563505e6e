/*
 * Keeps the slot's child in step with the chosen scene. Both setters store the scene first and
 * then call resource_changed(), which recognises a fitting child by its scene file path. A scene
 * with an empty path matches no child and is instanced anew each time.
 */
#include "game/systems/element_scene_structure/exposable_node_3d_child_scene.h"

#include "engine/core/log.h"
#include "engine/scene/deletion_queue.h"

namespace {

const char* const SCENE_PROPERTY = "scene";

}  // namespace

void ExposableNode3DChildScene::set_scene(std::shared_ptr<eng::PackedScene> scene) {
    _scene = std::move(scene);
    resource_changed();
}

void ExposableNode3DChildScene::resource_changed() {
    for (eng::Node* child : get_children()) {
        // A child already made from the chosen scene keeps its state and edits.
        if (_scene && !_scene->get_path().empty() && child->get_scene_file_path() == _scene->get_path())
            return;
        // The child leaves the slot now, but its deletion waits for the end of the frame.
        eng::free_at_end_of_frame(remove_child(child));
    }
    if (!_scene) return;
    if (std::unique_ptr<eng::Node> instance = _scene->instantiate()) add_child_node(std::move(instance));
}

std::shared_ptr<eng::Resource> ExposableNode3DChildScene::get_slot_property(
    const std::string& property) const {
    return property == SCENE_PROPERTY ? _scene : nullptr;
}

void ExposableNode3DChildScene::set_slot_property(const std::string& property,
                                                  std::shared_ptr<eng::Resource> value) {
    // A resource of another kind arrives as null and so empties the slot; an unknown property name
    // leaves the scene unchanged.
    if (property == SCENE_PROPERTY) _scene = slot_value_as<eng::PackedScene>(value, "scenes");
    resource_changed();
}
