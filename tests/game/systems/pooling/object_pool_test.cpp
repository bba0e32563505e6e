/*
 * Follows pooled instances through their whole life: request, adding, handing back, reuse, and the
 * end of the pool itself. A request returns an entry, and add_to puts its node into the scene.
 * Handing a node back takes effect at the end of the frame, so most tests step the tree before
 * they look at the result. The pool is a node under the current level, made on demand and reached
 * through a static handle. The tests also read the log and the performance monitors, where the
 * pool reports its state.
 */
#include "game/systems/pooling/object_pool.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/performance.h"
#include "engine/io/os.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "game/systems/pooling/poolable.h"
#include "tests/game/systems/pooling/test_level_provider.h"

using namespace eng;

namespace {

constexpr double DT = 1.0 / 60.0;

// A pooled scene: a 3-D root with its marker one level down.
std::shared_ptr<PackedScene> marked_scene(const std::string& path = "") {
    auto scene = std::make_shared<PackedScene>([] {
        auto root = std::make_unique<Node3D>();
        root->set_name("Shot");
        root->add_new<Node>()->add_new<Poolable>();
        return std::unique_ptr<Node>(std::move(root));
    });
    // The path is the key of the scene's own monitor, so tests that read one need a distinct path
    // for each scene.
    scene->set_path(path);
    return scene;
}

// Clears the pool when it becomes ready and when it leaves, as the gameplay root does.
class FakeGameRoot : public Clones<FakeGameRoot, Node> {
protected:
    void _ready() override { ObjectPool::clear_all(); }
    void _exit_tree() override { ObjectPool::clear_all(); }
};

// Keeps the console quiet for the whole life of a fixture, the tree's end included.
struct QuietConsole {
    QuietConsole() { Log::set_console_enabled(false); }
    ~QuietConsole() { Log::set_console_enabled(true); }
};

// Members are destroyed in reverse order, so the console guard, declared first, outlives the tree
// and also mutes what is logged while the tree goes down.
struct ObjectPoolTest : ::testing::Test {
    QuietConsole quiet;
    SceneTree tree;
    Node* level = tree.get_root()->add_new<Node3D>();
    TestLevelProvider provider{level};
    std::shared_ptr<PackedScene> scene = marked_scene("res://elements/shot");
    std::vector<LogLine> lines;
    int listener = 0;

    void SetUp() override {
        // The listener writes into this fixture, so TearDown has to remove it before the members
        // are destroyed.
        listener = Log::add_listener([this](const LogLine& l) { lines.push_back(l); });
    }
    void TearDown() override {
        Log::remove_listener(listener);
        // Overrides are global and would change how the pool behaves in later tests.
        OS::clear_feature_overrides();
    }

    // Dereferences the entry at once, so it needs a request that succeeds. The test for refused
    // requests calls the pool directly instead.
    Node* spawn(const std::shared_ptr<PackedScene>& s) { return ObjectPool::instantiate(s)->add_to(level); }
    int count(LogLevel level_wanted, const std::string& part) const {
        int n = 0;
        for (const LogLine& l : lines)
            n += (l.level == level_wanted && l.text.find(part) != std::string::npos);
        return n;
    }
};

}  // namespace

TEST_F(ObjectPoolTest, HandedBackInstanceIsReusedOnlyFromTheNextFrame) {
    Node* first = spawn(scene);
    ObjectPool::repool(first);
    // The first node is still in the scene during this frame, so the pool makes a second one. That
    // is why the total below is 2.
    Node* same_frame = spawn(scene);
    EXPECT_NE(same_frame, first);
    EXPECT_EQ(first->get_parent(), level) << "leaves its parent only at the end of the frame";

    tree.step(DT);
    EXPECT_EQ(first->get_parent(), nullptr);
    EXPECT_EQ(spawn(scene), first);
    EXPECT_EQ(ObjectPool::instance.get()->get_total_pooled_objects(), 2);
    EXPECT_FALSE(Performance::has_custom_monitor("ObjectPool/res://elements/shot"))
        << "per-scene monitors belong to the editor build";
}

TEST_F(ObjectPoolTest, UnaddedEntryIsReturnedAgainAndAddedOnesAreNot) {
    ObjectPool::PooledObject* a = ObjectPool::instantiate(scene);
    // An entry counts as free until its node is added, so two requests in a row share it. A caller
    // must add the first before asking for the next.
    EXPECT_EQ(ObjectPool::instantiate(scene), a);
    a->add_to(level);
    EXPECT_NE(ObjectPool::instantiate(scene), a);
    EXPECT_EQ(a->add_to(level), nullptr) << "an entry in use cannot be added twice";
}

