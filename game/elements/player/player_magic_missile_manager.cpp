/*
 * Turns a paid tap into homing missiles. The parent player's `use_tap` signal reaches on_use_tap,
 * which reads the missile level and passes the finger's position to shoot; that ranks the targets
 * through ordered_targets, cuts the list and hands it to shoot_to for spawning. The player is
 * looked up as the parent on each tap, so under any other parent the manager stays idle.
 */
#include "game/elements/player/player_magic_missile_manager.h"

#include <algorithm>

#include "engine/scene/scene_tree.h"
#include "game/elements/player/player.h"
#include "game/elements/player/projectiles/player_projectile_magic_missile.h"
#include "game/systems/pooling/instantiate_utils.h"

void Player_MagicMissileManager::_ready() {
    rng.randomize();
    if (auto* player = dynamic_cast<Player*>(get_parent()))
        player->use_tap.connect(this, &Player_MagicMissileManager::on_use_tap);
}

void Player_MagicMissileManager::on_use_tap(PlayerToken* finger) {
    const auto* player = dynamic_cast<const Player*>(get_parent());
    if (!player || !finger) return;
    // Read at the time of the tap, so a level changed during play applies to the next one.
    const int amount = player->currentState->tap_missile_level;
    if (amount <= 0) return;
    shoot(finger->get_global_position(), amount);
}

std::vector<eng::Node3D*> Player_MagicMissileManager::ordered_targets(eng::Vector3 where) {
    struct Candidate {
        eng::Node3D* node;
        bool leaving;
        float distance;
    };
    std::vector<Candidate> candidates;
    eng::SceneTree* tree = get_tree();
    if (!tree) return {};
    // Each member's jitter is drawn once, so the order is one the sort can keep.
    for (eng::Node* member : tree->get_nodes_in_group(TARGET_GROUP)) {
        auto* point = dynamic_cast<eng::Node3D*>(member);
        if (!point) continue;
        // With a range of 2 the jitter lies between -1 and 1, so a target at distance 5 may rank
        // ahead of one at 4.
        const float jitter = rng.randf_range(-0.5f, 0.5f) * random_distance_range;
        candidates.push_back({point, point->is_queued_for_deletion(),
                              point->get_global_position().distance_to(where) + jitter});
    }
    std::stable_sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
        if (a.leaving != b.leaving) return b.leaving;
        return a.distance < b.distance;
    });
    std::vector<eng::Node3D*> ordered;
    for (const Candidate& c : candidates) ordered.push_back(c.node);
    return ordered;
}

void Player_MagicMissileManager::shoot(eng::Vector3 where, int amount) {
    std::vector<eng::Node3D*> targets = ordered_targets(where);
    // Fewer targets than `amount` means fewer missiles; targets are not reused.
    if (int(targets.size()) > amount) targets.resize(std::size_t(std::max(amount, 0)));
    shoot_to(where, targets);
}

void Player_MagicMissileManager::shoot_to(eng::Vector3 where, const std::vector<eng::Node3D*>& enemies) {
    if (!magic_missile_scene) return;
    for (eng::Node3D* enemy : enemies) {
        auto* missile = spawn<Player_Projectile_MagicMissile>(
            magic_missile_scene, {.transform = eng::Transform3D(eng::Basis(), where)});
        if (missile) missile->set_target(enemy);
    }
}
