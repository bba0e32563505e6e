#include "demo/ui_gallery.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <typeinfo>

#include "engine/render/render_service.h"
#include "engine/scene/packed_scene.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "engine/ui/box_container.h"
#include "engine/ui/center_container.h"
#include "engine/ui/control.h"
#include "engine/ui/grid_container.h"
#include "engine/ui/gui.h"
#include "engine/ui/margin_container.h"
#include "engine/ui/scroll_container.h"

using namespace eng;

namespace {
// Whether a control draws something of its own (containers and plain controls only place others).
bool draws(const Control* c) {
    const bool placer = dynamic_cast<const BoxContainer*>(c) || dynamic_cast<const MarginContainer*>(c) ||
                        dynamic_cast<const CenterContainer*>(c) || dynamic_cast<const GridContainer*>(c) ||
                        dynamic_cast<const ScrollContainer*>(c) || typeid(*c) == typeid(Control);
    return !placer;
}
}  // namespace

// Headless, the draw lists stand for the picture: every visible control of the gallery that draws
// something must have drawn inside its own rectangle.
TEST(UiGallery, EveryVisibleControlDrawsWhereItIs) {
    SceneTree tree;
    auto scene = load<PackedScene>(demo::UI_GALLERY_SCENE);
    ASSERT_TRUE(scene);
    tree.change_scene(scene->instantiate());
    tree.step_frames(2);
    std::vector<Vector2> points;
    for (const auto& submission : RenderService::of(tree).get_last_frame().passes.at(0).canvas)
        for (const auto& v : submission.list.get_vertices()) points.push_back(v.position);
    ASSERT_FALSE(points.empty());
    int checked = 0;
    for (const Gui::CanvasItem& item : Gui::of(tree).collect_canvas_items()) {
        const Rect2 r = item.control->get_global_rect();
        // Layout-only controls draw nothing; what lies below the fold is clipped away.
        if (r.position.y > 1200 || r.size.x < 1 || r.size.y < 1) continue;
        if (!draws(item.control)) continue;
        const bool drew =
            std::any_of(points.begin(), points.end(), [&](Vector2 p) { return r.grow(0.5f).has_point(p); });
        EXPECT_TRUE(drew) << typeid(*item.control).name() << " " << r;
        ++checked;
    }
    EXPECT_GT(checked, 0);
}
