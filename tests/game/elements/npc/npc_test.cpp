#include "game/elements/npc/npc.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/access/accessibility_high_contrast_object.h"
#include "engine/scene/resource_loader.h"
#include "engine/text/translation_server.h"
#include "game/elements/levels/level_infos.h"
#include "game/systems/health/health.h"
#include "tests/support/finger_world.h"
#include "tests/support/log_capture.h"
#include "tests/support/progress_recorder.h"
#include "tests/support/scripted_npc_draws.h"
#include "tests/support/sound_posts.h"

namespace {

using Kind = NPC::Kind;
using State = NPC::NPCState;
constexpr double FRAME = 1.0 / 60.0;

// The share of `rolls` evenly spread draws in [0, 1) for which `kind_of` gives `kind`.
template <class F>
double share_of(Kind kind, F kind_of, ScriptedNPCDraws& draws, int rolls = 300) {
    int hits = 0;
    for (int i = 0; i < rolls; ++i) {
        draws.shares = {float(i) / float(rolls)};
        hits += kind_of() == kind;
    }
    return double(hits) / rolls;
}

TEST(NPCKinds, TheKindFollowsThePlayersHealthAndTheStorysProgress) {
    LogCapture log;
    ScriptedNPCDraws draws;
    eng::SceneTree tree;
    EXPECT_EQ(NPC::GetNPCTypeOnPlayerHP(), Kind::Believer);  // no player yet
    auto* player = tree.get_root()->add_new<Player>();
    const struct {
        int hp, max_hp;
        double followers;
    } health_cases[] = {{3, 3, 0.0}, {1, 3, 2.0 / 3.0}, {0, 3, 1.0}, {2, 0, 0.0}, {-1, -1, 0.0}};
    for (const auto& c : health_cases) {
        SCOPED_TRACE(testing::Message() << c.hp << " of " << c.max_hp);
        player->hp = c.hp;
        player->maxHP = c.max_hp;
        EXPECT_NEAR(share_of(Kind::Follower, NPC::GetNPCTypeOnPlayerHP, draws), c.followers, 0.01);
        // The other characters are believers: nothing of the story is complete.
        EXPECT_EQ(share_of(Kind::BelieverFanatic, NPC::GetNPCTypeOnPlayerHP, draws), 0.0);
    }
    player->hp = 1;
    player->maxHP = 3;
    log.lines.clear();
    NPC::GetNPCTypeOnPlayerHP();
    EXPECT_EQ(log.last(), "CHECKING NPC TYPE random <= 0.3333333333333333");

    // The graphic modes: `RandomFollower` picks a believer kind whatever the health, `Custom` its own kind.
    player->hp = 0;
    NPC npc;
    npc.graphic_mode = NPC::GraphicMode::RandomFollower;
    EXPECT_EQ(share_of(
                  Kind::Follower, [&npc] { return npc.reset_graphics(), npc.get_kind(); }, draws),
              0.0);
    npc.graphic_mode = NPC::GraphicMode::RandomOnHP;
    EXPECT_EQ(share_of(
                  Kind::Follower, [&npc] { return npc.reset_graphics(), npc.get_kind(); }, draws),
              1.0);
    npc.graphic_mode = NPC::GraphicMode::Custom;
    npc.custom_kind = Kind::BelieverFanatic;
    npc.reset_graphics();
    EXPECT_EQ(npc.get_kind(), Kind::BelieverFanatic);

    const struct {
        bool lvl_2, lvl_3, lvl_4;
        double fanatics;
    } story_cases[] = {{false, false, false, 0.0}, {true, false, false, 0.2}, {true, true, false, 0.7},
                       {false, true, false, 0.7},  {true, true, true, 1.0},   {false, false, true, 1.0}};
    for (const auto& c : story_cases) {
        SCOPED_TRACE(testing::Message() << c.lvl_2 << c.lvl_3 << c.lvl_4);
        const auto kind = [&c] { return NPC::believer_kind(c.lvl_2, c.lvl_3, c.lvl_4); };
        EXPECT_NEAR(share_of(Kind::BelieverFanatic, kind, draws), c.fanatics, 0.01);
        EXPECT_EQ(share_of(Kind::Follower, kind, draws), 0.0);
    }

    // Through the story's own descriptions and the slot's records.
    std::vector<std::string> calls;
    ProgressRecorder slot(calls);
    slot.complete = {eng::load<LevelInfo>(level_infos::LVL_INFO_2)->lvl_id};
    EXPECT_NEAR(share_of(Kind::BelieverFanatic, NPC::GetNPCTypeOfBeliever, draws), 0.2, 0.01);
    slot.complete.insert(eng::load<LevelInfo>(level_infos::LVL_INFO_4)->lvl_id);
    EXPECT_EQ(share_of(Kind::BelieverFanatic, NPC::GetNPCTypeOfBeliever, draws), 1.0);
    EXPECT_TRUE(log.problems.empty());
}

// Short flows for every line of the crowd, each a second long.
struct CrowdTexts {
    CrowdTexts() {
        eng::TranslationServer::clear();
        auto table = std::make_shared<eng::Translation>("en");
        for (const char* kind : {"believer", "fanatic", "follower"})
            for (const char* moment : {"talk", "pressing", "touched"}) {
                const std::string key = std::string("dial_npc_") + kind + "_" + moment;
                table->add_message(key, "D=1>>" + key);
            }
        eng::TranslationServer::add_translation(table);
    }
    ~CrowdTexts() { eng::TranslationServer::clear(); }
};

// A crowd character of the scene at the origin, under the fingers' camera, and the flows it starts.
struct NPCTest : testing::Test, CrowdTexts, FingerWorld {
    LogCapture log;
    ScriptedNPCDraws draws;
    SoundPosts sounds{tree, "SFX_NPC"};
    std::vector<std::string> flows;
    NPC* npc = nullptr;

