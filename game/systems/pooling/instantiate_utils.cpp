#include "game/systems/pooling/instantiate_utils.h"

#include <cassert>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/math/basis.h"
#include "game/systems/pooling/current_level_provider.h"
#include "game/systems/pooling/object_pool.h"

namespace {

eng::Node* parent_or_topmost(eng::Node* parent) {
    return parent ? parent : InstantiateUtils::get_topmost_instantiate_node();
}

// Adds an instance of `what` under `parent`; null when either is missing or the root is not a 3-D node.
eng::Node3D* spawn(const std::shared_ptr<eng::PackedScene>& what, eng::Node* parent, bool pooled) {
    if (!what) {
        eng::push_error("[INSTANTIATE UTILS] Cannot instantiate a null scene!");
        return nullptr;
    }
    if (!parent) {
        eng::push_error(
            eng::str("[INSTANTIATE UTILS] No parent to instantiate ", what->get_path(), " under!"));
        return nullptr;
    }
    eng::Node* instance = nullptr;
    if (pooled) {
        ObjectPool::PooledObject* entry = ObjectPool::instantiate(what);
        if (!entry) return nullptr;
        if (!dynamic_cast<eng::Node3D*>(entry->node.get())) {
            eng::push_error(
                eng::str("[INSTANTIATE UTILS] The root of ", what->get_path(), " is not a 3D node!"));
            return nullptr;
        }
        instance = entry->add_to(parent);
    } else {
        std::unique_ptr<eng::Node3D> made = what->instantiate_as<eng::Node3D>();
        if (!made) return nullptr;
        instance = parent->add_child(std::move(made));
    }
    return static_cast<eng::Node3D*>(instance);
}

}  // namespace

eng::Node3D* InstantiateUtils::Instantiate(const std::shared_ptr<eng::PackedScene>& what, eng::Node* parent,
                                           bool objectPooling) {
    return spawn(what, parent, objectPooling);
}

eng::Node3D* InstantiateUtils::InstantiateInSamePlace3D(const std::shared_ptr<eng::PackedScene>& what,
                                                        eng::Node3D* where, eng::Vector3 positionOffset,
                                                        bool ignoreRotation, bool objectPooling) {
    assert(where && "spawning in the place of nothing");
    eng::Node3D* inst = spawn(what, where->get_parent(), objectPooling);
    if (!inst) return nullptr;
    inst->set_position(where->get_position() + positionOffset);
    if (!ignoreRotation) inst->set_rotation(where->get_rotation());
    return inst;
}

eng::Node3D* InstantiateUtils::InstantiateInTree(const std::shared_ptr<eng::PackedScene>& what,
                                                 eng::Node3D* where, eng::Vector3 positionOffset,
                                                 bool ignoreRotation, bool objectPooling) {
    assert(where && "spawning in the place of nothing");
    eng::Node3D* inst = spawn(what, get_topmost_instantiate_node(), objectPooling);
    if (!inst) return nullptr;
    inst->set_global_position(where->get_global_position() + positionOffset);
    if (!ignoreRotation) inst->set_global_basis(eng::Basis::from_euler(where->get_global_rotation()));
    return inst;
}

eng::Node3D* InstantiateUtils::InstantiatePositionRotation(const std::shared_ptr<eng::PackedScene>& what,
                                                           eng::Vector3 pos, eng::Vector3 rot,
                                                           eng::Node* parent, bool objectPooling) {
    eng::Node3D* inst = spawn(what, parent_or_topmost(parent), objectPooling);
    if (!inst) return nullptr;
    inst->set_global_position(pos);
    inst->set_global_basis(eng::Basis::from_euler(rot));
    return inst;
}

eng::Node3D* InstantiateUtils::InstantiateTransform3D(const std::shared_ptr<eng::PackedScene>& what,
                                                      const eng::Transform3D& where, eng::Node* parent,
                                                      bool objectPooling) {
    eng::Node3D* inst = spawn(what, parent_or_topmost(parent), objectPooling);
    if (!inst) return nullptr;
    inst->set_global_transform(where);
    return inst;
}

eng::Node* InstantiateUtils::add_child(std::unique_ptr<eng::Node> node, bool internal) {
    eng::Node* topmost = get_topmost_instantiate_node();
    if (!topmost) {
        eng::push_error("[INSTANTIATE UTILS] No level to add the node to!");
        return nullptr;
    }
    return topmost->add_child_node(std::move(node), internal);
}

eng::Node3D* InstantiateUtils::get_topmost_instantiate_node() {
    CurrentLevelProvider* provider = CurrentLevelProvider::get();
    return provider ? provider->get_topmost_node() : nullptr;
}

void InstantiateUtils::RandomizeRotation3DPlane(eng::Node3D* inst) {
    // The turn is drawn as if in degrees but applied in radians: any angle about the axis is as good.
    inst->set_rotation(eng::Vector3(0.0f, 360.0f * eng::randf(), 0.0f));
}
