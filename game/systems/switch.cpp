/*
 * Turns a boolean into a state and acts only on a real change; the first request always counts,
 * since UNDEFINED equals neither ON nor OFF.
 */
#include "game/systems/switch.h"

#include "engine/core/log.h"

void Switch::set_switch(bool set) {
    eng::print(eng::str("switch abstract set ", get_name(), " as ", set));
    const State wanted = get_corresponding_state(set);
    if (wanted == currentState) return;
    eng::start(_set_switch(set));
    currentState = wanted;
    change.emit(set);
}

eng::Coro<> Switch::_set_switch(bool) {
    co_return;
}
