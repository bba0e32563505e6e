/*
 * Checks the arc used for jumps, first as a plain function of progress from 0 to 1, then as a
 * tween step that writes it into a node's property.
 */
#include "game/systems/math/tween_utils.h"

#include <gtest/gtest.h>

#include "engine/scene/node_3d.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"

using namespace eng;

TEST(TweenUtils, JumpPointStartsAtTheOriginPeaksAtTheMiddleAndEndsAtTheDestination) {
    const Vector3 o(0, 0, 0), d(4, 0, 0), j(0, 2, 0);
    struct Case {
        float v;
        Vector3 point;
    };
    // The height follows a parabola: at 0.25 it is 4 * 0.25 * 0.75 * 2 = 1.5.
    for (const Case& c :
         {Case{0, o}, Case{0.25f, Vector3(1, 1.5f, 0)}, Case{0.5f, Vector3(2, 2, 0)}, Case{1, d}}) {
        EXPECT_TRUE(TweenUtils::get_jump_point(o, d, j, c.v).is_equal_approx(c.point)) << c.v;
    }
    EXPECT_TRUE(TweenUtils::get_jump_point(Vector2(0, 0), Vector2(2, 0), Vector2(0, -1), 0.5f)
                    .is_equal_approx(Vector2(1, -1)));
}

TEST(TweenUtils, JumpStepWritesThePropertyAndDoesNothingOnceTheNodeIsGone) {
    SceneTree tree;
    auto* node = tree.get_root()->add_new<Node3D>();
    // The tween comes from the tree and not from the node, so it can go on after the node is
    // freed.
    std::shared_ptr<Tween> tween = tree.create_tween();
    TweenUtils::tween_jump_vector3<Node3D>(node, *tween, prop::position, Vector3(), Vector3(2, 0, 0),
                                           Vector3(0, 1, 0), 1.0);
    // Keeps the tween alive beyond the jump: 1.25 s have passed at the last check, out of 2.
    tween->tween_interval(1.0);
    tree.step(0.5);
    EXPECT_TRUE(node->get_position().is_equal_approx(Vector3(1, 1, 0)));
    node->queue_free();
    tree.step(0.25);
    tree.step(0.5);
    EXPECT_TRUE(tween->is_valid()) << "the rest of the tween goes on";
}
