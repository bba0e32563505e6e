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
public:
    /// A move of `property` of `target` to `to` over `duration` seconds.
    PropertyTweener(C* target, const Property<C, V>& property, const V& to, double duration, Trans trans,
                    Ease ease)
        : Tweener(duration, trans, ease, &write), _target(target), _property(property), _to(to) {}

    /// The easing shape.
    PropertyTweener& set_trans(Trans trans) {
        _trans = trans;
        return *this;
    }
    /// Which end the easing shapes.
    PropertyTweener& set_ease(Ease ease) {
        _ease = ease;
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
        if (C* target = _target.get()) return from(_property.get(*target));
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
        _begun = false;
    }
    // See Tweener::step
    bool step(double& delta) override {
        if (_finished) return false;
        C* target = _target.get();
        const double local = advance_clock(delta);
        if (!target) return finish(delta, _duration, _duration);
        if (local < 0) {
            delta = 0;
            return true;
        }
        if (!_begun) begin(*target);
        if (local + TIME_SLACK >= _duration) {
            _property.set(*target, _final);
            return finish(delta, local, _duration);
        }
        _property.set_interpolated(_property, *target, _initial, _final, weight(local));
        delta = 0;
        return true;
    }
    // See Tweener::is_target_valid
    bool is_target_valid() const override { return _target.get() != nullptr; }

private:
    static bool write(Tweener& self, double local) {
        auto& me = static_cast<PropertyTweener&>(self);
        // Eased first, so that only the tweener is kept across the easing's call.
        const double w = me.weight(local);
        C* target = me._target.get();
        if (!target) return false;
        me._property.set_interpolated(me._property, *target, me._initial, me._final, w);
        return true;
    }
    void begin(C& target) {
        _initial = _has_from ? _from : _property.get(target);
        if constexpr (AdditiveValue<V>) {
            _final = _relative ? V(_initial + _to) : _to;
        } else {
            _final = _to;
        }
        _begun = true;
    }

    // What a step reads first, so it lies in as few cache lines as it can.
    Weak<C> _target;
    Property<C, V> _property;
    V _initial{};
    V _final{};
    bool _has_from = false;
    bool _relative = false;
    V _to;
    V _from{};
};

}  // namespace eng
