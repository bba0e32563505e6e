#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "engine/core/signal.h"
#include "engine/math/vector3.h"
#include "engine/scene/packed_scene.h"
#include "game/systems/qor3d.h"

/// A fan of shots fired as one object: the shots stand on an arc around its centre, and the node grows
/// (and may turn), so every shot moves by the growth and the turn of the one node that carries them. It
/// counts its shots out as each first leaves the tree and frees itself once none is left, handing back
/// first whatever pooled effect is still under it. A constellation that got no shots stays.
class Projectile_Costellation : public eng::Clones<Projectile_Costellation, QOR3D> {
public:
    /// The constellation scene the factory makes.
    static constexpr std::string_view SCENE_PATH =
        "res://elements/enemy/projectiles/costellation/proj_costellation";

    float scale_expand_velocity = 1.0f;                  ///< growth rate of the scene's own shots
    float rotation_angle_velocity = 0.0f;                ///< turn of the scene's own shots, degrees a second
    eng::Vector3 scale_direction{1.0f, 0.0f, 1.0f};      ///< axes that keep growing after the first stage
    float scale_max = 100.0f;                            ///< how far the second growth stage goes
    std::shared_ptr<eng::PackedScene> projectile_scene;  ///< when set, the scene places its own shots
    bool object_pooling = true;                          ///< those shots come from the pool
    int initial_number_of_projectiles = 0;               ///< how many of them
    float initial_base_range = 0.0f;                     ///< their distance from the centre
    bool follow_camera = false;                          ///< moves with the camera rig

    /// A shot was placed, with its index.
    eng::Signal<eng::Node3D*, int> projectile_instantiated;
    /// A shot left the constellation, with its index.
    eng::Signal<eng::Node3D*, int> projectile_dead;

    /// `create_constellation_circle_custom` with the member shot scene, pooled.
    static std::unique_ptr<Projectile_Costellation> create_costellation_circle(
        int amount, float arc_rad, float range, float rotation_per_second = 0.0f,
        eng::Vector3 scale_per_second = eng::Vector3(1.0f, 0.0f, 1.0f));
    /// A new constellation, outside the tree: when it becomes ready it places `amount` shots of `proj`
    /// over `arc_rad` at `range` and starts growing by the length of `scale_per_second` along its
    /// direction, turning `rotation_per_second` radians a second.
    static std::unique_ptr<Projectile_Costellation> create_constellation_circle_custom(
        std::shared_ptr<eng::PackedScene> proj, int amount, float arc_rad, float range, bool object_pooling,
        float rotation_per_second = 0.0f, eng::Vector3 scale_per_second = eng::Vector3(1.0f, 0.0f, 1.0f));

    /// Places `amount` shots on an arc of `arc_rad` centred on +Z at `range`, both ends carrying a shot.
    void create_projectiles_circle(const std::shared_ptr<eng::PackedScene>& scene, int amount, float arc_rad,
                                   float range, bool use_object_pooling);
    /// Places `amount` pooled shots evenly from `from` to `to` (one shot at the midpoint).
    void create_projectiles_line(const std::shared_ptr<eng::PackedScene>& scene, int amount,
                                 eng::Vector3 from, eng::Vector3 to);
    /// Grows from almost nothing at `scale_per_second` and turns `rotation_per_second` radians a second.
    void expand(float scale_per_second, float rotation_per_second);

    /// Resets the count of shots.
    void start_marking_projectiles() { _projectiles_left = 0; }
    /// Counts a shot in.
    void mark_projectile_started() { ++_projectiles_left; }
    /// Counts a shot out; the last one frees the constellation.
    void mark_projectile_ended();
    /// Hands back what is pooled under it and frees it at the end of the frame.
    void delete_();
    /// Shots still under it.
    int get_amount_projectiles_left() const { return _projectiles_left; }

protected:
    // See Node::_ready
    void _ready() override;
    // See Node::_physics_process
    void _physics_process(double delta) override;

private:
    struct Circle {
        std::shared_ptr<eng::PackedScene> scene;
        int amount = 0;
        float arc = 0.0f;
        float range = 0.0f;
        bool pooled = true;
        float rotation = 0.0f;
        eng::Vector3 growth;
    };

    void count_out(const eng::Node* leaving);
    void free_handing_back(const eng::Node* leaving);
    void add_projectile(const std::shared_ptr<eng::PackedScene>& scene, bool pooled, eng::Vector3 at,
                        int index);

    std::optional<Circle> _factory_circle;
    float _turn_per_second = 0.0f;
    int _projectiles_left = 0;
};
