/*
 * Checks the health, hold and tap panels of the heads-up display against a player whose upgrades
 * and weapons each test chooses. make() sets the upgrade levels, builds a fresh world and adds the
 * display. The tests then change the player, and the panels follow through its signals or frame by
 * frame. Small helpers turn rows, bars and pop-ups into short text, so one comparison covers
 * visibility, state and value. Pop-ups are read right after a change, while rows are read after
 * kSettle frames, when their animations have ended.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/scene/resource_loader.h"
#include "game/elements/colors/kv7_colors.h"
#include "game/elements/player/player.h"
#include "game/elements/ui/hud/hud.h"
#include "game/elements/ui/hud/hud_hp_bar.h"
#include "game/elements/ui/hud/hud_weapon_hold.h"
#include "game/elements/ui/hud/hud_weapon_tap.h"
#include "game/systems/kv7_meta/upgrade_info.h"
#include "game/systems/ui/progress_bar_indexed_element_switch_animation.h"
#include "tests/game/systems/pooling/test_level_provider.h"
#include "tests/support/finger_world.h"
#include "tests/support/log_capture.h"
#include "tests/support/sound_posts.h"
#include "tests/support/test_weapons.h"
#include "tests/support/upgrade_levels.h"

namespace {

using WeaponID = PlayerWeapon::WeaponID;
using Owned = std::map<std::string_view, int>;

// Long enough for every switch and pop-up of the panels to have ended.
constexpr int kSettle = 180;

// A row of lit elements as text: "#" a lit element, "-" an unlit one; hidden ones are left out.
std::string lights(ProgressBarIndexed* row) {
    // Leaving out hidden elements separates a heart that is lost ("-") from one the row does not
    // offer at all.
    std::string shown;
    for (ProgressBarIndexedElement* element : row->get_elements()) {
        if (!element->is_visible()) continue;
        auto* lit = static_cast<ProgressBarIndexedElementSwitchAnimation*>(element);
        shown += lit->_animation.get()->is_set_to_on() ? "#" : "-";
    }
    return shown;
}

// A bar as text: "on 0.5/1" or "off 0/10".
std::string bar_text(ProgressBarFloat* bar) {
    // std::to_string writes six decimals, so trailing zeros and then a bare point are cut:
    // "1.500000" becomes "1.5". The point stops the cutting, so "10.000000" ends as "10" and not
    // "1".
    auto number = [](double value) {
        std::string text = std::to_string(value);
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.') text.pop_back();
        return text;
    };
    const bool on = bar->_animation_on_off.get()->is_set_to_on();
    return std::string(on ? "on " : "off ") + number(bar->_progress_bar.get()->get_value()) + "/" +
           number(bar->get_max_fill());
}

std::vector<std::string> bars_text(ProgressBarFloatMultiple* row) {
    std::vector<std::string> shown;
    for (ProgressBarFloat* bar : row->get_bars()) shown.push_back(bar_text(bar));
    return shown;
}

// The heads-up display over a player that owns `owned` upgrades when it becomes ready.
class HudPanelsTest : public ::testing::Test {
protected:
    // The order matters: the player takes its starting levels from the upgrades, so they are set
    // before the world is built, and the display comes last to find the player ready. This adds
    // levels without clearing, so a test that loops clears them first.
    void make(const Owned& owned = {}, bool with_player = true) {
        for (const auto& [path, level] : owned)
            upgrades.levels[eng::load<UpgradeInfo>(path)->get_upgrade_id()] = level;
        world.reset();  // one tree at a time
        world = std::make_unique<FingerWorld>();
        // Taken out before the display is added, so the panels do not find a player when they
        // start.
        if (!with_player) world->player->get_parent()->remove_child(world->player);
        // Stands in for the level: the test weapons are added to it, and the provider hands it
        // out.
        shelf = world->tree.get_root()->add_new<eng::Node3D>("Shelf");
        provider.set_level(shelf);
        hud = world->tree.get_root()->add_child(
            eng::load<eng::PackedScene>(HUD::SCENE_PATH)->instantiate_as<HUD>());
        step(2);
    }
    void step(int frames = 1) { world->tree.step_frames(frames); }
    Player& player() { return *world->player; }
    template <class T>
    T* part(const char* name) {
        // Looks by name through the whole display and yields null when the node is missing or of
        // another type.
        return dynamic_cast<T*>(hud->find_child(name, true));
    }
    HudWeaponHold* hold() { return part<HudWeaponHold>("WeaponHold"); }
    HudWeaponTap* tap() { return part<HudWeaponTap>("WeaponTap"); }
    template <class T>
    T* weapon(WeaponID id, const std::string& title, float cost = 0.0f) {
        // The shelf holds the weapon, and the caller still has to equip it with add_weapon().
        // Title and colours differ by weapon so that a test can tell which one a panel shows; ids
        // other than RED share the blue pair.
        auto* made = add_test_weapon<T>(shelf, id);
        made->title = title;
        const bool red = id == WeaponID::RED;
        made->color = red ? KV7Colors::RED_LIGHT : KV7Colors::BLUE;
        made->color_highlight = red ? KV7Colors::MAGENTA : KV7Colors::SKY_BLUE;
        // Just tap weapons have a cost, so for hold weapons this line is not compiled and `cost`
        // has no effect.
        if constexpr (std::is_same_v<T, PlayerWeaponTap>) made->_tap_cost = cost;
        return made;
    }
    // The pop-up of a panel as "text (animation)", or "" while it is hidden.
    static std::string popped(const eng::Weak<HUDPowerupText>& text) {
        const HUDPowerupText* shown = text.get();
        // A hidden pop-up may still contain its last text, so visibility is checked first.
        if (!shown->is_visible()) return "";
        return shown->_text_label.get()->get_text() + " (" +
               shown->_animation.get()->get_assigned_animation() + ")";
    }

    // The log, upgrades and provider are declared before the world and so outlive it, which keeps
    // them there while the tree is torn down.
    LogCapture log;
    UpgradeLevels upgrades;
    TestLevelProvider provider;
    std::unique_ptr<FingerWorld> world;
    eng::Node3D* shelf = nullptr;
    HUD* hud = nullptr;
};

TEST_F(HudPanelsTest, TheHealthBarShowsAtLeastThreeHeartsAndLightsOnePerHitPoint) {
    // Three hearts plus two from the upgrade make five.
    make({{UpgradeInfo::HEALTH_INITIAL, 2}});
    auto* hp = part<HudHpBar>("HpBar");
    EXPECT_EQ(lights(hp), "#####");
    player().damage();
    player().damage();
    step(kSettle);
    // Five less two leaves three lit, and the two lost hearts are hidden rather than unlit.
    EXPECT_EQ(lights(hp), "###");
    player().damage();
    step(kSettle);
    // Below three the row stops shrinking, so the next lost heart stays as an unlit element.
    // Healing 3 then brings 2 back to 5 and the hidden hearts return.
    EXPECT_EQ(lights(hp), "##-");
    player().heal(3);
    step(kSettle);
    EXPECT_EQ(lights(hp), "#####");
}

TEST_F(HudPanelsTest, TheHoldUpgradesOwnedAtTheStartPopUpOnceAndTheLastInOrderIsSeen) {
    const struct {
        Owned owned;
        std::string popped;
        std::string fire_rate;
        std::string warm_up;
        std::vector<std::string> potential;
    } cases[] = {
        {{}, "", "", "", {"off 0/1", "off 0/1", "off 0/1", "off 0/1", "off 0/1"}},
        {{{UpgradeInfo::HOLD_FIRERATE, 2}},
         "hud_powerup_hold_firerate (weapon_powerup)",
         "##",
         "",
         {"off 0/1", "off 0/1", "off 0/1", "off 0/1", "off 0/1"}},
        {{{UpgradeInfo::HOLD_FIRERATE, 1}, {UpgradeInfo::HOLD_SPEED, 1}},
         "hud_powerup_hold_speed (weapon_powerup)",
         "#",
         "#",
         {"off 0/1", "off 0/1", "off 0/1", "off 0/1", "off 0/1"}},
        {{{UpgradeInfo::HOLD_FIRERATE, 1}, {UpgradeInfo::HOLD_START, 2}},
         "hud_powerup_hold_lvl (weapon_powerup)",
         "#",
         "",
         {"on 0/1", "on 0/1", "off 0/1", "off 0/1", "off 0/1"}},
    };
    // With two upgrades owned both are announced, but they share one pop-up, so the later one
    // remains: speed after fire rate, hold level after fire rate. A hold start of 2 switches on
    // two of the five potential bars, still empty.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.popped);
        // make() does not remove levels, so without this a case would also own the upgrades of the
        // one before.
        upgrades.levels.clear();
        make(c.owned);
        EXPECT_EQ(popped(hold()->_powerup_text), c.popped);
        // The touch-only weapon has no badge.
        EXPECT_FALSE(hold()->_weapon_unit.get()->is_visible());
        // The pop-up goes away by itself, and the rows finish their switching in the same time.
        step(kSettle);
        EXPECT_EQ(popped(hold()->_powerup_text), "");
        EXPECT_EQ(lights(hold()->_progress_bar_fire_rate.get()), c.fire_rate);
        EXPECT_EQ(lights(hold()->_progress_bar_warm_up.get()), c.warm_up);
        EXPECT_EQ(bars_text(hold()->_progress_bar.get()), c.potential);
    }
}

TEST_F(HudPanelsTest, TheHoldPanelAnnouncesANewWeaponAndLevelsThatRiseButNotThoseThatFall) {
    make();
    auto* blue = weapon<PlayerWeaponHold>(WeaponID::BLUE, "weapon_test_blue");
    player().add_weapon(blue);
    // The hold start (0) comes with leaving the touch-only weapon: only the new weapon pops up.
    EXPECT_EQ(popped(hold()->_powerup_text), "weapon_test_blue (weapon_change)");
    // The pop-up takes its front colour from the weapon's highlight and its back colour from the
    // weapon's base colour, as does the badge below.
    const HUDPowerupText& text = *hold()->_powerup_text.get();
    EXPECT_EQ(text._to_set_color_fg[0].get()->get_modulate(), KV7Colors::SKY_BLUE);
    EXPECT_EQ(text._to_set_color_bg[0].get()->get_modulate(), KV7Colors::BLUE);
    const HUDWeaponUnit& badge = *hold()->_weapon_unit.get();
    EXPECT_TRUE(badge.is_visible());
    EXPECT_EQ(badge._to_set_color[0].get()->get_modulate(), KV7Colors::BLUE);

    // Each rise replaces the pop-up of the one before without waiting for it to end.
    player().upgrade_hold_firerate_level();
    EXPECT_EQ(popped(hold()->_powerup_text), "hud_powerup_hold_firerate (weapon_powerup)");
    player().add_extra_shot_level(1);
    EXPECT_EQ(popped(hold()->_powerup_text), "hud_powerup_extrashot (weapon_powerup)");
    player().add_hold_level(3);
    EXPECT_EQ(popped(hold()->_powerup_text), "hud_powerup_hold_lvl (weapon_powerup)");
    // Lets the last pop-up disappear, so the empty text after the falls below shows that nothing
    // new was announced.
    step(kSettle);
    EXPECT_EQ(lights(hold()->_progress_bar_extra_shots.get()), "#");

    // Takes the fire rate from 1 to 0, which empties its row, and the hold level from 3 to 1.
    player().downgrade_hold_firerate_level();
    player().set_hold_level(1);
    EXPECT_EQ(popped(hold()->_powerup_text), "");
    step(kSettle);
    EXPECT_EQ(lights(hold()->_progress_bar_fire_rate.get()), "");
    // Going up again from the level it fell to is announced.
    player().upgrade_hold_firerate_level();
    EXPECT_EQ(popped(hold()->_powerup_text), "hud_powerup_hold_firerate (weapon_powerup)");
}

TEST_F(HudPanelsTest, ThePotentialBarsFillEveryFrameWithTheWholeStepsAndTheWayToTheNext) {
    make({{UpgradeInfo::HOLD_START, 3}});
    // The finger stays down for the whole test, since holding is what fills the potential.
    world->press(0, eng::Vector3());
    step(1);
    const Player::PlayerState& state = *player().currentState;
    // Holding warms the potential up; the panel follows within the same frame.
    for (int frame = 0; frame < 120; ++frame) {
        step(1);
        // Whole steps plus the part of the next one. With 2 steps and 0.25 of the way, the bars
        // must read 1, 1, 0.25, 0 and 0.
        const double fill = state.hold_potencial + state.hold_potencial_bar;
        double left = fill;
        for (ProgressBarFloat* bar : hold()->_progress_bar.get()->get_bars()) {
            const double held = std::clamp(left, 0.0, 1.0);
            ASSERT_NEAR(bar->_progress_bar.get()->get_value(), held, 1e-6) << "frame " << frame;
            // What a bar holds is taken off before the next is checked, so the bars fill strictly
            // in order.
            left -= held;
        }
    }
    // Proves that at least one whole step was reached, so the loop saw the fill pass from one bar
    // to the next.
    EXPECT_GT(state.hold_potencial, 0);
}

TEST_F(HudPanelsTest, TheTapBarsReadFromTheNewestWeaponToThePlaceholders) {
    // Two levels of this upgrade give three bars: one for the weapon and two grey placeholders
    // with a size of 10.
    make({{UpgradeInfo::TAP_MAX, 2}});
    player().add_weapon(weapon<PlayerWeaponTap>(WeaponID::BLUE, "weapon_test_tap", 2.0f));
    player().set_tap_bar(1.5f);
    EXPECT_EQ(bars_text(tap()->_progress_bar.get()),
              (std::vector<std::string>{"on 1.5/2", "off 0/10", "off 0/10"}));
    const std::vector<ProgressBarFloat*> bars = tap()->_progress_bar.get()->get_bars();
    EXPECT_EQ(bars[0]->_to_set_color_base[0].get()->get_modulate(), KV7Colors::BLUE);
    EXPECT_EQ(bars[1]->_to_set_color_base[0].get()->get_modulate(), KV7Colors::GREY_DARK);
    EXPECT_EQ(bars[1]->_to_set_color_highlight[0].get()->get_modulate(), KV7Colors::GREY_LIGHT);

    player().add_weapon(weapon<PlayerWeaponTap>(WeaponID::RED, "weapon_test_red", 4.0f));
    EXPECT_EQ(popped(tap()->_powerup_text), "weapon_test_red (weapon_change)");
    // The newest weapon fills first: of 5, the red one takes its full cost of 4 and the blue one
    // gets the remaining 1.
    player().set_tap_bar(5.0f);
    EXPECT_EQ(bars_text(tap()->_progress_bar.get()),
              (std::vector<std::string>{"on 4/4", "on 1/2", "off 0/10"}));
    // Every equipped weapon's bar takes the highlight of the one that fires.
    EXPECT_EQ(bars[0]->_to_set_color_base[0].get()->get_modulate(), KV7Colors::RED_LIGHT);
    EXPECT_EQ(bars[1]->_to_set_color_base[0].get()->get_modulate(), KV7Colors::BLUE);
    EXPECT_EQ(bars[1]->_to_set_color_highlight[0].get()->get_modulate(), KV7Colors::MAGENTA);
}

TEST_F(HudPanelsTest, TheMissileAndRecoveryRowsShowTheirLevelsAndTheRecoveryOnlyFromOne) {
    const struct {
        int recover;
        bool shown;
        std::string lights;
    } cases[] = {{0, false, ""}, {2, true, "##"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.recover);
        upgrades.levels.clear();
        // An upgrade at level 0 is entered all the same, so the first case covers an owned level
        // of zero. The missile row shows three lights in both cases.
        make({{UpgradeInfo::TAP_PROJECTILES, 3}, {UpgradeInfo::TAP_SPEED, c.recover}});
        player().add_weapon(weapon<PlayerWeaponTap>(WeaponID::BLUE, "weapon_test_tap", 2.0f));
        step(kSettle);
        EXPECT_EQ(lights(tap()->_progress_bar_projectiles.get()), "###");
        EXPECT_EQ(tap()->_progress_bar_recover_container.get()->is_visible(), c.shown);
        EXPECT_EQ(lights(tap()->_progress_bar_recover.get()), c.lights);
    }
}

TEST_F(HudPanelsTest, ATapThatBecomesReadyIsAnnouncedOnceUntilTheBarHasBeenTooLow) {
    // One level leaves room for two tap weapons. Both cost 2, so the bar is ready from 2 upwards,
    // whichever of them fires.
    make({{UpgradeInfo::TAP_MAX, 1}});
    SoundPosts sound(world->tree, "SFX_UI");
    player().add_weapon(weapon<PlayerWeaponTap>(WeaponID::BLUE, "weapon_test_tap", 2.0f));
    player().add_weapon(weapon<PlayerWeaponTap>(WeaponID::RED, "weapon_test_red", 2.0f));
    const HudWeaponTap& panel = *tap();
    EXPECT_TRUE(panel._tap_available_animation.get()->is_set_to_on());
    // Adding the weapons may have posted sounds of its own, and the steps must see just theirs.
    sound.clear();
    const struct {
        float bar;
        bool ready;
        std::vector<std::string> sounds;
    } steps[] = {
        {3.0f, true, {}}, {1.0f, false, {}}, {2.5f, true, {"PLAY_UI_POWER_TAP_READY on WeaponTap"}},
        {2.0f, true, {}}, {0.0f, false, {}}, {4.0f, true, {"PLAY_UI_POWER_TAP_READY on WeaponTap"}},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.bar);
        // Ends the pop-up of the previous step, so the text read below can come from this one
        // alone.
        step(kSettle);
        player().set_tap_bar(s.bar);
        EXPECT_EQ(panel._tap_available_animation.get()->is_set_to_on(), s.ready);
        EXPECT_EQ(sound.posts(), s.sounds);
        EXPECT_EQ(popped(panel._powerup_text), s.sounds.empty() ? "" : "hud_tap_ready (weapon_powerup)");
        sound.clear();
    }
}

TEST_F(HudPanelsTest, TheTapBadgeKeepsTheColoursOfItsLastRefresh) {
    make();
    player().add_weapon(weapon<PlayerWeaponTap>(WeaponID::BLUE, "weapon_test_tap", 2.0f));
    const HUDWeaponUnit& badge = *tap()->_weapon_unit.get();
    EXPECT_EQ(badge._to_set_color[0].get()->get_modulate(), KV7Colors::BLUE);
    // Changing the bar does not refresh the badge, so it stays blue although the weapon can no
    // longer be paid for.
    player().set_tap_bar(0.0f);
    EXPECT_EQ(badge._to_set_color[0].get()->get_modulate(), KV7Colors::BLUE);
    // Sent by hand with the same weapon equipped. The refresh now finds an empty bar and turns the
    // badge grey.
    player().tap_equipped_change.emit();
    EXPECT_EQ(badge._to_set_color[0].get()->get_modulate(), KV7Colors::GREY_DARK);
    EXPECT_EQ(badge._to_set_color_highlight[0].get()->get_modulate(), KV7Colors::GREY);
}

TEST_F(HudPanelsTest, TapsAndFailedTapsPlayTheirAnimations) {
    make();
    // The cost is high enough that the first tap uses up what the bar holds, so the same tap
    // succeeds once and then fails.
    player().add_weapon(weapon<PlayerWeaponTap>(WeaponID::BLUE, "weapon_test_tap", 20.0f));
    const eng::AnimationPlayer& taps = *tap()->_tap_animations.get();
    const char* expected[] = {"success", "fail"};
    for (const char* name : expected) {
        SCOPED_TRACE(name);
        // Lets the animation of the previous tap end, so is_playing() speaks for the tap made
        // here.
        step(kSettle);
        world->press(0, eng::Vector3());
        // A lift after 20 milliseconds makes the touch a tap and not a hold.
        world->advance_msec(20);
        world->lift(0);
        EXPECT_TRUE(taps.is_playing());
        EXPECT_EQ(taps.get_assigned_animation(), name);
    }
}

TEST_F(HudPanelsTest, WithoutAPlayerThePanelsStayAsBuilt) {
    make({}, false);
    // Time enough for any late change to show: no hearts appear, and each weapon panel keeps the
    // single bar of its scene.
    step(kSettle);
    EXPECT_EQ(lights(part<HudHpBar>("HpBar")), "");
    EXPECT_EQ(hold()->_progress_bar.get()->get_bars().size(), 1u);
    EXPECT_EQ(tap()->_progress_bar.get()->get_bars().size(), 1u);
    EXPECT_FALSE(hold()->_weapon_unit.get()->is_visible());
    EXPECT_EQ(popped(tap()->_powerup_text), "");
}

}  // namespace
