#pragma once

#include <vector>

#include "engine/core/run_state.h"
#include "engine/ui/control.h"
#include "game/systems/ui/progress_bar_indexed_element.h"

/// A row of discrete elements shown and lit by index: `max` elements shown (the first copied as needed),
/// the first `fill` of them lit. Its elements are the `ProgressBarIndexedElement` children of
/// `_elements_container`, collected once.
class ProgressBarIndexed : public eng::Clones<ProgressBarIndexed, eng::Control> {
public:
    eng::Weak<eng::Control> _elements_container;  ///< holds the elements

    /// Shows `max` elements with the first `fill` lit; `imediate` skips the elements' animations.
    void set_values(int max, int fill, bool imediate);
    /// The elements, in order.
    std::vector<ProgressBarIndexedElement*> get_elements();

protected:
    // See Node::_ready
    void _ready() override;

private:
    void collect_elements();

    eng::RunState<std::vector<eng::Weak<ProgressBarIndexedElement>>> _elements;
};
