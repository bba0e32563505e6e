#pragma once

#include "engine/core/object.h"
#include "engine/scene/node.h"
#include "engine/scene/node_3d.h"
#include "game/systems/pooling/current_level_provider.h"

// Stands in for the level manager: `level` is the current level, with its "elements" node made at once.
class BenchLevel : public eng::Object, public CurrentLevelProvider {
public:
    explicit BenchLevel(eng::Node* level) : _level(level) {
        _elements = level->add_new<eng::Node3D>("elements");
        current.set(this, this);
    }
    eng::Node* get_current_level() override { return _level; }
    eng::Node3D* get_topmost_node() override { return _elements; }

private:
    eng::Node* _level;
    eng::Node3D* _elements;
};
