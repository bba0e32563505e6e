/*
 * Checks how a level set with a nested set is flattened into one list of scenes, and how a
 * starting scene cuts that list. One fixed tree is built for each case, walked from the case's
 * start, and the result is turned back into names for comparison. A last test puts a set inside
 * itself to show that the walk ends.
 */
#include "game/systems/level/level_set.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "tests/support/log_capture.h"

namespace {

// The set P: [A, (Q: [B, C]), D], with its scenes by name.
struct SetTree {
    std::map<std::string, std::shared_ptr<eng::PackedScene>> scenes;
    LevelSet top;

    SetTree() {
        for (const char* name : {"P", "A", "Q", "B", "C", "D", "elsewhere"})
            scenes[name] = std::make_shared<eng::PackedScene>();
        auto nested = std::make_shared<LevelSet>();
        nested->parent_level = scenes["Q"];
        // The null entry between B and C must leave no trace in the lists the cases expect.
        nested->sub_levels = {scenes["B"], nullptr, scenes["C"]};
        top.parent_level = scenes["P"];
        top.sub_levels = {scenes["A"], nested, scenes["D"]};
    }
    std::vector<std::string> names(const std::vector<std::shared_ptr<eng::PackedScene>>& list) const {
        std::vector<std::string> out;
        // Scenes are matched by pointer. One that is not in the map adds no name, so the
        // comparison would come out shorter and fail.
        for (const auto& scene : list)
            for (const auto& [name, known] : scenes)
                if (known == scene) out.push_back(name);
        return out;
    }
};

struct WalkCase {
    std::string start;  // "" for none
    std::vector<std::string> played;
};

class LevelSetWalk : public testing::TestWithParam<WalkCase> {};

TEST_P(LevelSetWalk, ListsTheScenesFromTheStartingOne) {
    SetTree set;
    const std::string& start = GetParam().start;
    // The non-empty starts are keys made by the constructor, so the lookup by [] finds a scene and
    // does not insert a null one.
    auto list = set.top.get_sub_levels_from(start.empty() ? nullptr : set.scenes[start]);
    EXPECT_EQ(set.names(list), GetParam().played);
}

// The top set's own scene P is never listed, while a nested set's scene comes before its
// sub-levels. Starting at C drops A and B but keeps Q, because C is reached through the set that Q
// heads. A start found nowhere gives an empty list.
INSTANTIATE_TEST_SUITE_P(LevelSet, LevelSetWalk,
                         testing::Values(WalkCase{"", {"A", "Q", "B", "C", "D"}},
                                         WalkCase{"P", {"A", "Q", "B", "C", "D"}},
                                         WalkCase{"A", {"A", "Q", "B", "C", "D"}},
                                         WalkCase{"Q", {"Q", "B", "C", "D"}}, WalkCase{"C", {"Q", "C", "D"}},
                                         WalkCase{"D", {"D"}}, WalkCase{"elsewhere", {}}),
                         [](const testing::TestParamInfo<WalkCase>& info) {
                             // GoogleTest does not accept an empty name for a parameterized case.
                             return info.param.start.empty() ? std::string("NoStart") : info.param.start;
                         });

TEST(LevelSet, ASetInsideItselfIsSkippedWithAnError) {
    LogCapture log;
    auto scene = std::make_shared<eng::PackedScene>();
    auto looping = std::make_shared<LevelSet>();
    looping->set_path("res://elements/levels/lvl_loop");
    looping->sub_levels = {scene, looping, scene};
    // The counter keeps running across tests, so the difference is what gets checked.
    const auto errors = eng::Log::error_count();
    auto list = looping->get_sub_levels_from();
    EXPECT_EQ(list, (std::vector<std::shared_ptr<eng::PackedScene>>{scene, scene}));
    EXPECT_EQ(eng::Log::error_count() - errors, 1u);
    // The list holds a shared_ptr to its own set, a cycle that would keep the count above zero.
    looping->sub_levels.clear();  // lets the set go
}

}  // namespace
