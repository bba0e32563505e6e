#pragma once

#include <memory>
#include <vector>

#include "engine/core/run_state.h"
#include "engine/coro/coro.h"
#include "engine/render/visible_on_screen_notifier_3d.h"
#include "engine/scene/node_3d.h"
#include "engine/scene/packed_scene.h"
#include "game/systems/stage/level_stage_piece.h"

/// The endless road: it rides on the end of the road (its marker for its direction on the last piece's
/// pivot) and attaches a random piece whenever its notifier is on screen, one a frame until the road has
/// carried it off screen, and again when the advancing camera brings it back into view. A piece that does
/// not carry it on stops it, with an error, instead of a piece every frame.
///
/// Its scene gives it an on-screen notifier child whose screen entry calls `_on_screen_entered`.
class ConstantPieceCreator : public eng::Clones<ConstantPieceCreator, eng::Node3D> {
public:
    ConstantPieceCreator() = default;
    /// Copies the settings, not the running state.
    ConstantPieceCreator(const ConstantPieceCreator& other) = default;

    /// A creator "EndlessRoad" of `pieces` growing the road forward, with its marker "MarkerForward" and a
    /// notifier of `box` whose screen entry makes the next piece; whole before it joins a tree, so that it
    /// finds its notifier when it becomes ready.
    static std::unique_ptr<ConstantPieceCreator> make_forward(
        std::vector<std::shared_ptr<eng::PackedScene>> pieces, const eng::AABB& box);

    LevelStagePiece::AttachmentDirection direction = LevelStagePiece::FORWARD;  ///< where the road grows
    std::vector<std::shared_ptr<eng::PackedScene>> pieces;                      ///< picked at random
    eng::Weak<eng::Node3D> marker_forward;  ///< lies on the forward pivot of the last piece
    eng::Weak<eng::Node3D> marker_back;     ///< lies on the backward pivot of the last piece
    eng::Weak<eng::Node3D> marker_right;    ///< lies on the right pivot of the last piece
    eng::Weak<eng::Node3D> marker_left;     ///< lies on the left pivot of the last piece

    /// Attaches the next random piece in its direction.
    void make_next_piece();
    /// The notifier saw the creator come on screen.
    void _on_screen_entered();
    /// Whether a piece that did not carry it on has stopped it.
    bool is_stopped() const { return _run->_stopped; }

protected:
    // See Node::_ready
    void _ready() override;

private:
    eng::Coro<> connect_when_a_stage_exists();
    eng::Coro<> check_next_frame();
    void on_attached_piece(LevelStagePiece* piece);
    eng::Node3D* marker_for_direction() const;

    struct Run {
        eng::Weak<eng::VisibleOnScreenNotifier3D> _notifier;
        bool _connected = false;
        bool _check_pending = false;
        bool _stopped = false;
    };
    eng::RunState<Run> _run;
};
