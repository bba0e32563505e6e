/*
 * Checks the coin counter of the heads-up display: when it shows, how it counts from the amount
 * last shown to the amount owned, and what it stores. Each test calls make() to prepare the slot
 * and build the display, then turns the counter on with a request from a node. A count passes
 * through three stages, the switch turning on, a half-second wait and the counting itself, so the
 * tests step by those times and look just before and after each edge.
 */
#include "game/elements/ui/hud/hud_coins.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/resource_loader.h"
#include "game/elements/ui/hud/hud.h"
#include "game/systems/switchable/switch_animations.h"
#include "tests/support/meta_slot.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;
// The counter's switch turns on in this time (and a frame) before a count starts.
constexpr double kTurnOn = SwitchAnimations::TURN_TIME + kFrame;

// The display with its counter over a slot that holds `coins` and, when given, the amount last shown.
class HUDCoinsTest : public ::testing::Test {
protected:
    void make(std::int64_t coins, std::optional<std::int64_t> last_shown) {
        // The amounts go into the slot before the display is built, because the display reads them
        // as it starts. Without `last_shown` the key stays unset, as in a fresh slot.
        slot.open();
        slot.meta->set_coins_amount(coins);
        if (last_shown) slot.meta->set_quick_int(HUDCoins::SAVE_HUD_COINS_LAST_SHOWN, *last_shown);
        slot.tree.get_root()->add_child(eng::load<eng::PackedScene>(HUD::SCENE_PATH)->instantiate());
        coins_node = HUDCoins::instance.get();
        requester = slot.tree.get_root()->add_new<eng::Node>("Requester");
        other = slot.tree.get_root()->add_new<eng::Node>("Other");
        step(1);
    }
    void step(int frames) { slot.tree.step_frames(frames, kFrame); }
    // Rounds to the nearest frame, since a time divided by 1/60 can fall just short of a whole
    // number.
    void step_seconds(double seconds) { step(int(std::lround(seconds / kFrame))); }
    std::string amount() const { return coins_node->_label_coins.get()->get_text(); }
    // A hidden label reads as empty text, whatever it still contains.
    std::string adder() const {
        const eng::Label* label = coins_node->_label_adder.get();
        return label->is_visible() ? label->get_text() : "";
    }
    bool on() const { return coins_node->_on_off_animation.get()->is_set_to_on(); }
    // The default of -1 tells a value that was not stored from a stored 0.
    std::int64_t stored() const { return slot.meta->get_quick_int(HUDCoins::SAVE_HUD_COINS_LAST_SHOWN, -1); }

    MetaSlot slot;
    HUDCoins* coins_node = nullptr;
    eng::Node* requester = nullptr;
    eng::Node* other = nullptr;
};

struct CountCase {
    std::int64_t from;
    std::int64_t to;
    std::string adder;
    double seconds;  // of counting, after the half-second wait
};

TEST_F(HUDCoinsTest, CountsFromTheLastShownAmountForAsLongAsTheDifferenceAsks) {
    // The time grows with the difference, but not in proportion: 25 takes half a second, 50 takes
    // one and 1000 takes two. Counting down shows a negative adder.
    const std::vector<CountCase> cases = {
        {100, 125, "25", 0.5}, {100, 150, "50", 1.0}, {100, 1100, "1000", 2.0}, {1000, 100, "-900", 1.0}};
    for (const CountCase& c : cases) {
        SCOPED_TRACE(c.adder);
        make(c.to, c.from);
        coins_node->add_hud_request(requester);
        step_seconds(kTurnOn);
        EXPECT_EQ(adder(), c.adder);
        EXPECT_EQ(amount(), std::to_string(c.from));
        // The wait plus half the count. For 100 to 125 that is 0.75 seconds, when the amount lies
        // strictly between the two ends.
        step_seconds(0.5 + c.seconds / 2);
        const std::int64_t halfway = std::stoll(amount());
        EXPECT_NE(halfway, c.from);
        EXPECT_NE(halfway, c.to);
        // Stops 0.05 seconds before the end, and the next step goes 0.05 past it, which pins the
        // duration to a tenth of a second.
        step_seconds(c.seconds / 2 - 0.05);
        EXPECT_TRUE(coins_node->is_counting());
        step_seconds(0.1);
        EXPECT_FALSE(coins_node->is_counting());
        EXPECT_EQ(amount(), std::to_string(c.to));
        EXPECT_EQ(adder(), "");
        EXPECT_EQ(stored(), c.to);
        EXPECT_TRUE(on());
        coins_node->remove_hud_request(requester);
        EXPECT_FALSE(on());
        // The next case builds the same nodes again. The frame below carries out these queued
        // deletions first.
        slot.tree.get_root()->get_node("HUD")->queue_free();
        requester->queue_free();
        other->queue_free();
        step(1);
    }
}

