#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "engine/audio/sound_event.h"
#include "engine/audio/sound_parameter.h"
#include "engine/coro/coro.h"
#include "engine/scene/node_3d.h"

class ZkEvent3DLoop;
namespace eng {
class AnimationPlayer;
class AnimationTree;
}  // namespace eng

/// The aim of an attack on the screen itself: four corners that close in on the camera as the attack's
/// progress rises from 0 to 1, with a charging sound while they show, and an interruption that shows a
/// label and takes the aim away. The aim shows exactly while 0 < progress < 1; while an interruption's
/// label plays, progress is ignored.
class ScreenAttackPreview : public eng::Clones<ScreenAttackPreview, eng::Node3D> {
public:
    /// The aim of the road's screen attacks.
    static constexpr std::string_view SCENE_PATH = "res://elements/attack_previews/screen_attack_preview";

    std::shared_ptr<eng::SoundEvent> _sfx_charging_start;     ///< posted when the aim comes into view
    std::shared_ptr<eng::SoundEvent> _sfx_charging_stop;      ///< posted when it goes
    std::shared_ptr<eng::SoundEvent> _sfx_interrupt;          ///< posted when it is interrupted
    std::shared_ptr<eng::SoundParameter> _sfx_charging_rtpc;  ///< follows the progress

    /// The attack's progress, 0 (far) to 1 (fired); callers move it every frame.
    void set_closed(float closed);
    /// Shows the interruption and takes the aim away.
    void interrupt();
    /// Cancels the corners and hides the aim a second later.
    eng::Coro<> hide_aim();
    /// Whether an interruption's label is playing.
    bool is_interrupting() const { return interrupting; }
    /// Whether the charging sound plays.
    bool is_playing_sfx() const { return _playing_sfx; }
    /// The aim, shown while charging.
    eng::Node3D* get_aim() const { return _aim.get(); }

protected:
    // See Node::_enter_tree
    void _enter_tree() override;
    // See Node::_exit_tree
    void _exit_tree() override;
    // See Node::_ready
    void _ready() override;

private:
    void hide_parts();
    void start_charging_sound();
    void stop_charging_sound(bool interrupted);
    void post(const std::shared_ptr<eng::SoundEvent>& event);
    void call_on_corners(std::string_view method);
    eng::Coro<> play_interruption();

    eng::Weak<eng::AnimationTree> _tree;
    eng::Weak<eng::AnimationPlayer> _label_animation;
    eng::Weak<eng::Node3D> _aim;
    eng::Weak<eng::Node3D> _after;
    eng::Weak<ZkEvent3DLoop> _sound;
    std::array<eng::Weak<eng::Node3D>, 4> screen_corners;
    bool interrupting = false;
    bool _playing_sfx = false;
};
