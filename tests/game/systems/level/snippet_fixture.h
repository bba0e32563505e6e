#pragma once

#include <memory>
#include <utility>

#include <gtest/gtest.h>

#include "engine/scene/resource_loader.h"
#include "game/systems/level/level_snippet_node.h"
#include "game/systems/stage/stage_screen_measure.h"
#include "tests/support/command_trace.h"
#include "tests/support/level_world.h"
#include "tests/support/log_capture.h"
#include "tests/support/stage_pieces.h"

// A snippet whose content is a given command.
class CommandSnippet : public eng::Clones<CommandSnippet, Level_Snippet_Node> {
public:
    Level::CmdRef content;
    Level::CmdRef _cmd(Level* /*level*/) override { return content; }
};

// A level world for snippets: a trace of what their contents did and the log.
struct SnippetFixture : testing::Test {
    static constexpr double FRAME = LevelWorld::FRAME;

    LogCapture log;
    LevelWorld world;
    CommandTrace trace;

    static CommandSnippet* add_snippet(eng::Node* parent, const char* name, Level::CmdRef content) {
        auto* snippet = parent->add_new<CommandSnippet>(name);
        snippet->content = std::move(content);
        return snippet;
    }
    // A piece 10 units long with one measure half way along it.
    static std::shared_ptr<eng::PackedScene> measured_piece_scene() {
        return std::make_shared<eng::PackedScene>([]() -> std::unique_ptr<eng::Node> {
            std::unique_ptr<LevelStagePiece> piece = make_stage_piece(10.0f, 10.0f);
            auto* measure = piece->add_child(
                eng::load<eng::PackedScene>(StageMeasure::SCENE_PATH)->instantiate_as<StageMeasure>());
            measure->set_position(eng::Vector3(0.0f, 0.0f, -5.0f));
            return piece;
        });
    }
};
