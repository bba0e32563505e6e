#pragma once

#include <cstdint>
#include <string>

#include "engine/anim/interpolate.h"
#include "engine/anim/property.h"
#include "engine/anim/track_binding.h"
#include "engine/core/object.h"

namespace eng {

/// The blended value of one typed property of one node: each contribution moves the gathered value
/// towards it by its share of the weight so far, so the result is the weighted mean of the contributions.
template <class C, class V>
class ValueBinding final : public TrackBinding {
public:
    /// Gathers values of `property` for the node at `path`.
    ValueBinding(std::string path, const Property<C, V>& property)
        : _path(std::move(path)), _property(property) {}

    /// The node written to, or null when it is gone or not found yet.
    C* get_target() const { return _target.get(); }
    /// Sets the node written to.
    void set_target(C* target) { _target = target; }
    /// Whether this binding stands for `property` of the node at `path`.
    bool matches(const std::string& path, const Property<C, V>& property) const {
        return property.set == _property.set && property.get == _property.get && path == _path;
    }

    /// Adds `value` with `weight` (ignored when not positive).
    void add(const V& value, double weight) {
        if (weight <= 0) return;
        if (_weight <= 0) {
            _value = value;
            _weight = weight;
            return;
        }
        _weight += weight;
        _value = interpolate_value(_value, value, weight / _weight);
    }

    // See TrackBinding::apply
    void apply() override {
        if (_weight <= 0) return;
        _weight = 0;
        if (C* target = _target.get()) _property.set(*target, _value);
    }

private:
    std::string _path;
    Property<C, V> _property;
    Weak<C> _target;
    V _value{};
    double _weight = 0;
};

}  // namespace eng
