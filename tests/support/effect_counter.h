#pragma once

#include <memory>

#include "engine/scene/node_3d.h"
#include "engine/scene/packed_scene.h"
#include "game/systems/pooling/instantiate_utils.h"

// An effect scene whose instances are counted under the level's "elements" node, each named `name`.
inline std::shared_ptr<eng::PackedScene> counted_effect(const char* name = "Boom") {
    return std::make_shared<eng::PackedScene>([name]() -> std::unique_ptr<eng::Node> {
        auto effect = std::make_unique<eng::Node3D>();
        effect->set_name(name);
        return effect;
    });
}

// How many effects of that name stand under the "elements" node now.
inline int count_effects(const char* name = "Boom") {
    eng::Node3D* elements = InstantiateUtils::get_topmost_instantiate_node();
    int count = 0;
    if (elements)
        for (eng::Node* child : elements->get_children())
            if (child->get_name().starts_with(name)) ++count;
    return count;
}
