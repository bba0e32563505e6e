/*
 * Makes counter-based keys; `first` stays 0, which `of_method` never produces, so the two kinds
 * cannot collide.
 */
#include "engine/core/handler_key.h"

#include <atomic>

namespace eng {

HandlerKey HandlerKey::unique(const Object* target) {
    static std::atomic<std::uint64_t> counter{0};
    HandlerKey key;
    key.target = target ? target->get_instance_id() : 0;
    key.second = ++counter;
    key.first = 0;
    return key;
}

}  // namespace eng
