#include "engine/physics/physics_service.h"

#include <algorithm>

#include "engine/physics/physics_space_3d.h"
#include "engine/scene/scene_tree.h"

namespace eng {

void PhysicsService::add_space(PhysicsSpace3D& space) {
    if (std::find(_spaces.begin(), _spaces.end(), &space) == _spaces.end()) _spaces.push_back(&space);
}

void PhysicsService::remove_space(PhysicsSpace3D& space) {
    std::erase(_spaces, &space);
}

void PhysicsService::physics_step(double /*step*/) {
    if (_tree.is_paused()) return;
    // A handler may empty a space, which then leaves the list.
    std::vector<PhysicsSpace3D*> spaces = _spaces;
    for (PhysicsSpace3D* space : spaces)
        if (std::find(_spaces.begin(), _spaces.end(), space) != _spaces.end()) space->step();
}

}  // namespace eng
