#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/animation_player.h"
#include "engine/anim/curve.h"
#include "engine/audio/sound_event.h"
#include "engine/audio/sound_parameter.h"
#include "engine/core/run_state.h"
#include "engine/ui/control.h"
#include "engine/ui/label.h"
#include "engine/ui/progress_bar.h"
#include "game/systems/score/score_manager.h"
#include "game/systems/ui/progress_bar_indexed.h"

/// The panel of one combo: it comes "in" at the combo's first payment, counts the payments and the
/// bucket, shows the combo time left, and at the end shows the banked points with a closing word, goes
/// "out" and frees itself. The next combo gets a new panel.
class ScoreComboShow : public eng::Clones<ScoreComboShow, eng::Control> {
public:
    /// The combo panel scene of the score widgets.
    static constexpr std::string_view SCENE_PATH = "res://systems/score/score_combo_show";

    eng::Weak<eng::AnimationPlayer> _anim;                   ///< plays "in" and "out"
    eng::Weak<eng::Label> _label_count;                      ///< the count, or none
    eng::Weak<eng::Label> _label_points;                     ///< the bucket, then the banked points, or none
    eng::Weak<eng::Label> _label_title;                      ///< cleared, or none
    eng::Weak<eng::Label> _label_bucket;                     ///< the bucket, or none
    eng::Weak<eng::ProgressBar> _timer_bar;                  ///< the combo time left, or none
    eng::Weak<eng::Control> _combo_scale;                    ///< stretched across by the combo time left
    std::shared_ptr<eng::Curve> _combo_timer_curve;          ///< combo time ratio to bar value and scale
    eng::Weak<eng::Label> _post_text_label;                  ///< the closing word
    eng::Weak<ProgressBarIndexed> _enemy_count_indexed_bar;  ///< one lit element per payment, or none
    // Audio
    std::shared_ptr<eng::SoundParameter> _sfx_combo_updated_rtpc;  ///< set to the count, or none
    std::shared_ptr<eng::SoundEvent> _sfx_combo_updated;           ///< at every payment, or none
    std::shared_ptr<eng::SoundEvent> _sfx_combo_points;            ///< when the combo is banked, or none
    std::shared_ptr<eng::SoundEvent> _sfx_combo_text;              ///< when the closing word shows, or none

    /// Follows the live manager's combo, started by `info`.
    void start_combo(const std::shared_ptr<ScoreInfo>& info);
    /// The combo grew (ignored once finished).
    void on_combo_updated(int bucket, int count, const std::shared_ptr<ScoreInfo>& info, ScoreGiver* giver);
    /// The combo ended (ignored once finished).
    void on_combo_finished(int bucket, int count, const std::shared_ptr<ScoreInfo>& info, ScoreGiver* giver,
                           ScoreManager::ComboFinishMode mode);
    /// Posts the closing word's sound; the "out" animation calls it.
    void showing_combo_text();
    /// Whether its combo has ended.
    bool is_finished() const { return _finished; }

protected:
    // See Node::_process
    void _process(double delta) override;
    // See Node::_exit_tree
    void _exit_tree() override;

private:
    void on_animation_finished(const std::string& name);
    void set_count(int count, eng::Color color);
    void set_points(int points);
    void post(const std::shared_ptr<eng::SoundEvent>& event);
    void set_count_parameter(double global_value, double own_value);

    bool _finished = false;
    eng::RunState<bool> _sound_registered;
};
