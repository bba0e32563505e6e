/*
 * Checks the life of scene nodes: entering, readying and leaving the tree, deferred freeing,
 * lookup by path, name and type, child order, copying, reparenting and process modes. Probe nodes
 * write their callbacks to the list that g_events points to, and NodeFixture supplies that list
 * with a fresh tree for each of its tests. The last test sends taps through the input path
 * instead, to see whether copied button rows keep their own connections.
 */
#include "engine/scene/node.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/events/input_event.h"
#include "engine/scene/node_3d.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "engine/ui/button.h"
#include "engine/ui/gui.h"
#include "engine/ui/hbox_container.h"
#include "engine/ui/vbox_container.h"
#include "tests/support/log_capture.h"

using namespace eng;

namespace {

// Null outside a fixture test, and then the probes log nothing. The fixture owns the vector; this
// only points at it.
std::vector<std::string>* g_events = nullptr;

// Clones supplies the copying behind duplicate(), so a copied Probe is a Probe again, with its
// fields.
class Probe : public Clones<Probe, Node> {
public:
    int health = 3;

protected:
    void _enter_tree() override { log("enter"); }
    void _ready() override { log("ready"); }
    void _exit_tree() override { log(is_being_freed() ? "exit(freed)" : "exit"); }

private:
    void log(const char* what) {
        if (g_events) g_events->push_back(std::string(what) + " " + get_name());
    }
};

// Member order matters: root needs tree built first, and events outlives tree because members are
// destroyed in reverse. TearDown clears the pointer before the tree goes, so the nodes freed with
// it add nothing to the log.
struct NodeFixture : ::testing::Test {
    std::vector<std::string> events;
    SceneTree tree;
    Node* root = tree.get_root();
    void SetUp() override { g_events = &events; }
    void TearDown() override { g_events = nullptr; }
};

std::unique_ptr<Probe> probe(const char* name) {
    auto p = std::make_unique<Probe>();
    p->set_name(name);
    return p;
}

// Built outside a tree, so the probes log nothing until the caller adds the result.
std::unique_ptr<Probe> branch(const char* parent, std::initializer_list<const char*> children) {
    auto p = probe(parent);
    for (const char* c : children) p->add_new<Probe>(c);
    return p;
}

// A node built from constructor arguments.
class Sized : public Clones<Sized, Node> {
public:
    explicit Sized(int size, std::string label = "") : size(size), label(std::move(label)) {}
    int size;
    std::string label;
};

}  // namespace

TEST_F(NodeFixture, ReadyRunsOnceChildrenFirstAndEnterExitOnEveryEntry) {
    Node* a = root->add_child(branch("A", {"B", "C"}));
    // Entering goes from parent to children and readying from children to parent, so A finds B and
    // C ready in its own _ready.
    EXPECT_EQ(events,
              (std::vector<std::string>{"enter A", "enter B", "enter C", "ready B", "ready C", "ready A"}));
    events.clear();
    std::unique_ptr<Node> taken = root->remove_child(a);
    EXPECT_EQ(events, (std::vector<std::string>{"exit C", "exit B", "exit A"}));
    EXPECT_FALSE(taken->is_inside_tree());
    events.clear();
    root->add_child_node(std::move(taken));
    // The nodes have been ready once, so a second entry gives no "ready".
    EXPECT_EQ(events, (std::vector<std::string>{"enter A", "enter B", "enter C"}));
}

TEST_F(NodeFixture, QueueFreeWaitsForTheEndOfTheFrameAndTellsTheNodeItIsFreed) {
    Probe* a = root->add_child(branch("A", {"B"}));
    // The weak handle tells the stages apart: get() still gives a node that is queued, get_live()
    // already refuses it, and get() gives null once the step has freed it.
    Weak<Node> handle(a);
    events.clear();
    a->queue_free();
    EXPECT_TRUE(a->is_queued_for_deletion());
    EXPECT_EQ(handle.get(), a);
    EXPECT_EQ(handle.get_live(), nullptr);
    EXPECT_EQ(root->get_child_count(), 1);
    tree.step(1.0 / 60);
    EXPECT_EQ(handle.get(), nullptr);
    EXPECT_EQ(root->get_child_count(), 0);
    EXPECT_EQ(events, (std::vector<std::string>{"exit(freed) B", "exit(freed) A"}));
}

