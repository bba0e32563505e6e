/*
 * Steps small trees frame by frame and compares what their nodes write into a string log with the
 * expected order of calls. Recorder logs process and physics calls, Reader logs unhandled input,
 * and both can run a hook that changes the tree in the middle of a walk. Quiet overrides neither
 * kind of processing and serves as filler. Table-driven tests build a new tree for each case, and
 * many clear the log after a warm-up step so that only the frame of interest is compared. Later
 * tests cover timers, groups, singletons and scene changes.
 */
#include "engine/scene/scene_tree.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/coro/await_frame.h"
#include "engine/events/input_event.h"
#include "engine/scene/viewport.h"

using namespace eng;

namespace {

constexpr double kFrame = 1.0 / 60.0;

// Logs its process and physics calls under its own name. The log is borrowed, not owned, and is
// written to during steps, so it must be alive whenever the tree is stepped.
class Recorder : public Clones<Recorder, Node> {
public:
    Recorder(std::string name, std::vector<std::string>* log) : _log(log) { set_name(std::move(name)); }
    int physics_steps = 0;
    std::function<void()> on_process;

protected:
    void _process(double) override {
        _log->push_back("process " + get_name());
        // The hook runs after the node's own entry, so whatever it changes or causes to be logged
        // comes later in the log.
        if (on_process) on_process();
    }
    void _physics_process(double) override {
        ++physics_steps;
        _log->push_back("physics " + get_name());
    }

private:
    std::vector<std::string>* _log;
};

class Quiet : public Clones<Quiet, Node> {};

// Logs its name for each input event the world gets, then runs its handler.
class Reader : public Clones<Reader, Node> {
public:
    Reader(std::string name, std::vector<std::string>* log) : _log(log) { set_name(std::move(name)); }
    std::function<void()> on_input;

protected:
    void _unhandled_input(const InputEvent&) override {
        _log->push_back(get_name());
        if (on_input) on_input();
    }

private:
    std::vector<std::string>* _log;
};

// Runs up to next_frame() when started and logs only once a step resumes it, so its entry marks
// the point in the frame where waiters wake.
Coro<> frame_waiter(std::vector<std::string>* log) {
    co_await next_frame();
    log->push_back("waiter");
}

}  // namespace

TEST(SceneTree, FrameWaitersResumeBeforePhysicsAndProcess) {
    SceneTree tree;
    std::vector<std::string> log;
    tree.get_root()->add_child(std::make_unique<Recorder>("A", &log));
    start(frame_waiter(&log));
    tree.step(kFrame);
    EXPECT_EQ(log, (std::vector<std::string>{"waiter", "physics A", "process A"}));
}

TEST(SceneTree, NodeAddedDuringProcessFirstUpdatesNextFrame) {
    SceneTree tree;
    std::vector<std::string> log;
    auto* a = tree.get_root()->add_child(std::make_unique<Recorder>("A", &log));
    bool added = false;
    a->on_process = [&] {
        // A's hook runs again in the second frame; without this guard it would add another B
        // there.
        if (added) return;
        added = true;
        tree.get_root()->add_child(std::make_unique<Recorder>("B", &log));
    };
    tree.step(kFrame);
    EXPECT_EQ(log, (std::vector<std::string>{"physics A", "process A"}));
    log.clear();
    tree.step(kFrame);
    EXPECT_EQ(log, (std::vector<std::string>{"physics A", "physics B", "process A", "process B"}));
}

TEST(SceneTree, PhysicsStepsFollowTheScaledTime) {
    struct Case {
        double scale;
        int frames;
        int steps;
    };
    // One physics step is due for each 1/60 s of scaled time. At scale 2, 60 frames hold 120
    // steps; at 0.05 they hold 60 * 0.05 = 3, so most frames run none and the remainder must carry
    // over from frame to frame; at 0 no time passes and no step runs.
    for (const Case c : {Case{1.0, 60, 60}, Case{2.0, 60, 120}, Case{0.05, 60, 3}, Case{0.0, 30, 0}}) {
        SceneTree tree;
        std::vector<std::string> log;
        auto* r = tree.get_root()->add_child(std::make_unique<Recorder>("A", &log));
        tree.set_time_scale(c.scale);
        tree.step_frames(c.frames, kFrame);
        EXPECT_EQ(r->physics_steps, c.steps) << "scale " << c.scale;
    }
}

