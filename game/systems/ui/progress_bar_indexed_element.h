#pragma once

#include "engine/ui/control.h"

/// One element of a discrete row (`ProgressBarIndexed`): shown while its index is within the row's maximum.
/// Kinds override `set_state` to show that it is lit as well.
class ProgressBarIndexedElement : public eng::Clones<ProgressBarIndexedElement, eng::Control> {
public:
    /// Element `index` of a row showing `max` elements with the first `fill` lit; `imediate` skips any
    /// animation.
    virtual void set_state(int index, int max, int fill, bool imediate);
    /// Points the links at the parts of this element, a copy of `original` (a kind with links overrides it).
    virtual void link_parts_as_in(const ProgressBarIndexedElement& original);
};
