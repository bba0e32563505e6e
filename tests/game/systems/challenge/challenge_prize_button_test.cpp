/*
 * Dresses a ChallengePrizeButton as a health or weapon prize, then completes the hold by emitting
 * its signal and checks what the player received. The fixture builds the button in code, giving it
 * the icon, background and two labels it writes to. The last test covers what the button refuses:
 * a scene that is not a weapon, and a weapon that is null.
 */
#include "game/systems/challenge/challenge_prize_button.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/render/image.h"
#include "engine/render/image_texture.h"
#include "engine/scene/resource_loader.h"
#include "game/elements/colors/kv7_colors.h"
#include "game/elements/player/player.h"
#include "game/elements/player/weapons/player_weapon_hold.h"
#include "game/elements/player/weapons/player_weapon_tap.h"
#include "tests/support/level_world.h"
#include "tests/support/log_capture.h"

namespace {

// The order of the members matters: the player is looked up after the world is built, and
// make_button() adds to that world's tree and steps it.
struct ChallengePrizeButtonTest : testing::Test {
    LogCapture log;
    LevelWorld world;
    Player* player = Player::instance.get();
    ChallengePrizeButton* button = make_button();

    ChallengePrizeButton* make_button() {
        // These four children are the whole content of the button, and the last test counts on
        // that number.
        auto* made = world.tree.get_root()->add_new<ChallengePrizeButton>("Prize");
        made->_icon = made->add_new<eng::TextureRect>("Icon");
        made->_bg_icon = made->add_new<eng::TextureRect>("Background");
        made->_title = made->add_new<eng::Label>("Title", "");
        made->_text = made->add_new<eng::Label>("Text", "");
        // A small texture of its own, so that the health test can recognise it on the background
        // by identity.
        made->bg_general =
            eng::ImageTexture::create_from_image(std::make_shared<eng::Image>(2, 2, eng::Color::WHITE));
        world.tree.step_frames(1);
        return made;
    }
};

TEST_F(ChallengePrizeButtonTest, HealthPrizeShowsItsAmountAndHealsItWhenTheHoldCompletes) {
    // Read before the prize is given, as the expected health is relative to it.
    const int before = player->hp;
    button->set_prize_health(2);
    EXPECT_EQ(button->_title.get()->get_text(), "powerup_health_title");
    EXPECT_EQ(button->_text.get()->get_text(), "+2");
    EXPECT_EQ(button->_icon.get()->get_texture(),
              eng::load<eng::Texture2D>(ChallengePrizeButton::ICON_HEALTH));
    EXPECT_EQ(button->_icon.get()->get_self_modulate(), KV7Colors::GREENISH_BLUE);
    EXPECT_EQ(button->_bg_icon.get()->get_texture(), button->bg_general);
    EXPECT_EQ(button->get_self_modulate(), KV7Colors::GREENISH_BLUE_DARK);
    // The signal stands in for a completed hold. Until then the prize is only shown.
    button->time_completed.emit();
    EXPECT_EQ(player->hp, before + 2);
    // At full health the 2 points would not fit under the old maximum, so the maximum has to be at
    // least the new health.
    EXPECT_GE(player->maxHP, before + 2) << "healing past the maximum raises it";
}

TEST_F(ChallengePrizeButtonTest, WeaponPrizesAreDressedAsTheirWeaponAndGiveIt) {
    struct Case {
        const char* scene;
        const char* title;
        bool hold;
    };
    // One weapon of each kind: the kind decides the title and the slot that receives it, while the
    // text and both colours come from the weapon itself.
    for (const Case& c :
         {Case{"res://elements/player/weapons/weapon_hold_red", "powerup_hold_title", true},
          Case{"res://elements/player/weapons/weapon_tap_green", "powerup_tap_title", false}}) {
        button->set_prize_scene(eng::load<eng::PackedScene>(c.scene));
        // The button keeps the weapon made from the scene as a child, which gives the test the
        // values to compare with.
        auto* weapon = button->find_child_of_type<PlayerWeapon>();
        ASSERT_NE(weapon, nullptr) << c.scene;
        EXPECT_EQ(button->_title.get()->get_text(), c.title);
        EXPECT_EQ(button->_text.get()->get_text(), weapon->title);
        EXPECT_EQ(button->get_self_modulate(), weapon->color);
        EXPECT_EQ(button->_icon.get()->get_self_modulate(), weapon->color_highlight);
        button->time_completed.emit();
        if (c.hold)
            EXPECT_TRUE(Player::is_it_same_weapon(player->equippedHold.get(), weapon));
        else
            EXPECT_TRUE(Player::is_it_same_weapon(player->equippedTap.get(), weapon));
        // The weapon is still under the button after being given. It is freed, and a frame stepped
        // to carry that out, so the next round can find only its own weapon.
        weapon->queue_free();
        world.tree.step_frames(1);
    }
    EXPECT_TRUE(log.problems.empty());
}

TEST_F(ChallengePrizeButtonTest, AnythingButAWeaponIsNoPrizeAndAGoneWeaponHidesTheButton) {
    // The scene builds a bare node, which loads well enough but is no weapon.
    button->set_prize_scene(std::make_shared<eng::PackedScene>(
        []() -> std::unique_ptr<eng::Node> { return std::make_unique<eng::Node>(); }));
    // Asserted because the next line reads the first entry.
    ASSERT_EQ(log.problems.size(), 1u);
    EXPECT_NE(log.problems[0].find("Object Scene is not a recognized Prize!"), std::string::npos);
    // Only the four children from make_button() remain, and no frame has been stepped, so the node
    // was removed within the call.
    EXPECT_TRUE(button->get_children().size() == 4u) << "the stranger is freed";
    // A null weapon is accepted and hides the button instead of leaving it with nothing to give.
    button->set_prize_weapon(nullptr);
    EXPECT_FALSE(button->is_visible());
}

}  // namespace
