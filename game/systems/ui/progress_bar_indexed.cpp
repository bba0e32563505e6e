/*
 * Grows a row of elements to the wanted maximum and passes the row's state to each by index.
 * Elements are kept as weak links, and copies join both that list and the local one. Surplus
 * elements stay in the row and get an index at or past the maximum.
 */
#include "game/systems/ui/progress_bar_indexed.h"

void ProgressBarIndexed::_ready() {
    collect_elements();
}

void ProgressBarIndexed::collect_elements() {
    // An empty list means not collected yet, so the search is repeated until the container has an
    // element.
    if (!_elements->empty()) return;
    eng::Control* container = _elements_container.get();
    if (!container) return;
    for (ProgressBarIndexedElement* element :
         container->find_children_of_type<ProgressBarIndexedElement>(false))
        _elements->push_back(element);
}

std::vector<ProgressBarIndexedElement*> ProgressBarIndexed::get_elements() {
    collect_elements();
    std::vector<ProgressBarIndexedElement*> elements;
    for (const eng::Weak<ProgressBarIndexedElement>& element : *_elements)
        if (ProgressBarIndexedElement* live = element.get()) elements.push_back(live);
    return elements;
}

void ProgressBarIndexed::set_values(int max, int fill, bool imediate) {
    std::vector<ProgressBarIndexedElement*> elements = get_elements();
    eng::Control* container = _elements_container.get();
    if (!elements.empty() && container) {
        const ProgressBarIndexedElement& first = *elements.front();
        while (int(elements.size()) < max) {
            std::unique_ptr<eng::Node> copy = first.duplicate();
            auto* element = static_cast<ProgressBarIndexedElement*>(copy.get());
            // Must precede set_state, or the copy would drive the first element's parts.
            element->link_parts_as_in(first);
            container->add_child(std::move(copy));
            _elements->push_back(element);
            elements.push_back(element);
        }
    }
    // With five elements, maximum 3 and fill 2, indexes 0 and 1 are lit, 2 is unlit, and 3 and 4
    // lie beyond the row.
    for (std::size_t i = 0; i < elements.size(); ++i) elements[i]->set_state(int(i), max, fill, imediate);
}