TEST(SceneTree, PausedTreeStopsPausableNodes) {
    SceneTree tree;
    std::vector<std::string> log;
    tree.get_root()->add_child(std::make_unique<Recorder>("World", &log));
    auto* menu = tree.get_root()->add_child(std::make_unique<Recorder>("Menu", &log));
    // Only this node opts out of the pause. World keeps the mode it was made with and must stay
    // silent in both walks.
    menu->set_process_mode(Node::ProcessMode::Always);
    tree.set_paused(true);
    tree.step(kFrame);
    EXPECT_EQ(log, (std::vector<std::string>{"physics Menu", "process Menu"}));
}

// What A does in its process call reaches B, later in the same walk: B stays out of this frame and, where
// the change is undone, comes back in the next.
TEST(SceneTree, ProcessingChangesDuringTheWalkReachLaterNodes) {
    struct Case {
        const char* name;
        std::function<void(SceneTree&, Node& b)> change;
        std::function<void(SceneTree&, Node& b)> undo;
    };
    // "take out" releases the unique_ptr that remove_child returns, so B lives on outside the tree
    // with no owner until undo wraps the same pointer again. Undo hangs B on the root, not on its
    // former holder, which still puts it after A in tree order.
    const Case cases[] = {
        {"stop processing", [](SceneTree&, Node& b) { b.set_process(false); },
         [](SceneTree&, Node& b) { b.set_process(true); }},
        {"disable", [](SceneTree&, Node& b) { b.set_process_mode(Node::ProcessMode::Disabled); },
         [](SceneTree&, Node& b) { b.set_process_mode(Node::ProcessMode::Inherit); }},
        {"disable the parent",
         [](SceneTree&, Node& b) { b.get_parent()->set_process_mode(Node::ProcessMode::Disabled); },
         [](SceneTree&, Node& b) { b.get_parent()->set_process_mode(Node::ProcessMode::Inherit); }},
        {"pause", [](SceneTree& tree, Node&) { tree.set_paused(true); },
         [](SceneTree& tree, Node&) { tree.set_paused(false); }},
        {"take out", [](SceneTree&, Node& b) { b.get_parent()->remove_child(&b).release(); },
         [](SceneTree& tree, Node& b) { tree.get_root()->add_child_node(std::unique_ptr<Node>(&b)); }},
    };
    for (const Case& c : cases) {
        SceneTree tree;
        std::vector<std::string> log;
        auto* a = tree.get_root()->add_child(std::make_unique<Recorder>("A", &log));
        // B gets a parent of its own so that disabling the parent stops B without touching A.
        Node* holder = tree.get_root()->add_new<Quiet>();
        auto* b = holder->add_child(std::make_unique<Recorder>("B", &log));
        tree.step(kFrame);
        log.clear();
        bool changed = false;
        a->on_process = [&] {
            // exchange returns the old value and sets the flag, so the change happens once. A's
            // hook runs again in the frame after the undo and would otherwise repeat the change
            // there.
            if (!std::exchange(changed, true)) c.change(tree, *b);
        };
        tree.step(kFrame);
        // "physics B" is still expected, because the physics walk was over before A's process call
        // made the change.
        EXPECT_EQ(log, (std::vector<std::string>{"physics A", "physics B", "process A"})) << c.name;
        c.undo(tree, *b);
        log.clear();
        tree.step(kFrame);
        EXPECT_EQ(log, (std::vector<std::string>{"physics A", "physics B", "process A", "process B"}))
            << c.name;
    }
}

