/*
 * Drives a ConditionDependency with a condition whose answer is set by hand, and reads the effect
 * on visibility, process modes and a switch animation. The dependency gets its condition and
 * targets before it joins the tree, because the test expects the current answer to be applied on
 * entry. Later changes reach it through the condition's announcement, until it is taken out of the
 * tree.
 */
#include "game/systems/condition/condition_dependency.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/animation.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"

namespace {

// A condition whose answer and announcements the test sets.
class ToldCondition : public Condition {
public:
    bool answer = false;
    bool is_condition() const override { return answer; }
    void announce(bool value) {
        answer = value;
        _call_condition_changed(value);
    }
};

using Switch = Switch_Oning_Offing_AnimationPlayer;

TEST(ConditionDependency, AppliesTheValueAtEntryAtOnceAndLaterOnesWithTurns) {
    eng::SceneTree tree;
    eng::Node* root = tree.get_root();
    auto* condition = root->add_new<ToldCondition>();
    auto* shown = root->add_new<eng::Node3D>();
    auto* processed = root->add_new<eng::Node>();
    auto made = std::make_unique<Switch>();
    made->switch_starts = true;
    for (const char* name : {"oning", "on", "offing", "off"})
        made->add_animation(name, std::make_shared<eng::Animation>(0.5));
    auto* sw = root->add_child(std::move(made));
    int offs = 0;
    sw->turned_off.connect([&] { ++offs; });

    auto dependency = std::make_unique<ConditionDependency>();
    dependency->_condition = condition;
    dependency->_node3d_to_set_visibility_and_process = {shown};
    dependency->_node_to_set_process = {processed};
    dependency->_to_set_animation = {sw};
    auto* dep = root->add_child(std::move(dependency));

    // Nothing has been announced yet, so these results come from the false answer found on entry.
    // The switch is at Off without passing through Offing, yet turned_off still fires once.
    EXPECT_FALSE(shown->is_visible());
    EXPECT_EQ(shown->get_process_mode(), eng::Node::ProcessMode::Disabled);
    EXPECT_EQ(processed->get_process_mode(), eng::Node::ProcessMode::Disabled);
    EXPECT_EQ(sw->get_state(), Switch::State::Off);
    EXPECT_EQ(sw->get_assigned_animation(), "off");
    EXPECT_EQ(offs, 1);

    condition->announce(true);
    EXPECT_TRUE(shown->is_visible());
    EXPECT_EQ(processed->get_process_mode(), eng::Node::ProcessMode::Inherit);
    // An announced change starts the turn, so the state is Oning and not yet On.
    EXPECT_EQ(sw->get_state(), Switch::State::Oning);

    // The returned owner keeps the dependency alive, so the unchanged visibility below shows that
    // leaving the tree is enough to end its effect.
    auto taken = root->remove_child(dep);
    condition->announce(false);
    EXPECT_TRUE(shown->is_visible());
}

}  // namespace
