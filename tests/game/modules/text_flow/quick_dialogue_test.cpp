/*
 * Plays QuickDialogue nodes in a small scene tree and checks the order of the signals they give.
 * add_dialogue() connects the signals to one shared trace before the node enters the tree, run()
 * steps frames of a fixed length, and the tests then compare the trace as a whole or search it for
 * a mark. Two tests also run dialogues as level commands, and the last one drives a
 * TextFlowPlayerBubbles directly. The frame length divides the 1 s lines evenly, so starts and
 * ends fall on predictable frames.
 */
#include "game/modules/text_flow/quick_dialogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/sound_engine.h"
#include "engine/render/camera_3d.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "engine/text/translation_server.h"
#include "game/systems/level/level_commands.h"
#include "tests/support/log_capture.h"

namespace {

using Trace = std::vector<std::string>;
constexpr double FRAME = 0.25;

// Dialogues over two followees, Ana and Bia, under a camera, on flows whose lines last 1 s.
struct QuickDialogueTest : testing::Test {
    // Members are destroyed in reverse order, so the capture declared first is still there while
    // the tree is torn down.
    LogCapture log;
    eng::SceneTree tree;
    eng::Camera3D* camera = tree.get_root()->add_new<eng::Camera3D>();
    eng::Node3D* ana = tree.get_root()->add_new<eng::Node3D>("Ana");
    eng::Node3D* bia = tree.get_root()->add_new<eng::Node3D>("Bia");
    Trace trace;

    QuickDialogueTest() {
        eng::SoundEngine::of(tree).load_bank("SFX_NPC");
        // The tables are reached through static calls and would outlive a test, so they are
        // cleared here and again in the destructor.
        eng::TranslationServer::clear();
        auto table = std::make_shared<eng::Translation>("en");
        // The text is the id in upper case: 'x' is 120, less 32 is 88, 'X', which makes "D=1>>X",
        // one line of 1 s.
        for (const char* id : {"x", "a", "b"})
            table->add_message(id, std::string("D=1>>") + char(id[0] - 32));
        // The single D=1 holds for both lines, while each S piece changes who speaks the next one.
        table->add_message("two", "D=1>>S=Bia>>Hi>>S=Ana>>Ho");
        eng::TranslationServer::add_translation(table);
        ana->set_position({0, 0, -10});
        bia->set_position({1, 0, -10});
    }
    ~QuickDialogueTest() override { eng::TranslationServer::clear(); }

