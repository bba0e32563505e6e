#pragma once

#include "engine/core/property.h"
#include "engine/scene/property_names.h"
#include "engine/ui/control.h"

namespace eng {

/// A value between a minimum and a maximum, snapped to a step: what sliders, scroll bars and progress
/// bars share. Setting it clamps and snaps it and emits `value_changed` when it moved (not by
/// `set_value_no_signal`).
class Range : public Clones<Range, Control> {
public:
    Range() = default;

    /// The value.
    double get_value() const { return _value; }
    void set_value(double value);
    /// Sets the value (clamped and snapped) without `value_changed`.
    void set_value_no_signal(double value);
    /// The lowest value.
    double get_min() const { return _min; }
    void set_min(double min);
    /// The highest value.
    double get_max() const { return _max; }
    void set_max(double max);
    /// Values snap to min + k * step (0: no snapping).
    double get_step() const { return _step; }
    void set_step(double step);
    /// Part of the range one page covers (a scroll bar's visible part); the value stays at most max - page.
    double get_page() const { return _page; }
    void set_page(double page);
    /// Whether values round to whole numbers.
    bool is_using_rounded_values() const { return _rounded; }
    void set_use_rounded_values(bool rounded);
    /// Where the value lies between min and max, 0..1.
    double get_as_ratio() const;
    /// Sets the value from a ratio 0..1.
    void set_as_ratio(double ratio);

    /// Emitted when the value moved.
    Signal<double> value_changed;
    /// Emitted when min, max, step or page changed.
    Signal<> changed;

protected:
    /// After the value moved (before `value_changed`).
    virtual void _value_changed(double /*value*/) {}

private:
    double valid(double value) const;
    void settings_changed();

    double _value = 0.0;
    double _min = 0.0;
    double _max = 100.0;
    double _step = 1.0;
    double _page = 0.0;
    bool _rounded = false;
};

namespace prop::ui {

/// The value of a range (progress bars, sliders, scroll bars).
inline constexpr Property<Range, double> value{[](const Range& r) { return r.get_value(); },
                                               [](Range& r, const double& v) { r.set_value(v); }, "value"};

}  // namespace prop::ui

/// Range's handles by name.
inline const PropertyNames<prop::ui::value> range_property_names;

}  // namespace eng
