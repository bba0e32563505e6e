/*
 * Checks in which order the hub's priest starts, breaks off and resumes its talks. The priest has
 * two text players, a main one for main and basic talks and an extra one for the lines said under
 * a finger, and the fixture writes the signals of both into one trace. The coroutine say() adds
 * its return to the same trace, so a single list shows how playback and the waiting caller
 * interleave. Tests move time with run(), press and lift a finger, and compare taken() with the
 * exact expected list.
 */
#include "game/elements/levels/lvl_hub/hub_elements/hub_npc.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/resource_loader.h"
#include "engine/text/translation_server.h"
#include "game/elements/npc/npc.h"
#include "tests/support/finger_world.h"
#include "tests/support/log_capture.h"
#include "tests/support/scripted_npc_draws.h"
#include "tests/support/sound_posts.h"

namespace {

using Trace = std::vector<std::string>;
// Line lengths of one second are whole multiples of this step, so a flow ends on a frame and not
// between two.
constexpr double FRAME = 0.25;

// Says a main talk and writes down when it has returned.
eng::Coro<> say(HUBNpc* priest, std::string key, Trace* trace) {
    // The key is taken by value because the coroutine is suspended here and outlives the call that
    // started it.
    co_await priest->do_main_talk(key);
    trace->push_back("returned " + key);
}

// Short flows: every line lasts exactly a second.
struct PriestTexts {
    // The translations are global, so they are emptied before filling and again in the destructor;
    // otherwise lines would leak between tests. In the flows ">>" parts the lines, D=1 sets their
    // length in seconds and S= names who speaks next.
    PriestTexts() {
        eng::TranslationServer::clear();
        auto table = std::make_shared<eng::Translation>("en");
        table->add_message("talk_a", "D=1>>A1>>A2");
        table->add_message("talk_b", "D=1>>B1");
        table->add_message("basic", "D=1>>Basic");
        table->add_message("crowd", "D=1>>S=crowd_1>>Amen>>S=priest>>Thank you");
        table->add_message("silent", "");
        table->add_message(std::string(HUBNpc::DIALOGUE_BACK_TO_MAIN), "D=1>>Back");
        table->add_message(std::string(HUBNpc::DIALOGUE_PRESSING_IS_MAIN), "D=1>>Wait");
        table->add_message(std::string(HUBNpc::DIALOGUE_PRESSING_NOT_MAIN), "D=1>>Yes");
        eng::TranslationServer::add_translation(table);
    }
    ~PriestTexts() { eng::TranslationServer::clear(); }
};

// The priest under the fingers' camera, with its two players' flows written down as "main start talk_a",
// "extra killed" and so on.
struct HUBNpcTest : testing::Test, PriestTexts, FingerWorld {
    // Declared ahead of the priest, so that problems logged while its scene loads are captured as
    // well.
    LogCapture log;
    SoundPosts sounds{tree, "SFX_NPC"};
    Trace trace;
    HUBNpc* priest =
        tree.get_root()->add_child(eng::load<eng::PackedScene>(HUBNpc::SCENE_PATH)->instantiate_as<HUBNpc>());

