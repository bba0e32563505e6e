#pragma once

#include <string>

#include "engine/math/color.h"
#include "engine/ui/control.h"
#include "engine/ui/label.h"
#include "engine/ui/range.h"

/// A value shown against its range: an id label, the range's ends, the value, its place in the range as a
/// fraction, a bar, and controls shown only below or above the range.
class DisplayFloat : public eng::Clones<DisplayFloat, eng::Control> {
public:
    eng::Weak<eng::Label> label_id;             ///< the id, or none
    eng::Weak<eng::Label> label_min;            ///< the range's start, or none
    eng::Weak<eng::Label> label_max;            ///< the range's end, or none
    eng::Weak<eng::Label> label_value;          ///< the value, or none
    eng::Weak<eng::Label> label_value_percent;  ///< the value's fraction of the range, or none
    eng::Weak<eng::Range> progress_bar;         ///< the value on a bar, or none
    eng::Weak<eng::Control> enable_bellow_min;  ///< shown only below the range
    eng::Weak<eng::Control> enable_above_max;   ///< shown only above the range

    /// Shows `value` in `min_value` to `max_value` with `amount_digits` decimals, the bar tinted `color`.
    void set_display(const std::string& id, double min_value, double max_value, double value,
                     eng::Color color = eng::Color::WHITE, int amount_digits = 0);
    /// Shows a new value in the same range.
    void set_display_value(double value);
    /// The value with the display's decimals ("%.*f").
    std::string value_to_str(double value) const;
    /// Where `value` lies in the range: 0 at its start, 1 at its end, not clamped. With an empty range, 0
    /// below it and 1 at or above it.
    double fraction_of_range(double value) const;

private:
    double _min = 0.0;
    double _max = 1.0;
    double _value = 0.0;
    int _amount_digits = 0;
};
