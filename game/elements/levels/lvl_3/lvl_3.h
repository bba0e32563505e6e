#pragma once

#include <memory>
#include <string>

#include "engine/scene/packed_scene.h"

/// The stretches of the third story level that other levels play too.
namespace lvl_3 {

/// The stretch among the sheds whose roofs blow off: the tap weapons' altars, walkers, bombs and a shooter
/// on the factory road, as a sub-level named `name`.
std::shared_ptr<eng::PackedScene> sheds_stretch(std::string name);
/// The stretch of the two lair doors, the first shot open picking the route, as a sub-level named `name`.
std::shared_ptr<eng::PackedScene> doors_stretch(std::string name);

}  // namespace lvl_3
