/*
 * Pushes touches and drags into a scene tree and checks which control receives them, in which
 * coordinates, and what is left for the game world; further tests cover batching by blend mode and
 * the order of container layout. The Fixture's controls log their names into one shared list as
 * touches arrive. The hit tests compare Gui::find_control_at with a plain walk of the collected
 * canvas items from last drawn to first, or with a named control. The layout tests flush before
 * they connect their listeners, so that the logs leave out the sorts of the setup.
 */
#include "engine/ui/gui.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "engine/events/input_event.h"
#include "engine/render/render_service.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "engine/ui/canvas_layer.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/control.h"
#include "engine/ui/hbox_container.h"
#include "engine/ui/vbox_container.h"

using namespace eng;

namespace {

// Stands for the game world: counts the touches the interface leaves.
class World : public Node {
public:
    int touches = 0;

protected:
    void _unhandled_input(const InputEvent& event) override {
        if (event.as<InputEventScreenTouch>()) ++touches;
    }
};

// The controls' handlers capture this fixture's address, so it must stay where it is built and
// outlive their calls.
struct Fixture {
    SceneTree tree;
    World* world = tree.get_root()->add_new<World>();
    std::vector<std::string> hits;

    Control* add(Node* parent, const std::string& name, Rect2 rect) {
        auto* c = parent->add_new<Control>(name);
        c->set_rect(rect);
        c->gui_input.connect([this, name](std::shared_ptr<const InputEvent> e) {
            if (e->as<InputEventScreenTouch>()) hits.push_back(name);
        });
        return c;
    }
    void tap(Vector2 at) {
        tree.push_input(InputEventScreenTouch(0, at, true));
        tree.push_input(InputEventScreenTouch(0, at, false));
    }
};

}  // namespace

TEST(Gui, PressGoesToTheTopControlAndFiltersDecideWhatTheWorldGets) {
    struct Case {
        Control::MouseFilter top;
        std::vector<std::string> hits;
        int world;
    };
    const Case cases[] = {
        {Control::MouseFilter::Stop, {"top", "top"}, 0},
        // Pass hands the event on to the parent control; the bottom one is a sibling, so it goes to the
        // world.
        {Control::MouseFilter::Pass, {"top", "top"}, 2},
        {Control::MouseFilter::Ignore, {"bottom", "bottom"}, 0},
    };
    for (const Case& k : cases) {
        Fixture f;
        f.add(f.tree.get_root(), "bottom", Rect2(0, 0, 100, 100));
        f.add(f.tree.get_root(), "top", Rect2(50, 50, 100, 100))->set_mouse_filter(k.top);
        // (60, 60) lies in both controls, bottom over 0..100 and top over 50..150. With top on
        // Ignore, bottom takes the tap under its default filter and the world gets nothing.
        f.tap({60, 60});
        EXPECT_EQ(f.hits, k.hits);
        EXPECT_EQ(f.world->touches, k.world);
    }
}

TEST(Gui, PassBubblesToTheParentAndHigherLayersAndZComeFirst) {
    Fixture f;
    Control* parent = f.add(f.tree.get_root(), "parent", Rect2(0, 0, 200, 200));
    f.add(parent, "child", Rect2(0, 0, 50, 50))->set_mouse_filter(Control::MouseFilter::Pass);
    // child passes each event up and parent, which keeps the default filter, stops it: child then
    // parent for the press, and the same for the release.
    f.tap({10, 10});
    EXPECT_EQ(f.hits, (std::vector<std::string>{"child", "parent", "child", "parent"}));

    f.hits.clear();
    auto* layer = f.tree.get_root()->add_child(std::make_unique<CanvasLayer>(5));
    f.add(layer, "overlay", Rect2(0, 0, 20, 20));
    // A later, higher-z control on layer 0 still loses to the layer above.
    f.add(f.tree.get_root(), "late", Rect2(0, 0, 20, 20))->set_z_index(10);
    f.tap({10, 10});
    EXPECT_EQ(f.hits, (std::vector<std::string>{"overlay", "overlay"}));
    // Hiding the layer takes overlay out of the search, so the next is late, whose z of 10 puts it
    // over child and parent.
    layer->set_visible(false);
    f.hits.clear();
    f.tap({10, 10});
    EXPECT_EQ(f.hits, (std::vector<std::string>{"late", "late"}));
}

