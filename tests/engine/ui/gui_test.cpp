#include "engine/ui/gui.h"

#include <gtest/gtest.h>

#include "engine/events/input_event.h"
#include "engine/render/render_service.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "engine/ui/canvas_layer.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/control.h"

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
        f.tap({60, 60});
        EXPECT_EQ(f.hits, k.hits);
        EXPECT_EQ(f.world->touches, k.world);
    }
}

TEST(Gui, PassBubblesToTheParentAndHigherLayersAndZComeFirst) {
    Fixture f;
    Control* parent = f.add(f.tree.get_root(), "parent", Rect2(0, 0, 200, 200));
    f.add(parent, "child", Rect2(0, 0, 50, 50))->set_mouse_filter(Control::MouseFilter::Pass);
    f.tap({10, 10});
    EXPECT_EQ(f.hits, (std::vector<std::string>{"child", "parent", "child", "parent"}));

    f.hits.clear();
    auto* layer = f.tree.get_root()->add_child(std::make_unique<CanvasLayer>(5));
    f.add(layer, "overlay", Rect2(0, 0, 20, 20));
    // A later, higher-z control on layer 0 still loses to the layer above.
    f.add(f.tree.get_root(), "late", Rect2(0, 0, 20, 20))->set_z_index(10);
    f.tap({10, 10});
    EXPECT_EQ(f.hits, (std::vector<std::string>{"overlay", "overlay"}));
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
    ASSERT_EQ(batches.size(), 2u);
    EXPECT_EQ(batches[0].blend, BlendMode::Add);
    EXPECT_EQ(batches[0].index_count, 6u);
    EXPECT_EQ(batches[1].blend, BlendMode::Mix);
    EXPECT_EQ(batches[1].index_count, 12u);
}
