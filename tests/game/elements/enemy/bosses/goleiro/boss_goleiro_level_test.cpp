/*
 * Builds the boss level twice in one process and compares what the random generator gave. While
 * the level is in the tree, the group order and the next draw must repeat; once it has left, the
 * draws must differ from run to run. Sorted copies of the names then show that the shuffle neither
 * loses nor repeats a group.
 */
#include "game/elements/enemy/bosses/goleiro/boss_goleiro_level.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "game/elements/levels/lvl_2/lvl_2_sub_boss.h"

namespace {

std::vector<std::string> names(const std::vector<Boss_Goleiro_Level::EnemyGroup>& groups) {
    std::vector<std::string> out;
    for (const Boss_Goleiro_Level::EnemyGroup& group : groups) out.push_back(group.name);
    return out;
}

// Builds the fight's group command once in a level that then leaves the tree: the group order and the
// next draws while it played, and the first draw after it.
struct LevelRun {
    std::vector<std::string> order;
    std::uint32_t during;
    std::uint32_t after;
};

LevelRun run_once() {
    eng::SceneTree tree;
    auto* level = tree.get_root()->add_child(
        eng::load<eng::PackedScene>(lvl_2_sub_boss::SCENE_PATH)->instantiate_as<Boss_Goleiro_Level>());
    // The returned command is dropped, as building it already settles the order of
    // possible_enemies.
    level->cmd_call_enemy();
    LevelRun run{names(level->possible_enemies), eng::randi(), 0};
    // The last draw has to wait until the level has left the tree, because draws made before that
    // repeat from run to run.
    tree.get_root()->remove_child(level);
    run.after = eng::randi();
    return run;
}

TEST(Boss_Goleiro_Level, TheSameEquipmentPlaysTheSameMatchAndLaterPlayDrawsFreely) {
    const LevelRun first = run_once();
    const LevelRun second = run_once();
    EXPECT_EQ(first.order, second.order);
    EXPECT_EQ(first.during, second.during);
    EXPECT_NE(first.after, second.after);
    std::vector<std::string> written = names(Boss_Goleiro_Level::enemy_groups());
    std::vector<std::string> shuffled = first.order;
    std::sort(written.begin(), written.end());
    std::sort(shuffled.begin(), shuffled.end());
    EXPECT_EQ(shuffled, written) << "the six groups, each once";
}

}  // namespace