TEST_F(NodeFixture, AddNewNamesTheChildBeforeItEntersAndPassesTheRestToItsConstructor) {
    root->add_new<Probe>("Named");
    EXPECT_EQ(events, (std::vector<std::string>{"enter Named", "ready Named"}));
    struct Case {
        Sized* made;
        const char* name;
        int size;
        const char* label;
    };
    const std::string spawned = "Spawned";
    // A leading string is taken as the node's name and the rest goes to the constructor: ("Box",
    // 2) names the node Box and makes Sized(2). A leading number means no name, so (4) leaves it
    // empty.
    for (const Case& c :
         {Case{root->add_new<Sized>(4), "", 4, ""}, Case{root->add_new<Sized>("Box", 2), "Box", 2, ""},
          Case{root->add_new<Sized>(spawned, 3, "three"), "Spawned", 3, "three"}}) {
        EXPECT_EQ(c.made->get_parent(), root);
        EXPECT_EQ(c.made->get_name(), c.name);
        EXPECT_EQ(c.made->size, c.size);
        EXPECT_EQ(c.made->label, c.label);
    }
}

TEST_F(NodeFixture, DeferredRemovalHandsTheNodeToItsReceiverAtTheEndOfTheFrame) {
    Node* a = root->add_new<Probe>("A");
    std::unique_ptr<Node> received;
    // The receiver runs during the step and gets ownership; until then the node stays a child.
    // received is declared outside the lambda so that the node survives the callback.
    root->remove_child_deferred(a, [&](std::unique_ptr<Node> n) { received = std::move(n); });
    EXPECT_EQ(a->get_parent(), root);
    tree.step(1.0 / 60);
    ASSERT_EQ(received.get(), a);
    EXPECT_FALSE(received->is_inside_tree());
}

