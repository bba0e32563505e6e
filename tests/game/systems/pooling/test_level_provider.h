#pragma once

#include "engine/core/object.h"
#include "engine/scene/node.h"
#include "engine/scene/node_3d.h"
#include "game/systems/pooling/current_level_provider.h"

/// Stands in for the level manager in tests: a level node chosen by the test, and its "elements" node
/// made on demand. Installs itself while it lives.
class TestLevelProvider : public eng::Object, public CurrentLevelProvider {
public:
    explicit TestLevelProvider(eng::Node* level = nullptr) : _level(level) { current.set(this, this); }

    /// Makes `level` the current level (null: between levels).
    void set_level(eng::Node* level) { _level = level; }

    // See CurrentLevelProvider::get_current_level
    eng::Node* get_current_level() override { return _level.get(); }
    // See CurrentLevelProvider::get_topmost_node
    eng::Node3D* get_topmost_node() override {
        eng::Node* level = _level.get();
        if (!level) return nullptr;
        if (auto* elements = dynamic_cast<eng::Node3D*>(level->find_child("elements", false)))
            return elements;
        auto* elements = level->add_new<eng::Node3D>("elements");
        return elements;
    }

private:
    eng::Weak<eng::Node> _level;
};
