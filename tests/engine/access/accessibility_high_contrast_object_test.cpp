#include "engine/access/accessibility_high_contrast_object.h"

#include <gtest/gtest.h>

#include "engine/access/accessibility.h"
#include "engine/core/log.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"

using namespace eng;

TEST(AccessibilityHighContrastObject, FollowsTheControllerWhileInTheTreeAndItsOwnGroup) {
    SceneTree tree;
    Accessibility& access = Accessibility::of(tree);
    access.initialize(
        nullptr, [](const std::string&) {}, [] { return std::string(); });
    auto* node = tree.get_root()->add_child(std::make_unique<AccessibilityHighContrastObject>());
    int changes = 0;
    node->any_high_contrast_change.connect([&] { ++changes; });

    EXPECT_FALSE(node->is_high_contrast());
    access.set_high_contrast_enabled(true);
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(node->is_high_contrast());
    EXPECT_EQ(node->get_color(), access.high_contrast_controller()->get_group_color("neutral"));

    node->change_group("danger");
    node->change_group("danger");
    EXPECT_EQ(changes, 2);
    access.set_high_contrast_group_color("danger", Color::RED);
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(node->get_color(), Color::RED);

    int errors = 0;
    int id = Log::add_listener([&](const LogLine& line) { errors += line.level == LogLevel::Error; });
    node->change_group("boss");
    Log::remove_listener(id);
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(node->group, "danger");

    std::unique_ptr<Node> taken = tree.get_root()->remove_child(node);
    access.set_high_contrast_enabled(false);
    EXPECT_EQ(changes, 3) << "out of the tree it listens to nothing";
}