TEST_F(HUDCoinsTest, AFreshSlotCountsFromZeroAndHiddenGainsWaitForTheCounterToShow) {
    make(30, std::nullopt);
    EXPECT_EQ(amount(), "0");
    // Gained while the counter is off, so the amount must stay at 0 until a request. The count
    // then covers 30 + 20 = 50.
    slot.meta->gain_coins(20);
    step_seconds(2.0);
    EXPECT_EQ(amount(), "0");
    EXPECT_FALSE(coins_node->is_counting());
    coins_node->add_hud_request(requester);
    step(1);
    // The count starts once the switch has turned on.
    EXPECT_EQ(adder(), "");
    step_seconds(kTurnOn);
    EXPECT_EQ(adder(), "50");
    // Half a second of wait, one second of counting for a difference of 50, and a tenth to spare.
    step_seconds(1.6);
    EXPECT_EQ(amount(), "50");
    EXPECT_EQ(stored(), 50);
}

TEST_F(HUDCoinsTest, RequestsCountOncePerNodeAndForceHideWins) {
    make(0, 0);
    coins_node->add_hud_request(requester);
    coins_node->add_hud_request(requester);
    EXPECT_TRUE(on());
    coins_node->remove_hud_request(requester);
    EXPECT_FALSE(on());

    coins_node->add_hud_request(requester);
    coins_node->add_force_hide_request(other);
    EXPECT_FALSE(on());
    // This request is kept although it cannot show the counter yet. Once the hiding ends two nodes
    // ask for it, so removing one leaves it on.
    coins_node->add_hud_request(other);
    EXPECT_FALSE(on());
    coins_node->remove_force_hide_request(other);
    EXPECT_TRUE(on());
    coins_node->remove_hud_request(other);
    EXPECT_TRUE(on());
}

TEST_F(HUDCoinsTest, TurnedOffMidCountItStillCompletesAndStoresItsValue) {
    make(200, 100);
    coins_node->add_hud_request(requester);
    // 0.6 seconds after turning on is past the wait and a tenth of a second into the count.
    step_seconds(kTurnOn + 0.6);
    coins_node->add_force_hide_request(other);
    EXPECT_FALSE(on());
    EXPECT_TRUE(coins_node->is_counting());
    step_seconds(1.0);
    EXPECT_EQ(amount(), "200");
    EXPECT_EQ(stored(), 200);
    EXPECT_EQ(adder(), "");
}

TEST_F(HUDCoinsTest, AChangeMidCountCompletesItAndStartsOneCountFromThere) {
    make(200, 100);
    coins_node->add_hud_request(requester);
    step_seconds(kTurnOn + 0.6);
    slot.meta->gain_coins(40);
    // The running count settled at its own target and stored it; the new one runs from there.
    EXPECT_EQ(amount(), "200");
    EXPECT_EQ(stored(), 200);
    EXPECT_EQ(adder(), "40");
    // The wait, half a second of counting for a difference of 40, and a tenth to spare.
    step_seconds(0.5 + 0.5 + 0.1);
    EXPECT_EQ(amount(), "240");
    EXPECT_EQ(stored(), 240);
    EXPECT_FALSE(coins_node->is_counting());
}

TEST_F(HUDCoinsTest, ARefusedPurchaseFlashesTheCoinWhetherShownOrNot) {
    make(5, 5);
    // No node has requested the counter, so it is off, and the animation must play all the same.
    slot.meta->check_enough_coins(100);
    EXPECT_EQ(coins_node->_coin_animations.get()->get_current_animation(), "not_enough");
}

TEST(HUDCoins, CoinsTextIsPlainDecimal) {
    EXPECT_EQ(HUDCoins::get_coins_text(0), "0");
    EXPECT_EQ(HUDCoins::get_coins_text(1000), "1000");
    EXPECT_EQ(HUDCoins::get_coins_text(-900), "-900");
}

}  // namespace
