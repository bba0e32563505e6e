#pragma once

#include <algorithm>
#include <cassert>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animation_mixer.h"
#include "engine/anim/animation_track.h"
#include "engine/anim/value_binding.h"
#include "engine/core/property.h"
#include "engine/math/interpolate.h"

namespace eng {

/// The node itself as the object a value track animates, when it is a C.
template <class C>
C* reach_node(Node& node) {
    return dynamic_cast<C*>(&node);
}

/// A track that sets one typed property from keys, through the property's setter, on the node at its path
/// or on an object that node holds (its material, say). Before the first key it holds the first value,
/// after the last key the last one. Booleans always step.
template <class C, class V>
class ValueTrack final : public AnimationTrack {
public:
    /// How the object is found from the node.
    using Reach = typename ValueBinding<C, V>::Reach;

    /// One key: a value at a time in seconds.
    struct Key {
        double time;  ///< Seconds from the start.
        V value;      ///< The value at that time.
    };

    /// A track on `property` of the object `reach` finds from the node at `path`.
    ValueTrack(std::string path, const Property<C, V>& property, Interpolation interpolation, Reach reach)
        : AnimationTrack(std::move(path)),
          _property(property),
          _reach(reach),
          _interpolation(interpolation) {}

    /// Adds a key (replacing one at the same time); keys stay sorted by time.
    ValueTrack& insert_key(double time, const V& value) {
        auto it = std::lower_bound(_keys.begin(), _keys.end(), time,
                                   [](const Key& k, double t) { return k.time < t; });
        if (it != _keys.end() && it->time == time) {
            it->value = value;
        } else {
            _keys.insert(it, Key{time, value});
        }
        return *this;
    }
    /// The value of key `index`.
    const V& get_key_value(int index) const { return _keys[static_cast<std::size_t>(index)].value; }
    /// How values move between keys.
    Interpolation get_interpolation() const { return _interpolation; }
    /// Sets how values move between keys.
    void set_interpolation(Interpolation interpolation) { _interpolation = interpolation; }
    /// The property the track sets.
    const Property<C, V>& get_property() const { return _property; }

    /// The value at `time` (the track must have a key).
    V sample(double time) const {
        assert(!_keys.empty() && "sampling a track without keys");
        auto next = std::upper_bound(_keys.begin(), _keys.end(), time,
                                     [](double t, const Key& k) { return t < k.time; });
        if (next == _keys.begin()) return _keys.front().value;
        if (next == _keys.end()) return _keys.back().value;
        const std::size_t j = static_cast<std::size_t>(next - _keys.begin());
        const Key& a = _keys[j - 1];
        const Key& b = _keys[j];
        if (_interpolation == Interpolation::Step || is_discrete_value_v<V>) return a.value;
        if (_interpolation == Interpolation::Linear)
            return interpolate_value(a.value, b.value, (time - a.time) / (b.time - a.time));
        const Key& before = _keys[j >= 2 ? j - 2 : j - 1];
        const Key& after = _keys[j + 1 < _keys.size() ? j + 1 : j];
        return interpolate_cubic(before.value, a.value, b.value, after.value, before.time, a.time, b.time,
                                 after.time, time);
    }

    // See AnimationTrack::get_key_count
    int get_key_count() const override { return static_cast<int>(_keys.size()); }
    // See AnimationTrack::get_key_time
    double get_key_time(int index) const override { return _keys[static_cast<std::size_t>(index)].time; }
    // See AnimationTrack::clone
    std::unique_ptr<AnimationTrack> clone() const override { return std::make_unique<ValueTrack>(*this); }
    // See AnimationTrack::blend
    void blend(AnimationMixer& mixer, double time, double weight) const override {
        if (_keys.empty()) return;
        if (ValueBinding<C, V>* binding = mixer.value_binding(*this, _property, _reach))
            binding->add(sample(time), weight);
    }

private:
    Property<C, V> _property;
    Reach _reach;
    Interpolation _interpolation;
    std::vector<Key> _keys;
};

}  // namespace eng
