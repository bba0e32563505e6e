/*
 * Starts a tree's accessibility service at most once, with a save function that drops its text and
 * no owner object.
 */
#include "game/tests/test_scene_services.h"

#include <string>

#include "engine/access/accessibility.h"

namespace test_scenes {

void start_accessibility(eng::SceneTree& tree) {
    eng::Accessibility& access = eng::Accessibility::of(tree);
    if (access.is_initialized()) return;
    access.initialize(
        nullptr, [](const std::string&) {}, [] { return std::string(); });
}

}  // namespace test_scenes
