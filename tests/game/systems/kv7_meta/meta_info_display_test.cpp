/*
 * Checks the text a MetaInfoDisplay shows for a slot. A display is built with its kind and label,
 * placed in the slot's tree, and compared with values computed from the stored text. Most kinds
 * follow the manager's update signal, while play time is picked up by stepping frames, since it is
 * not announced.
 */
#include "game/systems/kv7_meta/meta_info_display.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tests/support/meta_slot.h"

namespace {

using K = Kv7MetaManager;
using Type = MetaInfoDisplay::InfoType;

// A display of `type` with a label, placed in the slot's tree.
MetaInfoDisplay* add_display(MetaSlot& slot, Type type) {
    // Kind and label are set before the node enters the tree, because its first text appears on
    // becoming ready. The tree then owns it and the caller gets a plain pointer.
    auto display = std::make_unique<MetaInfoDisplay>();
    display->_info_type = type;
    display->_label_text = display->add_new<eng::Label>("Label", "");
    return slot.tree.get_root()->add_child(std::move(display));
}

TEST(MetaInfoDisplay, ShowsItsValueOnBothLabelsAndFollowsTheSlot) {
    MetaSlot slot;
    slot.open({{K::KEY_UNLOCKED_STARS, "{\"a\":true,\"b\":true,\"c\":true}"},
               {K::KEY_UPGRADES_PROGRESS, "{\"upgrade_tap_max\":1}"},
               {K::KEY_COINS_AMOUNT, "40"}});
    // Three stars won and one allocated leave 3 - 1 = 2 unused.
    const std::pair<Type, std::string> kinds[] = {
        {Type::UnlockedStarsCount, "3"}, {Type::CoinsAmount, "40"},       {Type::AllocatedStarsCount, "1"},
        {Type::UnusedStarsCount, "2"},   {Type::UpgradeUnlockStage, "2"}, {Type::Playtime, "00:00:00"}};
    for (const auto& [type, text] : kinds) {
        MetaInfoDisplay* display = add_display(slot, type);
        display->_label3d_text = display->add_new<eng::Label3D>("Label3D", "");
        // The 3D label was attached after the display became ready, so it needs an explicit
        // refresh.
        display->refresh();
        EXPECT_EQ(display->get_node<eng::Label>("Label")->get_text(), text) << text;
        EXPECT_EQ(display->get_node<eng::Label3D>("Label3D")->get_text(), text) << text;
        if (type == Type::CoinsAmount) {
            // No refresh follows: the announcement alone must bring the label from 40 to 42.
            slot.meta->gain_coins(2);
            EXPECT_EQ(display->get_node<eng::Label>("Label")->get_text(), "42");
        }
    }
}

TEST(MetaInfoDisplay, ThePlayTimeKindChangesEveryFrameWhileTimeIsPlayedAndNotWhilePaused) {
    MetaSlot slot;
    slot.open({{K::KEY_PLAYTIME, "58.5"}});
    auto* label = add_display(slot, Type::Playtime)->get_node<eng::Label>("Label");
    EXPECT_EQ(label->get_text(), "00:00:58") << "shown once ready";
    // Play time is now 59.5, but the label waits for a frame.
    slot.meta->process_playtime(1.0);
    EXPECT_EQ(label->get_text(), "00:00:58") << "no announcement";
    slot.tree.step_frames(1);
    EXPECT_EQ(label->get_text(), "00:00:59");
    slot.tree.set_paused(true);
    // If these five seconds counted, 64.5 would show as 00:01:04.
    slot.meta->process_playtime(5.0);
    slot.tree.step_frames(1);
    EXPECT_EQ(label->get_text(), "00:00:59");
}

}  // namespace
