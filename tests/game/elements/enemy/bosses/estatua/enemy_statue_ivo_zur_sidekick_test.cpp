/*
 * The statue's sidekick is loaded from her scene under a plain statue node and given small
 * dialogue flows made for the tests. Her state picks the animation, while a pump, a parry or a
 * speech bubble may change what is shown for a time before the state takes over again. The tests
 * step commands and frames, then check the animation names, the recorded pump results and how many
 * frames a step of dialogue took.
 */
#include "game/elements/enemy/bosses/estatua/enemy_statue_ivo_zur_sidekick.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/sound_engine.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "engine/text/translation.h"
#include "engine/text/translation_server.h"
#include "game/modules/text_flow/text_flow_bubble_speaker.h"
#include "game/modules/text_flow/text_flow_player_bubbles.h"
#include "game/systems/level/commands/cmd.h"
#include "game/tests/test_scene_services.h"
#include "tests/support/log_capture.h"

namespace {

using Zur = Enemy_Statue_Ivo_Zur_Sidekick;

constexpr const char* LONG_FLOW = "dial_test_zur_long";
constexpr const char* SHORT_FLOW = "dial_test_zur_short";
constexpr const char* EMPTY_FLOW = "dial_test_zur_empty";

// Zur on a statue standing at (2, 0, -3), with flows of her own: a long one, a short one and one that
// says nothing.
struct ZurTest : testing::Test {
    // The texts and the sound bank are registered before she is created. In the flow text, S names
    // the speaker and D gives seconds: a line with D=0.5 ends a step after about 30 frames. The
    // signals are connected before her first frame, so no early result is missed.
    ZurTest() {
        test_scenes::start_accessibility(tree);
        eng::SoundEngine::of(tree).load_bank("SFX_NPC");
        texts = std::make_shared<eng::Translation>("en");
        texts->add_message(LONG_FLOW, "S=zur>>D=30>>A long line.");
        texts->add_message(SHORT_FLOW, "S=zur>>D=0.5>>Short.");
        texts->add_message(EMPTY_FLOW, "");
        eng::TranslationServer::add_translation(texts);
        auto* statue = tree.get_root()->add_new<eng::Node3D>("Statue");
        statue->set_position(eng::Vector3(2.0f, 0.0f, -3.0f));
        zur = statue->add_child(eng::load<eng::PackedScene>(Zur::SCENE_PATH)->instantiate_as<Zur>());
        zur->pumped.connect([this](bool canceled) { pumps.push_back(canceled); });
        zur->state_finished.connect([this] { ++finished; });
        tree.step_frames(1);
    }
    // The translation server is shared between tests, so the flows must be taken out again.
    ~ZurTest() override { eng::TranslationServer::remove_translation(texts); }

    eng::AnimatedSprite3D* sprite0() const { return zur->sprite0.get(); }
    eng::AnimatedSprite3D* sprite1() const { return zur->sprite1.get(); }
    // Steps a command until it finishes; the frames it took, or -1 when it is still running after `limit`.
    int run(const Level::CmdRef& command, int limit = 600) {
        // Counting starts at 1, so a command that is done at its first call gives 1 and never 0.
        // The default limit of 600 frames is 10 s.
        command->_prepare();
        for (int frame = 1; frame <= limit; ++frame) {
            const bool done = command->_cmd_process(1.0 / 60.0);
            tree.step_frames(1);
            if (done) return frame;
        }
        return -1;
    }

