/*
 * Keeps one current animation with its position, plus an optional outgoing one in `_fade`. `play`
 * sets both up, and `_advance` moves them, blends them by the time left in the fade, applies the
 * pose and then runs the calls due. Only after those calls does it handle an end, through
 * `end_reached`, which plays the next queued animation or finishes. `_serial` ties these together:
 * it shows whether a call started, stopped or moved playback meanwhile.
 */
#include "engine/anim/animation_player.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/animation.h"

namespace eng {

namespace {

// `position` brought into the animation: wrapped when it loops, clamped otherwise.
double fit_position(const Animation& animation, double position) {
    const double length = animation.get_length();
    // With a length of 2, position 5 wraps to 1 and -0.5 to 1.5. The length check keeps `fmod`
    // from dividing by zero, which would give NaN.
    if (animation.has_loop() && length > 0) {
        const double wrapped = std::fmod(position, length);
        return wrapped < 0 ? wrapped + length : wrapped;
    }
    return std::clamp(position, 0.0, length);
}

}  // namespace

AnimationPlayer::AnimationPlayer(const AnimationPlayer& other)
    : Clones<AnimationPlayer, AnimationMixer>(other),
      _speed_scale(other._speed_scale),
      _default_blend_time(other._default_blend_time) {}

// ------------------------------------------------------------------ control

void AnimationPlayer::play(std::string_view name, double custom_blend, double custom_speed, bool from_end) {
    const std::string wanted = name.empty() ? _assigned : std::string(name);
    std::shared_ptr<Animation> animation = get_animation(wanted);
    if (!animation) {
        push_error(wanted.empty() ? std::string("AnimationPlayer: nothing to play.")
                                  : str("AnimationPlayer '", get_name(), "': no animation '", wanted, "'."));
        return;
    }
    ++_serial;
    const double length = animation->get_length();
    const double blend = custom_blend < 0 ? _default_blend_time : custom_blend;
    // The pointers are compared too, so another animation now stored under the same name counts as
    // new.
    const bool same = wanted == _assigned && animation == _current;
    const bool goes_on = same && (_playing || _paused);
    if (same) {
        // A play that ran to its end starts over.
        if (from_end && _position == 0) {
            _position = length;
        } else if (!from_end && _position == length) {
            _position = 0;
        }
    } else {
        _fade = {};
        // Must come before `_current`, `_position` and `_custom_speed` are overwritten, as the
        // fade takes the old values. Nothing fades from a paused or stopped animation.
        if (blend > 0 && _current && _playing)
            _fade = Fade{_current, _position, get_playing_speed(), blend, blend};
        _current = std::move(animation);
        _assigned = wanted;
        _position = from_end ? length : 0;
    }
    _custom_speed = custom_speed;
    _playing = true;
    _paused = false;
    if (wanted == "RESET") {
        blend_animation(*_current, _position, 1.0);
        apply_blend();
    }
    if (!goes_on) animation_started.emit(wanted);
}

void AnimationPlayer::queue(std::string name) {
    // Paused counts as not playing, so the name plays at once.
    if (!_playing) {
        play(name);
        return;
    }
    _queue.push_back(std::move(name));
}

void AnimationPlayer::stop() {
    ++_serial;
    _playing = false;
    _paused = false;
    _position = 0;
    _custom_speed = 1;
    _fade = {};
    _queue.clear();
}

void AnimationPlayer::pause() {
    if (!_playing) return;
    _playing = false;
    _paused = true;
}

void AnimationPlayer::seek(double seconds, bool update) {
    if (!_current) {
        push_error(str("AnimationPlayer '", get_name(), "': nothing to seek in."));
        return;
    }
    ++_serial;
    _position = fit_position(*_current, seconds);
    if (!update) return;
    // Drops the fade so that the pose applied is the one at the new position alone.
    _fade = {};
    blend_animation(*_current, _position, 1.0);
    apply_blend();
}

void AnimationPlayer::set_current_animation(std::string_view name) {
    if (name.empty()) {
        stop();
    } else {
        play(name);
    }
}

double AnimationPlayer::get_current_animation_length() const {
    return _current ? _current->get_length() : 0.0;
}

// ------------------------------------------------------------------ stepping

void AnimationPlayer::_advance(double delta) {
    if (!_playing || !_current) return;
    if (_fade.animation) {
        _fade.left -= delta;
        // The outgoing animation just wraps or stays at its end; only the current one can report
        // an end.
        _fade.position = fit_position(*_fade.animation, _fade.position + delta * _fade.speed);
        if (_fade.left <= 0) _fade = {};
    }
    const bool ended =
        move_playhead(*_current, _position, delta * get_playing_speed(), true) == PlayheadEnd::Ended;
    if (_fade.animation) {
        // A fade of 0.5 after a step of 0.1 leaves the old animation 0.8 and the new one 0.2.
        const double w = _fade.left / _fade.total;
        blend_animation(*_fade.animation, _fade.position, w);
        blend_animation(*_current, _position, 1.0 - w);
    } else {
        blend_animation(*_current, _position, 1.0);
    }
    apply_blend();
    // Taken before the calls run, since a call may play, stop or seek; the end found above then no
    // longer applies.
    const std::uint64_t serial = _serial;
    if (!run_calls()) return;
    if (ended && serial == _serial && _playing) end_reached();
}

void AnimationPlayer::end_reached() {
    // Copied because `play` overwrites `_assigned`.
    const std::string ended = _assigned;
    while (!_queue.empty()) {
        const std::string next = _queue.front();
        _queue.pop_front();
        if (!has_animation(next)) {
            push_error(str("AnimationPlayer '", get_name(), "': no queued animation '", next, "'."));
            continue;
        }
        // `_playing` is still true here, so with a default blend time a different animation fades
        // in from the one that ended.
        play(next);
        animation_changed.emit(ended, next);
        return;
    }
    _playing = false;
    _fade = {};
    // Emitted last, so a handler that calls `play` finds playback already ended and its new state
    // is not overwritten.
    animation_finished.emit(ended);
}

}  // namespace eng
