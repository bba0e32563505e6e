/*
 * Steers enemy shots through data shared by tag, and checks what they do on touching a finger. A
 * change to the data of one tag reaches the shots already flying under it as well as those fired
 * afterwards, while shots with another tag keep their course. The data is static, so the fixture
 * has to put it back.
 */
#include "game/systems/projectile/proj_enemy_basic_global.h"

#include <gtest/gtest.h>

#include "engine/render/visible_on_screen_notifier_3d.h"
#include "game/elements/enemy/projectiles/enemy_shot_scenes.h"
#include "game/elements/player/player.h"
#include "game/elements/player/player_token.h"
#include "tests/game/systems/projectile/shot_fixture.h"

namespace {

using enemy_shot_scenes::BASIC_GLOBAL;

struct ProjEnemyBasicGlobalTest : testing::Test, ShotFixture {
    // The entry for "boss" outlives the test, so its reversed speed would otherwise carry over
    // into the next one that uses the tag.
    ~ProjEnemyBasicGlobalTest() override { ProjEnemyBasic_Global::get_data("boss") = {}; }

    ProjEnemyBasic_Global* shoot_tagged(const std::string& tag) {
        auto* shot = shoot<ProjEnemyBasic_Global>(BASIC_GLOBAL);
        shot->set_tag(tag);
        return shot;
    }
};

TEST_F(ProjEnemyBasicGlobalTest, TagFactorReversesPresentAndLaterShotsAndKeepsThemOffScreen) {
    ProjEnemyBasic_Global* present = shoot_tagged("boss");
    ProjEnemyBasic_Global* untagged = shoot_tagged("");
    step(60);
    ASSERT_NEAR(present->get_position().z, 6.0f, 0.01f);
    ProjEnemyBasic_Global::GlobalData& boss = ProjEnemyBasic_Global::get_data("boss");
    // The shots fly at 6 units a second, so this factor makes it -3. After one more second the
    // present shot is at 6 - 3 = 3, the later one at -3, and the untagged one, still at full
    // speed, at 12.
    boss.speed_multiplier = -0.5f;
    boss.can_leave_screen = true;
    ProjEnemyBasic_Global* later = shoot_tagged("boss");
    step(60);
    EXPECT_NEAR(present->get_position().z, 3.0f, 0.01f);
    EXPECT_NEAR(later->get_position().z, -3.0f, 0.01f);
    EXPECT_NEAR(untagged->get_position().z, 12.0f, 0.01f) << "untagged shots share the common data";
    later->find_child_of_type<eng::VisibleOnScreenNotifier3D>()->screen_exited.emit();
    untagged->find_child_of_type<eng::VisibleOnScreenNotifier3D>()->screen_exited.emit();
    step(1);
    EXPECT_TRUE(later->is_inside_tree()) << "its tag lets it leave the screen";
    EXPECT_FALSE(untagged->is_inside_tree());
}

TEST_F(ProjEnemyBasicGlobalTest, HitsTheTouchedFingerAndGoesBackWhetherOrNotTheHitWasTaken) {
    auto* player = level->add_new<Player>();
    auto* first = add_victim<PlayerToken>(player, "FirstFinger", eng::Vector3(-3, 0, 0));
    auto* second = add_victim<PlayerToken>(player, "SecondFinger", eng::Vector3(3, 0, 2));
    Health::FindHealth(first)->set_immunity_mark(10.0f);
    ProjEnemyBasic_Global* on_second = shoot_tagged("");
    on_second->set_position(eng::Vector3(3, 0, 0));
    ProjEnemyBasic_Global* on_first = shoot_tagged("");
    // Each shot starts 2 units in front of its finger along z. In 30 steps it could cover 3 units,
    // so both have met their target by then.
    on_first->set_position(eng::Vector3(-3, 0, -2));
    step(30);
    EXPECT_FLOAT_EQ(taken(second), 1.0f);
    EXPECT_FLOAT_EQ(taken(first), 0.0f) << "immune";
    EXPECT_FALSE(on_second->is_inside_tree());
    // Immunity prevents the damage but does not let the shot through: it leaves the tree as after
    // a hit that counted.
    EXPECT_FALSE(on_first->is_inside_tree());
}

}  // namespace
