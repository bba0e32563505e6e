/*
 * Watches one enemy frame by frame: after the grace period, seeing it able to process arms the
 * watch, and from then on frames in which it cannot use up its allowance.
 */
#include "game/systems/general_ai/eliminate_outside_screen.h"

#include "engine/scene/scene_tree.h"

EliminateOutsideScreen::EliminateOutsideScreen() {
    set_process_mode(ProcessMode::Always);
}

eng::Node* EliminateOutsideScreen::watched() const {
    if (eng::Node* node = base.get()) return node;
    if (eng::Node* owner = get_owner()) return owner;
    return get_parent();
}

void EliminateOutsideScreen::_process(double delta) {
    // The watcher's Always mode runs through pauses too, so the pause is tested by hand.
    if (get_tree()->is_paused()) return;
    if (time_to_check > 0.0f) {
        time_to_check -= float(delta);
        return;
    }
    eng::Node* enemy = watched();
    if (!enemy) return;
    if (enemy->can_process()) {
        _has_run = true;
    } else if (_has_run) {
        time_without_process -= float(delta);
        if (time_without_process < 0.0f) enemy->queue_free();
    }
}
