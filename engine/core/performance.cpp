/*
 * Keeps named getters in one process-wide list, in the order added, and calls a getter only when
 * its value is asked for. Adding an id twice or removing an unknown one is reported through
 * `push_error` and leaves the list unchanged.
 */
#include "engine/core/performance.h"

#include <algorithm>
#include <utility>

namespace eng {

namespace {
struct Monitor {
    std::string id;
    Callable<double()> getter;
};
std::vector<Monitor>& monitors() {
    static std::vector<Monitor> list;
    return list;
}
// A linear search; the iterator it returns is good only until the list next changes.
auto find(const std::string& id) {
    return std::find_if(monitors().begin(), monitors().end(), [&](const Monitor& m) { return m.id == id; });
}
}  // namespace

void Performance::add_custom_monitor(const std::string& id, Callable<double()> getter) {
    if (find(id) != monitors().end()) {
        push_error(str("Custom monitor with id '", id, "' already exists."));
        return;
    }
    monitors().push_back({id, std::move(getter)});
}

void Performance::remove_custom_monitor(const std::string& id) {
    auto it = find(id);
    if (it == monitors().end()) {
        push_error(str("Custom monitor with id '", id, "' doesn't exist."));
        return;
    }
    monitors().erase(it);
}

bool Performance::has_custom_monitor(const std::string& id) {
    return find(id) != monitors().end();
}

double Performance::get_custom_monitor(const std::string& id) {
    auto it = find(id);
    // The lookup test comes first, as the end iterator has no getter to ask.
    if (it == monitors().end() || !it->getter.is_valid()) return 0.0;
    return it->getter.call();
}

std::vector<std::string> Performance::get_custom_monitor_names() {
    std::vector<std::string> names;
    for (const auto& m : monitors()) names.push_back(m.id);
    return names;
}

}  // namespace eng
