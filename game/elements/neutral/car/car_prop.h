#pragma once

#include <memory>
#include <string_view>

#include "engine/core/signal.h"
#include "engine/coro/coro.h"
#include "engine/physics/static_body_3d.h"
#include "engine/scene/packed_scene.h"
#include "game/elements/neutral/car/mesh/graphic_car.h"
#include "game/systems/health/health.h"
#include "game/systems/pressable/pressable.h"

/// A car parked in the street: shots wear its health down and every death wrecks it one stage, first
/// to the crashed model and then away with an effect; a finger that presses it holds it still and, on
/// letting go, deals one such death. Children "Health", "Model" (its `Graphic_Car`) and "Pressable".
class CarProp : public eng::Clones<CarProp, eng::StaticBody3D> {
public:
    /// The parked car scene.
    static constexpr std::string_view SCENE_PATH = "res://elements/neutral/car/car";

    std::shared_ptr<eng::PackedScene> vfx_destroy;  ///< the effect of each death, or none

    eng::Signal<> pressed;    ///< a finger pressed the car
    eng::Signal<> unpressed;  ///< the finger let go

    Health* get_health() const { return _health.get(); }
    Graphic_Car* get_model() const { return _model.get(); }

protected:
    // See Node::_connect_scene
    void _connect_scene() override;

private:
    void on_pressed(const Player::Touch& touch);
    void on_released(const Player::Touch& touch);
    eng::Coro<> wreck();

    eng::Weak<Health> _health;
    eng::Weak<Graphic_Car> _model;
};