TEST(Gui, PressCapturesTheFingerForItsDragsAndRelease) {
    Fixture f;
    Control* a = f.add(f.tree.get_root(), "a", Rect2(0, 0, 50, 50));
    f.add(f.tree.get_root(), "b", Rect2(100, 0, 50, 50));
    int drags = 0;
    a->gui_input.connect([&](std::shared_ptr<const InputEvent> e) {
        if (const auto* d = e->as<InputEventScreenDrag>()) {
            ++drags;
            EXPECT_EQ(d->position, Vector2(110, 10));  // in a's own space, outside it
        }
    });
    f.tree.push_input(InputEventScreenTouch(0, {10, 10}, true));
    // The point is over b by now, yet a took the press and so gets both this drag and the release.
    f.tree.push_input(InputEventScreenDrag(0, {110, 10}, {100, 0}));
    f.tree.push_input(InputEventScreenTouch(0, {110, 10}, false));
    EXPECT_EQ(drags, 1);
    EXPECT_EQ(f.hits, (std::vector<std::string>{"a", "a"}));
}

TEST(Gui, AnAdditiveControlDrawsItsOwnRectangleAddedAndItsChildrenMixed) {
    SceneTree tree;
    auto* flash = tree.get_root()->add_new<ColorRect>(Color(0.8f, 0.8f, 0.8f, 0.25f));
    flash->set_rect(Rect2(0, 0, 100, 100));
    flash->set_blend_mode(BlendMode::Add);
    flash->add_new<ColorRect>(Color::RED)->set_rect(Rect2(0, 0, 10, 10));
    tree.get_root()->add_new<ColorRect>(Color::BLUE)->set_rect(Rect2(50, 0, 10, 10));
    tree.step(1.0 / 60);
    const auto& canvas = RenderService::of(tree).get_last_frame().passes.back().canvas;
    ASSERT_EQ(canvas.size(), 1u);
    const auto& batches = canvas[0].list.get_batches();
    // One quad takes 6 indices. The Add rectangle needs a batch of its own; the red and the blue
    // one are both Mix and drawn in turn, so they share a batch of 12.
    ASSERT_EQ(batches.size(), 2u);
    EXPECT_EQ(batches[0].blend, BlendMode::Add);
    EXPECT_EQ(batches[0].index_count, 6u);
    EXPECT_EQ(batches[1].blend, BlendMode::Mix);
    EXPECT_EQ(batches[1].index_count, 12u);
}

namespace {

// Connects a reader to its own gui_input while the first event reaches it.
class LateListener : public Control {
public:
    std::vector<Vector2> heard;

protected:
    void _gui_input(const InputEvent&) override {
        // Connects once only, or the release would add a second reader and be heard twice.
        if (gui_input.has_connections()) return;
        gui_input.connect(this, [this](std::shared_ptr<const InputEvent> e) {
            if (const auto* t = e->as<InputEventScreenTouch>()) heard.push_back(t->position);
        });
    }
};

}  // namespace

TEST(Gui, TheControlFoundUnderAPointIsTheTopmostOfDrawingOrderThatTakesThePointer) {
    Fixture f;
    Node* root = f.tree.get_root();
    Control* back = f.add(root, "back", Rect2(0, 0, 300, 300));
    Control* clipper = f.add(back, "clipper", Rect2(20, 20, 100, 100));
    clipper->set_clip_contents(true);
    // Reaches from x 70 to 190 on screen, but the clipper ends at 120; points beyond that must
    // miss it.
    f.add(clipper, "spills", Rect2(50, 50, 120, 40));
    Control* raised = f.add(back, "raised", Rect2(100, 100, 60, 60));
    raised->set_z_index(3);
    Control* absolute = f.add(raised, "absolute", Rect2(-40, -40, 30, 30));
    // Its z is then 1 on its own instead of 3 + 1, which puts it above clipper and spills, which
    // it overlaps, and below raised.
    absolute->set_z_as_relative(false);
    absolute->set_z_index(1);
    f.add(back, "ignored", Rect2(0, 150, 300, 40))->set_mouse_filter(Control::MouseFilter::Ignore);
    f.add(back, "hidden", Rect2(0, 200, 300, 40))->hide();
    // Turned by 45 degrees and stretched unevenly about its centre, so a point must go through the
    // inverse transform; an upright box would give wrong answers near its corners.
    Control* turned = f.add(back, "turned", Rect2(200, 20, 60, 30));
    turned->set_pivot_offset({30, 15});
    turned->set_rotation_degrees(45);
    turned->set_scale({1.5f, 0.5f});
    Node* plain = root->add_new<Node>();
    // A plain node stands between this control and the root. It shares z 3 with raised and
    // overlaps it over 150..160 on both axes, so equal z is tested too.
    f.add(plain, "below_a_node", Rect2(150, 150, 100, 100))->set_z_index(3);
    auto* layer = root->add_child(std::make_unique<CanvasLayer>(-1));
    f.add(layer, "under_layer", Rect2(0, 0, 400, 400));
    Gui& gui = Gui::of(f.tree);
    for (float y = 0; y < 320; y += 7) {
        for (float x = 0; x < 320; x += 7) {
            const Vector2 p(x, y);
            Control* expected = nullptr;
            const std::vector<Gui::CanvasItem> items = gui.collect_canvas_items();
            // The reference answer: from last drawn to first, the first item that takes the
            // pointer, is not clipped at p and contains p in its own space. Visibility is not
            // tested here, so the collected items must already leave hidden controls out.
            for (auto it = items.rbegin(); it != items.rend() && !expected; ++it) {
                if (it->control->get_mouse_filter() == Control::MouseFilter::Ignore) continue;
                if (it->clipped && !it->clip.has_point(p)) continue;
                if (it->control->has_point(it->transform.affine_inverse().xform(p))) expected = it->control;
            }
            EXPECT_EQ(gui.find_control_at(p), expected) << "at " << x << ", " << y;
        }
    }
}

