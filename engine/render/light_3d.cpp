/*
 * Lists a light in the scenario of its viewport's world for as long as it is in the tree.
 */
#include "engine/render/light_3d.h"

#include <algorithm>

#include "engine/render/render_scenario.h"
#include "engine/render/render_service.h"
#include "engine/scene/viewport.h"

namespace eng {

RenderLight Light3D::get_render_light() const {
    RenderLight light;
    light.color = _color;
    light.energy = _energy;
    light.shadow = _shadow;
    return light;
}

void Light3D::_enter_tree() {
    RenderService::of(*get_tree());
    _scenario = &RenderScenario::of(*get_viewport()->get_world_3d());
    _scenario->lights.push_back(this);
}

void Light3D::_exit_tree() {
    // The list holds raw pointers, so the light must take itself out before it is destroyed.
    if (_scenario) std::erase(_scenario->lights, this);
    _scenario = nullptr;
}

}  // namespace eng
