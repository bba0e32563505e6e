/*
 * Reads a number through its links recursively, marking each value while it is being read so that
 * loops end.
 */
#include "game/systems/float_value.h"

#include "engine/core/log.h"

float FloatValue::get_value() const {
    _reading = true;
    // A stored 2 with links worth 3 and 1 gives 7.
    const float result = _value * read_link(multiply, 1.0f) + read_link(add, 0.0f);
    _reading = false;
    return result;
}

float FloatValue::read_link(const std::shared_ptr<FloatValue>& link, float absent) const {
    if (!link) return absent;
    if (link->_reading) {
        eng::push_error("FloatValue links lead back to a value being read; the link is ignored.");
        return absent;
    }
    return link->get_value();
}
