/*
 * Drives a price tag against a player's purse of 100 coins and checks its text, its animations and
 * the payments. MetaSlot supplies the saved coins and a list of calls, and CounterRecorder writes
 * the coin counter's requests into that same list, so the tests can tell what happened and when. A
 * negative amount is a price and a positive one a gain. Switching on or off takes time, so 30
 * frames are stepped wherever a turn has to end first.
 */
#include "game/elements/neutral/interactables/coins_changer_tag/coins_changer_tag.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/scene/packed_scene.h"
#include "engine/scene/resource_loader.h"
#include "game/systems/kv7_meta/coin_counter_requests.h"
#include "tests/support/meta_slot.h"

namespace {

using K = Kv7MetaManager;

// A coin counter that writes every request into the slot's calls.
class CounterRecorder : public eng::Object, public CoinCounterRequests {
public:
    // Registers itself as the current counter, which is how the tag's requests reach it. It keeps
    // a reference to the list, so slot is declared before counter in the fixture.
    explicit CounterRecorder(std::vector<std::string>& calls) : _calls(calls) { current.set(this, this); }
    void add_hud_request(const eng::Object*) override { _calls.push_back("show counter"); }
    void remove_hud_request(const eng::Object*) override { _calls.push_back("release counter"); }

private:
    std::vector<std::string>& _calls;
};

struct CoinsChangerTagTest : testing::Test {
    MetaSlot slot;
    CounterRecorder counter{slot.calls};
    CoinsChangerTag* tag = nullptr;

    CoinsChangerTagTest() {
        slot.open({{K::KEY_COINS_AMOUNT, "100"}});
        auto made = eng::load<eng::PackedScene>(CoinsChangerTag::SCENE_PATH)->instantiate();
        tag = static_cast<CoinsChangerTag*>(slot.tree.get_root()->add_child(std::move(made)));
    }
    std::string label() const { return tag->_label_3d.get()->get_text(); }
    bool on() const { return tag->_animations_enabled.get()->is_set_to_on(); }
    std::string playing() const { return tag->_animations_tag.get()->get_current_animation(); }
    int count(const std::string& call) const {
        return int(std::count(slot.calls.begin(), slot.calls.end(), call));
    }
};

TEST_F(CoinsChangerTagTest, APriceShowsWithoutItsSignAndReplaysItsTurnOnEveryAmount) {
    tag->set_change_amount(-150);
    EXPECT_EQ(label(), "150");
    EXPECT_TRUE(on());
    slot.tree.step_frames(30);
    EXPECT_EQ(count("show counter"), 1);
    tag->set_change_amount(-20);
    // The tag was already fully on, so being in Oning again shows that the new amount restarted
    // the animation.
    EXPECT_EQ(tag->_animations_enabled.get()->get_state(), Switch_Oning_Offing_AnimationPlayer::State::Oning);
    // The magnitude of INT64_MIN is one more than INT64_MAX, so it cannot be had by negating the
    // value as a signed 64-bit number.
    EXPECT_EQ(CoinsChangerTag::get_exibition_string(INT64_MIN), "9223372036854775808");
}

TEST_F(CoinsChangerTagTest, ZeroSwitchesItOffAndReleasesTheCounterOnceTheTurnHasEnded) {
    tag->set_change_amount(-150);
    slot.tree.step_frames(30);
    // Drops the calls made while switching on, so that the final comparison covers the switching
    // off alone.
    slot.calls.clear();
    tag->set_change_amount(0);
    EXPECT_FALSE(on());
    EXPECT_EQ(count("release counter"), 0) << "not before the off animation";
    slot.tree.step_frames(30);
    EXPECT_EQ(slot.calls, (std::vector<std::string>{"release counter"}));
}

TEST_F(CoinsChangerTagTest, ChecksAndPaymentsPlayTheirAnimations) {
    tag->set_change_amount(-150);
    EXPECT_FALSE(tag->check_enough_coins());
    EXPECT_EQ(playing(), "check_fail");
    EXPECT_EQ(count("check_failed"), 1);
    // A refused payment must leave the purse as it was, at 100.
    EXPECT_FALSE(tag->do_change()) << "too few coins";
    EXPECT_EQ(slot.meta->get_coins_amount(), 100);

    tag->set_change_amount(-60);
    EXPECT_TRUE(tag->check_enough_coins());
    EXPECT_TRUE(tag->do_change());
    EXPECT_EQ(playing(), "change_success");
    // 100 - 60 = 40; the gain of 25 below then makes 65, and that gain alone enters the all-time
    // total.
    EXPECT_EQ(slot.meta->get_coins_amount(), 40);
    EXPECT_EQ(slot.meta->get_coins_all_time_amount(), 0) << "spending never counts";

    tag->set_change_amount(25);
    EXPECT_TRUE(tag->check_enough_coins());
    EXPECT_TRUE(tag->do_change());
    EXPECT_EQ(slot.meta->get_coins_amount(), 65);
    EXPECT_EQ(slot.meta->get_coins_all_time_amount(), 25);
}

TEST_F(CoinsChangerTagTest, ReAddedItShowsItsPriceAgainAndLeavingReleasesTheCounter) {
    tag->set_change_amount(-150);
    tag->start_interacting();
    EXPECT_TRUE(tag->_animations_interacting.get()->is_set_to_on());
    tag->stop_interacting();
    slot.tree.step_frames(30);
    slot.calls.clear();
    // remove_child() hands over ownership, so the tag stays alive outside the tree. The counter is
    // released at once here, with no off animation to wait for.
    std::unique_ptr<eng::Node> taken = slot.tree.get_root()->remove_child(tag);
    EXPECT_EQ(count("release counter"), 1);
    // Blanks the text so that a price seen after re-adding must have been written again on entry.
    tag->_label_3d.get()->set_text("");
    slot.tree.get_root()->add_child(std::move(taken));
    EXPECT_EQ(label(), "150");
}

}  // namespace
