#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animation_mixer.h"
#include "engine/core/property.h"
#include "engine/core/signal.h"

namespace eng {

/// Plays the animations of its library one at a time on the nodes under its root node, optionally
/// cross-fading from the previous one. Playing speed is the call's custom speed times `speed_scale`;
/// a negative speed plays backwards. Pause follows the node's process mode (menus set Always).
class AnimationPlayer : public Clones<AnimationPlayer, AnimationMixer> {
public:
    AnimationPlayer() = default;
    /// Copies the library and settings; the copy plays nothing.
    AnimationPlayer(const AnimationPlayer& other);

    /// Plays `name` (the assigned animation when empty), fading from the current one over `custom_blend`
    /// seconds (`default_blend_time` when negative). Playing the animation that is already assigned goes on
    /// from where it is (from its start again once it ran to its end). `from_end` starts a new animation at
    /// its end, for playing backwards. "RESET" applies its pose at once.
    void play(std::string_view name = {}, double custom_blend = -1, double custom_speed = 1.0,
              bool from_end = false);
    /// Plays `name` backwards from its end.
    void play_backwards(std::string_view name = {}, double custom_blend = -1) {
        play(name, custom_blend, -1.0, true);
    }
    /// Plays `name` once the current animation ends (at once when nothing plays).
    void queue(std::string name);
    /// The animations waiting in the queue.
    std::vector<std::string> get_queue() const { return {_queue.begin(), _queue.end()}; }
    /// Empties the queue.
    void clear_queue() { _queue.clear(); }
    /// Stops and rewinds to the start; the queue is cleared. The pose stays as it is.
    void stop();
    /// Holds playback where it is; `play` goes on from there.
    void pause();
    /// Jumps to `seconds` (clamped to the animation); `update` applies the pose there at once.
    void seek(double seconds, bool update = false);

    /// Whether an animation is playing (not paused, stopped or finished).
    bool is_playing() const { return _playing; }
    /// The animation playing, or "" when none plays.
    std::string get_current_animation() const { return _playing ? _assigned : std::string(); }
    /// Plays `name`; "" stops.
    void set_current_animation(std::string_view name);
    /// The last animation played, playing or not.
    const std::string& get_assigned_animation() const { return _assigned; }
    /// Position in the assigned animation, in seconds.
    double get_current_animation_position() const { return _position; }
    /// Length of the assigned animation (0 when none).
    double get_current_animation_length() const;
    /// Multiplies the speed of every play; negative plays backwards.
    double get_speed_scale() const { return _speed_scale; }
    /// Sets the factor on every play's speed.
    void set_speed_scale(double speed) { _speed_scale = speed; }
    /// The speed of the current play: its custom speed times `speed_scale`.
    double get_playing_speed() const { return _custom_speed * _speed_scale; }
    /// Fade time of plays that ask for none of their own.
    double get_default_blend_time() const { return _default_blend_time; }
    /// Sets the fade time of plays that ask for none.
    void set_default_blend_time(double seconds) { _default_blend_time = seconds; }

    /// Emitted when an animation that does not loop reaches its end with nothing queued.
    Signal<std::string> animation_finished;
    /// Emitted when a play starts an animation (not when it goes on with the one playing or paused).
    Signal<std::string> animation_started;
    /// Emitted when a queued animation follows the one that ended: (old, new).
    Signal<std::string, std::string> animation_changed;

protected:
    // See AnimationMixer::_advance
    void _advance(double delta) override;

private:
    // The previous animation while the current one fades in (none when `animation` is null).
    struct Fade {
        std::shared_ptr<Animation> animation;
        double position = 0;
        double speed = 1;
        double left = 0;
        double total = 0;
    };

    void end_reached();

    std::shared_ptr<Animation> _current;
    std::string _assigned;
    std::deque<std::string> _queue;
    Fade _fade;
    // Counts plays, stops and seeks, so a method key that starts something else wins over the end.
    std::uint64_t _serial = 0;
    double _position = 0;
    double _custom_speed = 1;
    double _speed_scale = 1;
    double _default_blend_time = 0;
    bool _playing = false;
    bool _paused = false;
};

/// Property handles of AnimationPlayer for tweens.
namespace prop::anim {

/// The factor on every play's speed.
inline constexpr Property<AnimationPlayer, double> speed_scale{
    [](const AnimationPlayer& a) { return a.get_speed_scale(); },
    [](AnimationPlayer& a, const double& speed) { a.set_speed_scale(speed); }, "speed_scale"};

}  // namespace prop::anim

}  // namespace eng
