/*
 * Derives an identifier from the path and supplies the failing duplicate for types that do not
 * override it.
 */
#include "engine/scene/resource.h"

#include "engine/core/log.h"

namespace eng {

std::string Resource::get_id_from_path() const {
    const std::size_t slash = _path.find_last_of('/');
    // Without a slash the whole path is the identifier; a trailing slash gives an empty one.
    return slash == std::string::npos ? _path : _path.substr(slash + 1);
}

std::shared_ptr<Resource> Resource::duplicate() const {
    push_error("This resource type cannot be duplicated: it does not derive through ResourceClones.");
    return nullptr;
}

}  // namespace eng
