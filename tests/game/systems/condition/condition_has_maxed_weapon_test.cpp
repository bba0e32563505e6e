/*
 * Checks a condition that answers false even with its weapon fields set, announces false when the
 * player's weapon signal fires while it is in the tree, and hands its fields on to a duplicate.
 */
#include "game/systems/condition/condition_has_maxed_weapon.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "tests/game/systems/condition/fake_player.h"

namespace {

TEST(Condition_HasMaxedWeapon, AnnouncesFalseOnWeaponChangesWhileInTheTree) {
    FakePlayer player;
    eng::SceneTree tree;
    auto* condition = tree.get_root()->add_new<Condition_HasMaxedWeapon>();
    std::vector<bool> announced;
    condition->condition_changed_set.connect([&](bool value) { announced.push_back(value); });
    player.weapon_any_change.emit();
    auto taken = tree.get_root()->remove_child(condition);
    // The condition is out of the tree now, so this second emit must add nothing and the list
    // keeps a single false. `taken` keeps the node alive for the last query.
    player.weapon_any_change.emit();
    EXPECT_EQ(announced, std::vector<bool>{false});
    EXPECT_FALSE(condition->is_condition());
}

TEST(Condition_HasMaxedWeapon, WeaponFieldsDefaultToAnyAndADuplicateKeepsThem) {
    Condition_HasMaxedWeapon condition;
    EXPECT_EQ(condition.specific_weapon.get(), nullptr);
    EXPECT_FALSE(condition.weapon_type.has_value());
    PlayerWeapon weapon;
    condition.specific_weapon = &weapon;
    condition.weapon_type = PlayerWeapon::WeaponType::TAP;
    std::unique_ptr<eng::Node> copy = condition.duplicate();
    auto* copied = dynamic_cast<Condition_HasMaxedWeapon*>(copy.get());
    ASSERT_NE(copied, nullptr);
    // The copy refers to the same weapon object, not to a copy of it.
    EXPECT_EQ(copied->specific_weapon.get(), &weapon);
    EXPECT_EQ(copied->weapon_type, PlayerWeapon::WeaponType::TAP);
    EXPECT_FALSE(copied->is_condition());
}

}  // namespace
