/*
 * Waits a moment after becoming ready, then looks up the enclosing level's objects controller and
 * passes it each child under one group name. The lookup comes after the wait, so a controller that
 * appears during the delay is still found.
 */
#include "game/systems/level/level_positioned_group.h"

#include "engine/core/str.h"
#include "engine/coro/await_frame.h"
#include "game/systems/level/level.h"
#include "game/systems/level/level_objects_controller.h"
#include "game/systems/utils/log_utils.h"

namespace {

// Game seconds the hand-over waits, so that the level's controllers have become ready.
constexpr double HAND_OVER_DELAY = 0.1;

}  // namespace

void PositionedLevelGroup::_ready() {
    eng::start(hand_over_later());
}

eng::Coro<> PositionedLevelGroup::hand_over_later() {
    co_await eng::seconds(HAND_OVER_DELAY);
    const Level* level = find_parent_of_type<Level>();
    LevelObjectsController* controller = level ? level->objs() : nullptr;
    // Covers both a missing level and a level without a controller; leaving here keeps the loop
    // below from using a null controller.
    if (!controller) {
        LogUtils::log_error(eng::str("[PositionedLevelGroup] ", get_name(),
                                     " needs a level and an objects controller",
                                     " above it: its children stay"));
        co_return;
    }
    for (eng::Node* child : get_children()) controller->add_to_group_node(child, group);
}
