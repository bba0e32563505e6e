#pragma once

#include <string>
#include <string_view>

#include "engine/core/object.h"

namespace eng {

/// The platform's own components (games services, store plugins) by name, as a platform build registers
/// them at start-up. The desktop build registers none; tests register their fakes.
class PlatformSingletons {
public:
    /// Makes `singleton` findable under `name` until it is freed or unregistered.
    static void register_singleton(std::string_view name, Object* singleton);
    /// Forgets the singleton of `name`.
    static void unregister_singleton(std::string_view name);
    /// Whether a live singleton is registered under `name`.
    static bool has_singleton(std::string_view name) { return get_singleton(name) != nullptr; }
    /// The singleton of `name`, or null.
    static Object* get_singleton(std::string_view name);
};

}  // namespace eng
