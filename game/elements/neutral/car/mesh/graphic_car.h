#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/math/vector3.h"
#include "game/elements/neutral/car/mesh/graphic_car_armor.h"
#include "game/elements/neutral/car/mesh/graphic_car_support.h"
#include "game/systems/colors/color_pair_list.h"
#include "game/systems/health/health.h"
#include "game/systems/qor3d.h"

/// The model of a car, parked or crazy: its colours and roof items come from a seed shared by every car
/// of the run, so the k-th car made always looks the same; a hit tips it away from the blow while it
/// wobbles in a shrinking circle; its health phases swap the intact model for the crashed one. Children:
/// "CenterOfMass", "Box" (the tilting part) and under it "Fine", "Destroyed" and "Supports".
class Graphic_Car : public eng::Clones<Graphic_Car, QOR3D> {
public:
    /// The colours cars choose from.
    static constexpr std::string_view POSSIBLE_COLORS = "res://elements/neutral/car/car_possible_colors";
    /// The seed of the first car of a run.
    static constexpr std::uint64_t FIRST_CAR_SEED = 256;

    /// The wear of a car, in order.
    enum class HealthPhase { Fine, Crashed, Destroyed };

    /// The seed of the next car made; every car takes one.
    static inline std::uint64_t car_seed = FIRST_CAR_SEED;

    float hit_time = 0.4f;                           ///< seconds a lean lasts (0 is read as 1)
    float force_intensity = 0.11f;                   ///< share of a quarter turn the lean tips by
    float rotating_hit_time = 3.5f;                  ///< seconds the wobble lasts
    float rotating_circular_time = 7.0f;             ///< radians per second of the wobble's circle
    float rotating_force_intensity = -0.05f;         ///< size of the wobble
    std::shared_ptr<ColorPairList> possible_colors;  ///< none: the shared list of car colours

    /// A hit coming from `origin`: ignored while hits are off or within 30 ms of the last one taken; a hit
    /// without an origin restarts the wobble and leaves the lean alone.
    void hit(eng::Node3D* origin);
    /// The lean and the wobble stop at once.
    void relax();
    /// Turns hit taking on or off.
    void set_possible_to_hit(bool possible) { _hits_on = possible; }
    /// Moves the wear on by `amount` phases, no further than `Destroyed`, and shows its model.
    void walk_health_phase(int amount = 1);
    HealthPhase get_current_health_phase() const { return _phase; }
    /// Shows or hides the headlights of both models.
    void set_lights(bool lights);
    /// The seed this car was made with.
    std::uint64_t get_seed() const { return _seed; }

    /// For a health connected to the graphic itself: a hit tips the car.
    void on_health_hit(const Health::DamagePtr& damage);
    /// For a health connected to the graphic itself: a death wears the car one phase and revives the health.
    void on_health_dead(Health* health);

    float get_lean_force() const { return _lean_force; }
    float get_wobble_force() const { return _wobble_force; }

protected:
    // See Node::_ready
    void _ready() override;
    // See Node::_process
    void _process(double delta) override;

private:
    void paint();
    void show_phase();
    Graphic_Car_Armor* armor(const char* name) const;

    eng::Vector3 _lean_direction;
    float _lean_force = 0.0f;
    float _wobble_force = 0.0f;
    double _clock = 0.0;
    bool _hits_on = true;
    std::int64_t _last_hit_msec = -1000;
    HealthPhase _phase = HealthPhase::Fine;
    std::uint64_t _seed = 0;
};
