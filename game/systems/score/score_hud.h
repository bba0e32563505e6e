#pragma once

#include <memory>
#include <string_view>

#include "engine/coro/coro.h"
#include "engine/scene/node.h"
#include "engine/scene/packed_scene.h"
#include "engine/ui/control.h"
#include "game/systems/score/score_display.h"
#include "game/systems/score/score_manager.h"
#include "game/systems/switchable/switch_oning_offing_animation_player.h"
#include "game/systems/ui/progress_bar_float_multiple.h"

/// Connects the score widgets to the level's score manager: the score display, a pop-up for every payment
/// (at the giver's place on screen, else in a list of its own), a panel for every combo, the three boost
/// bars and the maximum-boost and overtime switches.
class ScoreHUD : public eng::Clones<ScoreHUD, eng::Node> {
public:
    /// The score widgets' interface scene.
    static constexpr std::string_view SCENE_PATH = "res://systems/score/score_hud";
    /// Bars of the boost row: one per whole unit of boost.
    static constexpr int BOOST_BARS = 3;

    eng::Weak<ScoreDisplay> _score_display;  ///< shows the score
    // World Positioned Score
    std::shared_ptr<eng::PackedScene> _score_show_scene;  ///< root `ScoreShow`
    eng::Weak<eng::Control> _score_show_container;        ///< holds those pop-ups
    // Unpositioned Score
    std::shared_ptr<eng::PackedScene> _unpositioned_score_show_scene;  ///< root `UnpositionedScoreShow`
    eng::Weak<eng::Control> _unpositioned_score_show_container;        ///< holds those pop-ups
    // Combo Score
    std::shared_ptr<eng::PackedScene> _score_combo_show_scene;  ///< root `ScoreComboShow`
    eng::Weak<eng::Control> _score_combo_show_container;        ///< holds the combo panels
    // Score Boost
    eng::Weak<ProgressBarFloatMultiple> _score_boost_progress;            ///< the boost bars
    eng::Weak<Switch_Oning_Offing_AnimationPlayer> _max_boost_animation;  ///< on in maximum boost
    eng::Weak<Switch_Oning_Offing_AnimationPlayer> _overtime_animation;   ///< on in overtime

    /// The boost bars lit now.
    int get_bars_on() const { return _bars_on; }

protected:
    // See Node::_ready
    void _ready() override;

private:
    eng::Coro<> connect_when_a_manager_exists();
    void on_score_updated();
    void on_score_gained(int change, const std::shared_ptr<ScoreInfo>& info, ScoreGiver* giver);
    void on_combo_started(int bucket, int count, const std::shared_ptr<ScoreInfo>& info, ScoreGiver* giver);
    void on_boost_updated();
    void on_entered_overtime();

    int _bars_on = 0;
};
