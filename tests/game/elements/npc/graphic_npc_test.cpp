/*
 * Checks which animation, shadow, contrast group and sprite frames a character's graphic shows for
 * each state or type it is given. The first two tests walk tables of animations through
 * set_animation_npc and read the result at once, without stepping the tree. The last test scripts
 * the random draws, so each pick from a list of frames can be compared with a known entry. In all
 * three, the log must stay free of problems until a list is emptied on purpose.
 */
#include "game/elements/npc/graphic_npc.h"

#include <gtest/gtest.h>

#include "engine/access/accessibility_high_contrast_object.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "game/elements/npc/graphic_npc_regular_randomizer.h"
#include "game/elements/npc/npc_looks.h"
#include "tests/support/log_capture.h"
#include "tests/support/scripted_npc_draws.h"

namespace {

using Anim = Graphic_NPC::NPCAnimation;

TEST(GraphicNPC, EachCharacterAnimationPlaysItsConfiguredNameAtTheSetSpeed) {
    LogCapture log;
    eng::SceneTree tree;
    auto* npc = tree.get_root()->add_new<Graphic_NPC>("NPC");
    npc->set_sprite_frames(eng::load<eng::SpriteFrames>(Graphic_NPC::CARRIER_FRAMES_PATH));
    // Walk gets another animation's name, so the last row passes only if the name is read from
    // this field and not fixed in code.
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
    // Seven steps at 12 frames a second pass the change at step five and stop short of the one at
    // step ten, so even a two-frame animation could not have come back to this number.
    const int frame = npc->get_frame();
    tree.step_frames(7);  // at twice its 6 frames a second, a frame lasts five physics frames
    EXPECT_NE(npc->get_frame(), frame);
    EXPECT_TRUE(log.problems.empty());
}

TEST(GraphicNPC, TheShadowHidesWhilePressedOrHitAndAHitMakesTheSpriteScenery) {
    LogCapture log;
    eng::SceneTree tree;
    Graphic_NPC* npc = NPCLooks::add_crowd_graphic(*tree.get_root()->add_new<eng::Node3D>());
    tree.step_frames(1);
    auto* shadow = dynamic_cast<eng::Node3D*>(npc->get_node("Shadow"));
    // Idle is listed again after the pressed rows, because the shadow has to return and not only
    // disappear.
    const struct {
        Anim animation;
        bool shadow;
    } cases[] = {{Anim::Idle, true},        {Anim::Walk, true},        {Anim::Talk, true},
                 {Anim::Press_Idle, false}, {Anim::Press_Walk, false}, {Anim::Idle, true}};
    for (const auto& c : cases) {
        npc->set_animation_npc(c.animation);
        EXPECT_EQ(shadow->is_visible(), c.shadow) << npc->get_animation();
    }
    // Read after the pressed animations and before the hit, which shows that a press leaves the
    // group alone and Hit is what changes it.
    EXPECT_EQ(npc->get_high_contrast_sprite()->group, "neutral");
    npc->set_animation_npc(Anim::Hit);
    EXPECT_FALSE(shadow->is_visible());
    EXPECT_EQ(npc->get_high_contrast_sprite()->group, "scenery");
    EXPECT_TRUE(log.problems.empty());
}

TEST(GraphicNPCRegularRandomizer, AMadeTypeMakesItsLookOnceAndTheKindsPickWithoutMarking) {
    LogCapture log;
    // Declared before the tree, so it is destroyed after it and outlives the nodes in it.
    ScriptedNPCDraws draws;
    eng::SceneTree tree;
    Graphic_NPC* npc = NPCLooks::add_crowd_graphic(*tree.get_root()->add_new<eng::Node3D>());
    GraphicNPC_RegularRandomizer* looks = npc->get_randomizer();
    using Type = GraphicNPC_RegularRandomizer::Type;
    const auto shown = [npc] { return npc->get_sprite_frames(); };

    // Used up in order: 2 picks the follower look, 1 the fanatic look, 0 the believer look. The
    // make_type calls for None and for Believer take no draw; if either did, the later picks would
    // shift.
    draws.picks = {2, 1, 0, 2};
    looks->make_follower();
    EXPECT_EQ(looks->get_type(), Type::Magenta);
    EXPECT_EQ(shown(), looks->followers_sprite_frames[2]);
    looks->make_type(Type::None);  // records only
    EXPECT_EQ(looks->get_type(), Type::None);
    // The look from make_follower did not count as made, so this call still picks one. From here
    // on make_type leaves the look alone.
    looks->make_type(Type::BelieverFanatic);
    EXPECT_EQ(shown(), looks->fanatic_sprite_frames[1]);
    // A look made: later types change the type (and the voice) but not the look.
    looks->make_type(Type::Believer);
    EXPECT_EQ(looks->get_type(), Type::Believer);
    EXPECT_EQ(shown(), looks->fanatic_sprite_frames[1]);
    // A direct call picks again even though a look has been made; only make_type holds back.
    looks->make_believer();
    EXPECT_EQ(shown(), looks->believers_sprite_frames[0]);
    // Type and frames are set independently here: a Magenta type wearing a believer's frames.
    looks->make_custom(Type::Magenta, looks->believers_sprite_frames[2]);
    EXPECT_EQ(looks->get_type(), Type::Magenta);
    EXPECT_EQ(shown(), looks->believers_sprite_frames[2]);
    EXPECT_TRUE(log.problems.empty());

    // An empty list keeps the look, with one warning.
    looks->fanatic_sprite_frames.clear();
    // The type still changes to BelieverFanatic although there are no frames to show for it.
    looks->make_fanatic();
    EXPECT_EQ(looks->get_type(), Type::BelieverFanatic);
    EXPECT_EQ(shown(), looks->believers_sprite_frames[2]);
    EXPECT_EQ(log.problems.size(), 1u);
}

}  // namespace