    // A dialogue named `name`, not started until called unless `by_itself`.
    QuickDialogue* add_dialogue(const std::string& name, std::vector<std::string> extras = {},
                                bool by_itself = false, std::vector<eng::Node3D*> followees = {}) {
        // Name, extras, followees and handlers are all in place before add_child(), because a
        // dialogue that needs no call starts by itself once in the tree and its first signals must
        // reach the trace.
        auto made = std::make_unique<QuickDialogue>();
        made->set_name(name);
        made->dialogue_id_extra = std::move(extras);
        made->needs_call = !by_itself;
        for (eng::Node3D* followee : followees) made->speakers_followee.emplace_back(followee);
        QuickDialogue* dialogue = made.get();
        // The id is read when the signal comes, so each flow of a sequence is traced under its own
        // id: "started x", then "started a".
        dialogue->flow_started.connect(dialogue, [this, dialogue] {
            trace.push_back("started " + dialogue->flow_player.get()->get_text_flow_id());
        });
        dialogue->flow_finished.connect(dialogue, [this] { trace.push_back("finished"); });
        dialogue->flow_interrupted.connect(dialogue, [this] { trace.push_back("interrupted"); });
        dialogue->flow_stopped.connect(dialogue, [this] { trace.push_back("stopped"); });
        // The node can be null and is then traced as "speech ?".
        dialogue->speech_start_speaker.connect(dialogue, [this](eng::Node3D* node) {
            trace.push_back("speech " + (node ? node->get_name() : std::string("?")));
        });
        dialogue->speech_end.connect(dialogue, [this] { trace.push_back("end"); });
        tree.get_root()->add_child(std::move(made));
        return dialogue;
    }
    // Adding 0.5 rounds to the nearest whole frame: 1.5 s gives 6 frames of 0.25 s.
    void run(double seconds) { tree.step_frames(static_cast<int>(seconds / FRAME + 0.5), FRAME); }
};

TEST_F(QuickDialogueTest, ItPlaysTheTrimmedNameThenItsExtrasAndAStopEndsTheSequence) {
    // The trailing blank shows what is trimmed: the flow id becomes "x", but the speaking node
    // keeps its name, hence "speech x " with the blank. Without followees the dialogue itself is
    // the speaker.
    add_dialogue("x ", {"a", "b"}, true);
    run(5);
    EXPECT_EQ(trace, (Trace{"started x", "speech x ", "end", "end", "finished", "stopped", "started a",
                            "end",       "speech x ", "end", "end", "finished", "stopped", "started b",
                            "end",       "speech x ", "end", "end", "finished", "stopped"}));

    trace.clear();
    QuickDialogue* stopped = add_dialogue("x", {"a", "b"});
    stopped->start_dialogue();
    // X speaks from 0.25 s to 1.25 s and A from 1.5 s, so the stop falls inside the second flow.
    // The 3 s after it would be long enough for b to show up if the sequence went on.
    run(1.5);
    stopped->stop_dialogue();
    run(3);
    EXPECT_EQ(trace, (Trace{"started x", "speech x", "end", "end", "finished", "stopped", "started a", "end",
                            "speech x", "end", "interrupted", "stopped"}));
}

TEST_F(QuickDialogueTest, LinesGoToTheFolloweesByNameAndTheOldBubbleFinishesTwice) {
    // Ana is passed first but Bia speaks first, which proves that the S name picks the followee
    // and not the position in the list.
    QuickDialogue* dialogue = add_dialogue("two", {}, false, {ana, bia});
    dialogue->start_dialogue();
    run(3);
    EXPECT_EQ(trace, (Trace{"started two", "speech Bia", "end", "end", "speech Ana", "end", "end", "finished",
                            "stopped"}));
    EXPECT_FALSE(dialogue->is_talking());
}

TEST_F(QuickDialogueTest, TheCommandWaitsForTheFirstFlowOrForTheStopOfALoop) {
    auto* level = tree.get_root()->add_new<Level>();
    // The sequence's command ends with its first flow, while a and b play on beside the commands
    // that follow.
    QuickDialogue* sequence = add_dialogue("x", {"a", "b"});
    QuickDialogue* looping = add_dialogue("a");
    looping->loops = true;
    level->cmd_array({sequence->cmd_dialogue(), cmd_callable([this] { trace.push_back("first flow over"); }),
                      looping->cmd_dialogue(), cmd_callable([this] { trace.push_back("loop over"); })});
    level->play_level();
    // Searches for a mark instead of comparing the whole trace, because the entries of the two
    // dialogues mix.
    auto has = [this](const char* mark) {
        return std::find(trace.begin(), trace.end(), mark) != trace.end();
    };
    // The line of 1 s and the frames needed to start it have not passed yet at 1.25 s. At 1.75 s
    // they have, though flow a still needs about a second before b can start.
    run(1.25);
    EXPECT_FALSE(has("first flow over"));
    run(0.5);
    EXPECT_TRUE(has("first flow over"));
    // Long enough for several rounds of the 1 s line, so a command that ended after one round
    // would be caught.
    run(5);
    EXPECT_TRUE(looping->is_talking());
    EXPECT_FALSE(has("loop over"));
    looping->stop_dialogue();
    run(FRAME);
    EXPECT_TRUE(has("loop over"));
}

TEST_F(QuickDialogueTest, AFlowThatStartsNothingEndsAtTheNextFrameAndTheSequenceGoesOn) {
    auto* level = tree.get_root()->add_new<Level>();
    // The blank name trims to nothing, so the first flow gives "finished" and "stopped" without a
    // "started", and the waiting command is released. In "speech  " the second blank is the node's
    // untrimmed name.
    QuickDialogue* empty = add_dialogue(" ", {"", "b"});
    level->cmd_array({empty->cmd_dialogue(), cmd_callable([this] { trace.push_back("waited"); })});
    level->play_level();
    run(FRAME * 2);
    EXPECT_EQ(trace, (Trace{"finished", "stopped", "waited"}));
    run(2);
    EXPECT_EQ(trace, (Trace{"finished", "stopped", "waited", "finished", "stopped", "started b", "speech  ",
                            "end", "end", "finished", "stopped"}));
}

TEST_F(QuickDialogueTest, TheDelayRunsWhileThePauseHoldsAndAStopDuringItKeepsTheDialogueSilent) {
    QuickDialogue* delayed = add_dialogue("x");
    delayed->delay = 1;
    delayed->start_dialogue();
    tree.set_paused(true);
    // The whole delay of 1 s passes under the pause. The extra half second also makes sure the
    // trace has an entry, which front() needs.
    run(1.5);
    EXPECT_EQ(trace.front(), "started x");
    tree.set_paused(false);
    delayed->stop_dialogue();

    trace.clear();
    QuickDialogue* stopped = add_dialogue("a");
    stopped->delay = 1;
    stopped->start_dialogue();
    run(0.5);
    stopped->stop_dialogue();
    // Runs past the moment the delay would have ended, to show that the stopped dialogue does not
    // start late.
    run(2);
    EXPECT_EQ(trace, (Trace{"interrupted", "stopped"}));
}

TEST_F(QuickDialogueTest, APlainNodeSpeakerIsWrappedWithAnErrorAndAGoneFolloweeRefusesItsLine) {
    auto* player = tree.get_root()->add_new<TextFlowPlayerBubbles>();
    player->set_speaker(ana, "ana");
    player->start_flow("x");
    run(FRAME);
    EXPECT_EQ(log.count("This is not supported anymore, as there's no way to set a voice!"), 1);
    EXPECT_NE(player->_current_bubble.get(), nullptr);
    player->kill_flow();
    // The killed bubble can still be reached here: it is marked as finishing and not yet gone.
    EXPECT_TRUE(player->_current_bubble.get()->is_finishing());

    auto speaker = std::make_shared<TextFlowBubbleSpeaker>(bia);
    // Takes the place of the plain node registered under the same id "ana". The test's shared
    // pointer keeps the speaker alive until the end.
    player->set_speaker(speaker.get(), "ana");
    bia->queue_free();
    // queue_free() only marks the node, so a frame has to pass before the followee is really gone.
    run(FRAME);
    // No table has this id, so the id itself is played as text, giving the two lines a and b. Both
    // are passed over within one frame.
    player->start_flow("a>>b");
    run(FRAME);
    EXPECT_FALSE(player->is_playing()) << "lines without a speaker take no time";
}

}  // namespace
