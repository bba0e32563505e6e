#pragma once

#include <memory>
#include <string>

#include "engine/scene/packed_scene.h"

/// The stretches of the second story level that other levels play too.
namespace lvl_2 {

/// The stretch along the shore: the tap weapons' altars, walkers, alligator catapults, a super shooter and
/// copters on the lakeside road, as a sub-level named `name`.
std::shared_ptr<eng::PackedScene> shore_stretch(std::string name);

}  // namespace lvl_2
