#pragma once

#include <array>
#include <cstdint>

#include "engine/core/run_state.h"
#include "engine/scene/node_3d.h"
#include "engine/scene/timer.h"
#include "game/systems/qor3d.h"

/// The root of one scene-made stretch of road. It has an attachment pivot per side, remembers its
/// neighbour on each side once the stage controller has chained it, and frees itself once it has been on
/// screen for more than 300 ms (real time) and then is off screen at a tick of a repeating 2-second
/// game-time timer: so the road behind the camera goes. Leaving the tree (also to another parent) disarms
/// the removal until the piece is attached again.
///
/// Its scene gives it the four pivots and an on-screen notifier wired to `_on_screen_entered` and
/// `_on_screen_exited`.
class LevelStagePiece : public eng::Clones<LevelStagePiece, QOR3D> {
public:
    /// The side on which the stage grows; any other value reads as `FORWARD` where a side is asked for.
    enum AttachmentDirection : int { FORWARD, BACKWARD, RIGHT, LEFT };

    LevelStagePiece() = default;
    /// Copies the pivots, not the links or the removal state.
    LevelStagePiece(const LevelStagePiece& other) = default;

    eng::Weak<eng::Node3D> pivot_forward;   ///< where the next piece forward attaches
    eng::Weak<eng::Node3D> pivot_backward;  ///< where a piece behind attaches
    eng::Weak<eng::Node3D> pivot_right;     ///< where a piece on the right attaches
    eng::Weak<eng::Node3D> pivot_left;      ///< where a piece on the left attaches

    /// FORWARD and BACKWARD swapped, RIGHT and LEFT swapped; `FORWARD` for any other value.
    static AttachmentDirection get_opposite_direction(AttachmentDirection direction);

    /// The pivot of that side (null when the scene set none); the piece itself for any other value.
    eng::Node3D* get_attachment_pivot(AttachmentDirection direction);
    /// The world point of the pivot of that side; the piece's own when the pivot is not set.
    eng::Vector3 get_attachment_pivot_global_position(AttachmentDirection direction);
    /// The neighbour on that side if it is recorded and still exists.
    LevelStagePiece* get_attached_piece(AttachmentDirection direction) const;
    /// Makes this piece the neighbour of `other` on `other`'s `direction` side and places it there, so that
    /// its opposite pivot lies on that pivot. Attaching a piece to itself is refused with an error.
    void attach_to_piece(LevelStagePiece& other, AttachmentDirection direction);
    /// Records `other` on that side, after `detach_piece` of that side.
    void set_attached_piece(LevelStagePiece* other, AttachmentDirection direction);
    /// Forgets the neighbour of that side, which forgets this piece on its opposite side.
    void detach_piece(AttachmentDirection direction);

    /// The stage controller attached the piece: arms the removal.
    void _on_piece_just_attached();
    /// The notifier saw the piece come on screen.
    void _on_screen_entered();
    /// The notifier saw the piece leave the screen.
    void _on_screen_exited();

    /// Whether the removal is armed.
    bool can_destroy() const { return _run->_can_destroy; }
    /// The removal timer, while one runs.
    eng::Timer* get_destruction_timer() const { return _run->_destruction_timer.get(); }

protected:
    // See Node::_exit_tree
    void _exit_tree() override;

private:
    static bool is_side(AttachmentDirection direction) { return direction >= FORWARD && direction <= LEFT; }
    void start_destruction_timer();
    void stop_destruction_timer();
    void on_destruction_tick();

    struct Run {
        std::array<eng::Weak<LevelStagePiece>, 4> attached_piece_dict;  // by direction
        std::uint64_t _in_screen_mark = 0;                              // real-time milliseconds
        bool _in_screen = false;
        eng::Weak<eng::Timer> _destruction_timer;
        bool _can_destroy = false;
    };
    eng::RunState<Run> _run;
};
