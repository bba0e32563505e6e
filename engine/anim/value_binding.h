#pragma once

#include <cstdint>
#include <string>

#include "engine/anim/track_binding.h"
#include "engine/core/object.h"
#include "engine/core/property.h"
#include "engine/math/interpolate.h"
#include "engine/scene/node.h"

namespace eng {

/// The blended value of one typed property of the object a track reaches from its node: each
/// contribution moves the gathered value towards it by its share of the weight so far, so the result is
/// the weighted mean of the contributions. The object is reached again at every write, so a node that
/// swaps the resource it holds gets the value on the new one.
template <class C, class V>
class ValueBinding final : public TrackBinding {
public:
    /// How the object is found from the node.
    using Reach = C* (*)(Node&);

    /// Gathers values of `property` for the object reached by `reach` from the node at `path`.
    ValueBinding(std::string path, const Property<C, V>& property, Reach reach)
        : _path(std::move(path)), _property(property), _reach(reach) {}

    /// The node the object is reached from, or null when it is gone or not found yet.
    Node* get_node() const { return _node.get(); }
    /// Sets the node the object is reached from.
    void set_node(Node* node) { _node = node; }
    /// Whether this binding stands for `property` reached by `reach` from the node at `path`.
    bool matches(const std::string& path, const Property<C, V>& property, Reach reach) const {
        return property.set == _property.set && property.get == _property.get && reach == _reach &&
               path == _path;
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
        if (Node* node = _node.get())
            if (C* target = _reach(*node)) _property.set(*target, _value);
    }

private:
    std::string _path;
    Property<C, V> _property;
    Reach _reach;
    Weak<Node> _node;
    V _value{};
    double _weight = 0;
};

}  // namespace eng
