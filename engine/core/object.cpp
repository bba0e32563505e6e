/*
 * Gives every object a fresh id and, at its end, tells its weak handles through the shared life
 * block.
 */
#include "engine/core/object.h"

#include <atomic>

namespace eng {

namespace {
// Atomic because loader threads build objects too.
std::atomic<ObjectId> g_next_id{1};
}  // namespace

Object::Object() : _id(g_next_id.fetch_add(1, std::memory_order_relaxed)) {}

// Delegates to the default constructor, so neither the id nor the life block is copied.
Object::Object(const Object&) : Object() {}

Object& Object::operator=(const Object&) {
    return *this;
}

void detail::free_life_block(LifeBlock* block) {
    delete block;
}

Object::~Object() {
    if (!_life) return;
    _life->object = nullptr;
    if (_life->watched) detail::watched_end_count.fetch_add(1, std::memory_order_relaxed);
    if (_life->targeted) {
        detail::target_end_count.fetch_add(1, std::memory_order_relaxed);
        detail::note_emission_hazard();
    }
    // With handles left, the last `Weak::release` frees the block instead.
    if (_life->handles == 0) detail::free_life_block(_life);
}

detail::LifeBlock* Object::make_life_block() const {
    _life = new detail::LifeBlock{const_cast<Object*>(this), 0};
    return _life;
}

}  // namespace eng
