#pragma once

#include <type_traits>

#include "engine/anim/tweener.h"
#include "engine/core/callable.h"
#include "engine/math/easing.h"
#include "engine/math/interpolate.h"

namespace eng {

/// Calls a method every frame with a value moving from one end to the other over a duration.
template <class V>
class MethodTweener final : public Tweener {
public:
    using Value = std::remove_cvref_t<V>;

    /// Calls `method` with values from `from` to `to` over `duration` seconds.
    MethodTweener(Callable<void(V)> method, const Value& from, const Value& to, double duration, Trans trans,
                  Ease ease)
        : Tweener(duration, trans, ease, &write, this), _method(std::move(method)), _from(from), _to(to) {
        // The ends are known from the start.
        _run.begun = true;
    }

    /// The easing shape.
    MethodTweener& set_trans(Trans trans) {
        _easing.trans = trans;
        return *this;
    }
    /// Which end the easing shapes.
    MethodTweener& set_ease(Ease ease) {
        _easing.ease = ease;
        return *this;
    }
    /// Waits `seconds` before the first call.
    MethodTweener& set_delay(double seconds) {
        _delay = seconds;
        return *this;
    }

    // See Tweener::step
    bool step(double& delta) override {
        if (_run.finished) return false;
        const double local = advance_clock(delta);
        if (local < 0) {
            delta = 0;
            return true;
        }
        if (local + TIME_SLACK >= _duration) {
            _method.call(_to);
            return finish(delta, local, _duration);
        }
        _method.call(interpolate_value(_from, _to, weight(local)));
        delta = 0;
        return true;
    }
    // See Tweener::is_target_valid
    bool is_target_valid() const override { return _method.is_valid(); }

private:
    static bool write(const void* self, double w) {
        const auto& me = *static_cast<const MethodTweener*>(self);
        if (!me._method.is_valid()) return false;
        me._method.call(interpolate_value(me._from, me._to, w));
        return true;
    }

    Callable<void(V)> _method;
    Value _from;
    Value _to;
};

}  // namespace eng
