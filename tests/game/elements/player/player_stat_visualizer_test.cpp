/*
 * An arrow node is given vectors, and its basis and sprite colour are checked for direction,
 * stretch and tint.
 */
#include "game/elements/player/player_stat_visualizer.h"

#include <gtest/gtest.h>

#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"

namespace {

struct PlayerStatVisualizerTest : testing::Test {
    eng::SceneTree tree;
    PlayerStatVisualizer* arrow = nullptr;
    eng::Sprite3D* sprite = nullptr;

    PlayerStatVisualizerTest() {
        auto made = std::make_unique<PlayerStatVisualizer>();
        // The sprite is added before the arrow enters the tree, where it takes on the arrow's
        // colour.
        sprite = made->add_new<eng::Sprite3D>();
        arrow = tree.get_root()->add_child(std::move(made));
    }
};

TEST_F(PlayerStatVisualizerTest, PointsAlongTheVectorStretchedByItsMappedLengthAndWhitensAtTheTop) {
    EXPECT_EQ(sprite->get_modulate(), arrow->color);
    const struct {
        eng::Vector3 v;
        float stretch;
        bool white;
    } cases[] = {{eng::Vector3(2, 0, 0), 8.01f, false}, {eng::Vector3(0, 0, -5), 20.01f, true}};
    for (const auto& c : cases) {
        arrow->visualize_vector3(c.v);
        const eng::Basis basis = arrow->get_basis();
        EXPECT_TRUE((-basis.get_column(2)).normalized().is_equal_approx(c.v.normalized()));
        EXPECT_NEAR(basis.get_column(2).length(), c.stretch, 1e-3f);
        EXPECT_EQ(sprite->get_modulate() == eng::Color::WHITE, c.white);
    }
    // A zero vector keeps the 0.01, so the basis does not collapse, and the colour goes halfway to
    // black.
    arrow->visualize_vector3(eng::Vector3());
    EXPECT_NEAR(arrow->get_basis().get_column(2).length(), 0.01f, 1e-5f);
    EXPECT_EQ(sprite->get_modulate(), arrow->color.lerp(eng::Color::BLACK, 0.5f));
}

}  // namespace