TEST_F(NodeFixture, TypedGetNodeReportsAMissingNodeAndAWrongTypeOnce) {
    Node* level = root->add_child_node(branch("Level", {"Camera"}));
    struct Case {
        const char* path;
        bool wants_3d;
        bool found;
        const char* error;
    };
    // Camera is a Probe, so asking for a Node3D gives null and an error of its own, different from
    // the one for a missing path.
    const Case cases[] = {
        {"Camera", false, true, nullptr},
        {"Camera", true, false,
         "Node \"Camera\" (relative to \"/root/Level\") is a (anonymous namespace)::Probe, not a "
         "eng::Node3D."},
        {"Missing", false, false, "Node not found: \"Missing\" (relative to \"/root/Level\")."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        LogCapture log;
        // The cast gives the two branches a common type; Node3D* and Probe* alone have none.
        Node* got =
            c.wants_3d ? static_cast<Node*>(level->get_node<Node3D>(c.path)) : level->get_node<Probe>(c.path);
        EXPECT_EQ(got != nullptr, c.found);
        EXPECT_EQ(log.lines, c.error ? std::vector<std::string>{c.error} : std::vector<std::string>{});
    }
}

TEST_F(NodeFixture, PathsUniqueNamesAndTypedLookups) {
    auto scene = branch("Level", {"elements", "Camera"});
    Node* camera = scene->get_child(1);
    Node* deep = camera->add_new<Probe>("Shaker");
    // Unique names are looked up through the owner, so the owners have to be set for %Shaker to be
    // found below.
    for (Node* n : {scene->get_child(0), camera, deep}) n->set_owner(scene.get());
    deep->set_unique_name_in_owner(true);
    Node* level = root->add_child_node(std::move(scene));
    EXPECT_EQ(level->get_node_or_null("Camera/Shaker"), deep);
    EXPECT_EQ(deep->get_node_or_null("../../elements"), level->get_child(0));
    EXPECT_EQ(level->get_child(0)->get_node_or_null("%Shaker"), deep);
    EXPECT_EQ(level->get_node_or_null("/root/Level/Camera"), camera);
    EXPECT_EQ(level->get_node_or_null("Missing/Path"), nullptr);
    EXPECT_EQ(deep->get_path(), "/root/Level/Camera/Shaker");
    EXPECT_EQ(level->get_child(0)->get_path_to(deep), "../Camera/Shaker");
    EXPECT_EQ(level->find_child_of_type<Probe>(), level->get_child(0));
    // These are elements, Camera and Shaker: the search goes deeper than the direct children and
    // leaves out the level itself, though it is a Probe too.
    EXPECT_EQ(level->find_children_of_type<Probe>().size(), 3u);
    EXPECT_EQ(deep->find_parent_of_type<Probe>(), camera);
}

// A scene placed inside another scene: its root is owned by the outer scene's root, its own nodes by it.
TEST_F(NodeFixture, AnInnerSceneRootFindsItsOwnUniqueNodesAndItsNodesFindTheirs) {
    auto outer = branch("Outer", {"Marker"});
    Node* inner = outer->add_new<Probe>("Inner");
    Node* body = inner->add_new<Probe>("Body");
    Node* health = body->add_new<Probe>("Health");
    Node* marker = outer->get_child(0);
    for (Node* n : {marker, inner}) n->set_owner(outer.get());
    for (Node* n : {body, health}) n->set_owner(inner);
    for (Node* n : {marker, body, health}) n->set_unique_name_in_owner(true);
    root->add_child_node(std::move(outer));
    // Inner is owned by Outer yet owns Body, so the search has to start among the nodes Inner
    // owns. Health finds Body through its owner, Inner.
    EXPECT_EQ(inner->get_node_or_null("%Body"), body);
    EXPECT_EQ(health->get_node_or_null("%Body"), body);
    EXPECT_EQ(inner->get_node_or_null("%Marker"), marker) << "the owner's unique nodes come after its own";
    EXPECT_EQ(marker->get_node_or_null("%Body"), nullptr) << "another scene's unique nodes stay its own";
}

TEST_F(NodeFixture, InternalChildrenAreSkippedByChildQueries) {
    Node* a = root->add_new<Probe>("A");
    a->add_new<Probe>("normal");
    // Passing true puts the internal child in front, so it has index 0 when internal children are
    // counted and pushes "normal" to 1.
    a->add_child(probe("hidden"), true);
    EXPECT_EQ(a->get_child_count(), 1);
    EXPECT_EQ(a->get_child_count(true), 2);
    EXPECT_EQ(a->get_child(0)->get_name(), "normal");
    EXPECT_EQ(a->get_child(0, true)->get_name(), "hidden");
    EXPECT_EQ(a->find_child("hidden"), nullptr);
}

TEST_F(NodeFixture, InternalChildrenAtTheBackStayAfterTheOthersThroughAddsMovesAndCopies) {
    Node* a = root->add_new<Probe>("A");
    a->add_child(probe("front"), true);
    a->add_child(probe("back"), Node::InternalMode::Back);
    a->add_new<Probe>("one");
    Node* two = a->add_new<Probe>("two");
    two->add_sibling(probe("three"));
    // Counting internal children, -1 is "back"; a sibling added to it joins the Back group, as the
    // mode check below confirms.
    a->get_child(-1, true)->add_sibling(probe("back2"));
    const auto names = [](const Node& n) {
        std::vector<std::string> out;
        for (Node* c : n.get_children(true)) out.push_back(c->get_name());
        return out;
    };
    EXPECT_EQ(names(*a), (std::vector<std::string>{"front", "one", "two", "three", "back", "back2"}));
    EXPECT_EQ(a->get_child_count(), 3);
    EXPECT_EQ(a->get_child(-1)->get_name(), "three");
    EXPECT_EQ(a->get_child(-1, true)->get_internal_mode(), Node::InternalMode::Back);
    // A move's index counts within the node's own group: two goes to the end of the ordinary
    // children, still before back, and back2 goes to the start of the Back group instead of the
    // start of the list.
    a->move_child(two, -1);
    a->move_child(a->get_child(-1, true), 0);
    EXPECT_EQ(names(*a), (std::vector<std::string>{"front", "one", "three", "two", "back2", "back"}));
    // Index -2 is back2 after the moves, so "back" is the one left for the copies.
    a->remove_child(a->get_child(-2, true));
    EXPECT_EQ(names(*a->duplicate()), (std::vector<std::string>{"front", "one", "three", "two", "back"}));
    EXPECT_EQ(a->duplicate()->get_child(-1, true)->get_internal_mode(), Node::InternalMode::Back);
}

TEST_F(NodeFixture, ABoxLaysOutItsBackInternalChildrenAfterTheOthers) {
    auto* box = root->add_new<HBoxContainer>("Box");
    auto* made = box->add_child(std::make_unique<Button>("made"), Node::InternalMode::Back);
    // Added after "made", yet expected to its left, since Back children come last in the layout.
    auto* own = box->add_new<Button>("Own", "own");
    tree.step_frames(1);
    EXPECT_LT(own->get_position().x, made->get_position().x);
}

TEST_F(NodeFixture, FindChildTakesAPatternWithStars) {
    Node* shot = root->add_child(branch("Shot", {"Graphic", "SineWave", "Wave", "WaveTrail"}));
    struct Case {
        const char* pattern;
        const char* found;  // null: none
    };
    // The first match in child order wins, case counts, and the pattern must cover the whole name:
    // "Wav" finds nothing, while "W*e*l" matches WaveTrail as W, av, e, Trai, l.
    const Case cases[] = {
        {"*Wave*", "SineWave"}, {"Wave*", "Wave"},      {"*Trail", "WaveTrail"}, {"W*e*l", "WaveTrail"},
        {"*", "Graphic"},       {"Graphic", "Graphic"}, {"*wave*", nullptr},     {"Wav", nullptr},
    };
    for (const Case& c : cases) {
        const Node* found = shot->find_child(c.pattern, false);
        EXPECT_EQ(found ? found->get_name() : "(none)", c.found ? c.found : "(none)") << c.pattern;
    }
}

TEST_F(NodeFixture, MoveChildAndSiblingsKeepIndexesAndSignalTheOrder) {
    Node* a = root->add_child(branch("A", {"x", "y", "z"}));
    int order_changes = 0;
    a->child_order_changed.connect([&] { ++order_changes; });
    // z goes to the front, giving z, x, y; w is then added right after z. One signal for the move
    // and one for the add make 2.
    a->move_child(a->get_child(2), 0);
    a->get_child(0)->add_sibling(probe("w"));
    std::vector<std::string> names;
    for (Node* c : a->get_children()) names.push_back(c->get_name() + std::to_string(c->get_index()));
    EXPECT_EQ(names, (std::vector<std::string>{"z0", "w1", "x2", "y3"}));
    EXPECT_EQ(order_changes, 2);
    EXPECT_TRUE(a->get_child(3)->is_greater_than(a->get_child(1)));
}

TEST_F(NodeFixture, DuplicateCopiesFieldsAndGroupsButNotConnections) {
    auto original = branch("A", {"B"});
    original->health = 9;
    original->add_to_group("enemy_healths");
    int fired = 0;
    original->ready.connect([&] { ++fired; });
    std::unique_ptr<Node> copy = original->duplicate();
    auto* probe = dynamic_cast<Probe*>(copy.get());
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->health, 9);
    EXPECT_TRUE(probe->is_in_group("enemy_healths"));
    ASSERT_EQ(probe->get_child_count(), 1);
    EXPECT_NE(dynamic_cast<Probe*>(probe->get_child(0)), nullptr);
    EXPECT_EQ(probe->get_child(0)->get_owner(), nullptr);  // the original child had no owner either
    root->add_child_node(std::move(copy));
    EXPECT_EQ(fired, 0);
    // Only the copy is in the tree, so it alone is counted, even though the original is in the
    // group too.
    EXPECT_EQ(tree.get_node_count_in_group("enemy_healths"), 1);
}

