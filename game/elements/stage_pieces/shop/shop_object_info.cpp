/*
 * Makes shop wares by pairing a button scene with its cost. For a cost other than 0 the scene is
 * wrapped, so that each instance of a holdable button comes with its own price tag already
 * attached.
 */
#include "game/elements/stage_pieces/shop/shop_object_info.h"

#include "engine/scene/resource_loader.h"
#include "game/elements/neutral/interactables/coins_changer_tag/coins_changer_tag.h"
#include "game/systems/pressable/holdable.h"

namespace {

// Where the price tag floats over its button.
const eng::Vector3 TAG_AT(0.0f, 1.2f, 0.8f);

// The lambda runs at each instantiation and keeps just a view of the path, so the text behind it
// must outlive the returned scene.
std::shared_ptr<eng::PackedScene> priced(std::string_view path) {
    return std::make_shared<eng::PackedScene>([path]() -> std::unique_ptr<eng::Node> {
        std::unique_ptr<eng::Node> node = eng::load<eng::PackedScene>(path)->instantiate();
        if (auto* button = dynamic_cast<Holdable*>(node.get())) {
            auto* tag = static_cast<CoinsChangerTag*>(
                button->add_child(eng::load<eng::PackedScene>(CoinsChangerTag::SCENE_PATH)->instantiate()));
            tag->get_node<eng::Node3D>("Tag")->set_position(TAG_AT);
            // The button owns the tag as its child; this pointer gives direct access to it.
            button->_coins_changer_tag = tag;
        }
        return node;
    });
}

}  // namespace

std::shared_ptr<ShopObjectInfo> ShopObjectInfo::make(std::string_view path, int cost) {
    auto info = std::make_shared<ShopObjectInfo>();
    info->object_scene = cost != 0 ? priced(path) : eng::load<eng::PackedScene>(path);
    info->object_cost = cost;
    return info;
}
