/*
 * Passes a registration on to ResourceLoader, whose private register_resource it reaches as a
 * friend, with the path and dependency names copied into owned strings.
 */
#include "engine/scene/resource_registration.h"

#include <string>
#include <vector>

namespace eng {

ResourceRegistration::ResourceRegistration(std::string_view path, ResourceLoader::Factory factory,
                                           std::initializer_list<std::string_view> dependencies)
    : _registered(ResourceLoader::register_resource(
          std::string(path), std::move(factory),
          std::vector<std::string>(dependencies.begin(), dependencies.end()))) {}

}  // namespace eng
