#include "game/systems/general_ai/ai_base.h"

void AI_Base::_ready() {
    parent = dynamic_cast<eng::Node3D*>(get_parent());
    ai_ready();
}

void AI_Base::_physics_process(double delta) {
    // An element on its way out takes no further steps in the frame it was freed in.
    if (is_queued_for_deletion()) return;
    if (!ai_started_yet) {
        ai_started_yet = true;
        ai_start();
    }
    ai_physics_process(delta);
}