// A search passes over runs of controls by a box around them: at the very edges of each control, and at the
// nearest floats past them, it finds what testing every control in turn finds. Inside a parent at a
// fractional place, a corner and the size add up to an edge that rounds down, and that edge takes the point.
TEST(Gui, TheControlUnderAPointAtTheEdgesOfManyOverlappingControlsIsTheTopmost) {
    Fixture f;
    Control* column = f.add(f.tree.get_root(), "column", Rect2(0.3f, 0.3f, 3, 40));
    // Each starts 1.3 below the one before and is 1.9 to 2.1 high, so neighbours overlap by 0.6 to
    // 0.8 and an edge often lies inside another control.
    for (int i = 0; i < 20; ++i)
        f.add(column, "c" + std::to_string(i), Rect2(0, 1.3f * float(i), 1, 1.9f + 0.1f * float(i % 3)));
    Gui& gui = Gui::of(f.tree);
    const std::vector<Gui::CanvasItem> items = gui.collect_canvas_items();
    const auto topmost = [&items](Vector2 p) -> Control* {
        for (auto it = items.rbegin(); it != items.rend(); ++it)
            if (it->control->has_point(it->transform.affine_inverse().xform(p))) return it->control;
        return nullptr;
    };
    const auto around = [](float edge) {
        constexpr float inf = std::numeric_limits<float>::infinity();
        return std::vector<float>{std::nextafter(edge, -inf), edge, std::nextafter(edge, inf)};
    };
    for (const Gui::CanvasItem& item : items) {
        // Nothing here is scaled or turned, so the origin is the upper left corner on screen and
        // adding the size gives the opposite one. Four corners with nine points each make 36
        // checks per item.
        const Vector2 low = item.transform.origin;
        const Vector2 high = low + item.control->get_size();
        for (float x : {low.x, high.x})
            for (float y : {low.y, high.y})
                for (float px : around(x))
                    for (float py : around(y))
                        EXPECT_EQ(gui.find_control_at({px, py}), topmost({px, py}))
                            << "at " << px << ", " << py;
    }
}

// The space an event is mapped into is kept between deliveries: a held finger's drags follow the control
// that has it however it or its parent moves in between.
TEST(Gui, AHeldFingersDragsArriveInTheSpaceTheControlHasNow) {
    Fixture f;
    Control* parent = f.add(f.tree.get_root(), "parent", Rect2(0, 0, 200, 200));
    Control* held = f.add(parent, "held", Rect2(10, 10, 50, 50));
    std::vector<Vector2> local;
    held->gui_input.connect([&local](std::shared_ptr<const InputEvent> e) {
        if (const auto* drag = e->as<InputEventScreenDrag>()) local.push_back(drag->position);
    });
    const auto drag = [&f] { f.tree.push_input(InputEventScreenDrag(0, {30, 30}, {})); };
    f.tree.push_input(InputEventScreenTouch(0, {20, 20}, true));
    drag();
    held->set_position({20, 10});
    drag();
    parent->set_position({0, 5});
    drag();
    held->set_scale({2, 2});
    drag();
    // For the same screen point (30, 30): less held's corner (10, 10) it is (20, 20); with held at
    // (20, 10), (10, 20); with the parent 5 lower, (10, 15); halved by the scale of 2, (5, 7.5). A
    // mapping kept from an earlier drag would repeat the previous value.
    EXPECT_EQ(local, (std::vector<Vector2>{{20, 20}, {10, 20}, {10, 15}, {5, 7.5f}}));
}

