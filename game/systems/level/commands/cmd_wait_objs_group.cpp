/*
 * Compares a group's count with a limit on each step, reading the count from a controller it does
 * not own.
 */
#include "game/systems/level/commands/cmd_wait_objs_group.h"

#include <algorithm>
#include <utility>

#include "engine/core/str.h"
#include "game/systems/level/level_objects_controller.h"

Level::CMD_Wait_ObjsGroup::CMD_Wait_ObjsGroup(LevelObjectsController* controller, std::string group,
                                              int largest)
    : _controller(controller), _group(std::move(group)), _largest(largest) {}

std::string Level::CMD_Wait_ObjsGroup::_get_text(int /*indentation*/) const {
    // Counted quietly: debug texts are drawn every frame, and the step already warns about a missing group.
    const LevelObjectsController* controller = _controller.get();
    // A negative answer from the quiet count is shown as 0.
    const int count = controller ? std::max(controller->peek_group_elements_count(_group), 0) : 0;
    return eng::str("CMD_Wait_ObjsGroup (", _group, ": ", count, " <= ", _largest, ")");
}

bool Level::CMD_Wait_ObjsGroup::_cmd_process(double /*delta*/) {
    // Looked up again on each step, because the controller may be freed during the wait.
    LevelObjectsController* controller = _controller.get();
    // With a largest of 2, a count of 3 keeps waiting and a count of 2 finishes.
    return !controller || controller->get_group_elements_count(_group) <= _largest;
}
