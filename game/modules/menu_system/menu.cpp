/*
 * Wraps the pause menu's scene in its own canvas layer, gives the layer to the tree and publishes
 * the menu.
 */
#include "game/modules/menu_system/menu.h"

#include "engine/scene/packed_scene.h"
#include "engine/scene/resource_loader.h"
#include "engine/ui/canvas_layer.h"

eng::Instance<PauseMenu> Menu::instance;

PauseMenu* Menu::add_to(eng::SceneTree& tree) {
    auto layer = std::make_unique<eng::CanvasLayer>(LAYER);
    layer->set_name("PauseMenuLayer");
    layer->set_process_mode(eng::Node::ProcessMode::Always);
    auto* menu = layer->add_child(eng::load<eng::PackedScene>(SCENE_PATH)->instantiate_as<PauseMenu>());
    // Only ownership moves here, so `menu` stays valid below.
    tree.add_singleton_node(std::move(layer));
    instance.set(menu);
    return menu;
}
