#pragma once

#include <memory>
#include <vector>

#include "engine/anim/tween.h"
#include "engine/audio/sound_event.h"
#include "engine/core/signal.h"
#include "engine/math/easing.h"
#include "engine/scene/node_3d.h"
#include "game/systems/pressable/pressable_button.h"
#include "game/systems/switchable/switch_oning_offing_animation_player.h"

/// The hub's lanes side by side (0 play, 1 stars, 2 welcome): it slides the carrier of all lanes sideways
/// so that the chosen lane stands in the middle, drives the tab buttons that choose the play and stars
/// lanes, and reports where the lanes are.
///
/// The very first choice snaps without a sound or a report; every later one tweens the carrier and
/// `lane_position` together and reports `lane_set_finished` when it arrives. A choice during a move cuts
/// the move off without a report. The lanes start locked: the tab buttons are disabled and their box shows.
class HUBLanesSystem : public eng::Clones<HUBLanesSystem, eng::Node3D> {
public:
    /// The live lane system, set when it becomes ready.
    static eng::Weak<HUBLanesSystem> instance;

    eng::Ease movement_easing = eng::Ease::InOut;
    eng::Trans movement_transition = eng::Trans::Sine;
    double movement_duration = 1.0;  ///< seconds per move
    /// Carries every lane; slides along x.
    eng::Weak<eng::Node3D> lane_moving_graphic;
    /// One anchor per lane, in lane order: lane i stands at the x of its anchor.
    std::vector<eng::Weak<eng::Node3D>> lane_tabs;
    /// Toggle buttons: button i chooses lane i (0 and 1 are coloured here).
    std::vector<eng::Weak<PressableButton>> tab_buttons;
    /// The box around the tab buttons, on while the lanes are locked.
    eng::Weak<Switch_Oning_Offing_AnimationPlayer> tab_buttons_box_animation;
    std::shared_ptr<eng::SoundEvent> sfx_movement_start;  ///< or none
    std::shared_ptr<eng::SoundEvent> sfx_movement_stop;   ///< or none

    /// Moves to lane `index` (out of range: lane 0).
    void set_lane_tab(int index);
    /// The lane chosen last (set when its move starts).
    int get_lane_tab() const { return _current_lane; }
    /// Locks or unlocks the tab buttons; nothing when unchanged unless `force`.
    void set_locked(bool locked = true, bool force = false);
    bool is_locked() const { return _locked; }
    /// The x the lanes have moved to.
    float get_lane_position() const { return _lane_position; }
    /// Sets it and emits `lane_movement_ratio_updated`.
    void set_lane_position(float position);

    /// Every change of the lane position, with the new value.
    eng::Signal<float> lane_movement_ratio_updated;
    /// A move to the lane has ended.
    eng::Signal<int> lane_set_finished;

protected:
    // See Node::_ready
    void _ready() override;

private:
    void end_move();
    void post(const std::shared_ptr<eng::SoundEvent>& sound);

    float _lane_position = 0.0f;
    std::shared_ptr<eng::Tween> _tween;
    bool _first_lane_set = false;
    bool _locked = false;
    int _current_lane = 0;
};

namespace hub_prop {
/// The lane position of a lane system.
inline constexpr eng::Property<HUBLanesSystem, float> lane_position{
    [](const HUBLanesSystem& lanes) { return lanes.get_lane_position(); },
    [](HUBLanesSystem& lanes, const float& v) { lanes.set_lane_position(v); }, "lane_position"};
}  // namespace hub_prop
