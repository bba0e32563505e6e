/*
 * Derives a plain element's visibility from its index and leaves fill, animation and links to
 * overriding kinds.
 */
#include "game/systems/ui/progress_bar_indexed_element.h"

void ProgressBarIndexedElement::set_state(int index, int max, int /*fill*/, bool /*imediate*/) {
    set_visible(index < max);
}

void ProgressBarIndexedElement::link_parts_as_in(const ProgressBarIndexedElement& /*original*/) {}
