#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/sound_event.h"
#include "engine/core/callable.h"
#include "engine/math/vector2.h"
#include "engine/ui/control.h"
#include "game/systems/level/level.h"

class ChallengeInfo;
class ChallengePanelBegin;
class ChallengePanelMetrics;
class ChallengePanelVictory;
class ChallengeTextPop;

/// Frames the challenges of a level: a begin panel announces one, a metrics panel stays up while it runs,
/// and it ends in victory (shots and enemies cleared, one prize taken from a row of altars) or in failure
/// (a popping text). Level scripts put these moments into their command lists through the `cmd_`
/// functions. It keeps no state between challenges.
class ChallengeController : public eng::Clones<ChallengeController, eng::Control> {
public:
    /// The controller with its panels, for the game pack.
    static constexpr std::string_view SCENE_PATH = "res://systems/challenge/challenge_controller";

    /// The controller that became ready last; it stays set after it leaves.
    static eng::Weak<ChallengeController> instance;

    eng::Weak<ChallengePanelBegin> _panel_begin;
    eng::Weak<ChallengePanelVictory> _panel_victory;
    eng::Weak<ChallengePanelMetrics> _panel_metrics;
    eng::Weak<ChallengeTextPop> _text_pop;
    std::shared_ptr<eng::SoundEvent> _sfx_begin;    ///< posted as a challenge begins (optional)
    std::shared_ptr<eng::SoundEvent> _sfx_fail;     ///< posted as one fails (optional)
    std::shared_ptr<eng::SoundEvent> _sfx_victory;  ///< posted as one is won (optional)

    /// The begin panel with the info's texts and the begin sound; when `waits`, a wait until the panel has
    /// hidden itself; then the metrics panel.
    Level::CmdRef cmd_begin(std::shared_ptr<ChallengeInfo> challenge_info, bool waits = true);
    /// Clears the enemies and their shots and the metrics panel, then offers the prizes at `grid_positions`
    /// (the default places for none) after `wait_for_show` seconds, and waits until one is taken. With
    /// `custom_show`, the altars are the ones `cmd_just_make_altars` made, and the victory panel stays up
    /// only while that command runs.
    Level::CmdRef cmd_victory(std::shared_ptr<ChallengeInfo> challenge_info, double wait_for_show = 0.0,
                              std::vector<eng::Vector2> grid_positions = {},
                              Level::CmdRef custom_show = nullptr);
    /// Clears the metrics panel, posts the fail sound and pops the info's fail title.
    Level::CmdRef cmd_fail(std::shared_ptr<ChallengeInfo> challenge_info);
    /// `cmd_victory` or `cmd_fail`, as `condition_branch` answers when it runs.
    Level::CmdRef cmd_end_shortcut(eng::Callable<bool()> condition_branch,
                                   std::shared_ptr<ChallengeInfo> challenge_info,
                                   double wait_for_show_victory = 0.0,
                                   std::vector<eng::Vector2> grid_positions = {});
    /// Makes the prize altars when it runs, showing nothing.
    Level::CmdRef cmd_just_make_altars(std::shared_ptr<ChallengeInfo> challenge_info,
                                       std::vector<eng::Vector2> grid_positions = {});
    /// Pops `text` in the default style.
    void set_text_pop(const std::string& text);
    /// Hands a display to the metrics panel.
    void add_metric_display(std::unique_ptr<eng::Control> instance);

protected:
    // See Node::_ready
    void _ready() override;

private:
    Level::CmdRef call(std::function<void()> function, const char* name);
    void post(const std::shared_ptr<eng::SoundEvent>& event);
    void hide_and_clear_metrics() const;
};
