/*
 * Checks how road pieces join side to side and when they free themselves. Joining lines up the
 * facing pivots and links both neighbours. Removal takes several steps: a piece is armed by being
 * attached, must have been on screen for long enough, and goes at a periodic check that finds it
 * off screen. Time on screen is measured on the real-time clock while the checks follow game time,
 * so the fixture drives both by hand.
 */
#include "game/systems/stage/level_stage_piece.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "engine/core/time.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "tests/support/stage_pieces.h"

namespace {

using Piece = LevelStagePiece;

struct LevelStagePieceTest : testing::Test {
    eng::SceneTree tree;
    std::uint64_t now_ms = 10000;

    LevelStagePieceTest() {
        eng::Time::set_ticks_source([this] { return now_ms * 1000; });
    }
    // The source captures this fixture, so it has to be cleared before the fixture is gone.
    ~LevelStagePieceTest() override { eng::Time::set_ticks_source({}); }

    Piece* add_piece() { return tree.get_root()->add_child(make_stage_piece()); }
    // Frames of game time, the real-time clock keeping pace.
    void run(double seconds) {
        // Adding 0.5 rounds to the nearest frame: 1.9 s is 114 frames, even if the product falls
        // just below.
        const int frames = int(seconds * 60.0 + 0.5);
        for (int i = 0; i < frames; ++i) {
            now_ms += 16;
            tree.step_frames(1);
        }
    }
    // On screen for `ms` of real time, then off it.
    void flash(Piece& piece, std::uint64_t ms) {
        // The handlers are called directly, as the fixture sets up no camera to trigger them.
        piece._on_screen_entered();
        now_ms += ms;
        piece._on_screen_exited();
        tree.step_frames(1);
    }
};

TEST_F(LevelStagePieceTest, OppositeSidesAndPivotsBySide) {
    EXPECT_EQ(Piece::get_opposite_direction(Piece::FORWARD), Piece::BACKWARD);
    EXPECT_EQ(Piece::get_opposite_direction(Piece::BACKWARD), Piece::FORWARD);
    EXPECT_EQ(Piece::get_opposite_direction(Piece::RIGHT), Piece::LEFT);
    EXPECT_EQ(Piece::get_opposite_direction(Piece::LEFT), Piece::RIGHT);
    EXPECT_EQ(Piece::get_opposite_direction(Piece::AttachmentDirection(7)), Piece::FORWARD);
    Piece* piece = add_piece();
    EXPECT_EQ(piece->get_attachment_pivot(Piece::RIGHT), piece->pivot_right.get());
    EXPECT_EQ(piece->get_attachment_pivot(Piece::AttachmentDirection(7)), piece);
}

TEST_F(LevelStagePieceTest, AttachingJoinsFacingPivotsAndLinksBothWaysAndASecondNeighbourReplacesTheFirst) {
    Piece* a = add_piece();
    a->set_position(eng::Vector3(1, 0, -2));
    Piece* b = add_piece();
    b->attach_to_piece(*a, Piece::RIGHT);
    EXPECT_EQ(b->pivot_left->get_global_position(), a->pivot_right->get_global_position());
    // The right pivot of a is at x 1 + 2.5 = 3.5 and b's left pivot is 2.5 left of its origin, so
    // b lands at 3.5 + 2.5 = 6.
    EXPECT_EQ(b->get_position(), eng::Vector3(6, 0, -2));
    EXPECT_EQ(a->get_attached_piece(Piece::RIGHT), b);
    EXPECT_EQ(b->get_attached_piece(Piece::LEFT), a);

    Piece* c = add_piece();
    // Taking the place of b must clear b's link as well, or b would still name a neighbour that no
    // longer names it.
    c->attach_to_piece(*a, Piece::RIGHT);
    EXPECT_EQ(a->get_attached_piece(Piece::RIGHT), c);
    EXPECT_EQ(b->get_attached_piece(Piece::LEFT), nullptr);

    c->queue_free();
    tree.step_frames(1);
    EXPECT_EQ(a->get_attached_piece(Piece::RIGHT), nullptr) << "a freed neighbour counts as none";

    a->attach_to_piece(*a, Piece::FORWARD);
    EXPECT_EQ(a->get_attached_piece(Piece::FORWARD), nullptr) << "refused";
}

TEST_F(LevelStagePieceTest, OnlyAnAttachedPieceSeenLongerThan300msIsFreedAtATickOffScreen) {
    Piece* never_attached = add_piece();
    Piece* flashed = add_piece();
    Piece* seen = add_piece();
    eng::Weak<Piece> never_attached_weak = never_attached, flashed_weak = flashed, seen_weak = seen;
    flashed->_on_piece_just_attached();
    seen->_on_piece_just_attached();
    flash(*never_attached, 400);
    flash(*flashed, 250);
    flash(*seen, 400);
    // The three flashes took a frame each, so this ends 117 frames, or 1.95 s, after the start and
    // before the first check; 0.2 s more passes it.
    run(1.9);
    EXPECT_NE(seen_weak.get(), nullptr);
    run(0.2);
    EXPECT_EQ(seen_weak.get(), nullptr);
    EXPECT_NE(flashed_weak.get(), nullptr);
    EXPECT_NE(never_attached_weak.get(), nullptr);
}

TEST_F(LevelStagePieceTest, ATickWhileOnScreenIsSkippedAndTheNextOffScreenOneFrees) {
    Piece* piece = add_piece();
    eng::Weak<Piece> weak = piece;
    piece->_on_piece_just_attached();
    flash(*piece, 400);
    run(1.0);
    piece->_on_screen_entered();  // back on screen over the first tick
    // The check near 2 s finds the piece on screen and lets it be; the one near 4 s falls after
    // the exit and frees it.
    run(2.0);
    EXPECT_NE(weak.get(), nullptr);
    piece->_on_screen_exited();
    run(1.1);
    EXPECT_EQ(weak.get(), nullptr);
}

TEST_F(LevelStagePieceTest, LeavingTheTreeDisarmsTheRemovalUntilTheNextAttachment) {
    Piece* piece = add_piece();
    eng::Weak<Piece> weak = piece;
    piece->_on_piece_just_attached();
    flash(*piece, 400);
    ASSERT_NE(piece->get_destruction_timer(), nullptr);
    piece->reparent(tree.get_root()->add_new<eng::Node3D>());
    EXPECT_FALSE(piece->can_destroy());
    EXPECT_EQ(piece->get_destruction_timer(), nullptr);
    run(5.0);
    ASSERT_NE(weak.get(), nullptr);
    // Being seen again is not enough, since arming comes from an attachment.
    flash(*piece, 400);
    run(5.0);
    EXPECT_NE(weak.get(), nullptr) << "not attached again";
    piece->_on_piece_just_attached();
    flash(*piece, 400);
    run(2.1);
    EXPECT_EQ(weak.get(), nullptr);
}

}  // namespace
