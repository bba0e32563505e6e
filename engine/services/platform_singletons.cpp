/*
 * Keeps one process-wide map from name to weak reference. Nothing here owns a singleton, and no
 * lock guards the map.
 */
#include "engine/services/platform_singletons.h"

#include <cassert>
#include <map>

namespace eng {

namespace {

std::map<std::string, Weak<Object>, std::less<>>& registry() {
    static std::map<std::string, Weak<Object>, std::less<>> singletons;
    return singletons;
}

}  // namespace

void PlatformSingletons::register_singleton(std::string_view name, Object* singleton) {
    assert(singleton);
    // A second registration under the same name replaces the first.
    registry()[std::string(name)] = singleton;
}

void PlatformSingletons::unregister_singleton(std::string_view name) {
    auto it = registry().find(name);
    if (it != registry().end()) registry().erase(it);
}

Object* PlatformSingletons::get_singleton(std::string_view name) {
    auto it = registry().find(name);
    // An unknown name and a freed object both come out as null.
    return it == registry().end() ? nullptr : it->second.get();
}

}  // namespace eng
