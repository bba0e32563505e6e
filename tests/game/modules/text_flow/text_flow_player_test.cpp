/*
 * Runs the text flow language against a player that records each step with the time it happened.
 * TracePlayer overrides the start and finish hooks, and add_player() replaces the random draws
 * with fixed fractions and logs the flow signals. message() fills the tables and run() moves the
 * fixture's clock together with the tree. The language cases cover the pieces of a text; the other
 * tests cover what lives longer than one flow: the queue, loops, speakers, remembered rolls and
 * handlers that start flows.
 */
#include "game/modules/text_flow/text_flow_player.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "engine/events/input_event.h"
#include "engine/input/input.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "engine/text/translation_server.h"
#include "game/modules/dev_manager/src/dev_manager.h"

namespace {

using Trace = std::vector<std::string>;
// Half a second is exact in binary, so the summed times print as short numbers such as "4.5".
constexpr double FRAME = 0.5;

std::string seconds_text(double seconds) {
    char text[32];
    // "%g" drops zeros at the end, so 2.0 is written "2" and 1.5 stays "1.5".
    std::snprintf(text, sizeof text, "%g", seconds);
    return text;
}

// A player that writes what it does into a trace, each entry after the time of the frame it happened in:
// "0.5 zur: Hello (1.5)" is a line of speaker zur lasting 1.5 s, "2 end" its close, "2 wait 1" a wait.
class TracePlayer : public eng::Clones<TracePlayer, TextFlowPlayer> {
public:
    // log() dereferences both pointers, so they must be set before a flow starts, which
    // add_player() does. The time is read through a pointer to the fixture's clock, so each entry
    // gets the time of its own frame.
    Trace* trace = nullptr;
    const double* now = nullptr;

    void log(const std::string& what) { trace->push_back(seconds_text(*now) + " " + what); }

protected:
    bool _cmd_start() override {
        // The base runs first because it fills the timer that is logged. Its result is passed on
        // unchanged, as it tells the player whether to wait for the command.
        const bool takes_time = TextFlowPlayer::_cmd_start();
        if (_current_cmd == FlowCMD::Timer) log("wait " + seconds_text(_cmd_execution_timer));
        return takes_time;
    }
    bool _line_start() override {
        // The speaker, the text and the rolled duration are read after the base has prepared the
        // line. The speaker's prefix is left out when no S piece has named one.
        const bool takes_time = TextFlowPlayer::_line_start();
        const std::string speaker = get_current_speaker_id().empty() ? "" : get_current_speaker_id() + ": ";
        log(speaker + _current_cmd_param + " (" + seconds_text(_cmd_execution_timer) + ")");
        return takes_time;
    }
    // A kill or the skip shortcut leaves the open line without this entry, so a missing "end" in
    // an expected trace is meaningful.
    void _line_finish() override { log("end"); }
};

struct TextFlowPlayerTest : testing::Test {
    eng::SceneTree tree;
    Trace trace;
    double now = 0;
    // Each draw takes the next fraction of its range (the last one again when they run out).
    std::vector<float> fractions{0.5f};
    // Shared by the players of the fixture and carried on from flow to flow, so a test that needs
    // the first fraction again has to reset it.
    std::size_t next_fraction = 0;
    TracePlayer* player = nullptr;

    TextFlowPlayerTest() {
        eng::TranslationServer::clear();
        player = add_player();
    }
    ~TextFlowPlayerTest() override { eng::TranslationServer::clear(); }

