#include "game/elements/npc/graphic_npc.h"

#include <gtest/gtest.h>

#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "tests/support/log_capture.h"

namespace {

using Anim = Graphic_NPC::NPCAnimation;

TEST(GraphicNPC, EachCharacterAnimationPlaysItsConfiguredNameAtTheSetSpeed) {
    LogCapture log;
    eng::SceneTree tree;
    auto* npc = tree.get_root()->add_new<Graphic_NPC>("NPC");
    npc->set_sprite_frames(eng::load<eng::SpriteFrames>(Graphic_NPC::CARRIER_FRAMES_PATH));
    npc->anim_walk = "press_walk";
    const struct {
        Anim animation;
        const char* plays;
    } cases[] = {{Anim::Idle, "idle"},
                 {Anim::Hit, "hit"},
                 {Anim::Press_Idle, "press_idle"},
                 {Anim::Press_Walk, "press_walk"},
                 {Anim::Talk, "talk"},
                 {Anim::Walk, "press_walk"}};
    for (const auto& c : cases) {
        npc->set_animation_npc(c.animation);
        EXPECT_EQ(npc->get_animation(), c.plays);
        EXPECT_TRUE(npc->is_playing());
    }
    npc->play_animation("walk");
    npc->set_animation_speed(2.0);
    EXPECT_EQ(npc->get_animation(), "walk");
    const int frame = npc->get_frame();
    tree.step_frames(7);  // at twice its 6 frames a second, a frame lasts five physics frames
    EXPECT_NE(npc->get_frame(), frame);
    EXPECT_TRUE(log.problems.empty());
}

}  // namespace
