#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/str.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "game/elements/player/player.h"
#include "game/systems/game/gameplay_root.h"
#include "game/systems/score/score_manager.h"

// Stands in for the gameplay root: a level timer and a scoring time limit set by the test.
class TestGameplayRoot : public eng::Object, public GameplayRoot {
public:
    TestGameplayRoot() { current.set(this, this); }

    double timer = 0.0;
    std::optional<double> score_max_seconds = 300.0;

    // See GameplayRoot::get_timer
    double get_timer() const override { return timer; }
    // See GameplayRoot::get_score_max_seconds
    std::optional<double> get_score_max_seconds() const override { return score_max_seconds; }
};

// A level with a player, a gameplay root and a score manager that has connected to the player; every
// signal of the manager is written down as one line.
struct ScoreWorld {
    explicit ScoreWorld(eng::SceneTree& tree) : tree(tree) {
        player = tree.get_root()->add_new<Player>();
        manager = tree.get_root()->add_new<ScoreManager>();
        tree.step_frames(1);
        listen();
    }

    std::shared_ptr<ScoreInfo> info(int value, bool adds_to_combo = true) const {
        auto made = std::make_shared<ScoreInfo>();
        made->score_value = value;
        made->adds_to_combo = adds_to_combo;
        return made;
    }

    // Pays `info` `times` times in one frame.
    void pay(const std::shared_ptr<ScoreInfo>& paid, int times = 1) {
        for (int i = 0; i < times; ++i) manager->gain_score(paid, nullptr);
    }

    void step_seconds(double seconds) { tree.step_frames(int(seconds * 60.0 + 0.5)); }

    // The lines written since the last call.
    std::vector<std::string> take() { return std::exchange(signals, {}); }

    eng::SceneTree& tree;
    TestGameplayRoot root;
    Player* player = nullptr;
    ScoreManager* manager = nullptr;
    std::vector<std::string> signals;

private:
    static const char* mode_name(ScoreManager::ComboFinishMode mode) {
        constexpr const char* NAMES[] = {"Timeout", "Max", "Swap", "Hurt", "Other"};
        return NAMES[int(mode)];
    }

    void listen() {
        manager->score_updated.connect([this](int change, int score) {
            signals.push_back(eng::str("score_updated ", change, " ", score));
        });
        manager->score_gained.connect([this](int change, const std::shared_ptr<ScoreInfo>&, ScoreGiver*) {
            signals.push_back(eng::str("score_gained ", change));
        });
        manager->combo_started.connect(
            [this](int bucket, int count, const std::shared_ptr<ScoreInfo>&, ScoreGiver*) {
                signals.push_back(eng::str("combo_started ", bucket, " ", count));
            });
        manager->combo_updated.connect(
            [this](int bucket, int count, const std::shared_ptr<ScoreInfo>&, ScoreGiver*) {
                signals.push_back(eng::str("combo_updated ", bucket, " ", count));
            });
        manager->combo_finished.connect([this](int bucket, int count, const std::shared_ptr<ScoreInfo>&,
                                               ScoreGiver*, ScoreManager::ComboFinishMode mode) {
            signals.push_back(eng::str("combo_finished ", bucket, " ", count, " ", mode_name(mode)));
        });
        manager->entered_overtime.connect([this] { signals.push_back("entered_overtime"); });
    }
};