    TracePlayer* add_player() {
        auto* made = tree.get_root()->add_new<TracePlayer>();
        made->trace = &trace;
        made->now = &now;
        made->random_range = [this](float from, float to) {
            // Needs at least one fraction, since size() - 1 would wrap around on an empty list. A
            // range of 1 to 2 with the fraction 0.5 gives 1.5.
            const float f = fractions[std::min(next_fraction++, fractions.size() - 1)];
            return from + (to - from) * f;
        };
        made->flow_started.connect(made, [made] { made->log("started"); });
        made->flow_finished.connect(made, [made] { made->log("finished"); });
        made->flow_killed.connect(made, [made] { made->log("killed"); });
        return made;
    }
    void message(const std::string& table, const std::string& id, const std::string& text) {
        std::shared_ptr<eng::Translation> found = eng::TranslationServer::get_translation_object(table);
        // The server can answer with a table of another locale when the wanted one is missing. The
        // locale is compared so that the text does not land in the wrong table.
        if (!found || found->get_locale() != table) {
            found = std::make_shared<eng::Translation>(table);
            eng::TranslationServer::add_translation(found);
        }
        found->add_message(id, text);
    }
    void run(double seconds) {
        // The clock moves before the step, so what happens in a frame carries the time of its end.
        // What is logged before the first step has time 0. The small tolerance keeps rounding from
        // losing the last frame.
        for (double end = now + seconds; now + FRAME <= end + 1e-9;) {
            now += FRAME;
            tree.step(FRAME);
        }
    }
};

struct LanguageCase {
    const char* text;
    // Used up in the order of the draws: with an RNG piece the first fraction is the roll and the
    // next one the length of the line.
    std::vector<float> fractions;
    Trace expected;
    bool skipping = false;
};

// Every flow is "f"; draws take the fractions given, so 1 to 2 s lines last 1.5 s at 0.5.
const LanguageCase LANGUAGE_CASES[] = {
    {"S=zur>>Hello>>T=1>>Bye",
     {0.5f},
     {"0 started", "0.5 zur: Hello (1.5)", "2 end", "2 wait 1", "3 zur: Bye (1.5)", "4.5 end",
      "4.5 finished"}},
    {"D=3>>A>>B>>D=#>>C",
     {0.5f},
     {"0 started", "0.5 A (3)", "3.5 end", "3.5 B (3)", "6.5 end", "6.5 C (1.5)", "8 end", "8 finished"}},
    {"D=1,2,3>>A", {0.5f}, {"0 started", "0.5 A (1.5)", "2 end", "2 finished"}},
    {"D=x,2>>A", {0.5f}, {"0 started", "0.5 A (1)", "1.5 end", "1.5 finished"}},
    {"D=,>>A", {0.5f}, {"0 started", "0.5 A (1.5)", "2 end", "2 finished"}},
    {"T=1,4>>A", {0.5f}, {"0 started", "0.5 wait 2.5", "3 A (1.5)", "4.5 end", "4.5 finished"}},
    {"T=0>>A", {0.5f}, {"0 started", "0.5 wait 0", "1 A (1.5)", "2.5 end", "2.5 finished"}},
    {"T=1,2,3>>A", {0.5f}, {"0 started", "0.5 wait 0", "1 A (1.5)", "2.5 end", "2.5 finished"}},
    {"D=3>>A>>T=2>>B",
     {0.5f},
     {"0 started", "0.5 A (0)", "0.5 end", "0.5 wait 0", "0.5 B (0)", "0.5 end", "0.5 finished"},
     true},
    {"\n>>Hello", {0.5f}, {"0 started", "0.5 Hello (1.5)", "2 end", "2 finished"}},
    // A roll of 0.8 of 4 reaches the first option, one of 1.2 the second.
    {"RNG=q->1>yes->3>no", {0.2f, 0.5f}, {"0 started", "0.5 yes (1.5)", "2 end", "2 finished"}},
    {"RNG=q->1>yes->3>no", {0.3f, 0.5f}, {"0 started", "0.5 no (1.5)", "2 end", "2 finished"}},
    {"CONTINUE=a->1>x", {0.5f}, {"0 started", "0.5 x (1.5)", "2 end", "2 finished"}},
    {"RNG=x>>A", {0.5f}, {"0 started", "0.5 A (1.5)", "2 end", "2 finished"}},
    {"RNG->1>a", {0.5f}, {"0 started", "0.5 RNG->1>a (1.5)", "2 end", "2 finished"}},
    // A negative weight counts as 0, so the roll of half the sum 1 reaches b.
    {"RNG=q->-5>a->1>b", {0.5f}, {"0 started", "0.5 b (1.5)", "2 end", "2 finished"}},
    {"RNG=q->1>a>dropped", {0.5f}, {"0 started", "0.5 a (1.5)", "2 end", "2 finished"}},
    {"RNG=q->1> ->1>b", {0.1f}, {"0 started", "0.5 finished"}},
    {">>", {0.5f}, {"0 started", "0.5 finished"}},
    {" >> \n ", {0.5f}, {"0 started", "0.5 finished"}},
    // Commands without a value and options without a weight are passed over.
    {"S=>>T>>D=>>T= >>RNG=q->1>>A", {0.5f}, {"0 started", "0.5 A (1.5)", "2 end", "2 finished"}},
};

// Some results are easy to misread. "D=x,2" reads x as 0, so the middle of 0 to 2 is 1. "D=1,2,3"
// is ignored and leaves 1 to 2, while "T=1,2,3" becomes a wait of 0. Such a wait still lasts until
// the next frame, unless the flow is skipped. "D=#" goes back to the default range.
TEST_F(TextFlowPlayerTest, PlaysTheLanguageOfATextAsItsTrace) {
    for (const LanguageCase& c : LANGUAGE_CASES) {
        SCOPED_TRACE(c.text);
        trace.clear();
        now = 0;
        next_fraction = 0;
        fractions = c.fractions;
        // Each case overwrites the text of the same id "f".
        message("en", "f", c.text);
        // A new player for each case, because speaker and roll would carry over from the case
        // before.
        TracePlayer* fresh = add_player();
        fresh->start_flow("f", false, c.skipping);
        // The longest case ends at 8 s, so each flow must be over by now.
        run(10);
        EXPECT_EQ(trace, c.expected);
        EXPECT_FALSE(fresh->is_playing());
    }
}

TEST_F(TextFlowPlayerTest, AFlowIsPreMessageAndPosWithItsTagsBeforeEveryLine) {
    message("en", "f", "Mid");
    // The table name is used as a locale, so the texts before and after and the tags are ordinary
    // translation tables that share the flow's id.
    message("pre", "f", "Hi>>");
    message("pos", "f", ">>Bye");
    message("tags", "f", "[b]");
    player->start_flow("f", false, true);
    run(FRAME);
    EXPECT_EQ(trace, (Trace{"0 started", "0.5 [b]Hi (0)", "0.5 end", "0.5 [b]Mid (0)", "0.5 end",
                            "0.5 [b]Bye (0)", "0.5 end", "0.5 finished"}));
    trace.clear();
    // An id without a text is played as the line itself, and the tags passed to the call stand
    // before it.
    player->start_flow("missing", false, true, "[i]");
    run(FRAME);
    EXPECT_EQ(trace, (Trace{"0.5 started", "1 [i]missing (0)", "1 end", "1 finished"}));
}

TEST_F(TextFlowPlayerTest, SpeakerRollAndSkippedRangeOutliveTheFlow) {
    // The roll is 0.2 of the sum 4, that is 0.8, and takes the first branch. The second flow's
    // CONTINUE draws nothing and applies the same 0.8 to its own weights, reaching "good". It also
    // keeps the speaker zur without an S piece.
    message("en", "a", "S=zur>>RNG=q->1>yes->3>no>>D=3>>Hi");
    message("en", "b", "Again>>CONTINUE=a->1>good->3>bad");
    fractions = {0.2f, 0.5f};
    player->start_flow("a", false, true);
    run(FRAME);
    EXPECT_EQ(player->get_duration_max(), 2.0f);  // a skipped flow ignores its D pieces
    trace.clear();
    player->start_flow("b", false, true);
    run(FRAME);
    EXPECT_EQ(trace,
              (Trace{"0.5 started", "1 zur: Again (0)", "1 end", "1 zur: good (0)", "1 end", "1 finished"}));

    // A roll of 2 took the second branch, and so does the next flow's CONTINUE.
    trace.clear();
    next_fraction = 0;
    fractions = {0.5f};
    player->start_flow("a", false, true);
    run(FRAME);
    player->start_flow("b", false, true);
    run(FRAME);
    EXPECT_EQ(trace.back(), "2 finished");
    // The trace ends with the line, its "end" and "finished", so the line is third from the end.
    EXPECT_EQ(trace[trace.size() - 3], "2 zur: bad (0)");
}

TEST_F(TextFlowPlayerTest, EveryStartIsBackAtTheDefaultRange) {
    message("en", "a", "D=3>>A");
    message("en", "b", "B");
    player->start_flow("a");
    run(FRAME);
    EXPECT_EQ(player->get_duration_min(), 3.0f);
    // No frame is run after this start: the range is reset by the call itself, even though flow a
    // was still in its 3 s line.
    player->start_flow("b");
    EXPECT_EQ(player->get_duration_min(), 1.0f);
    EXPECT_EQ(player->get_duration_max(), 2.0f);
}

TEST_F(TextFlowPlayerTest, QueuedFlowsFollowAndTheLastOneFinishes) {
    message("en", "a", "A");
    message("en", "b", "B");
    // The player is idle, so the first queued flow starts at once, at time 0.
    player->queue_flow("a");
    player->queue_flow("b");
    run(4);
    // A flow with another one behind it closes with "killed", and its follower starts and plays
    // its first line in the same frame. "finished" comes from the last flow alone.
    EXPECT_EQ(trace, (Trace{"0 started", "0.5 A (1.5)", "2 end", "2 killed", "2 started", "2 B (1.5)",
                            "3.5 end", "3.5 finished"}));

    // A queued flow without text stops the player; the starts behind it still wait.
    trace.clear();
    player->queue_flow("a");
    player->queue_flow("");
    player->queue_flow("b");
    run(3);
    EXPECT_EQ(trace, (Trace{"4 started", "4.5 A (1.5)", "6 end", "6 killed"}));
    EXPECT_FALSE(player->is_playing());
    EXPECT_EQ(player->get_queue_size(), 1u);
}

TEST_F(TextFlowPlayerTest, AStartWithoutTextKillsAndAKillAlwaysEmits) {
    message("en", "a", "A");
    player->start_flow("a");
    run(FRAME);
    player->start_flow("");
    EXPECT_FALSE(player->is_playing());
    player->kill_flow();
    // The line of a is cut without an "end". The second "killed" comes from a player that has
    // nothing left to kill, so handlers must cope with repeated kills.
    EXPECT_EQ(trace, (Trace{"0 started", "0.5 A (1.5)", "0.5 killed", "0.5 killed"}));
}

TEST_F(TextFlowPlayerTest, ALoopRestartsNextFrameAndASkippedLoopPlaysOncePerFrame) {
    message("en", "a", "A>>T=1");
    player->start_flow("a", true);
    run(5);
    // A round starts again without new "started" or "finished" entries. The wait runs from 2 to 3
    // s and the next round begins a frame later, at 3.5.
    EXPECT_EQ(trace,
              (Trace{"0 started", "0.5 A (1.5)", "2 end", "2 wait 1", "3.5 A (1.5)", "5 end", "5 wait 1"}));
    trace.clear();
    player->skip();
    run(1.5);
    // The frame at 5.5 s ends the wait that was already running. After that each frame plays one
    // round, although its pieces take no time, so a skipped loop cannot hold a frame forever.
    EXPECT_EQ(trace, (Trace{"6 A (0)", "6 end", "6 wait 0", "6.5 A (0)", "6.5 end", "6.5 wait 0"}));
    EXPECT_TRUE(player->is_playing());
}

TEST_F(TextFlowPlayerTest, SpeakersAreFoundOwnThenGlobalThenFirstOwnThenFirstGlobal) {
    eng::Node* a = tree.get_root()->add_new<eng::Node>();
    eng::Node* b = tree.get_root()->add_new<eng::Node>();
    eng::Node* c = tree.get_root()->add_new<eng::Node>();
    // Global speakers are shared by all players and outlive a test, so they are cleared before and
    // after their use.
    TextFlowPlayer::CLEAR_GLOBAL_SPEAKERS();
    TextFlowPlayer::SET_GLOBAL_SPEAKER(c, "c");
    // With no speaker of its own, the player falls back to the first global one for an unknown id.
    EXPECT_EQ(player->get_speaker("x"), c);
    player->set_speaker(a, "a");
    player->set_speaker(b, "b");
    EXPECT_EQ(player->get_speaker("c"), c);
    EXPECT_EQ(player->get_speaker("b"), b);
    EXPECT_EQ(player->get_speaker("x"), a);
    player->set_speaker(b, "a");  // replaced in place, still first
    EXPECT_EQ(player->get_speaker("x"), b);
    TextFlowPlayer::CLEAR_GLOBAL_SPEAKERS();
    // A new player has no speakers of its own and the global ones were just cleared, so nothing is
    // left to fall back to.
    EXPECT_EQ(add_player()->get_speaker("c"), nullptr);
}

TEST_F(TextFlowPlayerTest, HandlersThatStartFlowsLeaveNoStalePiece) {
    message("en", "a", "A");
    message("en", "b", "B");
    message("en", "c", "C");
    // On the kill of a, done by the queued start of b, a handler starts c: the newer start wins.
    bool restarted = false;
    player->flow_killed.connect(player, [&] {
        if (restarted) return;
        // Set before the start, so that another kill during it would find the handler already
        // spent.
        restarted = true;
        player->start_flow("c");
    });
    player->queue_flow("a");
    player->queue_flow("b");
    run(4);
    // The one "started" at 2 s belongs to c. Line B must not appear, which would mean that the
    // queued start had gone on after the handler.
    EXPECT_EQ(trace, (Trace{"0 started", "0.5 A (1.5)", "2 end", "2 killed", "2 started", "2 C (1.5)",
                            "3.5 end", "3.5 finished"}));
    EXPECT_EQ(player->get_text_flow_id(), "c");

    // A handler of the finish starts the next flow, which plays from the next frame.
    trace.clear();
    bool chained = false;
    player->flow_finished.connect(player, [&] {
        if (chained) return;
        // Without this flag the finish of b would start b again.
        chained = true;
        player->start_flow("b");
    });
    player->start_flow("a", false, true);
    run(1);
    // The chained flow is not skipped, so its line has the full 1.5 s. It waits for the next frame
    // although the flow before it ended inside this one.
    EXPECT_EQ(trace,
              (Trace{"4 started", "4.5 A (0)", "4.5 end", "4.5 finished", "4.5 started", "5 B (1.5)"}));
}

TEST_F(TextFlowPlayerTest, TheSkipShortcutFinishesTheFlow) {
    DevManager* dev = tree.get_root()->add_new<DevManager>();
    dev->set_setting(DevManager::SETTING_DEV_SHORTCUTS_ENABLED, true);
    message("en", "a", "A>>B");
    player->start_flow("a");
    run(FRAME);
    // The shortcut is read from the input state during the next frame, so a frame has to run while
    // the key is down.
    eng::Input::parse_input_event(eng::InputEventKey(eng::Key::C, true));
    run(FRAME);
    // The input state is static, so the key is released again to keep it from staying down for
    // later tests.
    eng::Input::parse_input_event(eng::InputEventKey(eng::Key::C, false));
    // The flow closes with "finished" and not "killed". Line A gets no "end" and line B is never
    // started.
    EXPECT_EQ(trace, (Trace{"0 started", "0.5 A (1.5)", "1 finished"}));
}

}  // namespace
