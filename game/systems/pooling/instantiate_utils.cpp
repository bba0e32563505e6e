/*
 * Puts scene instances into the running level, either fresh or from the object pool. A spawn picks
 * the parent, lets add_instance obtain, check and attach the instance, and only then writes its
 * placement. When the settings name no parent and ask for no sibling, the parent comes from the
 * current level provider, so such a spawn fails without a level. Failures reach the caller as
 * null.
 */
#include "game/systems/pooling/instantiate_utils.h"

#include <cassert>
#include <string>
#include <unordered_set>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/math/basis.h"
#include "game/systems/pooling/current_level_provider.h"
#include "game/systems/pooling/object_pool.h"

namespace {

// Adds an instance of `what` whose root `fits` under `parent`; null when either is missing or the root
// does not fit.
eng::Node3D* add_instance(const std::shared_ptr<eng::PackedScene>& what, eng::Node* parent, bool pooled,
                          InstantiateUtils::RootFits fits) {
    // The scene is checked before the parent because the parent's error message reads the scene's
    // path.
    if (!what) {
        eng::push_error("[INSTANTIATE UTILS] Cannot instantiate a null scene!");
        return nullptr;
    }
    if (!parent) {
        eng::push_error(
            eng::str("[INSTANTIATE UTILS] No parent to instantiate ", what->get_path(), " under!"));
        return nullptr;
    }
    auto report_misfit = [&] {
        eng::push_error(
            eng::str("[INSTANTIATE UTILS] The root of ", what->get_path(), " is not of the type asked for!"));
    };
    if (pooled) {
        // The entry may be new or reused. It owns its node until add_to moves the node under the
        // parent.
        ObjectPool::PooledObject* entry = ObjectPool::instantiate(what);
        if (!entry) return nullptr;
        // A misfit stays free in the pool, out of the scene.
        if (!entry->node.get() || !fits(*entry->node.get())) {
            report_misfit();
            return nullptr;
        }
        // The cast is unchecked, so `fits` must accept only 3-D roots, as is_3d and the test in
        // spawn<T> do.
        return static_cast<eng::Node3D*>(entry->add_to(parent));
    }
    std::unique_ptr<eng::Node> made = what->instantiate();
    if (!made) return nullptr;
    if (!fits(*made)) {
        report_misfit();
        return nullptr;
    }
    return static_cast<eng::Node3D*>(parent->add_child(std::move(made)));
}

// Names `node` so that no child of `parent` has its name: its own name, or that name followed by 2, 3...
void give_readable_name(eng::Node& node, const eng::Node& parent) {
    std::unordered_set<std::string> taken;
    for (const eng::Node* child : parent.get_children(true)) taken.insert(child->get_name());
    const std::string base = node.get_name().empty() ? "Node" : node.get_name();
    std::string name = base;
    // With Shot and Shot2 taken, a node named Shot tries both and ends as Shot3.
    for (int n = 2; taken.contains(name); ++n) name = base + std::to_string(n);
    node.set_name(name);
}

}  // namespace

eng::Node3D* InstantiateUtils::spawn(const std::shared_ptr<eng::PackedScene>& what,
                                     const SpawnSettings& settings, RootFits fits) {
    assert((settings.at || !settings.sibling) && "spawning beside nothing");
    // A sibling spawn ignores settings.parent, and `at` without `sibling` has no say in the
    // parent.
    eng::Node* parent = settings.sibling  ? settings.at->get_parent()
                        : settings.parent ? settings.parent
                                          : get_topmost_instantiate_node();
    eng::Node3D* inst = add_instance(what, parent, settings.pooled, fits);
    if (!inst) return nullptr;
    if (settings.at && settings.sibling) {
        // Both nodes have the same parent here, so local values carry over without a detour
        // through world space.
        inst->set_position(settings.at->get_position() + settings.offset);
        if (!settings.ignore_rotation) inst->set_rotation(settings.at->get_rotation());
    } else if (settings.at) {
        inst->set_global_position(settings.at->get_global_position() + settings.offset);
        if (!settings.ignore_rotation)
            inst->set_global_basis(eng::Basis::from_euler(settings.at->get_global_rotation()));
    } else if (settings.transform) {
        // Reached only without `at`: a transform given together with `at` is ignored.
        inst->set_global_transform(*settings.transform);
    }
    return inst;
}

eng::Node3D* InstantiateUtils::Instantiate(const std::shared_ptr<eng::PackedScene>& what, eng::Node* parent,
                                           bool objectPooling) {
    return add_instance(what, parent, objectPooling, is_3d);
}

eng::Node* InstantiateUtils::add_child(std::unique_ptr<eng::Node> node, bool force_readable_name,
                                       bool internal) {
    eng::Node* topmost = get_topmost_instantiate_node();
    if (!topmost) {
        eng::push_error("[INSTANTIATE UTILS] No level to add the node to!");
        return nullptr;
    }
    // The name is settled before the node joins, so its own name is not among those taken.
    if (force_readable_name) give_readable_name(*node, *topmost);
    return topmost->add_child_node(std::move(node), internal);
}

eng::Node3D* InstantiateUtils::get_topmost_instantiate_node() {
    CurrentLevelProvider* provider = CurrentLevelProvider::current.get();
    // A missing provider and a missing level both end as null, which add_instance and add_child
    // report as an error.
    return provider ? provider->get_topmost_node() : nullptr;
}

void InstantiateUtils::RandomizeRotation3DPlane(eng::Node3D* inst) {
    // The turn is drawn as if in degrees but applied in radians: any angle about the axis is as good.
    inst->set_rotation(eng::Vector3(0.0f, 360.0f * eng::randf(), 0.0f));
}
