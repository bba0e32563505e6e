/*
 * Appends the node to its world's environment list on entry and erases it on exit, through the
 * remembered scenario, so the list stays in order of entry.
 */
#include "engine/render/world_environment.h"

#include <algorithm>

#include "engine/render/render_scenario.h"
#include "engine/render/render_service.h"
#include "engine/scene/viewport.h"

namespace eng {

void WorldEnvironment::_enter_tree() {
    RenderService::of(*get_tree());
    _scenario = &RenderScenario::of(*get_viewport()->get_world_3d());
    _scenario->environments.push_back(this);
}

void WorldEnvironment::_exit_tree() {
    if (_scenario) std::erase(_scenario->environments, this);
    _scenario = nullptr;
}

}  // namespace eng