    eng::SceneTree tree;
    std::shared_ptr<eng::Translation> texts;
    Zur* zur = nullptr;
    // One entry for each pump that ended, in order: false for a normal end, true for a canceled
    // one.
    std::vector<bool> pumps;
    int finished = 0;
};

// The bubble marker is compared with the statue's position in x and z, and its height is left
// unchecked. The speaker must follow that marker, and the flow player must know the same speaker
// under the name used in the flow texts.
TEST_F(ZurTest, SheStartsHiddenWithHerBubbleOverTheStatuesMiddleAndSpeaksAsZur) {
    EXPECT_EQ(zur->get_state(), Zur::STATE_HIDDEN);
    EXPECT_TRUE(sprite0()->is_visible());
    EXPECT_FALSE(sprite1()->is_visible());
    EXPECT_EQ(sprite0()->get_animation(), "hidden");
    const eng::Vector3 hidden = zur->bubble_position_hidden->get_global_position();
    EXPECT_FLOAT_EQ(hidden.x, 2.0f);
    EXPECT_FLOAT_EQ(hidden.z, -3.0f);
    ASSERT_TRUE(zur->get_speaker());
    EXPECT_EQ(zur->get_speaker()->voice, SpeakerVoice::Zur);
    EXPECT_EQ(zur->get_speaker()->followee.get(), zur->bubble_position_hidden.get());
    EXPECT_EQ(zur->flow_player->get_speaker("zur"), zur->get_speaker().get());
}

TEST_F(ZurTest, AnEmptyDialogueKillsHerFlowAndTheStepEndsWithTheOneShotAppear) {
    // This flow would run for 30 s. If it has stopped after a step of about 60 frames, the command
    // stopped it and it did not run out.
    zur->play_dialogue(LONG_FLOW);
    ASSERT_TRUE(zur->flow_player->is_playing());
    const int frames = run(zur->cmd_play_state(Zur::STATE_APPEAR2, ""));
    EXPECT_FALSE(zur->flow_player->is_playing());
    EXPECT_EQ(sprite0()->get_animation(), "appear2");
    EXPECT_NEAR(frames, 60, 3) << "\"appear2\" lasts 1 s";
}

struct StepEndCase {
    // Used as the ending of the test's name, where GoogleTest accepts letters, digits and
    // underscores, so it must have no spaces and be unique in its list.
    const char* name;
    Zur::AnimationLocale state;
    const char* flow;
    int frames;  // about; -1: never within the limit
};

class ZurStepEnd : public ZurTest, public testing::WithParamInterface<StepEndCase> {};

// The step ends at whichever comes first: her one-shot animation or her flow; over a looping animation a
// flow that says nothing ends it in the next frame.
TEST_P(ZurStepEnd, EndsAtTheFirstOfItsAnimationAndItsFlow) {
    LogCapture log;
    const StepEndCase& c = GetParam();
    const int frames = run(zur->cmd_play_state(c.state, c.flow), 300);
    if (c.frames < 0)
        EXPECT_EQ(frames, -1);
    else
        EXPECT_NEAR(frames, c.frames, 4);
    // The flow that says nothing is the one case that is reported. The comparison goes through
    // std::string so that it compares the text and not the pointers.
    EXPECT_EQ(log.problems.size(), std::string(c.flow) == EMPTY_FLOW ? 1u : 0u)
        << (log.problems.empty() ? "" : log.problems.front());
}

// The hidden animation ends after about 90 frames, long before the 30 s flow, and the short flow
// ends the looping speech at 30. Speech with the long flow has neither end within 300 frames,
// which gives -1.
INSTANTIATE_TEST_SUITE_P(
    Steps, ZurStepEnd,
    testing::Values(StepEndCase{"OneShotBeforeItsFlow", Zur::STATE_HIDDEN, LONG_FLOW, 90},
                    StepEndCase{"FlowBeforeTheLoop", Zur::STATE_SPEECH, SHORT_FLOW, 30},
                    StepEndCase{"LoopWithALongFlow", Zur::STATE_SPEECH, LONG_FLOW, -1},
                    StepEndCase{"LoopWithAnEmptyFlow", Zur::STATE_SPEECH, EMPTY_FLOW, 2}),
    [](const testing::TestParamInfo<StepEndCase>& info) { return std::string(info.param.name); });

TEST_F(ZurTest, APumpEndsNormallyAtItsAnimationsEndAndHandsBackToTheState) {
    zur->_change_state(Zur::STATE_SPEECH);
    zur->pump_once();
    EXPECT_EQ(sprite0()->get_animation(), "pump");
    // The pump lasts 0.6 s, or 36 frames, so 40 frames are enough for it to end and for the
    // state's own animation to return.
    tree.step_frames(40);
    EXPECT_EQ(pumps, std::vector<bool>{false});
    EXPECT_FALSE(zur->is_pumping());
    EXPECT_EQ(sprite0()->get_animation(), "speech");
}

struct TouchCase {
    const char* name;
    Zur::AnimationLocale state;
    bool parries;
};

class ZurTouch : public ZurTest, public testing::WithParamInterface<TouchCase> {};

// In the speech state the touch cancels the pump, which is recorded as true, and starts a parry.
// In the hidden state the touch has no effect: no pump result is recorded and the pump is still
// running.
TEST_P(ZurTouch, ATouchDuringAPumpCancelsItAndParriesOnlyWhereTheStateHasParries) {
    zur->_change_state(GetParam().state);
    zur->pump_once();
    zur->parry();
    EXPECT_EQ(zur->is_parrying(), GetParam().parries);
    if (GetParam().parries) {
        EXPECT_EQ(pumps, std::vector<bool>{true});
        // Just the start of the name is compared, so that any of her parry animations will do.
        EXPECT_EQ(sprite0()->get_animation().substr(0, 5), "parry");
    } else {
        EXPECT_TRUE(pumps.empty());
        EXPECT_TRUE(zur->is_pumping());
    }
}

INSTANTIATE_TEST_SUITE_P(Touches, ZurTouch,
                         testing::Values(TouchCase{"Speech", Zur::STATE_SPEECH, true},
                                         TouchCase{"Hidden", Zur::STATE_HIDDEN, false}),
                         [](const testing::TestParamInfo<TouchCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(ZurTest, ABubbleDuringAPumpKeepsThePumpAndItsEndTalksWhileTheBubbleIsUp) {
    zur->_change_state(Zur::STATE_SPEECH);
    zur->pump_once();
    // The bubble signals are emitted by hand, so no flow is needed. A bubble that starts during
    // the pump does not replace the animation but is remembered, and the talking version appears
    // when the pump ends.
    zur->get_speaker()->bubble_started.emit();
    EXPECT_EQ(sprite0()->get_animation(), "pump");
    tree.step_frames(40);
    EXPECT_EQ(sprite0()->get_animation(), "speech_talk");
    zur->get_speaker()->bubble_finished.emit();
    EXPECT_EQ(sprite0()->get_animation(), "speech");
}

TEST_F(ZurTest, ChangingToHerOwnStateNeitherCancelsAPumpNorRestarts) {
    zur->_change_state(Zur::STATE_SPEECH);
    tree.step_frames(20);
    // The frame and its progress are read after 20 frames, with no step between reading and the
    // repeated change. A difference could therefore come only from the animation being restarted.
    const int frame = sprite0()->get_frame();
    const double progress = sprite0()->get_frame_progress();
    zur->_change_state(Zur::STATE_SPEECH);
    EXPECT_EQ(sprite0()->get_frame(), frame);
    EXPECT_DOUBLE_EQ(sprite0()->get_frame_progress(), progress);
    zur->pump_once();
    zur->_change_state(Zur::STATE_SPEECH);
    EXPECT_TRUE(zur->is_pumping());
    // This moves her to a different state, which cancels the pump and shows the second sprite in
    // place of the first.
    zur->first_shock();
    EXPECT_EQ(pumps, std::vector<bool>{true}) << "another state cancels it";
    EXPECT_FALSE(sprite0()->is_visible());
    EXPECT_EQ(sprite1()->get_animation(), "speech");
}

TEST_F(ZurTest, AnAnimationHerSpriteLacksIsReportedAndCountsAsEndedNextFrame) {
    LogCapture log;
    // An empty set of frames means that the pump animation cannot be found. The end is not
    // signalled inside pump_once, where a caller could miss it, but one frame later, and it counts
    // as a normal end.
    zur->sprite0->set_sprite_frames(std::make_shared<eng::SpriteFrames>());
    zur->pump_once();
    EXPECT_EQ(log.problems.size(), 1u);
    EXPECT_TRUE(pumps.empty());
    tree.step_frames(1);
    EXPECT_EQ(pumps, std::vector<bool>{false});
    EXPECT_EQ(finished, 1);
}

}  // namespace
