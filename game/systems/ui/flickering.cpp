/*
 * Hides and shows the `flickering` node, or this one when that is unset or freed, in an endless
 * coroutine.
 */
#include "game/systems/ui/flickering.h"

#include "engine/coro/await_frame.h"

void Flickering::_enter_tree() {
    // On the first entry the node is not ready yet and _ready starts the loop; later entries
    // restart it here.
    if (is_node_ready()) restart();
}

void Flickering::_ready() {
    restart();
}

void Flickering::restart() {
    // Ends the previous loop first, so that two never blink the same node.
    _loop.cancel();
    _loop = eng::start(blink());
}

eng::Coro<> Flickering::blink() {
    for (;;) {
        co_await eng::seconds(time_on);
        eng::Node3D* target = flickering.get() ? flickering.get() : this;
        target->hide();
        co_await eng::seconds(time_off);
        // Looked up again because the node may have been freed during the wait.
        target = flickering.get() ? flickering.get() : this;
        target->show();
        // Times of zero or less would otherwise blink forever within one frame.
        if (time_on <= 0.0 && time_off <= 0.0) co_await eng::next_frame();
    }
}