TEST(Gui, ADragWhoseHoverHandlerHidesTheControlUnderItGoesToTheOneBeneath) {
    Fixture f;
    Control* bottom = f.add(f.tree.get_root(), "bottom", Rect2(0, 0, 100, 100));
    Control* top = f.add(f.tree.get_root(), "top", Rect2(0, 0, 100, 100));
    top->mouse_entered.connect(top, [top] { top->hide(); });
    std::vector<std::string> dragged;
    for (Control* c : {bottom, top})
        c->gui_input.connect([&dragged, c](std::shared_ptr<const InputEvent> e) {
            if (e->as<InputEventScreenDrag>()) dragged.push_back(c->get_name());
        });
    // Pressed where no control lies, so no control holds the finger and the drag is routed by what
    // is under it.
    f.tree.push_input(InputEventScreenTouch(0, {200, 200}, true));
    f.tree.push_input(InputEventScreenDrag(0, {50, 50}, {-150, -150}));
    EXPECT_FALSE(top->is_visible());
    EXPECT_EQ(dragged, (std::vector<std::string>{"bottom"}));
    // bottom received the drag, but that same event does not make it the hovered control: the
    // hover is empty after top hid.
    EXPECT_EQ(Gui::of(f.tree).get_hovered(), nullptr);
}

TEST(Gui, AGuiInputHandlerConnectedWhileTheEventIsDeliveredGetsItInTheControlsSpace) {
    Fixture f;
    auto* listener = f.tree.get_root()->add_new<LateListener>();
    listener->set_rect(Rect2(40, 40, 100, 100));
    // Screen (50, 60) less the corner (40, 40) is (10, 20). It is expected twice, so the reader
    // connected during the press must get the press itself as well as the release.
    f.tap({50, 60});
    EXPECT_EQ(listener->heard, (std::vector<Vector2>{{10, 20}, {10, 20}}));
}

// A pass orders its containers by their depth in the tree, kept from when each entered it: one moved under
// another must count from its new place, or it sorts before its parent and again after the parent resized it.
TEST(Gui, AContainerMovedUnderAnotherSortsOnceAfterItsNewParent) {
    SceneTree tree;
    auto* outer = tree.get_root()->add_new<VBoxContainer>();
    auto* inner = tree.get_root()->add_new<VBoxContainer>();
    Gui& gui = Gui::of(tree);
    gui.flush_layout();
    inner->reparent(outer);
    gui.flush_layout();
    std::vector<std::string> sorts;
    outer->sort_children.connect([&] { sorts.push_back("outer"); });
    inner->sort_children.connect([&] { sorts.push_back("inner"); });
    // inner asks for its sort before outer does, so the order of requests would put inner first;
    // depth puts outer first. Sorting outer gives inner its width of 200, and inner must not sort
    // a second time for that.
    inner->queue_sort();
    outer->set_size({200, 300});
    gui.flush_layout();
    EXPECT_EQ(sorts, (std::vector<std::string>{"outer", "inner"}));
    EXPECT_EQ(inner->get_size().x, 200);
}

// A layout handler may take a control of the same pass out of the tree and free it before its turn: the
// pass leaves it out.
TEST(Gui, AControlFreedByAnEarlierControlOfTheSamePassIsLeftOut) {
    SceneTree tree;
    auto* first = tree.get_root()->add_new<VBoxContainer>();
    auto* second = tree.get_root()->add_new<VBoxContainer>();
    Gui& gui = Gui::of(tree);
    gui.flush_layout();
    int second_sorts = 0;
    second->sort_children.connect([&] { ++second_sorts; });
    first->sort_children.connect([&] {
        // exchange clears the pointer before the call, so that a further sort of first removes
        // nothing; the returned owner is dropped at the end of the statement, which frees the
        // control in the middle of the pass.
        if (second) tree.get_root()->remove_child(std::exchange(second, nullptr));
    });
    first->set_size({50, 60});
    second->set_size({50, 60});
    gui.flush_layout();
    EXPECT_EQ(second, nullptr);
    EXPECT_EQ(second_sorts, 0);
}

