/*
 * Checks how a lone talker picks one of its lines, waits, says it with a bounce, and falls silent
 * when it dies. The fixture fills the translation table with short lines, and make() returns a
 * character that is not yet in the tree. Tests set the draws and options on it first, because
 * entering the tree is what picks the line and the look. Started and ended signals are collected
 * in one list.
 */
#include "game/elements/npc/npc_talking_alone.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/sound_engine.h"
#include "engine/render/camera_3d.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "engine/text/translation_server.h"
#include "game/systems/health/health.h"
#include "tests/support/log_capture.h"
#include "tests/support/scripted_npc_draws.h"

namespace {

constexpr double FRAME = 1.0 / 60.0;

// A talking-alone character in front of a camera, with four one-second lines to choose from.
struct NPCTalkingAloneTest : testing::Test {
    LogCapture log;
    ScriptedNPCDraws draws;
    eng::SceneTree tree;
    std::vector<std::string> heard;

    NPCTalkingAloneTest() {
        eng::SoundEngine::of(tree).load_bank("SFX_NPC");
        tree.get_root()->add_new<eng::Camera3D>();
        // The translations are static and shared between tests, so they are cleared here before
        // filling and again in the destructor.
        eng::TranslationServer::clear();
        auto table = std::make_shared<eng::Translation>("en");
        for (const char* key : {"line_a", "line_b", "line_c", "line_d"})
            table->add_message(key, std::string("D=1>>") + key);
        eng::TranslationServer::add_translation(table);
    }
    ~NPCTalkingAloneTest() override { eng::TranslationServer::clear(); }

    std::unique_ptr<NPCTalkingAlone> make() {
        auto made =
            eng::load<eng::PackedScene>(NPCTalkingAlone::SCENE_PATH)->instantiate_as<NPCTalkingAlone>();
        // The character's own line is choice 0 and the extra ones follow as 1 to 3.
        made->dialogue_id = "line_a";
        made->extra_dialogue_id = {"line_b", "line_c", "line_d"};
        made->set_position(eng::Vector3(0, -1, -8));
        made->conversation_started.connect([this] { heard.push_back("started"); });
        made->conversation_ended.connect([this] { heard.push_back("ended"); });
        // The caller owns the character until it moves it into a tree.
        return made;
    }
    void run(double seconds) { tree.step_frames(int(seconds / FRAME + 0.5), FRAME); }
};

TEST_F(NPCTalkingAloneTest, EachLineIsOneDrawInFour) {
    std::unique_ptr<NPCTalkingAlone> alone = make();
    draws.picks = {0, 1, 2, 3};
    std::vector<std::string> picked;
    for (int i = 0; i < 4; ++i) picked.push_back(alone->get_dialogue_id());
    EXPECT_EQ(picked, (std::vector<std::string>{"line_a", "line_b", "line_c", "line_d"}));
    // Draws outside the range are pulled to its nearest end: 4 becomes 3, line_d, and -1 becomes
    // 0, line_a.
    draws.picks = {4, -1};  // the draw is asked for 0 to 3
    EXPECT_EQ(alone->get_dialogue_id(), "line_d");
    EXPECT_EQ(alone->get_dialogue_id(), "line_a");
}

TEST_F(NPCTalkingAloneTest, OnScreenItSaysTheLineItPickedBouncesAndItsDeathStopsIt) {
    draws.picks = {2, 0};  // the line, then the fixed look
    std::unique_ptr<NPCTalkingAlone> made = make();
    made->overwrite_delay = true;
    made->new_delay = 0.5;
    made->appearence_fixed = GraphicNPC_RegularRandomizer::Type::Magenta;
    // Fields must be set before this call. The first draw, 2, gives line_c as soon as the
    // character is added.
    NPCTalkingAlone* alone = tree.get_root()->add_child(std::move(made));
    QuickDialogue* dialogue = alone->get_quick_dialogue();
    EXPECT_EQ(dialogue->dialogue_id, "line_c");
    EXPECT_EQ(dialogue->delay, 0.5);
    EXPECT_EQ(alone->get_body()->graphic.get()->get_randomizer()->get_type(),
              GraphicNPC_RegularRandomizer::Type::Magenta);
    run(0.25);
    EXPECT_TRUE(heard.empty());  // waits for its delay
    // Now 0.75 s in: the 0.5 s delay is over and the line has about three quarters of a second
    // left.
    run(0.5);
    EXPECT_EQ(heard, (std::vector<std::string>{"started"}));
    EXPECT_TRUE(alone->get_body()->is_talking);
    EXPECT_GT(alone->get_scale().y, 1.0f);  // bouncing back from the tall squash
    run(0.3);
    // At about 1.05 s the bounce has settled to exactly 1 while the line still plays.
    EXPECT_EQ(alone->get_scale(), eng::Vector3(1, 1, 1));
    EXPECT_EQ(alone->get_body()->graphic.get()->get_animation(), "talk");

    // The line would run until about 1.5 s, so the ended signal comes from the death. No frame is
    // stepped in between, so the dialogue must stop within the kill itself.
    dynamic_cast<Health*>(alone->get_node("Npc_Basic/HitArea/Health"))->kill();
    EXPECT_EQ(heard, (std::vector<std::string>{"started", "ended"}));
    EXPECT_FALSE(dialogue->is_talking());
    EXPECT_TRUE(log.problems.empty());
}

}  // namespace