TEST_F(ObjectPoolTest, MarkerStartsOnEveryReuseAndEndsOnEveryExitOverThreeLives) {
    int started = 0, ended = 0;
    Node* instance = nullptr;
    for (int life = 0; life < 3; ++life) {
        Node* got = spawn(scene);
        // The handlers are connected once and stay on the node through its reuses, so the counters
        // span all three lives: started on the second and third, ended on each.
        if (life == 0) {
            instance = got;
            Poolable* marker = Poolable::FindPoolable(got);
            marker->started.connect([&] { ++started; });
            marker->ended.connect([&] { ++ended; });
            EXPECT_TRUE(marker->inObjectPooling);
        }
        ASSERT_EQ(got, instance);
        ObjectPool::repool(got);
        tree.step(DT);
        EXPECT_FALSE(Poolable::FindPoolable(got)->inObjectPooling);
    }
    EXPECT_EQ(started, 2) << "a brand-new instance gets no start";
    EXPECT_EQ(ended, 3);
}

TEST_F(ObjectPoolTest, FreedInstanceIsReplacedInItsEntryWithOneWarning) {
    // A weak handle, because the node is about to be freed behind the pool's back.
    Weak<Node> first = spawn(scene);
    first->queue_free();
    tree.step(DT);
    ObjectPool* pool = ObjectPool::instance.get();
    EXPECT_EQ(Performance::get_custom_monitor("ObjectPool/Total Pooled Invalid Objects"), 1.0);

    Node* fresh = spawn(scene);
    EXPECT_NE(fresh, nullptr);
    EXPECT_EQ(count(LogLevel::Warning, "freed instead of handed back"), 1);
    // The new node takes over the old entry: the total stays at 1 and the invalid count drops back
    // to 0.
    EXPECT_EQ(pool->get_total_pooled_objects(), 1);
    EXPECT_EQ(pool->get_total_invalid_objects(), 0);
}

TEST_F(ObjectPoolTest, InstanceQueuedForFreeingAndHandedBackInOneFrameCanBeFreedOnItsNextUse) {
    Node* got = spawn(scene);
    Weak<Node> instance = got;
    got->queue_free();
    // Handing back wins over the pending free: the pool keeps the node and clears its mark. If the
    // mark stayed, the queue_free after the next use might have no effect.
    ObjectPool::repool(got);
    tree.step(DT);
    ASSERT_NE(instance.get(), nullptr) << "the pool holds it";
    EXPECT_FALSE(instance->is_queued_for_deletion());

    ASSERT_EQ(spawn(scene), got);
    got->queue_free();
    tree.step(DT);
    EXPECT_EQ(instance.get(), nullptr);
}

TEST_F(ObjectPoolTest, GameplayRootEmptiesThePoolAndFreesWhatIsOutOfTheScene) {
    Weak<Node> in_scene = spawn(scene);
    Weak<Node> handed_back = spawn(scene);
    ObjectPool::repool(handed_back.get());
    tree.step(DT);
    Weak<ObjectPool> old_pool = ObjectPool::instance.get();

    // Entering the tree runs _ready, which clears the pool. It is marked as destroyed at once, but
    // the node goes at the end of the frame.
    Node* root = level->add_new<FakeGameRoot>();
    EXPECT_TRUE(old_pool->is_destroyed());
    tree.step(DT);
    EXPECT_EQ(old_pool.get(), nullptr);
    EXPECT_EQ(handed_back.get(), nullptr) << "nobody would own it any more";
    EXPECT_NE(in_scene.get(), nullptr) << "instances in the scene stay with their parents";
    EXPECT_FALSE(Performance::has_custom_monitor("ObjectPool/Total Pooled Objects"));

    // The first request after a clear builds a new pool under the same level, which knows nothing
    // of the instance still in the scene.
    Node* again = spawn(scene);
    EXPECT_NE(again, in_scene.get());
    EXPECT_NE(ObjectPool::instance.get(), nullptr);
    EXPECT_EQ(ObjectPool::instance.get()->get_parent(), level);

    // Drops the messages of the first clear, so the count covers the one made on leaving the tree.
    lines.clear();
    level->remove_child(root);
    EXPECT_EQ(count(LogLevel::Info, "[OBJECT POOL] destroyed object pool!!!"), 1);
}

