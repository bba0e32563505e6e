/*
 * Formats both rectangle types as text from corner and size, not the far corner; the stream
 * operators go through to_string(), so both outputs match.
 */
#include "engine/math/rect2.h"

#include <ostream>

namespace eng {

std::string Rect2::to_string() const {
    return "[P: " + position.to_string() + ", S: " + size.to_string() + "]";
}

std::ostream& operator<<(std::ostream& out, const Rect2& r) {
    return out << r.to_string();
}

std::string Rect2i::to_string() const {
    return "[P: " + position.to_string() + ", S: " + size.to_string() + "]";
}

std::ostream& operator<<(std::ostream& out, const Rect2i& r) {
    return out << r.to_string();
}

}  // namespace eng
