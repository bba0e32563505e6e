#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/sound_engine.h"
#include "engine/core/log.h"
#include "engine/render/camera_3d.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "engine/text/translation_server.h"
#include "game/elements/npc/npc.h"

namespace {

constexpr double FRAME = 1.0 / 60.0;
constexpr int CROWD = 40;

// Forty crowd characters on a square under a camera: a third talk a line that never ends, a third run off
// from a finger's press and release, the others stand and walk by their own timers.
struct CrowdField {
    eng::SceneTree tree;
    std::shared_ptr<eng::Translation> texts = std::make_shared<eng::Translation>("en");
    std::vector<NPC*> crowd;

    CrowdField() {
        texts->add_message("bench_talk", "D=1000>>A line that stays up above its speaker for a long while");
        for (const char* key :
             {"dial_npc_believer_talk", "dial_npc_believer_pressing", "dial_npc_believer_touched"})
            texts->add_message(key, "D=1>>A short line of the crowd");
        eng::TranslationServer::add_translation(texts);
        eng::SoundEngine::of(tree).load_bank("SFX_NPC");
        tree.get_root()->add_new<eng::Camera3D>()->look_at_from_position(eng::Vector3(0, 30, 20),
                                                                         eng::Vector3());
        for (int i = 0; i < CROWD; ++i) {
            auto npc = eng::load<eng::PackedScene>(NPC::SCENE_PATH)->instantiate_as<NPC>();
            npc->graphic_mode = NPC::GraphicMode::RandomBeliever;
            npc->set_position(eng::Vector3(float(i % 8) * 2.0f - 7.0f, 0, float(i / 8) * 2.0f - 4.0f));
            crowd.push_back(tree.get_root()->add_child(std::move(npc)));
        }
        tree.step_frames(2, FRAME);
        for (int i = 0; i < CROWD; ++i) {
            if (i % 3 == 0) {
                crowd[i]->talk("bench_talk", true);
            } else if (i % 3 == 1) {
                const auto touch = std::make_shared<Player::TouchData>();
                crowd[i]->start_pressing(touch);
                crowd[i]->end_pressing(touch);
            }
        }
        tree.step_frames(2, FRAME);
    }
    ~CrowdField() { eng::TranslationServer::remove_translation(texts); }
};

// One frame of the crowd: walking, running with its wiggle, the state timers and the bubbles following.
void BM_CrowdFrame(benchmark::State& state) {
    eng::Log::set_console_enabled(false);
    CrowdField field;
    for (auto _ : state) field.tree.step(FRAME);
    int running = 0;
    for (const NPC* npc : field.crowd) running += npc->get_state() == NPC::NPCState::PRESSED_WALK;
    state.counters["running"] = running;
    eng::Log::set_console_enabled(true);
}
BENCHMARK(BM_CrowdFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
