#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/anim/path_3d.h"
#include "engine/anim/property_tweener.h"
#include "engine/anim/tween.h"
#include "engine/math/easing.h"
#include "game/elements/powerups/altar/altar.h"

/// An altar moved by tweens: endlessly along a direction, by a distance, or along a path. Its character
/// walks faster the faster the body goes. Altars on screen are listed class-wide, so that levels can find
/// and close them by id.
class AltarTweenable : public eng::Clones<AltarTweenable, Altar> {
public:
    /// The tweenable altar scene.
    static constexpr std::string_view SCENE_PATH = "res://elements/powerups/altar/powerup_altar_tweenable";

    /// How a path is run.
    enum class Style { DIRECT, PING_PONG };

    float npc_velocity_to_animation_multiplier = 10.0f;  ///< walking-rate gain per unit moved a frame
    bool queue_free_on_out_of_screen = false;            ///< free itself when it leaves the screen

    /// The altars on screen, in the order they came on.
    static std::vector<eng::Weak<AltarTweenable>> visible_altars;

    /// Moves the body by `distance_loop` along the normalised direction over `distance_loop` / `velocity`
    /// seconds, over and over, each time on from where it is. Null, with an error, for a velocity of 0 or
    /// less.
    std::shared_ptr<eng::Tween> keep_moving(eng::Vector3 direction, float velocity,
                                            float distance_loop = 50.0f,
                                            eng::Trans trans = eng::Trans::Linear,
                                            eng::Ease ease = eng::Ease::InOut);
    /// A new tween that moves the body by `distance` over |distance| / `velocity` seconds; returns its step
    /// (the tween given is not used). Null, with an error, for a velocity of 0 or less.
    eng::PropertyTweener<eng::Node3D, eng::Vector3>* tween_distance(const std::shared_ptr<eng::Tween>& tween,
                                                                    eng::Vector3 distance, float velocity);
    /// Runs the body along `path` at `velocity` units per second (and back, for PING_PONG), taking the
    /// path's sampled transform. Null, with an error, for a velocity of 0 or less or no path.
    std::shared_ptr<eng::Tween> tween_path(eng::Path3D* path, float velocity, Style style = Style::DIRECT,
                                           eng::Trans trans = eng::Trans::Linear,
                                           eng::Ease ease = eng::Ease::InOut);

    /// The visible altars that still exist whose id equals `id`, letter case ignored.
    static std::vector<AltarTweenable*> get_altars_by_id(std::string_view id);
    /// Closes every such altar at once.
    static void close_all_altars_with_id(std::string_view id);
    /// A visible altar whose doors are not open, at random; null when there is none.
    static AltarTweenable* get_random_unopened_altar();
    /// Up to `amount` such altars, in random order.
    static std::vector<AltarTweenable*> get_random_unopened_altars(int amount);

    /// The screen notifier saw the altar come on screen.
    void _on_screen_entered();
    /// The screen notifier saw it leave.
    void _on_screen_exited();

protected:
    // See Node::_ready
    void _ready() override;
    // See Node::_process
    void _process(double delta) override;
    // See Node::_exit_tree
    void _exit_tree() override;

private:
    bool check_velocity(float velocity) const;
    void place_on_path(eng::Weak<eng::Path3D> path, float offset) const;
    void forget_visible();

    eng::Vector3 _last_position;
};