// An event reaches the nodes that read input when it came, last in tree order first, whatever the first
// handler (C's, of the event's first delivery only) does to them; the next event sees the tree as it is.
// Alike for a key, which goes to every node, and a finger's drag, which walks the root viewport's alone.
TEST(SceneTree, InputReachesTheNodesReadingItWhenItCameWhateverEarlierHandlersChange) {
    // What a change may act on. It carries the send function too, so that a handler can push a
    // second event of the same kind while the first is still being delivered.
    struct Nodes {
        SceneTree& tree;
        Reader *a, *b, *c;
        void (*send)(SceneTree&);
    };
    struct Case {
        const char* name;
        std::function<void(Nodes&)> change;
        std::vector<std::string> first;
        std::vector<std::string> second;
        bool a_reads = true;  // whether A reads input from the start, or is listed only once it starts
    };
    std::vector<std::string> log;
    auto add = [&log](Node* parent, const char* name) {
        return parent->add_child(std::make_unique<Reader>(name, &log));
    };
    // Where first and second differ, the change took effect after the list for the current event
    // was fixed: D, added by C's handler, is missing from first and leads second. Removal, pausing
    // and switching off reading act at once and shorten first as well. In "free A" the pointer
    // that remove_child returns is dropped, which destroys A while its event is still on the way.
    const Case cases[] = {
        {"nothing", [](Nodes&) {}, {"C", "B", "A"}, {"C", "B", "A"}},
        {"handle it", [](Nodes& n) { n.tree.set_input_as_handled(); }, {"C"}, {"C", "B", "A"}},
        {"free A", [](Nodes& n) { n.tree.get_root()->remove_child(n.a); }, {"C", "B"}, {"C", "B"}},
        {"add D", [&](Nodes& n) { add(n.tree.get_root(), "D"); }, {"C", "B", "A"}, {"D", "C", "B", "A"}},
        {"move A last",
         [](Nodes& n) { n.tree.get_root()->move_child(n.a, -1); },
         {"C", "B", "A"},
         {"A", "C", "B"}},
        {"move A under B", [](Nodes& n) { n.a->reparent(n.b); }, {"C", "B", "A"}, {"C", "A", "B"}},
        {"stop B reading", [](Nodes& n) { n.b->set_process_unhandled_input(false); }, {"C", "A"}, {"C", "A"}},
        {"start A reading",
         [](Nodes& n) { n.a->set_process_unhandled_input(true); },
         {"C", "B"},
         {"C", "B", "A"},
         false},
        {"disable B",
         [](Nodes& n) { n.b->set_process_mode(Node::ProcessMode::Disabled); },
         {"C", "A"},
         {"C", "A"}},
        {"pause", [](Nodes& n) { n.tree.set_paused(true); }, {"C"}, {}},
        {"free A, then send an event",
         [](Nodes& n) {
             // C logs and frees A, then the inner event runs to its end through C and B. Only then
             // does the outer one go on, to B alone, which gives C, C, B, B.
             n.tree.get_root()->remove_child(n.a);
             n.send(n.tree);
         },
         {"C", "C", "B", "B"},
         {"C", "B"}},
        {"add D, then send an event",
         [&](Nodes& n) {
             // The inner event starts after D is in, so it visits D, C, B, A. The outer one keeps
             // the list it began with and goes on with B and A, never reaching D.
             add(n.tree.get_root(), "D");
             n.send(n.tree);
         },
         {"C", "D", "C", "B", "A", "B", "A"},
         {"D", "C", "B", "A"}},
    };
    // The lambdas capture nothing, so they convert to plain function pointers and can be stored in
    // Nodes::send.
    void (*const senders[])(SceneTree&) = {
        [](SceneTree& tree) { tree.push_input(InputEventKey(Key::Space, true)); },
        [](SceneTree& tree) {
            tree.push_input(InputEventScreenDrag(0, {1, 1}, {1, 0}));
        },
    };
    for (auto* send : senders) {
        SCOPED_TRACE(send == senders[0] ? "key" : "drag");
        for (const Case& c : cases) {
            SceneTree tree;
            log.clear();
            Nodes nodes{tree, add(tree.get_root(), "A"), add(tree.get_root(), "B"), add(tree.get_root(), "C"),
                        send};
            nodes.a->set_process_unhandled_input(c.a_reads);
            // Sent before C has its handler, so that the change meets a tree that has already
            // delivered an event. Its entries are thrown away.
            send(tree);
            log.clear();
            bool changed = false;
            nodes.c->on_input = [&] {
                // The flag is set before the change runs. That matters for the cases that send an
                // event from inside the handler: C is called again by that event and would
                // otherwise recurse without end.
                if (!std::exchange(changed, true)) c.change(nodes);
            };
            send(tree);
            EXPECT_EQ(log, c.first) << c.name;
            log.clear();
            send(tree);
            EXPECT_EQ(log, c.second) << c.name;
        }
    }
}

