/*
 * Moves a frame index and a progress of 0 to 1 through the current animation. While playing,
 * `_process` feeds `step`, which carries time across as many frames as it covers and signals
 * loops, frame changes and the end. Changes of frames, animation, position or play state made from
 * outside raise `_serial`; `step` compares it after a signal, so a handler that alters playback or
 * destroys the sprite ends the stepping.
 */
#include "engine/render/animated_sprite_3d.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"

namespace eng {

namespace {
// Differences below this count as none, so sums of frame deltas land on the frame lengths they add up to.
constexpr double TIME_SLACK = 1e-9;
}  // namespace

void AnimatedSprite3D::set_sprite_frames(std::shared_ptr<SpriteFrames> frames) {
    _frames = std::move(frames);
    ++_serial;
    // The inner max keeps the upper bound at 0 when there are no frames, since std::clamp needs a
    // range that is not reversed.
    _frame = std::clamp(_frame, 0, std::max(frame_count() - 1, 0));
    _progress = 0;
}

void AnimatedSprite3D::set_animation(std::string_view name) {
    if (name == _animation) return;
    if (_frames && !_frames->has_animation(name)) {
        push_error(str("AnimatedSprite3D '", get_name(), "': no animation '", name, "'."));
        return;
    }
    ++_serial;
    _animation = std::string(name);
    _frame = 0;
    _progress = 0;
    // A handler of the first signal may destroy this sprite, so the second is emitted only if it
    // still exists.
    Weak<AnimatedSprite3D> self(this);
    animation_changed.emit();
    if (self.get()) frame_changed.emit();
}

void AnimatedSprite3D::set_frame(int frame) {
    set_frame_and_progress(frame, 0);
}

void AnimatedSprite3D::set_frame_and_progress(int frame, double progress) {
    ++_serial;
    const int clamped = std::clamp(frame, 0, std::max(frame_count() - 1, 0));
    const bool changed = clamped != _frame;
    _frame = clamped;
    _progress = std::clamp(progress, 0.0, 1.0);
    if (changed) frame_changed.emit();
}

std::shared_ptr<Texture2D> AnimatedSprite3D::get_frame_texture() const {
    return _frames ? _frames->get_frame_texture(_animation, _frame) : nullptr;
}

int AnimatedSprite3D::frame_count() const {
    return _frames ? _frames->get_frame_count(_animation) : 0;
}

// A duration of 2 at a speed of 10 gives 0.2 seconds. Needs frames to be set and a speed above 0,
// which `step` checks first.
double AnimatedSprite3D::frame_seconds(int frame) const {
    return _frames->get_frame_duration(_animation, frame) / _frames->get_animation_speed(_animation);
}

bool AnimatedSprite3D::at_end(bool forward) const {
    return forward ? _frame == frame_count() - 1 && _progress >= 1.0 : _frame == 0 && _progress <= 0.0;
}

// ------------------------------------------------------------------ control

void AnimatedSprite3D::play(std::string_view name, double custom_speed, bool from_end) {
    if (!name.empty() && name != _animation) {
        set_animation(name);
        // An unknown name was refused by `set_animation`, so the earlier playback goes on
        // untouched.
        if (_animation != name) return;
        if (from_end) set_frame_and_progress(frame_count() - 1, 1.0);
    } else if (from_end ? at_end(false) : at_end(true)) {
        // A play that ran to its end starts over.
        if (from_end) {
            // Frame 0 at progress 0 is where backwards play runs out, so it restarts from the far
            // end; from other positions it resumes.
            set_frame_and_progress(frame_count() - 1, 1.0);
        } else {
            set_frame_and_progress(0, 0.0);
        }
    }
    ++_serial;
    _custom_speed = custom_speed;
    _playing = true;
}

void AnimatedSprite3D::pause() {
    ++_serial;
    _playing = false;
}

void AnimatedSprite3D::stop() {
    ++_serial;
    _playing = false;
    set_frame_and_progress(0, 0.0);
}

// ------------------------------------------------------------------ stepping

void AnimatedSprite3D::_process(double delta) {
    if (_playing) step(delta, _custom_speed * _speed_scale);
}

void AnimatedSprite3D::step(double delta, double speed) {
    const int count = frame_count();
    // The count is 0 without frames, so this test also guards the dereference that follows it.
    if (count == 0 || speed == 0 || _frames->get_animation_speed(_animation) <= 0) return;
    const bool forward = speed > 0;
    const bool loop = _frames->get_animation_loop(_animation);
    const std::uint64_t serial = _serial;
    Weak<AnimatedSprite3D> self(this);
    auto still_ours = [&] { return self.get() && _serial == serial; };
    double left = delta * std::abs(speed);
    while (left > 0) {
        const double length = frame_seconds(_frame);
        // Seconds left in this frame in the playing direction. With frames of 0.1 s and 0.25 s to
        // spend, two frames are used up and the third stops at progress 0.5.
        const double room = (forward ? 1.0 - _progress : _progress) * length;
        if (left + TIME_SLACK < room) {
            _progress += (forward ? left : -left) / length;
            return;
        }
        left -= room;
        const bool last = forward ? _frame == count - 1 : _frame == 0;
        if (last && !loop) {
            _progress = forward ? 1.0 : 0.0;
            // Cleared before the signal, so a handler that calls `play` is not overruled
            // afterwards.
            _playing = false;
            animation_finished.emit();
            return;
        }
        _frame = last ? (forward ? 0 : count - 1) : _frame + (forward ? 1 : -1);
        // Backwards play enters a frame at its end and runs progress down to 0.
        _progress = forward ? 0.0 : 1.0;
        if (last) {
            animation_looped.emit();
            if (!still_ours()) return;
        }
        frame_changed.emit();
        if (!still_ours()) return;
    }
}

}  // namespace eng
