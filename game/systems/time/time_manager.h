#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/instance.h"
#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "engine/coro/coro.h"
#include "engine/scene/node.h"
#include "game/systems/switchable/switch_oning_offing_animation_player.h"

/// The one place that changes the speed of time: it keeps every active change, combines them into the
/// tree's time scale, and lets the pause menu see normal speed while the game is paused.
class TimeManager : public eng::Node {
public:
    /// One active change of the speed of time.
    class TimeDeltaChange : public eng::Object {
    public:
        /// A change labelled `id` with factor 1.
        explicit TimeDeltaChange(std::string id) : id(std::move(id)) {}

        /// Label of the change, for logs; not used for lookup.
        std::string id;
        /// Factor on the speed of time: 1 is normal, below 1 slower, 0 stops time.
        double time_multiplier = 1.0;

        /// Sets the factor and announces it.
        void change_time_delta(double time_mult);

        /// Emitted whenever the factor is set.
        eng::Signal<> changed;
    };
    /// A change as callers hold it.
    using Change = std::shared_ptr<TimeDeltaChange>;

    /// The scene of the time manager with its indicator.
    static constexpr std::string_view SCENE_PATH = "res://systems/time/time_manager";
    /// The time manager of the running game, once it has entered the tree.
    static eng::Instance<TimeManager> instance;

    // Indicator
    eng::Weak<Switch_Oning_Offing_AnimationPlayer>
        _time_control_on_off_anim;  ///< on while flow is controlled

    /// A time manager with no change, not paused and without requesters.
    TimeManager();

    /// Makes a change with factor 1, holds it and returns it.
    Change add_time_change(std::string id);
    /// Holds a change made earlier again (nothing if it is held).
    void readd_time_change(const Change& tc);
    /// Drops a change (nothing if it is not held).
    void remove_time_change(const Change& tc);
    /// Drops every change: normal speed.
    void remove_all_time_changes();
    /// Slows time to `time_multiplier` for `duration` seconds of real time, after `wait_frames_before`
    /// frames. The real-time wait stands still while the tree is paused.
    eng::Coro<> frame_freeze(double duration, double time_multiplier = 0.05, int wait_frames_before = 0);
    /// The pause menu opened: normal speed until `set_game_unpaused`.
    void set_game_paused();
    /// The pause menu closed: the held changes apply again.
    void set_game_unpaused();
    /// Registers something that controls the flow (the indicator shows while any is registered).
    void add_control_requester(const eng::Object* requester);
    /// Unregisters a requester (nothing if it is not registered).
    void remove_control_requester(const eng::Object* requester);
    /// Recomputes the tree's time scale from the held changes.
    void calculate_time_delta();

    /// The changes held now.
    const std::vector<Change>& get_changes() const { return _changes; }
    /// Whether the pause menu has marked the game paused.
    bool is_game_paused() const { return _paused; }
    /// Whether any control requester is registered.
    bool has_control_requesters() const { return !_requesters.empty(); }

protected:
    // See Node::_enter_tree
    void _enter_tree() override;
    // See Node::_exit_tree
    void _exit_tree() override;

private:
    void hold(const Change& tc);
    void release(const Change& tc);
    void update_indicator();

    std::vector<Change> _changes;
    std::set<eng::ObjectId> _requesters;
    bool _paused = false;
};
