#include "engine/scene/scene_tree.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/viewport.h"

using namespace eng;

namespace {

std::vector<std::string> g_log;

class Probe : public Clones<Probe, Node> {
public:
    explicit Probe(std::string n = "") { set_name(std::move(n)); }
    int processed = 0;
    int physics = 0;

protected:
    void _enter_tree() override { g_log.push_back("enter " + get_name()); }
    void _ready() override { g_log.push_back("ready " + get_name()); }
    void _exit_tree() override { g_log.push_back("exit " + get_name()); }
    void _process(double) override {
        ++processed;
        g_log.push_back("process " + get_name());
    }
    void _physics_process(double) override { ++physics; }
};

Coro<> wait_frames(std::vector<std::string>* log, SceneTree* tree, int n) {
    for (int i = 0; i < n; ++i) {
        co_await tree->next_frame();
        log->push_back("coro " + std::to_string(i));
    }
}

}  // namespace

TEST(SceneTree, SmokeLifecycleProcessAndCoroutine) {
    g_log.clear();
    SceneTree tree;
    auto parent = std::make_unique<Probe>("P");
    parent->add_new<Probe>("C");
    tree.get_root()->add_child(std::move(parent));
    EXPECT_EQ(g_log, (std::vector<std::string>{"enter P", "enter C", "ready C", "ready P"}));
    g_log.clear();
    start(wait_frames(&g_log, &tree, 2));
    tree.step(1.0 / 60);
    EXPECT_EQ(g_log, (std::vector<std::string>{"coro 0", "process P", "process C"}));
    tree.step(1.0 / 60);
    EXPECT_EQ(running_coroutine_count(), 0u);
}
