/*
 * Checks how a root finds the slots below it and reads or sets their values through stored names.
 * Such a name is the slot's path from the root, a star and the property, as in "Body/Slot*scene".
 * The returned bool says whether the name was taken as a slot name, not whether a slot was found.
 */
#include "game/systems/element_scene_structure/exposer_node_3d.h"

#include <gtest/gtest.h>

#include "game/systems/element_scene_structure/exposable_node_3d_child_scene.h"
#include "tests/support/log_capture.h"

using namespace eng;

namespace {

// Both slots are called "Slot", so only the parent's name in the path tells them apart.
struct Structure {
    ExposerNode3D root;
    ExposableNode3DChildScene* slot = nullptr;
    ExposableNode3DChildScene* twin = nullptr;
    Structure() {
        auto* body = root.add_new<Node3D>("Body");
        slot = body->add_new<ExposableNode3DChildScene>("Slot");
        auto* arm = root.add_new<Node3D>("Arm");
        twin = arm->add_new<ExposableNode3DChildScene>("Slot");
    }
};

}  // namespace

TEST(ExposerNode3D, SlotsAreNamedByTheirPathAndSetThroughTheStoredNames) {
    Structure s;
    EXPECT_EQ(s.root.get_slots(), (std::vector<ExposableNode3D*>{s.slot, s.twin}));
    EXPECT_EQ(s.slot->get_slot_id(s.root), "Body/Slot");
    EXPECT_EQ(s.twin->get_slot_id(s.root), "Arm/Slot");

    auto scene =
        std::make_shared<PackedScene>([] { return std::unique_ptr<Node>(std::make_unique<Node3D>()); });
    EXPECT_TRUE(s.root.set_slot_value("Body/Slot*scene", scene));
    EXPECT_EQ(s.slot->get_scene(), scene);
    // A lookup by the bare node name could have hit the twin, so it must still be empty.
    EXPECT_EQ(s.twin->get_scene(), nullptr);
    EXPECT_EQ(s.root.get_slot_value("Body/Slot*scene"), scene);
    EXPECT_EQ(s.root.get_slot_value("Arm/Slot*scene"), nullptr);
}

TEST(ExposerNode3D, NamesWithoutAStarAreNotItsOwnAndGoneSlotsAreAcceptedAndIgnored) {
    Structure s;
    EXPECT_FALSE(s.root.set_slot_value("position", nullptr));
    // A star is not enough: with no path before it the name is refused.
    EXPECT_FALSE(s.root.set_slot_value("*scene", nullptr));
    LogCapture log;
    // The path leads nowhere, yet the name has the right form, so the result is true and one line
    // is logged.
    EXPECT_TRUE(s.root.set_slot_value("Gone/Slot*scene", nullptr));
    EXPECT_EQ(log.lines.size(), 1u) << "the lookup reports the missing node";
    ExposerNode3D empty;
    EXPECT_TRUE(empty.set_slot_value("Body/Slot*scene", nullptr));
    EXPECT_TRUE(empty.get_slots().empty());
}
