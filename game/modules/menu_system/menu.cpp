#include "game/modules/menu_system/menu.h"

#include "engine/scene/packed_scene.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_registration.h"

namespace {

std::unique_ptr<eng::Node> build_scene() {
    auto menu = eng::load<eng::PackedScene>(MenuAggregator::SCENE_PATH)->instantiate_as<MenuAggregator>();
    menu->set_name("Menu");
    menu->set_process_mode(eng::Node::ProcessMode::Always);
    menu->hide();
    return menu;
}

}  // namespace

eng::Instance<MenuAggregator> Menu::instance;

MenuAggregator* Menu::add_to(eng::SceneTree& tree) {
    auto* menu = static_cast<MenuAggregator*>(
        tree.add_singleton_node(eng::load<eng::PackedScene>(SCENE_PATH)->instantiate()));
    instance.set(menu);
    return menu;
}

const eng::SceneRegistration registration{Menu::SCENE_PATH, build_scene};
