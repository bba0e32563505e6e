#pragma once

#include <memory>

#include "engine/scene/resource.h"

/// A tuning number that other tuning numbers can scale and offset, so that one base number feeds many.
class FloatValue : public eng::ResourceClones<FloatValue> {
public:
    /// A value of 0 with no links.
    FloatValue() = default;
    /// A value holding `value` with no links.
    explicit FloatValue(float value) : _value(value) {}

    /// The stored number times the value of `multiply` (1 without) plus the value of `add` (0 without).
    /// A link that leads back to a value being read is refused with an error and counts as absent.
    float get_value() const;
    /// Stores the number.
    void set_value(float value) { _value = value; }

    // Links
    std::shared_ptr<FloatValue> multiply;  ///< scale
    std::shared_ptr<FloatValue> add;       ///< offset

private:
    float read_link(const std::shared_ptr<FloatValue>& link, float absent) const;

    float _value = 0.0f;
    mutable bool _reading = false;
};
