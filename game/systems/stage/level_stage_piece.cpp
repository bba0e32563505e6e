/*
 * Links a piece of road with its neighbours and removes it after it has been seen. attach_to_piece
 * writes the link into both pieces, then places this one by its pivots. Attachment arms the
 * removal; leaving the screen may then start a timer child, whose tick frees the piece.
 * Attachment, coming on screen and leaving the tree all reset the time mark that the start of that
 * timer is checked against.
 */
#include "game/systems/stage/level_stage_piece.h"

#include "engine/core/log.h"
#include "engine/core/message_queue.h"
#include "engine/core/time.h"

namespace {

// A piece must have been on screen longer than this (real time) before leaving it arms its removal, so a
// piece that only flashes across the screen stays.
constexpr std::uint64_t SEEN_MSEC = 300;
// The removal timer ticks this often (game time); it frees the piece at the first tick off screen.
constexpr double DESTRUCTION_TICK_SECONDS = 2.0;

}  // namespace

LevelStagePiece::AttachmentDirection LevelStagePiece::get_opposite_direction(AttachmentDirection direction) {
    switch (direction) {
        case FORWARD:
            return BACKWARD;
        case BACKWARD:
            return FORWARD;
        case RIGHT:
            return LEFT;
        case LEFT:
            return RIGHT;
    }
    return FORWARD;
}

eng::Node3D* LevelStagePiece::get_attachment_pivot(AttachmentDirection direction) {
    switch (direction) {
        case FORWARD:
            return pivot_forward.get();
        case BACKWARD:
            return pivot_backward.get();
        case RIGHT:
            return pivot_right.get();
        case LEFT:
            return pivot_left.get();
    }
    return this;
}

eng::Vector3 LevelStagePiece::get_attachment_pivot_global_position(AttachmentDirection direction) {
    const eng::Node3D* pivot = get_attachment_pivot(direction);
    return pivot ? pivot->get_global_position() : get_global_position();
}

LevelStagePiece* LevelStagePiece::get_attached_piece(AttachmentDirection direction) const {
    return is_side(direction) ? _run->attached_piece_dict[std::size_t(direction)].get() : nullptr;
}

void LevelStagePiece::attach_to_piece(LevelStagePiece& other, AttachmentDirection direction) {
    if (&other == this) {
        eng::push_error(eng::str("[STAGE PIECE] ", get_name(), " cannot be attached to itself"));
        return;
    }
    // For a piece joining FORWARD, other stores it under FORWARD and it stores other under
    // BACKWARD. Each call clears the old link on its side first, so attaching the same pair again
    // still ends with both slots set.
    const AttachmentDirection opposite = get_opposite_direction(direction);
    other.set_attached_piece(this, direction);
    set_attached_piece(&other, opposite);
    const eng::Node3D* own_pivot = get_attachment_pivot(opposite);
    // This is the pivot's local position, so the pivots meet for an unrotated, unscaled piece with
    // the pivot directly below it. With the other pivot at z -10 and an own offset of z 5, the
    // piece goes to z -15.
    const eng::Vector3 own_offset = own_pivot ? own_pivot->get_position() : eng::Vector3();
    set_global_position(other.get_attachment_pivot_global_position(direction) - own_offset);
}

void LevelStagePiece::set_attached_piece(LevelStagePiece* other, AttachmentDirection direction) {
    if (!is_side(direction)) return;
    detach_piece(direction);
    _run->attached_piece_dict[std::size_t(direction)] = other;
}

void LevelStagePiece::detach_piece(AttachmentDirection direction) {
    if (!is_side(direction)) return;
    eng::Weak<LevelStagePiece>& slot = _run->attached_piece_dict[std::size_t(direction)];
    LevelStagePiece* neighbour = slot.get();
    slot = nullptr;
    if (neighbour)
        neighbour->_run->attached_piece_dict[std::size_t(get_opposite_direction(direction))] = nullptr;
}

void LevelStagePiece::_on_piece_just_attached() {
    // Arming has to come after any change of parent, because _exit_tree disarms the piece.
    _run->_can_destroy = true;
    _run->_in_screen_mark = eng::Time::ticks_msec();
    stop_destruction_timer();
}

void LevelStagePiece::_on_screen_entered() {
    _run->_in_screen_mark = eng::Time::ticks_msec();
    _run->_in_screen = true;
}

void LevelStagePiece::_on_screen_exited() {
    _run->_in_screen = false;
    // Deferred: the notifier also reports leaving the screen while the piece leaves the tree, when no child
    // may be added; by then leaving has disarmed the piece.
    eng::call_deferred([piece = eng::Weak<LevelStagePiece>(this)] {
        if (LevelStagePiece* alive = piece.get()) alive->start_destruction_timer();
    });
}

void LevelStagePiece::start_destruction_timer() {
    // For a piece that entered at 1000 ms, a call at 1250 starts no timer and one at 1400 does. A
    // timer that already exists is kept, so repeated exits do not add a second.
    if (!_run->_can_destroy || _run->_in_screen || _run->_destruction_timer.get() || !is_inside_tree() ||
        eng::Time::ticks_msec() - _run->_in_screen_mark <= SEEN_MSEC)
        return;
    auto* timer = add_new<eng::Timer>("DestructionTimer");
    timer->wait_time = DESTRUCTION_TICK_SECONDS;
    timer->timeout.connect(this, &LevelStagePiece::on_destruction_tick);
    timer->start();
    _run->_destruction_timer = timer;
}

void LevelStagePiece::on_destruction_tick() {
    // Coming back on screen does not stop the timer. Its ticks pass without effect until the piece
    // is off screen again, and the 300 ms are not checked a second time.
    if (!_run->_in_screen) queue_free();
}

void LevelStagePiece::_exit_tree() {
    _run->_can_destroy = false;
    _run->_in_screen_mark = eng::Time::ticks_msec();
    stop_destruction_timer();
}

void LevelStagePiece::stop_destruction_timer() {
    eng::Timer* timer = _run->_destruction_timer.get();
    if (!timer) return;
    // Stopped first so that it cannot tick while waiting to be freed. The emptied slot lets
    // start_destruction_timer make a new one.
    timer->stop();
    timer->queue_free();
    _run->_destruction_timer = nullptr;
}
