#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/sound_engine.h"
#include "engine/render/camera_3d.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "engine/text/translation_server.h"
#include "game/modules/text_flow/text_flow_player_bubbles.h"

namespace {

constexpr int FLOW_PIECES = 500;
constexpr int BUBBLE_PLAYERS = 100;

// A flow of lines, speaker changes, durations, waits and random branches, `pieces` pieces long.
std::string long_flow(int pieces) {
    const char* kinds[] = {"S=ana",
                           "Hello there, this is a line of the flow",
                           "RNG=q->1>yes, the first branch->3>no, the second branch->2>maybe",
                           "D=1,2",
                           "CONTINUE=q->1>good->3>bad->2>so so",
                           "T=0.5"};
    std::string text;
    for (int i = 0; i < pieces; ++i) {
        if (i) text += ">>";
        text += kinds[i % 6];
    }
    return text;
}

struct Translations {
    Translations() {
        eng::TranslationServer::clear();
        auto table = std::make_shared<eng::Translation>("en");
        table->add_message("bench_flow", long_flow(FLOW_PIECES));
        table->add_message("bench_line", "A line that stays up for a good while above its speaker");
        eng::TranslationServer::add_translation(table);
    }
    ~Translations() { eng::TranslationServer::clear(); }
};

// Starting (and so cutting and reading) a flow of 500 pieces with random branches.
void BM_StartLongFlow(benchmark::State& state) {
    Translations translations;
    eng::SceneTree tree;
    auto* player = tree.get_root()->add_new<TextFlowPlayer>();
    for (auto _ : state) {
        player->start_flow("bench_flow");
        benchmark::DoNotOptimize(player->is_playing());
    }
}
BENCHMARK(BM_StartLongFlow);

// One frame of 100 bubble players each showing a line: every player steps its line and every bubble
// follows its speaker and is placed (the interface's drawing of the frame is left out).
void BM_BubbleFrame(benchmark::State& state) {
    Translations translations;
    eng::SceneTree tree;
    eng::SoundEngine::of(tree).load_bank("SFX_NPC");
    tree.get_root()->add_new<eng::Camera3D>();
    for (int i = 0; i < BUBBLE_PLAYERS; ++i) {
        auto* speaker_node = tree.get_root()->add_new<eng::Node3D>();
        speaker_node->set_position(eng::Vector3(float(i % 10) - 5, float(i / 10) - 5, -12));
        auto speaker = std::make_shared<TextFlowBubbleSpeaker>(speaker_node);
        auto* player = tree.get_root()->add_new<TextFlowPlayerBubbles>();
        player->set_speaker(speaker.get(), "s");
        player->random_range = [](float, float) { return 1e6f; };
        player->start_flow("bench_line");
    }
    std::vector<TextFlowPlayerBubbles*> players;
    for (eng::Node* child : tree.get_root()->get_children())
        if (auto* player = dynamic_cast<TextFlowPlayerBubbles*>(child)) players.push_back(player);
    tree.step_frames(2);
    for (auto _ : state) {
        for (TextFlowPlayerBubbles* player : players) {
            player->step(1.0 / 60.0);
            if (TextFlowBubble* bubble = player->_current_bubble.get()) bubble->follow();
        }
    }
    state.counters["bubbles"] = BUBBLE_PLAYERS;
}
BENCHMARK(BM_BubbleFrame);

}  // namespace
