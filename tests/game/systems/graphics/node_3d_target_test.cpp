/*
 * Builds a small node tree and checks how FindTargets collects matching targets into a vector and
 * returns their number. The log of a traced search shows the order of the walk.
 */
#include "game/systems/graphics/node_3d_target.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/log_capture.h"

using namespace eng;

namespace {

Node3DTarget* target(Node& parent, const std::string& name, const std::string& id) {
    auto* made = parent.add_new<Node3DTarget>(name);
    made->id = id;
    return made;
}

}  // namespace

TEST(Node3DTarget, FindTargetsTakesTheNodeFirstThenDepthFirstAndMatchesIdsExactly) {
    Node3DTarget root;
    root.set_name("Root");
    root.id = "hand";
    auto* arm = root.add_new<Node3D>("Arm");
    Node3DTarget* wrist = target(*arm, "Wrist", "hand");
    // The capital letter is deliberate input: "Hand" must not match "hand", yet the search goes on
    // below this node to Finger.
    target(*wrist, "Palm", "Hand");
    Node3DTarget* finger = target(*wrist, "Finger", "hand");
    Node3DTarget* unnamed = target(root, "Unnamed", "");
    Node3DTarget* other = target(root, "Other", "hand");

    std::vector<Node3DTarget*> found;
    EXPECT_EQ(Node3DTarget::FindTargets(&root, found, "hand"), 4);
    EXPECT_EQ(found, (std::vector<Node3DTarget*>{&root, wrist, finger, other}));
    std::vector<Node3DTarget*> empty_id;
    // Without an id the search looks for the empty one, which matches only the unnamed target and
    // is no wildcard.
    EXPECT_EQ(Node3DTarget::FindTargets(&root, empty_id), 1);
    EXPECT_EQ(empty_id, std::vector<Node3DTarget*>{unnamed});

    LogCapture log;
    std::vector<Node3DTarget*> logged;
    Node3DTarget::FindTargets(arm, logged, "hand", true);
    // A FOUND line appears for a target even when its id differs, as with Palm. The summary
    // follows once the child's branch is done: Finger gives 1 although Wrist has matched before
    // it, and Wrist gives 2 for itself and Finger. Arm is a plain node and gets no FOUND line.
    EXPECT_EQ(log.lines, (std::vector<std::string>{
                             "FOUND target in Wrist (id:'hand'; looking for 'hand')",
                             "FOUND target in Palm (id:'Hand'; looking for 'hand')",
                             "looking for target in Wrist's Palm (hand), found 0 targets",
                             "FOUND target in Finger (id:'hand'; looking for 'hand')",
                             "looking for target in Wrist's Finger (hand), found 1 targets",
                             "looking for target in Arm's Wrist (hand), found 2 targets",
                         }));
}
