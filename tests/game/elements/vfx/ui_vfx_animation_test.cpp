/*
 * Checks interface effects that free themselves when their animation ends and that allow one live
 * instance per id. The static dictionary maps an id to its current effect, so it outlasts a single
 * test and is cleared after each.
 */
#include "game/elements/vfx/ui_vfx_animation.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/animation.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"

using namespace eng;

namespace {

struct UIEffectTest : ::testing::Test {
    void TearDown() override { UI_VFX_Animation::ONLY_ONE_INSTANCE_DICTIONARY.clear(); }

    // An effect of `id` whose 0.5 s animation plays from the start.
    Weak<UI_VFX_Animation> add(const char* id) {
        auto made = std::make_unique<UI_VFX_Animation>();
        auto* player = made->add_new<AnimationPlayer>("AnimationPlayer");
        player->add_animation("pop", std::make_shared<Animation>(0.5));
        made->_animation = player;
        made->_allow_only_one_id = id;
        UI_VFX_Animation* effect = tree.get_root()->add_child(std::move(made));
        player->play("pop");
        return effect;
    }

    SceneTree tree;
};

}  // namespace

TEST_F(UIEffectTest, ANewerEffectOfTheSameIdReplacesTheOlderAndEmptyIdsNeverDo) {
    Weak<UI_VFX_Animation> first = add("coin");
    Weak<UI_VFX_Animation> plain_a = add("");
    Weak<UI_VFX_Animation> plain_b = add("");
    Weak<UI_VFX_Animation> second = add("coin");
    tree.step(1.0 / 60);
    EXPECT_EQ(first.get(), nullptr);
    EXPECT_NE(second.get(), nullptr);
    EXPECT_NE(plain_a.get(), nullptr);
    EXPECT_NE(plain_b.get(), nullptr);
    EXPECT_EQ(UI_VFX_Animation::ONLY_ONE_INSTANCE_DICTIONARY.at("coin").get(), second.get());
    // The bounds accept any scale from 0.8 to 1.5, so the test does not depend on the exact value
    // the effect gets.
    const float size = second.get()->get_scale().x;
    EXPECT_GE(size, 0.8f);
    EXPECT_LE(size, 1.5f);
}

TEST_F(UIEffectTest, AnEffectFreesItselfAndItsEntryWhenItsAnimationEnds) {
    Weak<UI_VFX_Animation> effect = add("coin");
    // 20 frames are 0.33 s, short of the 0.5 s animation; 35 frames are 0.58 s, past it.
    tree.step_frames(20);
    EXPECT_NE(effect.get(), nullptr);
    tree.step_frames(15);
    EXPECT_EQ(effect.get(), nullptr);
    EXPECT_FALSE(UI_VFX_Animation::ONLY_ONE_INSTANCE_DICTIONARY.contains("coin"));
}
