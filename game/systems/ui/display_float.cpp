/*
 * Writes a value and its range to optional labels, a bar and two out-of-range controls, passing
 * over those that are unset or freed. set_display stores the range and the decimals before it
 * hands the value to set_display_value, which formats and compares with them.
 */
#include "game/systems/ui/display_float.h"

#include <cstdio>

#include "engine/core/str.h"

namespace {

void set_label(const eng::Weak<eng::Label>& label, const std::string& text) {
    if (eng::Label* shown = label.get()) shown->set_text(text);
}

void show_when(const eng::Weak<eng::Control>& control, bool shown) {
    if (eng::Control* live = control.get()) live->set_visible(shown);
}

}  // namespace

void DisplayFloat::set_display(const std::string& id, double min_value, double max_value, double value,
                               eng::Color color, int amount_digits) {
    _min = min_value;
    _max = max_value;
    _amount_digits = amount_digits;
    set_label(label_id, id);
    set_label(label_min, value_to_str(_min));
    set_label(label_max, value_to_str(_max));
    if (eng::Range* bar = progress_bar.get()) bar->set_modulate(color);
    set_display_value(value);
}

void DisplayFloat::set_display_value(double value) {
    _value = value;
    set_label(label_value, value_to_str(_value));
    // This label gets the plain fraction, not a percentage, and ignores _amount_digits: 15 in a
    // range of 10 to 20 gives 0.5.
    set_label(label_value_percent, eng::num_to_string(fraction_of_range(_value)));
    if (eng::Range* bar = progress_bar.get()) {
        bar->set_min(_min);
        bar->set_max(_max);
        bar->set_value(_value);
    }
    // Both comparisons are strict, so a value exactly on either end shows neither control.
    show_when(enable_bellow_min, _value < _min);
    show_when(enable_above_max, _value > _max);
}

std::string DisplayFloat::value_to_str(double value) const {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", _amount_digits, value);
    return text;
}

double DisplayFloat::fraction_of_range(double value) const {
    // Equal ends would make the division below divide by zero.
    if (_max == _min) return value < _min ? 0.0 : 1.0;
    return (value - _min) / (_max - _min);
}
