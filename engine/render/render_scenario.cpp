#include "engine/render/render_scenario.h"

#include "engine/scene/viewport.h"

namespace eng {

RenderScenario& RenderScenario::of(World3D& world) {
    return world.ext<RenderScenario>();
}

}  // namespace eng
