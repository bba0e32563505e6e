#pragma once

#include <memory>
#include <string_view>

#include "engine/render/visible_on_screen_notifier_3d.h"
#include "engine/scene/packed_scene.h"
#include "game/elements/neutral/interactables/coins_changer_tag/coins_changer_tag.h"
#include "game/elements/powerups/button/holdable_charging_feedback.h"
#include "game/systems/condition/condition.h"
#include "game/systems/pressable/holdable_button_graphic.h"
#include "game/systems/pressable/pressable.h"
#include "game/systems/score/score_giver.h"
#include "game/systems/tasks/task.h"

/// A world button the player keeps pressed until it has charged: its charging feedback loops while a
/// finger presses it, and every `animation_loops` loops the hold finishes. A finished hold charges its
/// price, announces itself, spawns its effect, pays its giver's score, starts the task its condition
/// chooses and then destroys, resets, rests or frees the button. The score goes to the score manager on
/// every finished hold, not through the giver's once-per-life payment, so a button that resets or rests
/// pays each time.
///
/// Its scene wires its area to `_on_area_3d_body_entered`/`_exited` (its `_ready` replaces the base's, so
/// `pressable_area` has no effect) and its notifier to `_on_visible_on_screen_notifier_3d_screen_exited`.
class Holdable : public eng::Clones<Holdable, Pressable> {
public:
    /// What a finished hold does to the button.
    enum class HoldFinishedMode {
        DESTROY,          ///< spawn `vfx_destroy` and free the button
        RESET,            ///< count again; charging goes on while the finger stays
        WAIT_NEXT_PRESS,  ///< stop charging until the finger lifts and presses again
        QUEUE_FREE,       ///< free the button without the destroy effect
    };

    /// A hold button scene: a round button that resets after every finished hold.
    static constexpr std::string_view SCENE_PATH = "res://elements/powerups/button/holdable_button";

    int animation_loops = 3;  ///< charge loops per finished hold; below 1 a press never charges
    HoldFinishedMode hold_finished_mode = HoldFinishedMode::DESTROY;  ///< what a finished hold does
    std::shared_ptr<eng::PackedScene> vfx_destroy;                    ///< spawned when destroyed
    std::shared_ptr<eng::PackedScene> vfx_hold_finished;              ///< spawned on every finished hold
    eng::Weak<Condition> condition_to_exist;  ///< false on entering the tree: the button frees itself
    eng::Weak<Condition> condition;           ///< chooses the task and the label
    bool condition_needs_true_so_label_appears = false;  ///< the label shows when `condition` equals this
    eng::Weak<Task> condition_true_task;                 ///< started after a hold when the condition holds
    eng::Weak<Task> condition_false_task;                ///< started after a hold when it does not
    eng::Weak<HoldableChargingFeedback> button_pressed_feedback;  ///< the charge animation (required)
    eng::Weak<HoldableButtonGraphic> button_graphic;              ///< the button's look (required)
    bool queue_free_on_exit_screen = true;                        ///< free itself when it leaves the screen
    eng::Weak<ScoreGiver> score_giver_on_finish;                ///< its score is paid on every finished hold
    eng::Weak<eng::VisibleOnScreenNotifier3D> screen_notifier;  ///< wired to the screen handler
    // cost
    int _initial_cost = 0;                          ///< price in coins
    eng::Weak<CoinsChangerTag> _coins_changer_tag;  ///< shows and charges the price

    /// Charge loops counted since the press started.
    int loops = 0;
    /// Finished in `WAIT_NEXT_PRESS` mode, or unable to pay: resting until the next press.
    bool waiting_next_press = false;

    /// Gives `button` the round look of the hold button scene, with its charge feedback, area and notifier:
    /// the scene of every subclass that looks like it.
    static void build_round(Holdable& button);
    /// With a price tag, sets the price and shows it.
    void set_cost(int cost);
    /// The button no longer frees itself when it leaves the screen.
    void protect_against_leaving_screen() { queue_free_on_exit_screen = false; }
    /// Counts one charge loop; every `animation_loops` loops the hold finishes.
    virtual void on_animation_looped();
    /// Pays the price, announces the hold and does what the mode says.
    void finish_holding();
    /// Spawns `vfx_destroy` and frees the button cleanly.
    void destroy();

    /// A body entered the button's area.
    void _on_area_3d_body_entered(eng::Node3D* body) { add_touched(body); }
    /// A body left the button's area.
    void _on_area_3d_body_exited(eng::Node3D* body) { remove_touched(body); }
    /// The button left the screen.
    void _on_visible_on_screen_notifier_3d_screen_exited();

    /// A hold finished (and was paid).
    eng::Signal<> button_hold_finished;

protected:
    // See Node::_enter_tree
    void _enter_tree() override;
    // See Node::_ready
    void _ready() override;
    // See Node::_exit_tree
    void _exit_tree() override;
    // See Pressable::_start_pressing
    void _start_pressing(const Player::Touch& touch) override;
    // See Pressable::_end_pressing
    void _end_pressing(const Player::Touch& touch) override;

private:
    eng::Coro<> follow_condition_once_ready();
    void show_label(bool condition_value);
    void wind_down();
    // Frees the button at the end of the frame, silently.
    void free_cleanly();

    bool _became_ready = false;
};