TEST_F(NodeFixture, ReparentMovesTheSubtreeWithoutReadyingItAgain) {
    Node* a = root->add_new<Probe>("A");
    Node* b = root->add_child(branch("B", {"C"}));
    events.clear();
    b->reparent(a);
    EXPECT_EQ(b->get_parent(), a);
    // The subtree leaves completely before it enters again, and being ready already it gets no new
    // _ready.
    EXPECT_EQ(events, (std::vector<std::string>{"exit C", "exit B", "enter B", "enter C"}));
}

TEST_F(NodeFixture, ProcessModesFollowPauseAndInheritance) {
    Node* menu = root->add_new<Probe>("Menu");
    Node* item = menu->add_new<Probe>("Item");
    Node* world = root->add_new<Probe>("World");
    menu->set_process_mode(Node::ProcessMode::Always);
    tree.set_paused(true);
    // Item inherits Always from Menu, while World has no such ancestor and stops with the pause.
    EXPECT_TRUE(item->can_process());
    EXPECT_FALSE(world->can_process());
    world->set_process_mode(Node::ProcessMode::WhenPaused);
    EXPECT_TRUE(world->can_process());
    tree.set_paused(false);
    EXPECT_FALSE(world->can_process());
    menu->set_process_mode(Node::ProcessMode::Disabled);
    EXPECT_FALSE(item->can_process());
}

