#include "game/systems/utils/time_utils.h"

#include "engine/core/log.h"
#include "engine/scene/scene_tree.h"

eng::Coro<> TimeUtils::delay(double time, eng::Node* node) {
    eng::SceneTree* tree = node ? node->get_tree() : nullptr;
    if (!tree) {
        eng::push_error("TimeUtils.delay needs a node inside the scene tree.");
        co_return;
    }
    co_await tree->seconds(time);
}
