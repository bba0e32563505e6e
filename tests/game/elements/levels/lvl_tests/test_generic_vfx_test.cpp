/*
 * Kills the scene's Health and checks that one effect appears as a sibling, one unit above the
 * scene and without its rotation.
 */
#include "game/elements/levels/lvl_tests/test_generic_vfx.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/scene/packed_scene.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "game/systems/health/health.h"
#include "tests/support/log_capture.h"

namespace {

TEST(TestGenericVfxScene, AHitSpawnsTheEffectBesideItUnrotated) {
    LogCapture log;
    eng::SceneTree tree;
    eng::Node* root =
        tree.get_root()->add_child(eng::load<eng::PackedScene>(TestGenericVfx::SCENE_PATH)->instantiate());
    auto* scene = root->find_child_of_type<TestGenericVfx>();
    scene->set_position(eng::Vector3(2.0f, 0.0f, -1.0f));
    // The turn makes the last check meaningful: an effect that took over the scene's rotation
    // would not come out at zero.
    scene->rotate_y(1.0f);
    tree.step_frames(1);
    // Children added after this count are the ones the hit produced, so the effect is found
    // without knowing its type or name.
    const int before = root->get_child_count();
    scene->find_child_of_type<Health>()->damage_kill();
    tree.step_frames(1);
    std::vector<eng::Node3D*> effects;
    for (int i = before; i < root->get_child_count(); ++i)
        if (auto* effect = dynamic_cast<eng::Node3D*>(root->get_child(i))) effects.push_back(effect);
    ASSERT_EQ(effects.size(), 1u);
    for (eng::Node3D* effect : effects) {
        EXPECT_EQ(effect->get_position(), eng::Vector3(2.0f, 1.0f, -1.0f));
        EXPECT_EQ(effect->get_rotation(), eng::Vector3());
    }
}

}  // namespace