namespace {

// A row of choices as a menu builds it: the row wires its buttons to its own `chosen` in _connect_scene,
// so every copy of the row tells the presses of its own buttons.
class ChoiceRow : public Clones<ChoiceRow, HBoxContainer> {
public:
    Signal<int> chosen;
    int wirings = 0;

protected:
    void _connect_scene() override {
        ++wirings;
        const std::vector<Node*> buttons = get_children();
        for (std::size_t i = 0; i < buttons.size(); ++i)
            if (auto* button = dynamic_cast<Button*>(buttons[i]))
                button->pressed.connect(this, [this, i] { chosen.emit(int(i)); });
    }
};

// Sends a press and a release at one point. The point comes from the control's current rectangle,
// so callers flush the layout first.
void tap_centre_of(SceneTree& tree, const Control& control) {
    const Vector2 at = control.get_global_rect().get_center();
    tree.push_input(InputEventScreenTouch(0, at, true));
    tree.push_input(InputEventScreenTouch(0, at, false));
}

}  // namespace

TEST(NodeScene, ADuplicatedButtonRowTellsThePressesOfItsOwnButtons) {
    SceneTree tree;
    auto* menu = tree.get_root()->add_new<VBoxContainer>("Menu");
    menu->set_anchors_and_offsets_preset(Control::LayoutPreset::FullRect);
    auto row = std::make_unique<ChoiceRow>();
    for (const char* text : {"Easy", "Normal", "Hard"}) row->add_new<Button>("Button", text);
    const std::unique_ptr<ChoiceRow> original(static_cast<ChoiceRow*>(row.release()));
    std::vector<std::string> log;
    std::vector<ChoiceRow*> rows;
    for (int r = 0; r < 3; ++r) {
        std::unique_ptr<Node> copy = original->duplicate();
        auto* placed = menu->add_child(std::unique_ptr<ChoiceRow>(static_cast<ChoiceRow*>(copy.release())));
        // r is captured by value, since each row's listener must keep its own number after the
        // loop; log is taken by reference, so that all the rows write to one list.
        placed->chosen.connect([&log, r](int choice) { log.push_back(str("row ", r, " chose ", choice)); });
        rows.push_back(placed);
    }
    Gui::of(tree).flush_layout();
    tap_centre_of(tree, *static_cast<Control*>(rows[1]->get_child(2)));
    tap_centre_of(tree, *static_cast<Control*>(rows[2]->get_child(0)));
    EXPECT_EQ(log, (std::vector<std::string>{"row 1 chose 2", "row 2 chose 0"}));
    EXPECT_EQ(original->wirings, 0);  // never in a tree: the template row made no connections

    // Once per instance: a row that leaves and enters again keeps its one wiring.
    rows[1]->reparent(menu);
    // The row has left and rejoined the menu, so the rectangles are brought up to date before the
    // tap.
    Gui::of(tree).flush_layout();
    log.clear();
    tap_centre_of(tree, *static_cast<Control*>(rows[1]->get_child(1)));
    EXPECT_EQ(log, (std::vector<std::string>{"row 1 chose 1"}));
    EXPECT_EQ(rows[1]->wirings, 1);
}
