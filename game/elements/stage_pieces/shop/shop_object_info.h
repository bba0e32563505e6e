#pragma once

#include <memory>
#include <string_view>

#include "engine/scene/packed_scene.h"
#include "engine/scene/resource.h"

/// One ware of the in-level shop: the scene placed on its altar and, for a hold button, its price.
class ShopObjectInfo : public eng::ResourceClones<ShopObjectInfo> {
public:
    std::shared_ptr<eng::PackedScene> object_scene;  ///< the ware
    int object_cost = 0;                             ///< coins its hold costs, when it is holdable

    /// The ware of the button scene `path` at `cost` coins; a priced button wears a price tag, which the
    /// shop sets to the price (a negative price pays the player).
    static std::shared_ptr<ShopObjectInfo> make(std::string_view path, int cost);
};
