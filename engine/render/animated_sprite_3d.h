#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/signal.h"
#include "engine/render/sprite_base_3d.h"
#include "engine/render/sprite_frames.h"

namespace eng {

/// A sprite in 3-D space that steps through the frames of a SpriteFrames animation. Playing speed is the
/// animation's frames per second times the play's custom speed times `speed_scale`; negative plays
/// backwards. This class keeps time and picks the frame; the sprite base draws `get_frame_texture()`.
class AnimatedSprite3D : public Clones<AnimatedSprite3D, SpriteBase3D> {
public:
    AnimatedSprite3D() = default;

    /// The animations to play.
    const std::shared_ptr<SpriteFrames>& get_sprite_frames() const { return _frames; }
    /// Sets the animations; the frame is kept within the current animation.
    void set_sprite_frames(std::shared_ptr<SpriteFrames> frames);
    /// The current animation ("default" at first). Changing it starts at its first frame.
    const std::string& get_animation() const { return _animation; }
    /// Switches to animation `name` at its first frame.
    void set_animation(std::string_view name);
    /// The frame shown, and how far through it playback is (0..1).
    int get_frame() const { return _frame; }
    /// Shows `frame` from its start.
    void set_frame(int frame);
    /// How far through the frame shown playback is (0..1).
    double get_frame_progress() const { return _progress; }
    /// Shows `frame` with `progress` of it already played.
    void set_frame_and_progress(int frame, double progress);
    /// The texture of the frame shown, or null.
    std::shared_ptr<Texture2D> get_frame_texture() const;

    /// Plays `name` (the current animation when empty) at `custom_speed`; `from_end` starts a new
    /// animation at its last frame, for playing backwards. Playing the current animation goes on from
    /// where it is (from the start again once it ran to its end).
    void play(std::string_view name = {}, double custom_speed = 1.0, bool from_end = false);
    /// Plays `name` backwards from its last frame.
    void play_backwards(std::string_view name = {}) { play(name, -1.0, true); }
    /// Holds the current frame.
    void pause();
    /// Stops and goes back to the first frame.
    void stop();
    /// Whether it is playing.
    bool is_playing() const { return _playing; }
    /// Multiplies the speed of every play; negative plays backwards.
    double get_speed_scale() const { return _speed_scale; }
    /// Sets the factor on every play's speed.
    void set_speed_scale(double speed) { _speed_scale = speed; }
    /// The speed of the current play: its custom speed times `speed_scale`.
    double get_playing_speed() const { return _playing ? _custom_speed * _speed_scale : 0.0; }

    // See SpriteBase3D::get_current_texture
    std::shared_ptr<Texture2D> get_current_texture() const override { return get_frame_texture(); }

    /// Emitted when an animation that does not loop reaches its end.
    Signal<> animation_finished;
    /// Emitted each time a looping animation starts over.
    Signal<> animation_looped;
    /// Emitted when the current animation changes.
    Signal<> animation_changed;
    /// Emitted when the frame shown changes.
    Signal<> frame_changed;

protected:
    // See Node::_process
    void _process(double delta) override;

private:
    int frame_count() const;
    double frame_seconds(int frame) const;
    bool at_end(bool forward) const;
    // Steps by `delta` seconds at `speed`; stops early when a signal handler changed playback.
    void step(double delta, double speed);

    std::shared_ptr<SpriteFrames> _frames;
    std::string _animation = "default";
    int _frame = 0;
    double _progress = 0;
    double _custom_speed = 1;
    double _speed_scale = 1;
    // Counts changes of playback made from outside, so a handler that changes it stops the stepping.
    std::uint64_t _serial = 0;
    bool _playing = false;
};

}  // namespace eng
