/*
 * Copies this node's global transform onto the remote node while its handle resolves.
 */
#include "engine/scene/remote_transform_3d.h"

namespace eng {

void RemoteTransform3D::_process(double) {
    if (Node3D* remote = remote_node.get()) remote->set_global_transform(get_global_transform());
}

}  // namespace eng
