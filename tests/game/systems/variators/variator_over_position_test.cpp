/*
 * Puts a variator at various distances along z and checks whether it is still there one frame
 * later, in a fresh tree for every combination of case and invert.
 */
#include "game/systems/variators/variator_over_position.h"

#include <gtest/gtest.h>

#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"

namespace {

struct PositionCase {
    float z;
    bool repeat;
    float expected_position;
    bool kept;
};

TEST(VariatorOverPosition, KeepsItselfOnlyAtTheExpectedDistances) {
    const PositionCase cases[] = {
        {10, true, 10, true}, {16, true, 10, true},   {17, true, 10, false}, {33, true, 10, true},
        {4, false, 10, true}, {16, false, 10, false}, {3, true, 0, true},    {7, true, 0, false},
    };
    for (const PositionCase& c : cases) {
        for (bool invert : {false, true}) {
            eng::SceneTree tree;
            auto made = std::make_unique<VariatorOverPosition>();
            made->set_position({0, 0, c.z});
            made->repeat = c.repeat;
            made->expected_position = c.expected_position;
            made->invert = invert;
            // A weak handle, because the variator may be gone after the frame and a plain pointer
            // would dangle.
            eng::Weak<VariatorOverPosition> variator = tree.get_root()->add_child(std::move(made));
            tree.step_frames(1);
            // Inverting swaps the outcome: at z 17 with repeat it goes normally and stays when
            // inverted.
            EXPECT_EQ(variator.get() != nullptr, c.kept != invert) << "z " << c.z << " invert " << invert;
        }
    }
}

}  // namespace