// The controls a search tests are kept between events; whatever changes between two searches, the second
// finds what a fresh look at the tree would, through a drag's route as well.
TEST(Gui, TheControlUnderAPointFollowsEveryChangeMadeBetweenTwoSearches) {
    // At (50, 50) the scene stacks low, under and top, with top drawn last; top sticks out of its
    // 40 by 40 frame, which matters once the frame clips.
    struct Scene {
        static Control* placed(Node* parent, const char* name, Rect2 rect) {
            auto* c = parent->add_new<Control>(name);
            c->set_rect(rect);
            return c;
        }
        SceneTree tree;
        Node* root = tree.get_root();
        Control* under = placed(root, "under", Rect2(0, 0, 100, 100));
        Node* holder = root->add_new<Node>();
        Control* frame = placed(holder, "frame", Rect2(0, 0, 40, 40));
        Control* top = placed(frame, "top", Rect2(0, 0, 100, 100));
        CanvasLayer* layer = root->add_child(std::make_unique<CanvasLayer>(-1));
        Control* low = placed(layer, "low", Rect2(0, 0, 100, 100));
        HBoxContainer* row = root->add_new<HBoxContainer>();
        Control* first = row->add_new<Control>("first");
        Control* second = row->add_new<Control>("second");
        // Keeps a removed node alive, so a search that still listed it would answer with its name.
        std::unique_ptr<Node> taken;

        Scene() {
            frame->set_mouse_filter(Control::MouseFilter::Ignore);
            row->set_position({200, 0});
            first->set_custom_minimum_size({50, 50});
            second->set_custom_minimum_size({50, 50});
        }
    };
    struct Case {
        const char* name;
        Vector2 at;
        std::function<void(Scene&)> change;
        const char* found;  // empty for none
    };
    const Vector2 square(50, 50);
    const Vector2 in_row(280, 10);
    // Some numbers to check by: scaled by 0.1, top covers 0..10; turned by pi about its corner it
    // covers -100..0; with the frame at z -1, top takes the lower z along and falls behind under.
    const Case cases[] = {
        {"nothing", square, [](Scene&) {}, "top"},
        {"top moves away", square,
         [](Scene& s) {
             s.top->set_position({200, 200});
         },
         "under"},
        {"top shrinks", square,
         [](Scene& s) {
             s.top->set_size({10, 10});
         },
         "under"},
        {"top hides", square, [](Scene& s) { s.top->hide(); }, "under"},
        {"top ignores the pointer", square,
         [](Scene& s) { s.top->set_mouse_filter(Control::MouseFilter::Ignore); }, "under"},
        {"top scales down", square,
         [](Scene& s) {
             s.top->set_scale({0.1f, 0.1f});
         },
         "under"},
        {"top turns away", square, [](Scene& s) { s.top->set_rotation(std::numbers::pi_v<float>); }, "under"},
        {"its frame clips it", square, [](Scene& s) { s.frame->set_clip_contents(true); }, "under"},
        {"its frame sinks", square, [](Scene& s) { s.frame->set_z_index(-1); }, "under"},
        {"under rises", square, [](Scene& s) { s.under->set_z_index(1); }, "under"},
        {"the node above its frame moves first", square, [](Scene& s) { s.root->move_child(s.holder, 0); },
         "under"},
        {"the layer below rises", square, [](Scene& s) { s.layer->set_layer(1); }, "low"},
        {"a control comes on top", square,
         [](Scene& s) { Scene::placed(s.root, "new", Rect2(40, 40, 20, 20)); }, "new"},
        {"top leaves", square, [](Scene& s) { s.taken = s.frame->remove_child(s.top); }, "under"},
        {"everything leaves", square,
         [](Scene& s) {
             s.taken = s.root->remove_child(s.under);
             s.root->remove_child(s.holder).reset();
             s.root->remove_child(s.layer).reset();
         },
         ""},
        {"the row stays", in_row, [](Scene&) {}, "second"},
        {"the row's children only move", Vector2(320, 10),
         [](Scene& s) {
             s.row->set_size({200, 50});
             // Searching here lays the row out at its new width and fills the kept controls before
             // the alignment changes. After that the children only shift right: second takes
             // 350..400 and first the place before it, which covers 320.
             Gui::of(s.tree).find_control_at({320, 10});
             s.row->set_alignment(BoxContainer::Alignment::End);
         },
         "first"},
        {"the row lays itself out again", in_row,
         [](Scene& s) {
             s.first->set_custom_minimum_size({100, 50});
         },
         "first"},
    };
    const auto name_of = [](const Control* c) { return c ? c->get_name() : std::string(); };
    for (const Case& c : cases) {
        Scene s;
        Gui& gui = Gui::of(s.tree);
        // Its result is dropped; the call is there to have the controls gathered before the
        // change, without which the search below would start afresh.
        gui.find_control_at(c.at);
        c.change(s);
        EXPECT_EQ(name_of(gui.find_control_at(c.at)), c.found) << c.name;
        // No finger is pressed, so the drag goes to the control under it and makes that the
        // hovered one.
        s.tree.push_input(InputEventScreenDrag(0, c.at, {}));
        EXPECT_EQ(name_of(gui.get_hovered()), c.found) << c.name;
    }
}
