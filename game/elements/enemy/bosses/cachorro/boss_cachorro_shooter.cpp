/*
 * Fires shots by index or by weighted draw; the public ways to shoot all end in shoot_angle(),
 * which checks the index, spawns the shot, aims it and then announces it. Weights are cleaned up
 * on each random shot, so changes to `chances` count at once.
 */
#include "game/elements/enemy/bosses/cachorro/boss_cachorro_shooter.h"

#include <algorithm>
#include <numeric>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/str.h"
#include "engine/math/basis.h"
#include "engine/math/math_funcs.h"
#include "game/systems/pooling/instantiate_utils.h"

void Boss_Shooter::_ready() {
    // Converted once: a range_angle changed after this has no effect on the spread.
    _range_rad = eng::deg_to_rad(range_angle);
}

float Boss_Shooter::random_angle() const {
    return eng::randf_range(-_range_rad / 2.0f, _range_rad / 2.0f);
}

std::vector<int> Boss_Shooter::usable_chances() const {
    std::vector<int> weights(projectiles.size(), 0);
    // Negative weights become 0, so the running sum in pick() never falls.
    for (std::size_t i = 0; i < weights.size() && i < chances.size(); ++i)
        weights[i] = std::max(0, chances[i]);
    return weights;
}

// With weights {2, 3}, draws 0 and 1 give index 0, draws 2 to 4 give 1, and 5 falls through to 0.
// All-zero weights give 0 as well.
int Boss_Shooter::pick(const std::vector<int>& weights, int draw) {
    int running = 0;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        running += weights[i];
        if (running > draw) return int(i);
    }
    return 0;
}

void Boss_Shooter::shoot(int intensity) {
    shoot_angle(intensity, random_angle());
}

void Boss_Shooter::shoot_random() {
    const std::vector<int> weights = usable_chances();
    const int sum = std::accumulate(weights.begin(), weights.end(), 0);
    shoot_angle(pick(weights, int(eng::randi_range(0, sum))), random_angle());
}

void Boss_Shooter::shoot_angle(int intensity, float angle_rad) {
    if (intensity < 0 || intensity >= int(projectiles.size()) || !projectiles[std::size_t(intensity)]) {
        eng::push_error(eng::str("[BOSS] ", get_name(), " has no projectile ", intensity));
        return;
    }
    const std::shared_ptr<eng::PackedScene>& scene = projectiles[std::size_t(intensity)];
    eng::Node3D* shot = InstantiateUtils::InstantiateInTree(scene, this);
    if (!shot) return;
    // Multiplying from the left turns the shot about the world's vertical, even for a tilted gun;
    // orthonormalizing keeps the gun's scale out of it.
    shot->set_global_basis(eng::Basis(eng::Vector3(0.0f, 1.0f, 0.0f), angle_rad) *
                           get_global_basis().orthonormalized());
    instantiated_projectile.emit(shot);
    instantiated_projectile_scene.emit(shot, scene);
}