TEST_F(ObjectPoolTest, ClearingTwiceInAFrameOnlyComplainsAndClearingNothingDoesNothing) {
    // No pool exists yet, so nothing is logged.
    ObjectPool::clear_all();
    EXPECT_TRUE(lines.empty());
    spawn(scene);
    ObjectPool::clear_all();
    lines.clear();
    // The pool destroyed above stays in place until the frame ends, so this call finds it again
    // and only logs a message.
    ObjectPool::clear_all();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].text, "[OBJECT POOL] Destroying again??");
}

TEST_F(ObjectPoolTest, NewLevelGetsANewPoolNodeAndNoInstanceOfTheOldOne) {
    Node* old_instance = spawn(scene);
    ObjectPool::repool(old_instance);
    tree.step(DT);
    level->queue_free();
    Node* next_level = tree.get_root()->add_new<Node3D>();
    // The provider must point to the new level before the next request, since the pool is placed
    // under the level it returns.
    provider.set_level(next_level);
    tree.step(DT);
    EXPECT_EQ(ObjectPool::instance.get(), nullptr);
    EXPECT_FALSE(Performance::has_custom_monitor("ObjectPool/Total Pooled Objects"));

    ObjectPool::PooledObject* entry = ObjectPool::instantiate(scene);
    EXPECT_EQ(ObjectPool::instance.get()->get_parent(), next_level);
    // A total of 1 shows that the entry of the old level was not carried over.
    EXPECT_EQ(ObjectPool::instance.get()->get_total_pooled_objects(), 1);
    EXPECT_NE(entry->node.get(), nullptr);
}

TEST_F(ObjectPoolTest, PerSceneMonitorsAreKeyedByPathAndGoWithThePoolNode) {
    // Must come before the first spawn, as the per-scene monitors are registered in the editor
    // build.
    OS::set_feature_override("editor", true);
    // Both paths end in "shot", so a monitor named by the last part alone would mix up the two
    // scenes.
    auto other = marked_scene("res://elements/enemy/shot");
    spawn(scene);
    spawn(other);
    spawn(other);
    EXPECT_EQ(Performance::get_custom_monitor("ObjectPool/res://elements/shot"), 1.0);
    EXPECT_EQ(Performance::get_custom_monitor("ObjectPool/res://elements/enemy/shot"), 2.0);
    EXPECT_EQ(count(LogLevel::Error, ""), 0);

    level->queue_free();
    tree.step(DT);
    EXPECT_FALSE(Performance::has_custom_monitor("ObjectPool/res://elements/shot"));
    EXPECT_FALSE(Performance::has_custom_monitor("ObjectPool/res://elements/enemy/shot"));
}

TEST_F(ObjectPoolTest, ClearingInTheEditorBuildFreesInstancesInTheSceneToo) {
    OS::set_feature_override("editor", true);
    Weak<Node> in_scene = spawn(scene);
    ObjectPool::clear_all();
    EXPECT_FALSE(Performance::has_custom_monitor("ObjectPool/res://elements/shot"));
    tree.step(DT);
    // In the editor build even an instance that is still in the scene is freed, unlike in the
    // gameplay root test above.
    EXPECT_EQ(in_scene.get(), nullptr);
}

TEST_F(ObjectPoolTest, InstanceOfNoPoolIsKeptUntilItsSpawnerTakesItBack) {
    // Makes sure a pool exists before a foreign node is handed to it.
    spawn(scene);
    Node* own = level->add_new<Node3D>();
    ObjectPool::repool(own);
    tree.step(DT);
    // The step has taken the node out of the level, and the pool holds it until this call passes
    // ownership on. The second call gets null; the pointer is still valid there because back owns
    // the node.
    std::unique_ptr<Node> back = ObjectPool::take_back(own);
    EXPECT_EQ(back.get(), own);
    EXPECT_EQ(ObjectPool::take_back(own), nullptr);
}

TEST_F(ObjectPoolTest, RequestWithoutLevelOrSceneIsRefused) {
    provider.set_level(nullptr);
    EXPECT_EQ(ObjectPool::instantiate(scene), nullptr);
    EXPECT_EQ(ObjectPool::instantiate(nullptr), nullptr);
    // One error for the missing level and one for the missing scene.
    EXPECT_EQ(count(LogLevel::Error, "[OBJECT POOL]"), 2);
}
