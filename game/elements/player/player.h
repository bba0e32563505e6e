#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/signal.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/scene/node_3d.h"
#include "engine/scene/packed_scene.h"
#include "game/elements/player/player_token.h"
#include "game/systems/health/health.h"

/// The node of a gameplay scene that turns screen touches into fingers in the world: each touch gets a
/// finger body (`PlayerToken`) that follows it every physics frame to where the level camera's ray meets
/// the ground. Every frame each touch runs the pressing of the pressable its body has elected. On the desktop
/// the left mouse button is finger 0.
///
/// The player sits at the world origin without rotation or scale: the finger bodies are its children and
/// their local positions are world points.
class Player : public eng::Clones<Player, eng::Node3D> {
public:
    /// One touch, from its press to its release.
    struct TouchData {
        int touchIndex = 0;               ///< the finger's index from the input system
        eng::Vector2 touchPosition;       ///< latest screen position of the touch
        eng::Weak<PlayerToken> instance;  ///< the finger body
        double timeStamp = 0.0;           ///< real-time clock in milliseconds when the touch began
        bool pressedInLifetime = false;   ///< the finger has pressed something: it never taps
        bool leftInLifetime = false;      ///< the finger has been lifted

        /// Seconds since the touch began, on the real-time clock.
        double time_alive_seconds() const;
        /// A fresh touch: at most 0.15 s old and it has pressed nothing.
        bool is_downwards() const;
    };
    /// A touch as everyone holds it.
    using Touch = std::shared_ptr<TouchData>;

    /// The player scene.
    static constexpr std::string_view SCENE_PATH = "res://elements/player/player";
    /// The player that became ready last; it stays set after that player leaves.
    static eng::Weak<Player> instance;

    std::shared_ptr<eng::PackedScene> playerTokenScene;  ///< the finger body made for each touch

    /// The live touches in order of arrival.
    std::vector<Touch> currentTouches;
    /// The touch removed most recently.
    Touch lastValidTouch;

    /// Ends the body of every touch, one after another, with no release signal.
    void remove_all_touches();
    /// The live touch whose body is `token`, or null.
    Touch find_touch_data_from_token(const PlayerToken* token) const;
    /// The world point of a screen point: where the level camera's ray meets the ground; none without a
    /// level camera or when the ray misses the ground.
    std::optional<eng::Vector3> touch_position_to_world_position(eng::Vector2 screen_point) const;
    /// The nearest finger body to `pos`; with `include_latest_valid` and no finger down, the last released
    /// touch where it now meets the world; `default_position` when nothing qualifies.
    static eng::Vector3 get_closest_position(eng::Vector3 pos, bool include_latest_valid = false,
                                             eng::Vector3 default_position = eng::Vector3());
    /// A health reports a scoring hit that landed: announces it.
    void just_did_damage(const std::shared_ptr<Health::DamageData>& dam, float remaining_hp);

    /// The player's health has run out.
    eng::Signal<> dead;
    /// A scoring hit landed.
    eng::Signal<std::shared_ptr<Health::DamageData>> did_damage;
    /// Right after every `did_damage`.
    eng::Signal<> did_any_damage;
    /// A finger body was hit while the player was not immune.
    eng::Signal<PlayerToken*> finger_took_damage;
    /// A finger body moved during a physics frame, by this much.
    eng::Signal<eng::Vector3> just_moved_any_physics_process;
    /// A finger was lifted and no touch remains.
    eng::Signal<> just_released_all;
    /// The equipped weapons or their levels changed.
    eng::Signal<> weapon_any_change;

protected:
    // See Node::_ready
    void _ready() override;
    // See Node::_physics_process
    void _physics_process(double delta) override;
    // See Node::_process
    void _process(double delta) override;
    // See Node::_unhandled_input
    void _unhandled_input(const eng::InputEvent& event) override;

private:
    int find_index_in_current_touches(int touch_index) const;
    void press(int touch_index, eng::Vector2 position);
    void release(int touch_index);
    void remove_touch_at(std::size_t position);
};
