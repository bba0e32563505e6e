#pragma once

#include "engine/anim/tweener.h"
#include "engine/core/object.h"
#include "engine/core/property.h"
#include "engine/math/easing.h"
#include "engine/math/interpolate.h"

namespace eng {

/// Moves one property of an object to a value over a duration. The start value is read when the tweener
/// begins (after its delay) unless `from` or `from_current` set it.
template <class C, class V>
class PropertyTweener final : public Tweener {
    static_assert(InterpolableValue<V>, "a tween moves only values that interpolate");

public:
    /// A move of `property` of `target` to `to` over `duration` seconds.
    PropertyTweener(C* target, const Property<C, V>& property, const V& to, double duration, Trans trans,
                    Ease ease)
        : Tweener(duration, trans, ease, property.write_move, &_move), _move{target, property}, _to(to) {}

    /// The easing shape.
    PropertyTweener& set_trans(Trans trans) {
        _easing.trans = trans;
        return *this;
    }
    /// Which end the easing shapes.
    PropertyTweener& set_ease(Ease ease) {
        _easing.ease = ease;
        return *this;
    }
    /// Starts from `value` instead of the value the property has when the tweener begins.
    PropertyTweener& from(const V& value) {
        _from = value;
        _has_from = true;
        return *this;
    }
    /// Starts from the value the property has now.
    PropertyTweener& from_current() {
        if (C* target = _move.target.get()) return from(_move.property.get(*target));
        return *this;
    }
    /// Makes the target an offset added to the start value.
    PropertyTweener& as_relative() requires AdditiveValue<V> {
        _relative = true;
        return *this;
    }
    /// Waits `seconds` before the tweener begins.
    PropertyTweener& set_delay(double seconds) {
        _delay = seconds;
        return *this;
    }

    // See Tweener::start
    void start() override {
        Tweener::start();
        _run.begun = false;
    }
    // See Tweener::step
    bool step(double& delta) override {
        if (_run.finished) return false;
        C* target = _move.target.get();
        const double local = advance_clock(delta);
        if (!target) return finish(delta, _duration, _duration);
        if (local < 0) {
            delta = 0;
            return true;
        }
        if (!_run.begun) begin(*target);
        if (local + TIME_SLACK >= _duration) {
            _move.property.set(*target, _move.end);
            return finish(delta, local, _duration);
        }
        _move.property.write_move(&_move, weight(local));
        delta = 0;
        return true;
    }
    // See Tweener::is_target_valid
    bool is_target_valid() const override { return _move.target.get() != nullptr; }

private:
    void begin(C& target) {
        _move.start = _has_from ? _from : _move.property.get(target);
        if constexpr (AdditiveValue<V>) {
            _move.end = _relative ? V(_move.start + _to) : _to;
        } else {
            _move.end = _to;
        }
        _run.begun = true;
    }

    // What a step reads first, so it lies in as few cache lines as it can.
    PropertyMove<C, V> _move;
    bool _has_from = false;
    bool _relative = false;
    V _to;
    V _from{};
};

}  // namespace eng
