#pragma once

#include <memory>
#include <vector>

#include "engine/audio/sound_event.h"
#include "engine/core/signal.h"
#include "engine/physics/area_3d.h"
#include "game/elements/player/player.h"
#include "game/systems/qor3d.h"

class PlayerToken;

/// Anything in the world that a finger can press. Its areas offer it to the finger bodies that enter them;
/// each body presses the one pressable it elects among those it touches (see PlayerToken), and the
/// pressable then runs `_start_pressing`, `_pressing_process` every frame and `_end_pressing`.
///
/// Presses are counted per accepted touch: a refused press (a downward-only pressable touched by a finger
/// that slid onto it) is never counted, so its release changes nothing. A tether keeps one finger that slid
/// out of the area pressing until it is farther than `pressable_tether_distance` from the pressable.
///
/// The areas are set up in `_ready` and the tether is watched in `_physics_process`; a subclass that
/// overrides either without calling the base's loses that part.
class Pressable : public eng::Clones<Pressable, QOR3D> {
public:
    int pressable_priority = 0;                      ///< a finger on several presses the highest
    float pressable_tether_distance = 0.0f;          ///< above 0: world units a finger that left may go on
    eng::Weak<eng::Area3D> pressable_area;           ///< the area whose contacts count
    bool pressable_only_if_downwards = false;        ///< only a fresh touch may start a press
    bool search_for_area_inside = false;             ///< without `pressable_area`, every child area counts
    bool debug = false;                              ///< log the pressable's events
    std::shared_ptr<eng::SoundEvent> _sfx_pressed;   ///< posted on the pressable when a press starts
    std::shared_ptr<eng::SoundEvent> _sfx_released;  ///< posted on the pressable when a press ends

    /// The touch that last started pressing; cleared when any press ends.
    Player::Touch current;
    /// The finger body held by the tether, or none.
    eng::Weak<PlayerToken> current_tethered;

    /// Whether at least one accepted press is in force.
    bool is_pressed() const { return !_pressing.empty(); }
    /// Whether the pressable is disabled.
    bool is_disabled() const { return _disabled; }

    /// `node` as a finger body, or null: the one test of what counts as a finger.
    static PlayerToken* check_for_player_token(eng::Node* node);
    /// `node` itself if it is a pressable; else, when `recursive`, the first pressable found depth-first
    /// among its children (internal ones with `includeInternal`); else null. `debug` logs the search.
    static Pressable* FindPressable(eng::Node* node, bool recursive = true, bool includeInternal = false,
                                    bool debug = false);

    /// A finger body starts pressing this pressable with `touch` (refused when downward-only and the touch
    /// is not downward; nothing for a missing touch).
    void start_pressing(const Player::Touch& touch);
    /// The finger body of `touch` stops pressing; only an accepted press is ended.
    void end_pressing(const Player::Touch& touch);
    /// Run every frame for the pressable a finger has elected (even when it refused the press).
    void pressing_process(const Player::Touch& touch, double delta);

    /// Disables or enables the pressable: processing stops under it and its areas leave the world.
    void set_disabled(bool disabled);
    /// Makes `area` count for this pressable.
    void setup_area(eng::Area3D* area);
    /// A contact began: a finger body is offered this pressable, or comes back to its tether.
    void add_touched(eng::Node* node);
    /// A contact ended: the finger body is tethered or lets the pressable go (always when `force`).
    void remove_touched(eng::Node* node, bool force = false);
    /// Tethers `token`, letting go of any other tethered finger first.
    void add_tether(PlayerToken* token);
    /// Releases the tether on `token`; with `also_remove_touched` its press is let go as well.
    void remove_tether(PlayerToken* token, bool also_remove_touched);

    /// A press was accepted.
    eng::Signal<> pressed;
    /// Right after `pressed`, with the touch.
    eng::Signal<Player::Touch> pressed_player;
    /// True right after `pressed_player`; false right after `released_player`.
    eng::Signal<bool> changed_pressed_state;
    /// Every frame a finger runs this pressable's pressing, with the touch and the frame time.
    eng::Signal<Player::Touch, double> pressed_process;
    /// An accepted press ended.
    eng::Signal<> released;
    /// Right after `released`, with the touch.
    eng::Signal<Player::Touch> released_player;
    /// A finger that left the area was taken by the tether.
    eng::Signal<> tethered;
    /// Right after `tethered`, with the finger body.
    eng::Signal<PlayerToken*> tethered_player;
    /// The tether let its finger go: true when it came back and goes on pressing, false when let go.
    eng::Signal<bool> tether_released;
    /// Right after `tether_released`, with the finger body.
    eng::Signal<PlayerToken*> tether_released_player;
    /// The disabled state changed, to this.
    eng::Signal<bool> disabled_changed;

protected:
    // See Node::_ready
    void _ready() override;
    // See Node::_physics_process
    void _physics_process(double delta) override;

    /// A press was accepted (already counted); the base does nothing.
    virtual void _start_pressing(const Player::Touch& touch);
    /// Every frame of a finger's pressing; the base does nothing.
    virtual void _pressing_process(const Player::Touch& touch, double delta);
    /// An accepted press ended (already uncounted); the base does nothing.
    virtual void _end_pressing(const Player::Touch& touch);

private:
    // The physics frame number that the debug lines end with.
    unsigned long long physics_frame() const;

    // The touches whose presses are in force, one per finger.
    std::vector<Player::Touch> _pressing;
    bool _disabled = false;
};
