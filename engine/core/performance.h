#pragma once

#include <string>
#include <vector>

#include "engine/core/callable.h"

namespace eng {

/// Engine performance monitors: named custom values read by the developer tools.
class Performance {
public:
    /// Adds a monitor; an id that exists already is refused with an error.
    static void add_custom_monitor(const std::string& id, Callable<double()> getter);
    /// Removes a monitor; an unknown id is refused with an error.
    static void remove_custom_monitor(const std::string& id);
    /// Whether a monitor with this id exists.
    static bool has_custom_monitor(const std::string& id);
    /// The monitor's current value (0 for an unknown id or an invalid getter).
    static double get_custom_monitor(const std::string& id);
    /// Every monitor id, in the order added.
    static std::vector<std::string> get_custom_monitor_names();
};

}  // namespace eng
