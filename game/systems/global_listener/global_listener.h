#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/callable.h"
#include "engine/core/variant.h"

/// A bus of named variables for the whole run: anybody publishes a value under a name, and the callables
/// subscribed to that name are called with it.
class GlobalListener {
public:
    /// A subscriber, called with the published value.
    using VarCallable = eng::Callable<void(const eng::Variant&)>;

    /// Stores the value and calls every subscriber of the name with it, in order of subscription (also
    /// when the value did not change); subscribers whose object is gone are dropped.
    static void set_var(const std::string& var_id, const eng::Variant& value);
    /// The value, or false when the name was never published.
    static eng::Variant get_var(const std::string& var_id);
    /// Whether the name was ever published.
    static bool has_var(const std::string& var_id);
    /// Subscribes a callable to a name; an invalid callable or one already subscribed is ignored.
    static void add_callable(const std::string& var_id, const VarCallable& callable);
    /// Unsubscribes a callable; an invalid or unknown callable is ignored.
    static void remove_callable(const std::string& var_id, const VarCallable& callable);
    /// Calls the subscribers of the name with its current value again.
    static void emit_var_changed(const std::string& var_id);

private:
    static void call_subscribers(const std::string& var_id, const eng::Variant& value);

    static std::map<std::string, eng::Variant> _values;
    static std::map<std::string, std::vector<VarCallable>> _callables;
};
