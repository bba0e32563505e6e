#pragma once

#include <memory>
#include <string_view>

#include "engine/coro/coro.h"
#include "engine/ui/control.h"
#include "engine/ui/progress_bar.h"
#include "game/systems/switchable/switch_oning_offing_animation_player.h"

class LevelInfo;

/// The root of a transition scene: an on/off switch whose "oning" covers the screen, "on" holds the
/// cover, "offing" uncovers and "off" holds the screen clear. Added to the root by the level manager, it
/// blocks input, covers, has the level changed while covered (showing the load's progress), uncovers and
/// frees itself. It keeps running while the tree is paused (a change may start from the game-over menu).
class LevelTransition : public eng::Clones<LevelTransition, Switch_Oning_Offing_AnimationPlayer> {
public:
    /// The default transition: the cover drops from the top.
    static constexpr std::string_view SCENE_PATH = "res://systems/level/level_transition";
    /// The cover fades in and out.
    static constexpr std::string_view FADEOUT_SCENE_PATH = "res://systems/level/level_transition_fadeout";
    /// The cover slides in from the side.
    static constexpr std::string_view SIDESLIDE_SCENE_PATH = "res://systems/level/level_transition_sideslide";

    /// Shows the load's progress, or none.
    eng::Weak<eng::ProgressBar> progress_bar;
    /// Report the end when uncovering begins (true) or when it is over (false).
    bool inform_ended_as_soon_as_outing = true;
    /// Covers the screen; stops every touch and click while it blocks.
    eng::Weak<eng::Control> input_blocker;
    /// The cover has finished covering.
    bool may_transition = false;

    /// Records that the screen is covered.
    void set_may_transition() { may_transition = true; }
    /// Runs the whole transition: refused (and freed) while another runs.
    eng::Coro<> transition_in(std::shared_ptr<LevelInfo> level_info);
    /// The second half: the change while covered, uncovering, freeing itself.
    eng::Coro<> transition_out(std::shared_ptr<LevelInfo> level_info);

protected:
    // See Node::_ready
    void _ready() override;
    // See Node::_process
    void _process(double delta) override;

private:
    void set_blocking(bool blocking);
    void on_level_started() { _level_started = true; }

    bool _level_started = false;
};
