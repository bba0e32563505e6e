#pragma once

#include <memory>

#include "game/elements/neutral/car/mesh/graphic_car.h"

/// The car model, built from primitives: the intact and the crashed body with their headlights, and the
/// roof items. Parked cars and crazy cars carry it as their "Model".
std::unique_ptr<Graphic_Car> make_car_model();