// A pointer event goes through one viewport: it reaches that viewport's nodes, last in tree order first,
// and none of a viewport below or above it, however their nodes lie between its own in tree order.
TEST(SceneTree, APointerEventReachesTheNodesOfItsOwnViewportAlone) {
    struct Case {
        const char* name;
        int viewport;  // 0: the root, 1: the inner viewport, 2: the one inside that
        bool key;      // a key instead: every node
        std::vector<std::string> first;
        std::vector<std::string> second;  // the next event, after D's handler has moved A into the inner one
    };
    // Tree order is A, inner (B, deep (E), C), D, so a key visits D, C, E, B, A. Once A has moved
    // to the end of inner, the order is inner (B, deep (E), C, A), D, and a key visits D, A, C, E,
    // B. A drag picks out of these the nodes whose nearest viewport is its target: D and A for the
    // root at first, then D alone.
    const Case cases[] = {
        {"root", 0, false, {"D", "A"}, {"D"}},
        {"inner", 1, false, {"C", "B"}, {"A", "C", "B"}},
        {"deep", 2, false, {"E"}, {"E"}},
        {"key", 0, true, {"D", "C", "E", "B", "A"}, {"D", "A", "C", "E", "B"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> log;
        SceneTree tree;
        auto add = [&log](Node* parent, const char* name) {
            return parent->add_child(std::make_unique<Reader>(name, &log));
        };
        Node* root = tree.get_root();
        Reader* a = add(root, "A");
        auto* inner = root->add_new<Viewport>();
        add(inner, "B");
        auto* deep = inner->add_new<Viewport>();
        // Added between B and C, so that the inner viewport's own nodes do not lie side by side in
        // tree order.
        add(deep, "E");
        add(inner, "C");
        Reader* d = add(root, "D");
        // Indexed by Case::viewport, so the order here must match the numbers described there.
        Viewport* const viewports[] = {tree.get_root(), inner, deep};
        auto send = [&] {
            if (c.key)
                tree.push_input(InputEventKey(Key::Space, true));
            else if (c.viewport == 0)
                tree.push_input(InputEventScreenDrag(0, {1, 1}, {1, 0}));
            else
                tree.push_viewport_input(*viewports[c.viewport], InputEventScreenDrag(0, {1, 1}, {1, 0}));
        };
        bool moved = false;
        d->on_input = [&] {
            // Moves A while the event is under way. In the root and key cases A must still get
            // that event, although it has left its place in the tree.
            if (!std::exchange(moved, true)) a->reparent(inner);
        };
        send();
        EXPECT_EQ(log, c.first) << c.name;
        log.clear();
        // Drags into the inner viewports never reach D, so its handler has not moved A in those
        // cases. Moving A here gives the second event the same tree in every case.
        a->reparent(inner);
        send();
        EXPECT_EQ(log, c.second) << c.name;
    }
}

TEST(SceneTree, NodesThatDoNotOverrideProcessingAreNotCalled) {
    SceneTree tree;
    auto* quiet = tree.get_root()->add_new<Quiet>();
    // A node counts as processing until a frame has called it and found no override, so the answer
    // changes only after the first step.
    EXPECT_TRUE(quiet->is_processing());
    tree.step(kFrame);
    EXPECT_FALSE(quiet->is_processing());
    EXPECT_FALSE(quiet->is_physics_processing());
}

// Quiet nodes strike themselves out of the lists in their first frame; once they are most of a list, it
// closes up before the next walk, and the nodes left answer to their new places: stopping B stops B alone.
TEST(SceneTree, StoppingANodeAfterItsListsClosedUpStopsThatNodeAlone) {
    SceneTree tree;
    std::vector<std::string> log;
    // Stands before A so that the recorders' places shift when the list closes up. With Quiet
    // nodes only behind them, a stale place would go unnoticed.
    tree.get_root()->add_new<Quiet>();
    tree.get_root()->add_child(std::make_unique<Recorder>("A", &log));
    auto* b = tree.get_root()->add_child(std::make_unique<Recorder>("B", &log));
    tree.get_root()->add_child(std::make_unique<Recorder>("C", &log));
    tree.get_root()->add_child(std::make_unique<Recorder>("D", &log));
    // With the one in front this makes 7 quiet nodes against 4 recorders, so more than half of the
    // entries fall away.
    for (int i = 0; i < 6; ++i) tree.get_root()->add_new<Quiet>();
    // The first frame strikes the quiet nodes out, and the second closes the lists up before it
    // walks them. B must be stopped after both.
    tree.step_frames(2, kFrame);
    b->set_process(false);
    b->set_physics_process(false);
    log.clear();
    tree.step(kFrame);
    EXPECT_EQ(log, (std::vector<std::string>{"physics A", "physics C", "physics D", "process A", "process C",
                                             "process D"}));
}

TEST(SceneTree, TimersHonourPauseTimeScaleAndPhysicsFlags) {
    struct Case {
        const char* name;
        bool process_always;
        bool in_physics;
        bool ignore_scale;
        bool paused;
        double scale;
        int frames_to_fire;  // 0.5 s at 60 frames per second, as the flags see it
    };
    // At full speed 0.5 s takes 0.5 * 60 = 30 frames. At half speed a frame counts for 1/120 s, so
    // it takes 60, unless the timer ignores the scale and is back at 30. The value -1 means that
    // it does not fire within the loop.
    const Case cases[] = {
        {"plain", true, false, false, false, 1.0, 30},
        {"pausable timer in a paused tree", false, false, false, true, 1.0, -1},
        {"runs while paused", true, false, false, true, 1.0, 30},
        {"half speed", true, false, false, false, 0.5, 60},
        {"ignores time scale", true, false, true, false, 0.5, 30},
        {"physics", true, true, false, false, 1.0, 30},
        {"physics, slowed", true, true, false, false, 0.5, 60},
        {"physics, ignores time scale", true, true, true, false, 0.5, 30},
    };
    for (const auto& c : cases) {
        SceneTree tree;
        tree.set_paused(c.paused);
        tree.set_time_scale(c.scale);
        int fired_at = -1;
        int frame = 0;
        auto timer = tree.create_timer(0.5, {.process_always = c.process_always,
                                             .in_physics = c.in_physics,
                                             .ignore_time_scale = c.ignore_scale});
        timer->timeout.connect([&] { fired_at = frame; });
        // The callback reads frame by reference, so counting from 1 makes fired_at the number of
        // steps taken. The limit of 120 is twice the slowest case, which leaves room to see a late
        // timer and still ends the loop for one that never fires.
        for (frame = 1; frame <= 120 && fired_at < 0; ++frame) tree.step(kFrame);
        EXPECT_EQ(fired_at, c.frames_to_fire) << c.name;
    }
}

TEST(SceneTree, GroupsListMembersInTreeOrderAfterMoves) {
    SceneTree tree;
    Node* root = tree.get_root();
    std::vector<Node*> nodes;
    for (const char* name : {"a", "b", "c"}) {
        auto n = std::make_unique<Quiet>();
        n->set_name(name);
        // The node joins the group before it is in the tree, so entering the tree must be what
        // makes it show up in the group's list.
        n->add_to_group("enemy");
        nodes.push_back(root->add_child(std::move(n)));
    }
    Node* nested = nodes[0]->add_new<Quiet>("a1");
    nested->add_to_group("enemy");
    // Moves c to the front. Tree order is then c, a, a1, b, with the nested a1 right after its
    // parent, although the nodes joined as a, b, c, a1.
    root->move_child(nodes[2], 0);
    std::vector<std::string> names;
    for (Node* n : tree.get_nodes_in_group("enemy")) names.push_back(n->get_name());
    EXPECT_EQ(names, (std::vector<std::string>{"c", "a", "a1", "b"}));
    nodes[1]->remove_from_group("enemy");
    EXPECT_EQ(tree.get_node_count_in_group("enemy"), 3);
    // Taking a out takes its child a1 along, so the count drops from 3 to 1 and c is left. The
    // subtree itself stays alive in taken, so the drop comes from leaving the tree, not from
    // destruction.
    std::unique_ptr<Node> taken = root->remove_child(nodes[0]);
    EXPECT_EQ(tree.get_node_count_in_group("enemy"), 1);
    EXPECT_EQ(tree.get_first_node_in_group("enemy"), nodes[2]);
}

TEST(SceneTree, SingletonsSitBeforeTheCurrentScene) {
    SceneTree tree;
    auto scene = std::make_unique<Quiet>();
    scene->set_name("Level");
    // The scene goes in first on purpose: appending the singleton would put it at index 1, while
    // the test wants it at 0.
    tree.change_scene(std::move(scene));
    auto manager = std::make_unique<Quiet>();
    manager->set_name("LevelManager");
    tree.add_singleton(std::move(manager));
    EXPECT_EQ(tree.get_root()->get_child(0)->get_name(), "LevelManager");
    EXPECT_EQ(tree.get_current_scene()->get_name(), "Level");
}

TEST(SceneTree, GetSingletonReturnsWhatAddSingletonPutThere) {
    SceneTree tree;
    std::vector<std::string> log;
    // Same type as the singleton added below, so a lookup that searched all of the root's children
    // could return the scene instead.
    tree.change_scene(std::make_unique<Quiet>());
    Recorder* recorder = tree.add_singleton(std::make_unique<Recorder>("R", &log));
    Quiet* quiet = tree.add_singleton(std::make_unique<Quiet>());
    EXPECT_EQ(tree.get_singleton<Recorder>(), recorder);
    EXPECT_EQ(tree.get_singleton<Quiet>(), quiet) << "the current scene is no singleton";
    EXPECT_EQ(tree.get_singleton<Node>(), recorder) << "the first of a base type";
    // Only queued here; the step carries it out. The lookup by base type then moves on to the next
    // singleton, quiet.
    recorder->queue_free();
    tree.step(kFrame);
    EXPECT_EQ(tree.get_singleton<Recorder>(), nullptr);
    EXPECT_EQ(tree.get_singleton<Node>(), quiet);
}

TEST(SceneTree, ChangeSceneFreesTheOldSceneAtTheEndOfTheFrame) {
    SceneTree tree;
    Node* first = tree.change_scene(std::make_unique<Quiet>());
    // A weak reference turns null when the node is freed, so the test can ask about the old scene
    // without touching a dangling pointer.
    Weak<Node> old(first);
    tree.change_scene(std::make_unique<Quiet>());
    // The old scene outlives the call that replaces it, so code still running inside it can finish
    // its frame.
    EXPECT_NE(old.get(), nullptr);
    tree.step(kFrame);
    EXPECT_EQ(old.get(), nullptr);
    EXPECT_EQ(tree.get_root()->get_child_count(), 1);
}
