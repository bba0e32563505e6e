#pragma once

#include <initializer_list>
#include <string_view>

#include "engine/scene/resource_loader.h"

namespace eng {

/// Registers a resource factory under its path while the program starts, the way scenes register:
/// `const eng::ResourceRegistration registration{ICON_PATH, make_icon};`. The registration lasts for the run.
class ResourceRegistration {
public:
    /// Registers `factory` under `path`; a threaded load builds `dependencies` first. A path registered
    /// twice keeps the first factory and reports an error.
    ResourceRegistration(std::string_view path, ResourceLoader::Factory factory,
                         std::initializer_list<std::string_view> dependencies = {});
    /// Whether the path was free and now names this factory.
    bool is_registered() const { return _registered; }

private:
    bool _registered = false;
};

}  // namespace eng
