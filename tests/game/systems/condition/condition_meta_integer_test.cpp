/*
 * Checks how the condition picks one number from a registered source, compares it with its bounds
 * and negates the result, and what it announces once it is in the tree. FakeMeta is that source:
 * it registers itself on construction and returns plain fields, so a test can change a number
 * between two queries.
 */
#include "game/systems/condition/condition_meta_integer.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/object.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "game/systems/condition/condition_meta_source.h"

namespace {

class FakeMeta : public eng::Object, public ConditionMetaSource {
public:
    FakeMeta() { current.set(this, this); }
    int stage = 0;
    int unlocked = 0;
    int unused = 0;
    int get_upgrade_unlock_stage() const override { return stage; }
    int get_unlocked_stars_count() const override { return unlocked; }
    int get_unused_stars_count() const override { return unused; }
};

using Mode = Condition_MetaInteger::CheckMode;

struct MetaCase {
    Mode mode;
    int value;
    bool expected;
};

TEST(Condition_MetaInteger, ChecksTheSlotValueAndNegates) {
    // The bounds are 0 and 3, and InBetween leaves both out: 0 and 3 are false, 1 and 2 true.
    // UnderMin and AboveMax are strict too, so 0 is not under and 3 is not above.
    const MetaCase cases[] = {
        {Mode::InBetween, 0, false}, {Mode::InBetween, 1, true}, {Mode::InBetween, 2, true},
        {Mode::InBetween, 3, false}, {Mode::UnderMin, -1, true}, {Mode::UnderMin, 0, false},
        {Mode::AboveMax, 3, false},  {Mode::AboveMax, 4, true},  {Mode::EqualMin, 0, true},
        {Mode::EqualMin, 1, false},
    };
    FakeMeta meta;
    Condition_MetaInteger condition;
    condition.value_to_check = Condition_MetaInteger::ValueToCheck::StarsUnused;
    condition.check_min = 0;
    condition.check_max = 3;
    for (const MetaCase& c : cases) {
        meta.unused = c.value;
        condition.check_mode = c.mode;
        condition.negate = false;
        EXPECT_EQ(condition.is_condition(), c.expected) << int(c.mode) << " " << c.value;
        // Each row is asked twice, so negation is checked on true and on false results.
        condition.negate = true;
        EXPECT_EQ(condition.is_condition(), !c.expected) << int(c.mode) << " " << c.value;
    }
}

TEST(Condition_MetaInteger, ReadsTheChosenValueAndAnnouncesOnceWhenReady) {
    FakeMeta meta;
    // The three numbers differ (stage 10, unlocked 1, unused 0), so reading the wrong one could
    // not equal the minimum of 1.
    meta.stage = 10;
    meta.unlocked = 1;
    eng::SceneTree tree;
    auto made = std::make_unique<Condition_MetaInteger>();
    made->value_to_check = Condition_MetaInteger::ValueToCheck::StarsUnlocked;
    made->check_mode = Mode::EqualMin;
    made->check_min = 1;
    std::vector<bool> announced;
    // Connected before the node joins the tree, or an announcement made on becoming ready would be
    // missed.
    made->condition_changed_set.connect([&](bool value) { announced.push_back(value); });
    tree.get_root()->add_child(std::move(made));
    // Several frames give a repeated announcement time to show up, yet the list must hold one
    // true.
    tree.step_frames(3);
    EXPECT_EQ(announced, std::vector<bool>{true});
}

TEST(Condition_MetaInteger, IsFalseWithoutAMetaManager) {
    Condition_MetaInteger condition;
    // Negation is not applied when there is no source, or the answer would be true.
    condition.negate = true;
    EXPECT_FALSE(condition.is_condition());
}

}  // namespace
