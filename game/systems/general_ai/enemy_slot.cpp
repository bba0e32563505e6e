/*
 * Turns slots into enemies: the static `spawn` ranks the slots of a tree by distance and gives
 * each of the nearest one scene through `spawn_here`. The scene registered at the end puts new
 * slots into the group that this search reads.
 */
#include "game/systems/general_ai/enemy_slot.h"

#include <algorithm>

#include "engine/scene/scene_registration.h"
#include "game/systems/pooling/instantiate_utils.h"

void EnemySlot::_ready() {
    hide();
}

void EnemySlot::spawn(eng::SceneTree& tree, std::vector<std::shared_ptr<eng::PackedScene>>& scenes,
                      eng::Vector3 where_global, const Method& method) {
    std::vector<EnemySlot*> slots;
    for (eng::Node* node : tree.get_nodes_in_group(GROUP))
        if (auto* slot = dynamic_cast<EnemySlot*>(node)) slots.push_back(slot);
    // Squared distances give the same order as real ones, and the stable sort keeps group order
    // between equally distant slots.
    std::stable_sort(slots.begin(), slots.end(), [where_global](EnemySlot* a, EnemySlot* b) {
        return a->get_global_position().distance_squared_to(where_global) <
               b->get_global_position().distance_squared_to(where_global);
    });
    std::size_t handed = 0;
    // The shorter list sets the limit: five scenes and three slots leave two scenes in the list
    // for a later call.
    for (; handed < slots.size() && handed < scenes.size(); ++handed)
        slots[handed]->spawn_here(scenes[handed], InstantiateStyle::FREE_IN_TREE, method);
    scenes.erase(scenes.begin(), scenes.begin() + std::ptrdiff_t(handed));
}

eng::Node3D* EnemySlot::spawn_here(const std::shared_ptr<eng::PackedScene>& scene,
                                   InstantiateStyle instantiate_style, const Method& method) {
    eng::Node* parent = instantiate_style == InstantiateStyle::SAME_PARENT ? get_parent() : nullptr;
    eng::Node3D* enemy =
        ::spawn(scene, {.transform = get_global_transform(), .parent = parent, .pooled = false});
    if (!enemy) return nullptr;
    // The callback sets the enemy up before listeners of `spawned` see it, and the slot is queued
    // for deletion last.
    if (method) method(enemy);
    spawned.emit(enemy);
    if (queue_free_when_spawned) queue_free();
    return enemy;
}

namespace {

std::unique_ptr<eng::Node> build_scene() {
    auto slot = std::make_unique<EnemySlot>();
    slot->set_name("EnemySlot");
    slot->add_to_group(EnemySlot::GROUP);
    return slot;
}

}  // namespace

const eng::SceneRegistration registration{EnemySlot::SCENE_PATH, build_scene};