    NPCTest() { npc = add_npc(); }
    NPC* add_npc() {
        auto made = eng::load<eng::PackedScene>(NPC::SCENE_PATH)->instantiate_as<NPC>();
        made->graphic_mode = NPC::GraphicMode::RandomBeliever;
        NPC* added = tree.get_root()->add_child(std::move(made));
        added->get_flow_player()->flow_started.connect(
            [this, added] { flows.push_back(added->get_flow_player()->get_text_flow_id()); });
        added->get_flow_player()->flow_killed.connect([this] { flows.push_back("killed"); });
        return added;
    }
    void run(double seconds) { tree.step_frames(int(seconds / FRAME + 0.5), FRAME); }
    double timer_left() const { return npc->get_state_timer()->get_time_left(); }
    Graphic_NPC* graphic() const { return npc->get_graphic(); }
};

TEST_F(NPCTest, ItWaitsForTheScreenThenWalksOneTimeInThreeAndStandsOrTalksOtherwise) {
    step(2);
    EXPECT_TRUE(npc->is_started());  // the camera looks down on it
    EXPECT_EQ(npc->get_state(), State::IDLE);
    EXPECT_EQ(graphic()->get_animation(), "idle");
    EXPECT_TRUE(flows.empty());

    // The timer's end picks again: the next draws walk for 1 s, then stand and talk for 3 s.
    draws.ints = {3, 4, 10};
    draws.shares = {0.5f, 1.0f, 0.0f, 1.0f};
    npc->on_state_timer();
    EXPECT_EQ(npc->get_state(), State::WALK);
    EXPECT_EQ(graphic()->get_animation(), "walk");
    EXPECT_NEAR(npc->velocity.length(), 2.0f, 1e-4f);
    EXPECT_NEAR(npc->velocity.z, 2.0f, 1e-4f);  // the draws x 0 and z 1 point it along +z
    EXPECT_NEAR(timer_left(), 1.0, 1e-6);
    const eng::Vector3 from = npc->get_position();
    run(0.5);
    EXPECT_NEAR(npc->get_position().distance_to(from), 1.0f, 0.05f);
    run(0.6);
    EXPECT_EQ(npc->get_state(), State::IDLE);
    EXPECT_EQ(flows, (std::vector<std::string>{"dial_npc_believer_talk"}));
    EXPECT_NEAR(timer_left(), 3.0, 0.15);
    step(2);
    EXPECT_TRUE(npc->is_talking());
    EXPECT_EQ(graphic()->get_animation(), "talk");
    // The line ends before the timer: its end picks the next state, standing quietly.
    run(1.0);
    EXPECT_FALSE(npc->is_talking());
    EXPECT_EQ(graphic()->get_animation(), "idle");
    EXPECT_GT(timer_left(), 0.3);  // 0.5 s from the line's end a few frames ago
    EXPECT_LE(timer_left(), 0.5);
    EXPECT_EQ(flows.size(), 1u);
    EXPECT_TRUE(log.problems.empty());
}

TEST_F(NPCTest, TwoFingersPressItOnceAndTheFirstReleaseSendsItRunningUntilAPressAgain) {
    step(2);
    press(0, eng::Vector3(0.2f, 0, 0));
    press(1, eng::Vector3(-0.2f, 0, 0));
    step(3);
    EXPECT_EQ(npc->get_state(), State::PRESSING);
    EXPECT_EQ(flows, (std::vector<std::string>{"dial_npc_believer_pressing"}));
    EXPECT_EQ(graphic()->get_animation(), "press_idle");
    EXPECT_TRUE(npc->get_state_timer()->is_stopped());

    draws.shares = {1.0f, 0.5f};  // runs off along +x
    lift(0);
    step();
    EXPECT_EQ(npc->get_state(), State::PRESSED_WALK);
    EXPECT_EQ(flows.back(), "dial_npc_believer_touched");
    EXPECT_EQ(graphic()->get_animation(), "press_walk");
    EXPECT_LT(graphic()->get_scale().y, 1.0f);  // squashed, springing back
    const std::size_t said = flows.size();
    lift(1);
    step();
    EXPECT_EQ(flows.size(), said);

    // The run wiggles: the heading turns by up to 10 degrees a frame, its speed stays 4.
    const eng::Vector3 start = npc->get_position();
    run(1.0);
    EXPECT_NEAR(npc->velocity.length(), 4.0f, 1e-3f);
    EXPECT_GT(npc->get_position().distance_to(start), 1.5f);
    EXPECT_NEAR(graphic()->get_scale().y, 1.0f, 1e-3f);
    run(10.0);  // no timer or line end stops it
    EXPECT_EQ(npc->get_state(), State::PRESSED_WALK);

    // Caught again: its pressing line, then its released line and a new heading.
    npc->set_position(eng::Vector3());
    press(0, eng::Vector3());
    step(3);
    EXPECT_EQ(npc->get_state(), State::PRESSING);
    EXPECT_EQ(flows.back(), "dial_npc_believer_pressing");
    draws.shares = {0.5f, 0.0f};  // along -z
    lift(0);
    step();
    EXPECT_EQ(npc->get_state(), State::PRESSED_WALK);
    EXPECT_EQ(flows.back(), "dial_npc_believer_touched");
    EXPECT_LT(npc->velocity.z, -3.0f);
}

TEST_F(NPCTest, BackToIdleAfterPressedStandsOnRelease) {
    step(2);
    npc->back_to_idle_after_pressed = true;
    press(0, eng::Vector3());
    step(3);
    lift(0);
    step();
    EXPECT_EQ(npc->get_state(), State::IDLE);
    EXPECT_EQ(flows, (std::vector<std::string>{"dial_npc_believer_pressing"}));
}

TEST_F(NPCTest, DeathPlaysHitFreesTheAreasAndTheCharacterWhenHitEnds) {
    // One that never started goes at once.
    NPC* unseen = add_npc();
    eng::Weak<NPC> gone(unseen);
    unseen->_on_health_dead(nullptr);
    EXPECT_EQ(unseen->get_state(), State::DEAD);
    step();
    EXPECT_EQ(gone.get(), nullptr);

    step(2);
    draws.ints = {1, 0};
    npc->on_state_timer();  // says its standing line
    step(2);
    ASSERT_TRUE(npc->is_talking());
    sounds.clear();
    flows.clear();
    dynamic_cast<Health*>(npc->get_node("HitArea/Health"))->kill();
    EXPECT_EQ(npc->get_state(), State::DEAD);
    EXPECT_EQ(flows, (std::vector<std::string>{"killed"}));
    EXPECT_FALSE(npc->is_talking());
    EXPECT_EQ(graphic()->get_animation(), "hit");
    EXPECT_EQ(graphic()->get_high_contrast_sprite()->group, "scenery");
    EXPECT_EQ(sounds.posts(), (std::vector<std::string>{"PLAY_NPC_DEATH on SFX Die"}));
    npc->talk("dial_npc_believer_talk");
    EXPECT_EQ(flows.size(), 1u);
    step();
    EXPECT_FALSE(npc->has_node("PressArea"));
    EXPECT_FALSE(npc->has_node("HitArea"));
    eng::Weak<NPC> dying(npc);
    run(0.25);  // three frames of "hit" at 8 a second
    EXPECT_NE(dying.get(), nullptr);
    run(0.25);
    EXPECT_EQ(dying.get(), nullptr);
    EXPECT_TRUE(log.problems.empty());
}

TEST_F(NPCTest, LeavingTheTreeKillsItsFlowAndStopsItsTimer) {
    step(2);
    draws.ints = {1, 0};
    npc->on_state_timer();
    step(2);
    flows.clear();
    std::unique_ptr<eng::Node> out = tree.get_root()->remove_child(npc);
    EXPECT_EQ(flows, (std::vector<std::string>{"killed"}));
    EXPECT_TRUE(npc->get_state_timer()->is_stopped());
}

}  // namespace
