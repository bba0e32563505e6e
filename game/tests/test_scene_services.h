#pragma once

#include "engine/scene/scene_tree.h"

namespace test_scenes {

/// Starts the accessibility service for a test scene run on its own, storing nothing: the camera rig needs
/// its high-contrast controller when it becomes ready, so a scene with a rig calls this when it enters the
/// tree. A service that already runs is left as it is.
void start_accessibility(eng::SceneTree& tree);

}  // namespace test_scenes
