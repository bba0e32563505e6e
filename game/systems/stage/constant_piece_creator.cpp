/*
 * Grows the road in a loop between this node and the stage controller. make_next_piece asks the
 * stage for a piece, the stage's attached_piece signal moves this node to the new end, and a check
 * one frame later makes another piece if the notifier is still on screen. The loop rests once the
 * node is out of view and starts again when the notifier enters the screen.
 */
#include "game/systems/stage/constant_piece_creator.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/coro/await_frame.h"
#include "engine/scene/scene_tree.h"
#include "game/systems/stage/level_stage_controller.h"

std::unique_ptr<ConstantPieceCreator> ConstantPieceCreator::make_forward(
    std::vector<std::shared_ptr<eng::PackedScene>> pieces, const eng::AABB& box) {
    auto creator = std::make_unique<ConstantPieceCreator>();
    creator->set_name("EndlessRoad");
    creator->pieces = std::move(pieces);
    creator->marker_forward = creator->add_new<eng::Node3D>("MarkerForward");
    auto* notifier = creator->add_new<eng::VisibleOnScreenNotifier3D>("VisibleOnScreenNotifier3D");
    notifier->set_aabb(box);
    notifier->screen_entered.connect(creator.get(), &ConstantPieceCreator::_on_screen_entered);
    return creator;
}

void ConstantPieceCreator::_ready() {
    _run->_notifier = find_child_of_type<eng::VisibleOnScreenNotifier3D>();
    eng::start(connect_when_a_stage_exists());
}

// The stage may become ready after this node, so this waits frame by frame. Until _connected is
// set no piece is made, because one attached unheard would not move this node.
eng::Coro<> ConstantPieceCreator::connect_when_a_stage_exists() {
    while (!LevelStageController::instance.get()) co_await eng::next_frame();
    LevelStageController::instance.get()->attached_piece.connect(this,
                                                                 &ConstantPieceCreator::on_attached_piece);
    _run->_connected = true;
}

eng::Node3D* ConstantPieceCreator::marker_for_direction() const {
    switch (direction) {
        case LevelStagePiece::FORWARD:
            return marker_forward.get();
        case LevelStagePiece::BACKWARD:
            return marker_back.get();
        case LevelStagePiece::RIGHT:
            return marker_right.get();
        case LevelStagePiece::LEFT:
            return marker_left.get();
    }
    return marker_forward.get();
}

void ConstantPieceCreator::on_attached_piece(LevelStagePiece* piece) {
    const eng::Node3D* marker = marker_for_direction();
    const eng::Vector3 marker_offset = marker ? marker->get_position() : eng::Vector3();
    // Puts the marker, not the node's origin, on the pivot: with the pivot at z = -40 and the
    // marker at z = -5, the node goes to z = -35. The marker's offset is local, so this relies on
    // the node being neither rotated nor scaled.
    set_global_position(piece->get_attachment_pivot_global_position(direction) - marker_offset);
    // Several pieces attached in one frame share a single check.
    if (_run->_check_pending) return;
    _run->_check_pending = true;
    eng::start(check_next_frame());
}

eng::Coro<> ConstantPieceCreator::check_next_frame() {
    // Gives the notifier a frame to take in the new position before it is asked.
    co_await eng::next_frame();
    // Cleared before the next piece is made, since attaching that piece must be able to start the
    // next check.
    _run->_check_pending = false;
    const eng::VisibleOnScreenNotifier3D* notifier = _run->_notifier.get();
    if (notifier && notifier->is_on_screen()) make_next_piece();
}

void ConstantPieceCreator::_on_screen_entered() {
    make_next_piece();
}

void ConstantPieceCreator::make_next_piece() {
    LevelStageController* stage = LevelStageController::instance.get();
    if (!_run->_connected || _run->_stopped || !stage) return;
    eng::print_line("[Constant Piece Creator] making piece [", get_tree()->get_process_frames(), "]");
    stage->set_attachment_direction(direction);
    const eng::Vector3 before = get_global_position();
    // With no pieces the scene is null; the stage then reports an error and returns null, which
    // ends this call.
    const std::shared_ptr<eng::PackedScene> scene = pieces.empty() ? nullptr : eng::pick(pieces);
    if (!stage->create_piece_and_attach(scene)) return;
    // on_attached_piece has already run inside the call above, so an unchanged position means the
    // new end lies where the old one did.
    if (get_global_position().is_equal_approx(before)) {
        _run->_stopped = true;
        eng::push_error(eng::str("[Constant Piece Creator] ", get_name(),
                                 ": the piece did not carry it on, so it makes no more pieces"));
    }
}
