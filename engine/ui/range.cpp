/*
 * Keeps a value snapped and clamped: every setter passes it through the same check, and changes to
 * the limits refit the stored value.
 */
#include "engine/ui/range.h"

#include <algorithm>
#include <cmath>

namespace eng {

double Range::valid(double value) const {
    double v = value;
    // Steps count from the minimum: min 1, step 2 and value 4.2 give 5.
    if (_step > 0.0) v = _min + std::round((v - _min) / _step) * _step;
    if (_rounded) v = std::round(v);
    // Clamping comes last, so a maximum off the step grid stays reachable. A page larger than the
    // range pins the value to the minimum.
    return std::clamp(v, _min, std::max(_min, _max - _page));
}

void Range::set_value(double value) {
    const double v = valid(value);
    if (v == _value) return;
    _value = v;
    _value_changed(v);
    value_changed.emit(v);
}

void Range::set_value_no_signal(double value) {
    _value = valid(value);
}

void Range::settings_changed() {
    // The refit may move the value, yet only `changed` is emitted.
    _value = valid(_value);
    changed.emit();
}

void Range::set_min(double min) {
    _min = min;
    settings_changed();
}

void Range::set_max(double max) {
    _max = max;
    settings_changed();
}

void Range::set_step(double step) {
    _step = step;
    settings_changed();
}

void Range::set_page(double page) {
    _page = page;
    settings_changed();
}

void Range::set_use_rounded_values(bool rounded) {
    _rounded = rounded;
    settings_changed();
}

double Range::get_as_ratio() const {
    const double span = _max - _min;
    return span > 0.0 ? std::clamp((_value - _min) / span, 0.0, 1.0) : 0.0;
}

void Range::set_as_ratio(double ratio) {
    set_value(_min + ratio * (_max - _min));
}

}  // namespace eng
