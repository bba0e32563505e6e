/*
 * Plays a level driven by a snippet, with two stage pieces as children, and checks that the pieces
 * move to the stage and that the snippet's command goes ahead of the one that clears the measures.
 */
#include "game/systems/level/level_piece_children.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/systems/level/commands/cmd_sequence.h"
#include "game/systems/level/level_commands.h"
#include "tests/game/systems/level/snippet_fixture.h"

namespace {

TEST_F(SnippetFixture, ASnippetDrivenLevelAttachesItsPiecesAndQueuesItsSnippetBeforeClearingTheMeasures) {
    auto level = std::make_unique<LevelPieceChildren>();
    std::vector<LevelStagePiece*> pieces;
    for (int i = 0; i < 2; ++i) pieces.push_back(level->add_child(make_stage_piece(10.0f, 10.0f)));
    // Does not finish, so it is still the current command when the checks run and the clearing
    // command stays in the queue behind it.
    Level::CmdRef root_command = cmd_wait_forever();
    level->level_snippet = add_snippet(level.get(), "Root", root_command);
    LevelPieceChildren* played = world.tree.get_root()->add_child(std::move(level));
    world.tree.step_frames(1);
    played->play_level();
    world.tree.step_frames(2);
    EXPECT_EQ(pieces[0]->get_parent(), world.stage);
    EXPECT_EQ(pieces[1]->get_parent(), world.stage);
    // Pieces are 10 long and line up towards -Z: the second sits at the first's position minus 10.
    EXPECT_TRUE(pieces[1]->get_global_position().is_equal_approx(pieces[0]->get_global_position() +
                                                                 eng::Vector3(0, 0, -10)));
    EXPECT_EQ(played->get_current_cmd(), root_command);
    ASSERT_EQ(played->get_cmds().size(), 1u);
    EXPECT_NE(played->get_cmds().front()->to_string().find("level: clearing measures!"), std::string::npos)
        << played->get_cmds().front()->to_string();
}

}  // namespace