    HUBNpcTest() {
        listen(priest->_main_flow_player.get(), "main");
        listen(priest->_extra_flow_player.get(), "extra");
        step(1);
    }
    // Only a start carries the flow's id; a finish or a kill belongs to the last start of the same
    // player in the trace.
    void listen(TextFlowPlayerBubbles* player, const std::string& name) {
        player->flow_started.connect(
            [this, player, name] { trace.push_back(name + " start " + player->get_text_flow_id()); });
        player->flow_finished.connect([this, name] { trace.push_back(name + " finished"); });
        player->flow_killed.connect([this, name] { trace.push_back(name + " killed"); });
    }
    void talk(const std::string& key) { eng::start(say(priest, key, &trace), priest); }
    // Adding 0.5 rounds to the nearest frame: 1.25 seconds give 5 steps of 0.25.
    void run(double seconds) { tree.step_frames(int(seconds / FRAME + 0.5), FRAME); }
    // What was written down since the last look.
    Trace taken() { return std::exchange(trace, {}); }
    std::string sprite() const { return priest->_sprites_animation.get()->get_animation(); }
};

// The caller of talk_a stays suspended through the press, the way back and the repeat, so
// "returned talk_a" appears once, at the very end. The basic talk has started again by then,
// because the priest resumes it before the caller gets to run.
TEST_F(HUBNpcTest, APressDuringAMainTalkLoopsItsLineAndTheReleaseGoesBackAndSaysTheTalkAgain) {
    priest->set_basic_talk("basic");
    talk("talk_a");
    // One second into talk_a's two, so the press falls in its second line and the repeat from the
    // beginning can be told from a resume.
    run(1.25);
    EXPECT_EQ(sprite(), "talk");
    press(0, eng::Vector3());
    step(3);
    EXPECT_EQ(sprite(), "press_idle");
    run(3);  // the pressing line loops
    lift(0);
    step(1);
    run(1);  // the way back
    run(2);  // the talk again, from its beginning
    run(1);
    EXPECT_EQ(taken(), (Trace{"main start basic", "extra killed", "main killed", "main start talk_a",
                              "main killed", "extra start dial_hub_pressing_has_speech", "main killed",
                              "extra killed", "extra start dial_hub_back_to_speech", "extra finished",
                              "main start talk_a", "main finished", "main start basic", "returned talk_a"}));
    EXPECT_FALSE(priest->get_is_main_talking());
    EXPECT_TRUE(log.problems.empty());
}

TEST_F(HUBNpcTest, APressDuringTheBasicTalkLoopsItsLineWhichGoesOnBesideTheBasicTalkAfterTheRelease) {
    priest->set_basic_talk("basic");
    run(1);
    press(0, eng::Vector3());
    step(3);
    lift(0);
    step(1);
    run(3);
    // There is no "extra killed" here: unlike during a main talk, the release leaves the looping
    // line alone and only restarts the basic talk.
    EXPECT_EQ(taken(), (Trace{"main start basic", "main killed", "extra start dial_hub_pressing_not_speech",
                              "main start basic"}));
    EXPECT_TRUE(priest->_extra_flow_player.get()->is_playing());
    EXPECT_TRUE(priest->_main_flow_player.get()->is_playing());
}

TEST_F(HUBNpcTest, TheBasicTalkWaitsForTheMainTalkAndADisabledTalkWaitsForEnabling) {
    talk("talk_b");
    priest->set_basic_talk("basic");
    run(1.5);
    // "extra killed" comes first although the extra player has said nothing yet; starting a main
    // talk stops that player regardless.
    EXPECT_EQ(taken(), (Trace{"extra killed", "main start talk_b", "main finished", "main start basic",
                              "returned talk_b"}));

    // The phone opens during a main talk and closes again.
    talk("talk_a");
    run(0.5);
    // Breaks talk_a off half a second in. Enabling says it again from its beginning, so the 2.5
    // seconds below cover its full two, and its caller returns only after that.
    priest->disable_talk();
    run(3);
    priest->enable_talk();
    run(2.5);
    EXPECT_EQ(taken(),
              (Trace{"extra killed", "main killed", "main start talk_a", "main killed", "extra killed",
                     "main start talk_a", "main finished", "main start basic", "returned talk_a"}));

    // While disabled a main talk returns at once and starts when talk is enabled; a press says nothing.
    priest->disable_talk();
    // Throws away what disabling itself wrote down, so the next check sees only the talk and the
    // press.
    taken();
    talk("talk_b");
    press(0, eng::Vector3());
    step(3);
    lift(0);
    step(1);
    EXPECT_EQ(taken(), (Trace{"returned talk_b"}));
    priest->enable_talk();
    run(1.5);
    // No second "returned talk_b": the caller went on while talk was disabled, though the line
    // itself was kept and is said now.
    EXPECT_EQ(taken(), (Trace{"main start talk_b", "main finished"}));
}

// The first caller is not released when its talk is broken off. Both wait for the priest to end
// its main talking and return in the order they called.
TEST_F(HUBNpcTest, ASecondMainTalkStopsTheFirstAndBothReturnWhenItIsSaid) {
    talk("talk_a");
    run(0.5);
    talk("talk_b");
    run(0.5);
    EXPECT_TRUE(trace.back() == "main start talk_b");
    run(1);
    EXPECT_EQ(taken(), (Trace{"extra killed", "main start talk_a", "main killed", "extra killed",
                              "main start talk_b", "main finished", "returned talk_a", "returned talk_b"}));
}

TEST_F(HUBNpcTest, EmptyTalksReturnAtOnceAndFanaticChangesLookAndVoice) {
    talk("");
    EXPECT_EQ(log.problems, (std::vector<std::string>{"Main Talking nothing!"}));
    EXPECT_EQ(taken(), (Trace{"returned "}));
    priest->set_basic_talk("basic");
    taken();
    talk("silent");
    // A key with an empty text stops the basic talk but starts no flow of its own; the basic talk
    // comes back and the caller returns without any time passing.
    EXPECT_EQ(taken(), (Trace{"extra killed", "main killed", "main start basic", "returned silent"}));

    TextFlowBubbleSpeaker* speaker = priest->get_speaker();
    EXPECT_EQ(speaker->voice, SpeakerVoice::Priest);
    priest->set_fanatic();
    EXPECT_EQ(speaker->voice, SpeakerVoice::FanaticPriest);
    EXPECT_EQ(priest->_sprites_animation.get()->get_sprite_frames(),
              eng::load<eng::SpriteFrames>(HUBNpc::FANATIC_FRAMES_PATH));
}

TEST_F(HUBNpcTest, ACrowdMemberWithAGlobalIdSpeaksInsideAPriestFlowAndThePriestIgnoresPressesMeanwhile) {
    ScriptedNPCDraws draws;
    // The speakers are registered globally by id, so the list is emptied before and after the test
    // to keep "crowd_1" from reaching other tests.
    TextFlowPlayer::CLEAR_GLOBAL_SPEAKERS();
    auto made = eng::load<eng::PackedScene>(NPC::SCENE_PATH)->instantiate_as<NPC>();
    made->global_speaker_id = "crowd_1";
    // Keeps the believer from starting a line of its own, so that is_talking() below can only come
    // from the priest's flow.
    made->may_talk_when_idle = false;
    // Off to the side, so that a finger at the origin lands on the priest alone.
    made->set_position(eng::Vector3(3, 0, 0));
    NPC* believer = tree.get_root()->add_child(std::move(made));
    step(2);
    ASSERT_TRUE(believer->is_started());
    talk("crowd");
    step(2);
    TextFlowBubble* bubble = priest->_main_flow_player.get()->_current_bubble.get();
    ASSERT_NE(bubble, nullptr);
    EXPECT_EQ(bubble->bubble_speaker.get(), believer->get_speaker());
    EXPECT_TRUE(believer->is_talking());
    // Its line is not the priest's: a finger on the priest changes nothing.
    taken();
    press(0, eng::Vector3());
    step(3);
    EXPECT_TRUE(taken().empty());
    lift(0);
    step(1);
    // Lets the believer's one-second line run out, after which the next bubble belongs to the
    // priest again.
    run(1);
    EXPECT_EQ(priest->_main_flow_player.get()->_current_bubble.get()->bubble_speaker.get(),
              priest->get_speaker());
    TextFlowPlayer::CLEAR_GLOBAL_SPEAKERS();
}

}  // namespace
