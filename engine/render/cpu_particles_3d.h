#pragma once

#include <memory>
#include <vector>

#include "engine/core/random.h"
#include "engine/core/run_state.h"
#include "engine/core/signal.h"
#include "engine/render/geometry_instance_3d.h"
#include "engine/render/mesh.h"

namespace eng {

/// Particles simulated on the CPU and drawn as copies of one mesh (one draw call a surface). Each of
/// `amount` slots emits once a cycle of `lifetime` seconds, spread over the cycle (or bunched at its start
/// with `explosiveness`), with a velocity in a cone around `direction`, under `gravity`.
class CPUParticles3D : public Clones<CPUParticles3D, GeometryInstance3D> {
public:
    CPUParticles3D() = default;
    /// Copies the settings; the copy starts with no particles.
    CPUParticles3D(const CPUParticles3D& other) = default;

    /// Whether new particles come out. A one-shot emitter turns it off after its one cycle.
    bool is_emitting() const { return _emitting; }
    /// Sets `emitting`.
    void set_emitting(bool emitting);
    /// The `amount` setting.
    int get_amount() const { return _amount; }
    /// Sets `amount`.
    void set_amount(int amount);
    /// The share of `amount` that emits, 0..1.
    float get_amount_ratio() const { return _amount_ratio; }
    /// Sets `amount_ratio`.
    void set_amount_ratio(float ratio) { _amount_ratio = std::clamp(ratio, 0.0f, 1.0f); }
    /// Seconds a particle lives.
    double get_lifetime() const { return _lifetime; }
    /// Sets `lifetime`.
    void set_lifetime(double seconds) { _lifetime = seconds > 0.0 ? seconds : 0.001; }
    /// Whether it emits one cycle only.
    bool get_one_shot() const { return _one_shot; }
    /// Sets `one_shot`.
    void set_one_shot(bool one_shot) { _one_shot = one_shot; }
    /// Seconds simulated at once when it starts, as if it had been running.
    double get_pre_process_time() const { return _preprocess; }
    /// Sets `pre_process_time`.
    void set_pre_process_time(double seconds) { _preprocess = std::max(0.0, seconds); }
    /// Multiplies time for the particles.
    float get_speed_scale() const { return _speed_scale; }
    /// Sets `speed_scale`.
    void set_speed_scale(float scale) { _speed_scale = scale; }
    /// 0 spreads emission over the cycle, 1 emits every slot at its start.
    float get_explosiveness_ratio() const { return _explosiveness; }
    /// Sets `explosiveness_ratio`.
    void set_explosiveness_ratio(float ratio) { _explosiveness = std::clamp(ratio, 0.0f, 1.0f); }
    /// Whether particles move with the node (otherwise they stay where they were emitted).
    bool get_use_local_coordinates() const { return _local; }
    /// Sets `use_local_coordinates`.
    void set_use_local_coordinates(bool local) { _local = local; }

    /// What each particle draws.
    const std::shared_ptr<Mesh>& get_mesh() const { return _mesh; }
    /// Sets `mesh`.
    void set_mesh(std::shared_ptr<Mesh> mesh) { _mesh = std::move(mesh); }
    /// Emission direction (in the node's space) and the cone's half-angle in degrees around it.
    Vector3 get_direction() const { return _direction; }
    /// Sets `direction`.
    void set_direction(Vector3 direction) { _direction = direction; }
    /// The `spread` setting.
    float get_spread() const { return _spread; }
    /// Sets `spread`.
    void set_spread(float degrees) { _spread = degrees; }
    /// Starting speed, chosen between the two.
    float get_initial_velocity_min() const { return _velocity_min; }
    /// Sets `initial_velocity_min`.
    void set_initial_velocity_min(float v) { _velocity_min = v; }
    /// The `initial_velocity_max` setting.
    float get_initial_velocity_max() const { return _velocity_max; }
    /// Sets `initial_velocity_max`.
    void set_initial_velocity_max(float v) { _velocity_max = v; }
    /// Acceleration of every particle (world space).
    Vector3 get_gravity() const { return _gravity; }
    /// Sets `gravity`.
    void set_gravity(Vector3 gravity) { _gravity = gravity; }
    /// Particle size, chosen between the two.
    float get_scale_amount_min() const { return _scale_min; }
    /// Sets `scale_amount_min`.
    void set_scale_amount_min(float s) { _scale_min = s; }
    /// The `scale_amount_max` setting.
    float get_scale_amount_max() const { return _scale_max; }
    /// Sets `scale_amount_max`.
    void set_scale_amount_max(float s) { _scale_max = s; }
    /// Particles start within this radius of the node (0: at its origin).
    float get_emission_sphere_radius() const { return _sphere_radius; }
    /// Sets `emission_sphere_radius`.
    void set_emission_sphere_radius(float radius) { _sphere_radius = radius; }
    /// Multiplies each particle's colour.
    Color get_color() const { return _color; }
    /// Sets `color`.
    void set_color(Color color) { _color = color; }
    /// The box drawn particles are assumed to stay in (node space), for view culling.
    const AABB& get_visibility_aabb() const { return _visibility; }
    /// Sets `visibility_aabb`.
    void set_visibility_aabb(const AABB& box) { _visibility = box; }

    /// Clears every particle and starts emitting from the beginning of a cycle.
    void restart();
    /// Particles alive now.
    int get_active_count() const { return static_cast<int>(_run->draw.size()); }
    /// Advances the simulation by `seconds` (the node's processing does it every frame).
    void advance(double seconds);

    /// Emitted when a one-shot emitter's last particle dies (or an emitter turned off runs empty).
    Signal<> finished;

    // See VisualInstance3D::get_aabb
    AABB get_aabb() const override { return _visibility; }
    // See VisualInstance3D::add_draw_items
    void add_draw_items(const DrawContext& context) const override;

protected:
    void _ready() override;
    void _process(double delta) override;

private:
    struct Particle {
        bool alive = false;
        double age = 0.0;
        Vector3 position;  // world space, or node space with local coordinates
        Vector3 velocity;
        float scale = 1.0f;
    };
    void emit(Particle& p);
    void step(double seconds);
    void rebuild_draw_list();

    bool _emitting = true;
    int _amount = 8;
    float _amount_ratio = 1.0f;
    double _lifetime = 1.0;
    bool _one_shot = false;
    double _preprocess = 0.0;
    float _speed_scale = 1.0f;
    float _explosiveness = 0.0f;
    bool _local = false;
    std::shared_ptr<Mesh> _mesh;
    Vector3 _direction{1, 0, 0};
    float _spread = 45.0f;
    float _velocity_min = 0.0f;
    float _velocity_max = 0.0f;
    Vector3 _gravity{0, -9.8f, 0};
    float _scale_min = 1.0f;
    float _scale_max = 1.0f;
    float _sphere_radius = 0.0f;
    Color _color = Color::WHITE;
    AABB _visibility{Vector3(-4, -4, -4), Vector3(8, 8, 8)};

    struct Run {
        std::vector<Particle> particles;
        std::vector<RenderInstance> draw;
        double cycle_time = 0.0;
        bool cycle_done = false;  // a one-shot emitter has emitted its cycle
        bool was_active = false;
        RandomNumberGenerator rng;
    };
    RunState<Run> _run;
};

}  // namespace eng
