/*
 * These tests switch high contrast on and off and check how the silhouette node changes the sprite
 * it points at, then gives the sprite its old look back. The fixture builds a scene tree, a sprite
 * and the silhouette, and the tests act through the tree's accessibility service and read the
 * result off the sprite. The remaining tests cover a silhouette that leaves the tree while its
 * effect is applied and one that has no sprite.
 */
#include "game/elements/enemy/bosses/boss_sillouette_high_contrast.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/access/accessibility.h"
#include "engine/render/sprite_3d.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "tests/support/log_capture.h"

namespace {

// A boss sprite with its own depth test off and priority `priority`, and its silhouette beside it.
struct SilhouetteWorld {
    // The silhouette gets its sprite before it enters the tree, since a silhouette added without
    // one logs an error. The tree owns both nodes, so the two raw pointers stay valid while the
    // nodes remain in it.
    explicit SilhouetteWorld(int priority) {
        access.initialize(
            nullptr, [](const std::string&) {}, [] { return std::string(); });
        sprite = tree.get_root()->add_new<eng::Sprite3D>("Boss");
        sprite->set_render_priority(priority);
        auto made = std::make_unique<BossSilhouetteHighContrast>();
        made->sprite = sprite;
        silhouette = tree.get_root()->add_child(std::move(made));
    }

    eng::SceneTree tree;
    // Must stay below tree, because its initializer reads that member.
    eng::Accessibility& access = eng::Accessibility::of(tree);
    eng::Sprite3D* sprite = nullptr;
    BossSilhouetteHighContrast* silhouette = nullptr;
};

struct PriorityCase {
    int own;
    int drawn;
};

class SilhouettePriority : public ::testing::TestWithParam<PriorityCase> {};

TEST_P(SilhouettePriority, HighContrastDrawsOverEverythingAtLeastAtItsPriorityAndOffRestores) {
    SilhouetteWorld world(GetParam().own);
    world.access.set_high_contrast_enabled(true);
    EXPECT_TRUE(world.sprite->is_no_depth_test());
    EXPECT_EQ(world.sprite->get_render_priority(), GetParam().drawn);
    world.access.set_high_contrast_enabled(false);
    EXPECT_FALSE(world.sprite->is_no_depth_test());
    EXPECT_EQ(world.sprite->get_render_priority(), GetParam().own);
}

// The drawn priority is the larger of the sprite's own and 5: 0 is raised to 5, while 5 and 9 stay
// as they are.
INSTANTIATE_TEST_SUITE_P(Priorities, SilhouettePriority,
                         ::testing::Values(PriorityCase{0, 5}, PriorityCase{5, 5}, PriorityCase{9, 9}));

TEST(BossSilhouetteHighContrast, LeavingWhileAppliedRestoresTheSpriteSoAReentryRemembersItsOwnLook) {
    SilhouetteWorld world(2);
    world.access.set_high_contrast_enabled(true);
    std::unique_ptr<eng::Node> taken = world.tree.get_root()->remove_child(world.silhouette);
    EXPECT_FALSE(world.sprite->is_no_depth_test());
    EXPECT_EQ(world.sprite->get_render_priority(), 2);
    // Contrast goes off while the silhouette is outside the tree, so it re-enters with the effect
    // off. Had leaving not restored the sprite, the re-entry would take priority 5 and the
    // disabled depth test for the sprite's own look.
    world.access.set_high_contrast_enabled(false);
    world.tree.get_root()->add_child(std::move(taken));
    world.access.set_high_contrast_enabled(true);
    world.access.set_high_contrast_enabled(false);
    EXPECT_FALSE(world.sprite->is_no_depth_test());
    EXPECT_EQ(world.sprite->get_render_priority(), 2);
}

TEST(BossSilhouetteHighContrast, WithoutASpriteItReportsOneError) {
    eng::SceneTree tree;
    LogCapture log;
    tree.get_root()->add_new<BossSilhouetteHighContrast>("Silhouette");
    EXPECT_EQ(log.problems.size(), 1u);
}

}  // namespace
