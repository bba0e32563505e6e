#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "engine/coro/coro.h"
#include "engine/math/vector3.h"
#include "engine/scene/packed_scene.h"
#include "game/elements/player/weapons/player_weapon_level.h"

/// The firing level of every weapon of the game: one firing spawns pooled shots at the level's markers
/// (its 3-D children), in volleys of rotated copies. Markers whose name holds the delay text wait between
/// them; a marker may offer a scene of its own and hear of each shot spawned at it, through the methods
/// named in `get_projectile_method` and `instantiated_here_method`.
class PlayerWeaponLevel_Instantiate : public eng::Clones<PlayerWeaponLevel_Instantiate, PlayerWeaponLevel> {
public:
    std::shared_ptr<eng::PackedScene> projectile;     ///< the shot spawned at each marker
    std::string delayBetweenProjectilesContainsName;  ///< markers whose name contains it are delayed
    double custom_delay_between_projectiles = 0.0;    ///< 0: `holdInterval` / (delayed markers + 1)
    bool force_height = false;                        ///< put every shot at `forced_height`
    float forced_height = 0.5f;                       ///< see `force_height`
    eng::Vector3 random_offset;                       ///< per-volley random offset range (centred, per axis)
    eng::Vector3 random_offset_each_shot;             ///< per-shot random offset range (centred, per axis)
    std::string get_projectile_method = "get_projectile";        ///< a marker's own scene
    std::string instantiated_here_method = "instantiated_here";  ///< a marker told of each shot
    int circular_amount = 1;                                     ///< rotated copies of each volley

    /// One volley turned by `angle` (radians about the up axis); a volley that waits runs on its own.
    void shoot_angle(const Player::Touch& from, float angle, double advanced_time);
    /// Spawns one shot from the pool under the level's "elements" node; a late one walks its lateness.
    eng::Node3D* instantiate_projectile(const std::shared_ptr<eng::PackedScene>& scene, eng::Vector3 position,
                                        eng::Vector3 rotation, double advanced_time);
    /// The seconds before each delayed marker (0 without any).
    double get_delay() const { return _delay; }

    /// A shot was spawned.
    eng::Signal<eng::Node3D*> instantiated;

protected:
    // See Node::_ready
    void _ready() override;
    // See PlayerWeaponLevel::_shoot
    void _shoot(const Player::Touch& from, double advanced_time) override;

private:
    eng::Coro<> volley(Player::Touch from, float angle, double lateness);
    std::vector<eng::Node3D*> markers() const;

    std::vector<bool> _delayed;
    std::vector<float> _angles;
    double _delay = 0.0;
};
