/*
 * Checks the frame that RenderService builds on each tree step: which passes it holds, and which
 * items, batches, lights, shadow casters and canvas lists each pass carries and in what order.
 * Most tests set up a small scene, step the tree and read the last frame, whose final pass is the
 * root viewport's. Nothing needs a GPU, since the checks read the recorded draw data and not
 * pixels. Later tests change the scene between steps, to show that a frame holds nothing left over
 * from the ones before.
 */
#include "engine/render/render_service.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/render/box_mesh.h"
#include "engine/render/camera_3d.h"
#include "engine/render/directional_light_3d.h"
#include "engine/render/display_server.h"
#include "engine/render/environment.h"
#include "engine/render/mesh_instance_3d.h"
#include "engine/render/omni_light_3d.h"
#include "engine/render/rendering_server.h"
#include "engine/render/sphere_mesh.h"
#include "engine/render/standard_material_3d.h"
#include "engine/render/sub_viewport.h"
#include "engine/render/world_environment.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"

using namespace eng;

namespace {
// The colour marks the list: a test finds out which list it has by reading the colour of the first
// vertex.
CanvasDrawList rect_list(Color c) {
    CanvasDrawList list;
    list.draw_rect(Rect2(0, 0, 4, 4), c);
    return list;
}
}  // namespace

TEST(RenderService, CanvasListsDrawByLayerThenSubmissionOrderAndLastOneFrame) {
    SceneTree tree;
    RenderService& rs = RenderService::of(tree);
    rs.canvas_submit(2, rect_list(Color::RED));
    rs.canvas_submit(1, rect_list(Color::GREEN));
    rs.canvas_submit(2, rect_list(Color::BLUE));
    // Submitted while the frame is being prepared, this list still belongs to that frame, and its
    // layer of -1 puts it before lists that were submitted earlier.
    rs.before_draw.connect([&] { rs.canvas_submit(-1, rect_list(Color::WHITE)); });
    tree.step(1.0 / 60);
    const RenderFrame& frame = rs.get_last_frame();
    ASSERT_EQ(frame.passes.size(), 1u);
    const auto& canvas = frame.passes[0].canvas;
    ASSERT_EQ(canvas.size(), 4u);
    EXPECT_EQ(canvas[0].layer, -1);
    EXPECT_EQ(canvas[1].list.get_vertices()[0].color, Color::GREEN);
    EXPECT_EQ(canvas[2].list.get_vertices()[0].color, Color::RED);
    EXPECT_EQ(canvas[3].list.get_vertices()[0].color, Color::BLUE);
    // Without this the handler would submit its white list again and the next frame's canvas would
    // not be empty.
    rs.before_draw.disconnect_all();
    tree.step(1.0 / 60);
    EXPECT_TRUE(rs.get_last_frame().passes[0].canvas.empty());
}

TEST(RenderService, RootPassCarriesTheContentScaledCanvasRect) {
    SceneTree tree;
    Window* root = tree.get_root();
    root->set_size(Vector2i(1000, 500));
    root->set_content_scale_size(Vector2i(400, 400));
    root->set_content_scale_mode(Window::ContentScaleMode::CanvasItems);
    root->set_content_scale_aspect(Window::ContentScaleAspect::Keep);
    RenderService& rs = RenderService::of(tree);
    tree.step(1.0 / 60);
    const ViewPass& pass = rs.get_last_frame().passes[0];
    EXPECT_TRUE(pass.root);
    EXPECT_EQ(pass.size, Vector2i(1000, 500));
    EXPECT_EQ(pass.canvas_rect, Rect2(0, 0, 400, 400));
    // Keep takes the smaller scale, min(1000 / 400, 500 / 400) = 1.25, so the canvas covers 500 by
    // 500 and is centred at x = (1000 - 500) / 2 = 250.
    EXPECT_EQ(pass.stretch_rect, Rect2(250, 0, 500, 500));
}

TEST(RenderService, CanvasLayersMapOntoTheSameStretchAsThe3DPicture) {
    // A 540 by 960 interface in a 540 by 720 window: the canvas corners land on the stretch rectangle's.
    struct Case {
        Window::ContentScaleAspect aspect;
        Vector2 far_corner;  // of the canvas rectangle shown
        Rect2 stretch;
    };
    // The scale for Keep is min(540 / 540, 720 / 960) = 0.75, which gives a width of 405 and a
    // margin of (540 - 405) / 2 = 67.5. Expand uses the same 0.75 but widens the canvas to 540 /
    // 0.75 = 720 to fill the window. Ignore scales each axis by itself, by 1 and 0.75.
    const Case cases[] = {
        {Window::ContentScaleAspect::Keep, Vector2(540, 960), Rect2(67.5f, 0, 405, 720)},
        {Window::ContentScaleAspect::Expand, Vector2(720, 960), Rect2(0, 0, 540, 720)},
        {Window::ContentScaleAspect::Ignore, Vector2(540, 960), Rect2(0, 0, 540, 720)},
    };
    for (const Case& c : cases) {
        SceneTree tree;
        Window* root = tree.get_root();
        root->set_size(Vector2i(540, 720));
        root->set_content_scale_size(Vector2i(540, 960));
        root->set_content_scale_mode(Window::ContentScaleMode::CanvasItems);
        root->set_content_scale_aspect(c.aspect);
        auto* sub = root->add_new<SubViewport>();
        sub->set_size(Vector2i(100, 50));
        RenderService& rs = RenderService::of(tree);
        tree.step(1.0 / 60);
        // The root's pass comes last and the sub-viewport's first, hence back here and front
        // below.
        const ViewPass& pass = rs.get_last_frame().passes.back();
        EXPECT_EQ(pass.stretch_rect, c.stretch);
        EXPECT_EQ(pass.canvas_transform.xform(Vector2()), c.stretch.position);
        EXPECT_EQ(pass.canvas_transform.xform(c.far_corner), c.stretch.end());
        // A sub-viewport's canvas fills its own picture pixel for pixel.
        EXPECT_EQ(rs.get_last_frame().passes.front().canvas_transform, CanvasTransform());
    }
}

TEST(RenderService, NullBackEndCaptureHasTheViewportSize) {
    SceneTree tree;
    tree.get_root()->set_size(Vector2i(64, 32));
    RenderService& rs = RenderService::of(tree);
    tree.step(1.0 / 60);
    // A null viewport stands for the root here, as the size of the picture shows.
    std::shared_ptr<Image> shot = rs.get_viewport_image(nullptr);
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->get_size(), Vector2i(64, 32));
    EXPECT_FALSE(RenderingServer::get().is_gpu());
}

namespace {

// A 200 by 200 root window with a camera at z = 10 looking down -z, so a box at z lies 10 - z in
// front of it. The tree owns the nodes; the pointers handed out are only borrowed.
struct World {
    SceneTree tree;
    std::shared_ptr<BoxMesh> box = std::make_shared<BoxMesh>();
    Camera3D* camera = nullptr;

    World() {
        tree.get_root()->set_size(Vector2i(200, 200));
        camera = tree.get_root()->add_new<Camera3D>();
        camera->set_position(Vector3(0, 0, 10));
    }
    // Every box added here shares one mesh, so boxes given the same material can be drawn in one
    // batch.
    MeshInstance3D* add(Vector3 at, std::shared_ptr<Material> material) {
        auto* m = tree.get_root()->add_new<MeshInstance3D>(box);
        m->set_position(at);
        m->set_material_override(std::move(material));
        return m;
    }
    // Steps the tree once, so each call makes a new frame, and returns the root's pass by
    // reference into the service's last frame. Read what is needed from it before drawing again.
    const ViewPass& draw() {
        tree.step(1.0 / 60);
        return RenderService::of(tree).get_last_frame().passes.back();
    }
};

}  // namespace

TEST(RenderService, OpaqueFrontToBackThenTransparentBackToFrontByPriorityThenNoDepth) {
    World w;
    auto opaque = std::make_shared<StandardMaterial3D>(Color::RED);
    auto glass = std::make_shared<StandardMaterial3D>(Color(0, 0, 1, 0.5f));
    auto glass_front = std::make_shared<StandardMaterial3D>(Color(0, 1, 0, 0.5f));
    // This glass stands farthest away, at z = -8, and would be drawn first of the transparent
    // boxes by depth alone; priority 1 moves it behind the others.
    glass_front->set_render_priority(1);
    auto xray = std::make_shared<StandardMaterial3D>(Color::WHITE);
    // Opaque and nearest of the expected boxes, yet drawn last, because an item without a depth
    // test goes after the transparent ones.
    xray->set_no_depth_test(true);
    const ObjectId far_opaque = w.add(Vector3(0, 0, -5), opaque)->get_instance_id();
    const ObjectId near_opaque = w.add(Vector3(0, 0, 0), opaque)->get_instance_id();
    const ObjectId xray_item = w.add(Vector3(0, 0, 2), xray)->get_instance_id();
    const ObjectId near_glass = w.add(Vector3(1, 0, 0), glass)->get_instance_id();
    const ObjectId far_glass = w.add(Vector3(1, 0, -5), glass)->get_instance_id();
    const ObjectId priority_glass = w.add(Vector3(1, 0, -8), glass_front)->get_instance_id();
    w.add(Vector3(100, 0, 0), opaque);  // out of view
    auto* hidden = w.add(Vector3(0, 1, 0), opaque);
    hidden->hide();
    auto* other_layer = w.add(Vector3(0, -1, 0), opaque);
    // Mask 2 shares no bit with the camera's cull mask of 1, so this box is left out.
    other_layer->set_layer_mask(2);
    w.camera->set_cull_mask(1);

    const ViewPass& pass = w.draw();
    std::vector<ObjectId> order;
    for (const DrawItem& item : pass.items) order.push_back(item.owner);
    EXPECT_EQ(order, (std::vector<ObjectId>{near_opaque, far_opaque, far_glass, near_glass, priority_glass,
                                            xray_item}));
    // Boxes that share mesh and material and follow each other in that order take one draw call.
    ASSERT_EQ(pass.batches.size(), 4u);
    // The batches are the two red boxes, the two glass boxes, the priority glass and the one
    // without a depth test.
    EXPECT_EQ(pass.batches[0].count, 2u);
    EXPECT_EQ(pass.batches[1].count, 2u);
}

TEST(RenderService, PrioritiesOrderAcrossZeroAndItemsThatTieKeepTheirTreeOrder) {
    World w;
    auto glass_at = [](int priority) {
        auto m = std::make_shared<StandardMaterial3D>(Color(1, 1, 1, 0.5f));
        m->set_render_priority(priority);
        return m;
    };
    auto opaque = std::make_shared<StandardMaterial3D>(Color::RED);
    auto early = std::make_shared<StandardMaterial3D>(Color::GREEN);
    // Drawn first although it stands behind the other opaque boxes: priority outranks depth in the
    // opaque group too.
    early->set_render_priority(-1);
    auto glass = glass_at(0);
    // All transparent boxes stand at z = -5, so only priority and tree order can separate them.
    // The largest and smallest int check that the whole range sorts correctly, which comparing by
    // subtraction would break through overflow.
    const ObjectId last =
        w.add(Vector3(0, 0, -5), glass_at(std::numeric_limits<int>::max()))->get_instance_id();
    const ObjectId high = w.add(Vector3(0, 0, -5), glass_at(2))->get_instance_id();
    // The two ties are added with other boxes between them, so their order in the result comes
    // from the tree and not from being neighbours.
    const ObjectId first_tie = w.add(Vector3(0, 0, -5), glass)->get_instance_id();
    const ObjectId low = w.add(Vector3(0, 0, -5), glass_at(-3))->get_instance_id();
    const ObjectId lowest =
        w.add(Vector3(0, 0, -5), glass_at(std::numeric_limits<int>::min()))->get_instance_id();
    const ObjectId second_tie = w.add(Vector3(0, 0, -5), glass)->get_instance_id();
    const ObjectId solid_tie = w.add(Vector3(0, 0, -2), opaque)->get_instance_id();
    const ObjectId solid_near = w.add(Vector3(0, 0, 0), opaque)->get_instance_id();
    const ObjectId solid_second_tie = w.add(Vector3(0, 0, -2), opaque)->get_instance_id();
    const ObjectId solid_early = w.add(Vector3(0, 0, -4), early)->get_instance_id();

    std::vector<ObjectId> order;
    for (const DrawItem& item : w.draw().items) order.push_back(item.owner);
    EXPECT_EQ(order, (std::vector<ObjectId>{solid_early, solid_near, solid_tie, solid_second_tie, lowest, low,
                                            first_tie, second_tie, high, last}));
}

TEST(RenderService, OverlayAndNextPassDrawAgainAndInstanceAlphaMakesAnOpaqueMaterialBlend) {
    World w;
    auto base = std::make_shared<StandardMaterial3D>(Color::RED);
    auto outline = std::make_shared<StandardMaterial3D>(Color::BLACK);
    base->set_next_pass(outline);
    auto overlay = std::make_shared<StandardMaterial3D>(Color(1, 1, 1, 0.3f));
    MeshInstance3D* m = w.add(Vector3(), base);
    m->set_material_overlay(overlay);
    const ViewPass& pass = w.draw();
    // One box gives three items: its base material, the next pass and the overlay. The overlay's
    // alpha of 0.3 puts it in the transparent group, after the opaque ones.
    ASSERT_EQ(pass.items.size(), 3u);
    EXPECT_EQ(pass.items[0].pass, DrawPass::Opaque);
    EXPECT_EQ(pass.items[2].material, overlay.get());
    EXPECT_EQ(pass.items[2].pass, DrawPass::Transparent);

    m->set_material_overlay(nullptr);
    base->set_next_pass(nullptr);
    // The red material keeps its own alpha of 1; the instance parameter multiplies it to 0.5, and
    // that resulting look decides the pass. The item carries the parameters along, so get_look can
    // repeat the result below.
    m->set_instance_shader_parameter("alpha", 0.5f);
    const ViewPass& faded = w.draw();
    ASSERT_EQ(faded.items.size(), 1u);
    EXPECT_EQ(faded.items[0].pass, DrawPass::Transparent);
    EXPECT_FLOAT_EQ(base->get_look(faded.items[0].instance_params).albedo.a, 0.5f);
}

TEST(RenderService, SubViewportsDrawBeforeTheRootInnermostFirst) {
    World w;
    auto* outer = w.tree.get_root()->add_new<SubViewport>();
    outer->set_size(Vector2i(64, 32));
    auto* inner = outer->add_new<SubViewport>();
    // With its own world, the outer viewport alone sees the box added to it, which is why the root
    // pass ends up without items.
    outer->set_use_own_world_3d(true);
    outer->add_new<Camera3D>();
    outer->add_new<MeshInstance3D>(w.box)->set_position(Vector3(0, 0, -3));
    // Once lets the inner viewport draw in the first frame only, so the second frame has two
    // passes instead of three. It gets its pass even without a camera of its own.
    inner->set_update_mode(SubViewport::UpdateMode::Once);
    w.draw();
    const RenderFrame& frame = RenderService::of(w.tree).get_last_frame();
    ASSERT_EQ(frame.passes.size(), 3u);
    EXPECT_EQ(frame.passes[0].viewport, inner->get_instance_id());
    EXPECT_EQ(frame.passes[1].viewport, outer->get_instance_id());
    EXPECT_EQ(frame.passes[1].size, Vector2i(64, 32));
    EXPECT_EQ(frame.passes[1].items.size(), 1u);
    EXPECT_TRUE(frame.passes[2].root);
    EXPECT_TRUE(frame.passes[2].items.empty());
    w.draw();
    EXPECT_EQ(RenderService::of(w.tree).get_last_frame().passes.size(), 2u);
}

TEST(RenderService, AQuietFrameAfterBusyOnesHoldsOnlyWhatItDraws) {
    World w;
    auto solid = std::make_shared<StandardMaterial3D>(Color::WHITE);
    std::vector<MeshInstance3D*> boxes;
    for (int i = 0; i < 6; ++i) boxes.push_back(w.add(Vector3(float(i) - 3.0f, 0, 0), solid));
    auto* sun = w.tree.get_root()->add_new<DirectionalLight3D>();
    sun->rotate_x(-1.2f);
    sun->set_shadow(true);
    auto* lamp = w.tree.get_root()->add_new<OmniLight3D>();
    auto* sub = w.tree.get_root()->add_new<SubViewport>();
    sub->set_use_own_world_3d(true);
    sub->add_new<Camera3D>();
    sub->add_new<MeshInstance3D>(w.box)->set_position(Vector3(0, 0, -3));
    RenderService& rs = RenderService::of(w.tree);
    // Two busy frames, so that each of the two quiet ones after them is built where a busy one was.
    for (int i = 0; i < 2; ++i) {
        rs.canvas_submit(0, rect_list(Color::RED));
        const ViewPass& busy = w.draw();
        ASSERT_EQ(rs.get_last_frame().passes.size(), 2u);
        ASSERT_EQ(busy.items.size(), 6u);
        ASSERT_EQ(busy.shadow.casters.size(), 6u);
        ASSERT_EQ(busy.lights.size(), 2u);
        ASSERT_EQ(busy.canvas.size(), 1u);
    }
    // Takes away something of each kind the busy frames held: boxes, a light, the shadow and a
    // whole pass. The canvas list goes by itself, as it lasts one frame.
    for (std::size_t i = 1; i < boxes.size(); ++i) boxes[i]->hide();
    lamp->hide();
    sun->set_shadow(false);
    // The node is freed by the step that follows, in time for that frame to leave out its pass.
    sub->queue_free();
    for (int i = 0; i < 2; ++i) {
        const ViewPass& quiet = w.draw();
        ASSERT_EQ(rs.get_last_frame().passes.size(), 1u);
        ASSERT_EQ(quiet.items.size(), 1u);
        EXPECT_EQ(quiet.items[0].owner, boxes[0]->get_instance_id());
        ASSERT_EQ(quiet.batches.size(), 1u);
        EXPECT_EQ(quiet.batches[0].count, 1u);
        // An index of -1 means that no light of the pass casts a shadow. The sun still shines, so
        // one light remains.
        EXPECT_EQ(quiet.shadow.light, -1);
        EXPECT_TRUE(quiet.shadow.casters.empty());
        EXPECT_TRUE(quiet.shadow.batches.empty());
        EXPECT_EQ(quiet.lights.size(), 1u);
        EXPECT_TRUE(quiet.canvas.empty());
    }
}

TEST(RenderService, AViewTakesDirectionalLightsThenTheNearestOmniLightsInItsViewUpToTheQualityLimit) {
    World w;
    w.add(Vector3(), std::make_shared<StandardMaterial3D>(Color::WHITE));
    std::vector<OmniLight3D*> lamps;
    for (int i = 0; i < 12; ++i) {
        auto* lamp = w.tree.get_root()->add_new<OmniLight3D>();
        lamp->set_position(Vector3(0, 0, -float(i)));
        lamp->set_range(1.0f);
        // The energy serves as a label: lamp i has energy i and stands at z = -i, so the list of
        // energies shows which lamps were taken and in what order.
        lamp->set_energy(float(i));
        lamps.push_back(lamp);
    }
    w.tree.get_root()->add_new<OmniLight3D>()->set_position(Vector3(0, 0, 40));  // behind the camera
    // Added after the lamps, yet expected first, since directional lights go ahead of omni lights.
    auto* sun = w.tree.get_root()->add_new<DirectionalLight3D>();
    sun->set_energy(100);
    auto energies = [&] {
        std::vector<float> out;
        for (const RenderLight& l : w.draw().lights) out.push_back(l.energy);
        return out;
    };
    EXPECT_EQ(energies(), (std::vector<float>{100, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));

    RenderQuality low;
    // The limit counts the sun as well, which leaves room for three lamps. With lamp 0 hidden, the
    // nearest are 1, 2 and 3.
    low.max_lights = 4;
    RenderService::of(w.tree).set_quality(low);
    lamps[0]->hide();
    EXPECT_EQ(energies(), (std::vector<float>{100, 1, 2, 3}));
}

TEST(RenderService, AShadowingSunGathersTheOpaqueCastersInItsReachEvenOutOfViewWhileTheQualityAllowsIt) {
    World w;
    auto solid = std::make_shared<StandardMaterial3D>(Color::WHITE);
    auto glass = std::make_shared<StandardMaterial3D>(Color(1, 1, 1, 0.5f));
    const ObjectId ground = w.add(Vector3(), solid)->get_instance_id();
    w.add(Vector3(1, 0, 0), glass);
    const ObjectId overhead = w.add(Vector3(0, 30, 0), solid)->get_instance_id();  // above the view
    w.add(Vector3(0, 0, 400), solid);                                              // far behind the camera
    w.add(Vector3(0, 0, -200), solid);  // in view, past the shadow distance
    auto* sun = w.tree.get_root()->add_new<DirectionalLight3D>();
    sun->rotate_x(-1.2f);
    w.tree.get_root()->add_new<OmniLight3D>();

    EXPECT_EQ(w.draw().shadow.light, -1) << "the sun casts no shadow until asked";
    sun->set_shadow(true);
    const ViewPass& pass = w.draw();
    // The index points into the pass's lights, where the sun comes first.
    ASSERT_EQ(pass.shadow.light, 0);
    EXPECT_EQ(pass.shadow.size, RenderQuality().shadow_size);
    std::vector<ObjectId> casters;
    for (const DrawItem& item : pass.shadow.casters) casters.push_back(item.owner);
    // Only membership matters here, so the ids are sorted. The expected list relies on ids rising
    // in the order of creation.
    std::sort(casters.begin(), casters.end());
    EXPECT_EQ(casters, (std::vector<ObjectId>{ground, overhead}));
    EXPECT_EQ(pass.shadow.batches.size(), 1u);
    // The ground, the glass and the box at z = -200 are in view. The overhead box casts a shadow
    // without being drawn, while the glass and the distant box are drawn without casting one.
    EXPECT_EQ(pass.items.size(), 3u);
    // What the camera looks at lies inside the map.
    const glm::vec4 seen = pass.shadow.view_projection * glm::vec4(0, 0, 0, 1);
    // Clip coordinates between -1 and 1 lie inside the map. They are read without dividing by w,
    // which an orthographic projection leaves at 1.
    EXPECT_LT(std::abs(seen.x), 1.0f);
    EXPECT_LT(std::abs(seen.y), 1.0f);
    EXPECT_LT(std::abs(seen.z), 1.0f);

    RenderQuality low;
    low.shadows = false;
    RenderService::of(w.tree).set_quality(low);
    EXPECT_EQ(w.draw().shadow.light, -1);
    EXPECT_TRUE(w.draw().shadow.casters.empty());
}

TEST(RenderService, ShadowCastersOfOneBatchGoFrontToBackFromBehindTheCamera) {
    World w;
    auto solid = std::make_shared<StandardMaterial3D>(Color::WHITE);
    // The camera stands at z = 10 looking down -z, so these lie 1 behind it to 10 in front, gathered out
    // of order, two of them at the same depth.
    const float zs[] = {0.0f, 8.0f, 11.0f, 0.0f, 5.0f};
    std::vector<std::pair<float, ObjectId>> expected;
    // The depths in front of the camera are 10, 2, -1, 10 and 5. The negative one must sort first,
    // giving z = 11, 8, 5 and then the two boxes at 0.
    for (float z : zs) expected.push_back({10.0f - z, w.add(Vector3(0, 0, z), solid)->get_instance_id()});
    // A stable sort keeps the two boxes of depth 10 in the order they were added, which the
    // service must do too.
    std::stable_sort(expected.begin(), expected.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    auto* sun = w.tree.get_root()->add_new<DirectionalLight3D>();
    // The sun points almost straight down, so the boxes are about equally far along its rays and
    // the expected order can only come from the camera.
    sun->rotate_x(-1.5f);
    sun->set_shadow(true);
    const ViewPass& pass = w.draw();
    std::vector<ObjectId> casters;
    for (const DrawItem& item : pass.shadow.casters) casters.push_back(item.owner);
    std::vector<ObjectId> order;
    for (const auto& e : expected) order.push_back(e.second);
    EXPECT_EQ(casters, order);
}

TEST(RenderService, ItemsAndCastersThatMoveBetweenFramesOfTheSameViewAreOrderedAnew) {
    World w;
    auto solid = std::make_shared<StandardMaterial3D>(Color::WHITE);
    MeshInstance3D* moving = w.add(Vector3(0, 0, 0), solid);
    const ObjectId a = moving->get_instance_id();
    const ObjectId b = w.add(Vector3(0, 0, -3), solid)->get_instance_id();
    const ObjectId c = w.add(Vector3(0, 0, -6), solid)->get_instance_id();
    auto* sun = w.tree.get_root()->add_new<DirectionalLight3D>();
    sun->rotate_x(-1.5f);
    sun->set_shadow(true);
    // Each frame keeps the same items; only where the first box stands changes (or not).
    const struct {
        float z;
        std::vector<ObjectId> order;
    } frames[] = {
        {0.0f, {a, b, c}}, {-9.0f, {b, c, a}}, {-9.0f, {b, c, a}}, {-4.0f, {b, a, c}}, {0.0f, {a, b, c}}};
    for (const auto& f : frames) {
        moving->set_position(Vector3(0, 0, f.z));
        const ViewPass& pass = w.draw();
        std::vector<ObjectId> items, casters;
        for (const DrawItem& item : pass.items) items.push_back(item.owner);
        for (const DrawItem& item : pass.shadow.casters) casters.push_back(item.owner);
        EXPECT_EQ(items, f.order) << "z " << f.z;
        EXPECT_EQ(casters, f.order) << "z " << f.z;
    }
}

TEST(RenderService, AViewThatLosesItsCameraKeepsNoItemsOrCastersOfTheFrameBefore) {
    World w;
    w.add(Vector3(0, 0, 0), std::make_shared<StandardMaterial3D>(Color::WHITE));
    auto* sun = w.tree.get_root()->add_new<DirectionalLight3D>();
    sun->set_shadow(true);
    sun->rotate_x(-1.2f);
    // Each of these two assertions draws, so two frames in a row hold an item and a caster before
    // the camera goes.
    ASSERT_EQ(w.draw().items.size(), 1u);
    ASSERT_EQ(w.draw().shadow.casters.size(), 1u);
    // The next step frees the camera, so w.camera must not be used after that draw.
    w.camera->queue_free();
    const ViewPass& pass = w.draw();
    EXPECT_FALSE(pass.has_camera);
    EXPECT_TRUE(pass.items.empty());
    EXPECT_TRUE(pass.shadow.casters.empty());
}

TEST(RenderService, ARoundMeshThatShowsSmallDrawsItsCoarsestCopyWithinAPixelOfItsShape) {
    // The 200-pixel-high view shows a world unit 130 pixels high one unit in front of the camera, so a
    // copy may stray depth / 130 units where the shape comes nearest (its box's half diagonal before its
    // middle); the sphere's copies stray 0.019, 0.076 and 0.29 units.
    World w;
    auto sphere = std::make_shared<SphereMesh>();
    // Refers into the sphere's present surface. Changing a size of the mesh would rebuild that
    // surface, so the sphere stays as it is for the whole test.
    const auto& copies = sphere->get_surface(0)->get_details();
    ASSERT_EQ(copies.size(), 3u);
    struct Case {
        const char* name;
        float z;
        float scale;
        int copy;  // -1: the full surface
    };
    // The half diagonal of a unit box is about 0.87. At 20 away the allowance is (20 - 0.87) / 130
    // = 0.147 units, which admits the copy with 0.076 but not the one with 0.29. At 4 times the
    // size the errors grow to 0.076 and 0.30 and the half diagonal to 3.46, so (20 - 3.46) / 130 =
    // 0.127 admits only the first copy.
    const Case cases[] = {
        {"a unit away", 9.0f, 1.0f, -1},
        {"5 away", 5.0f, 1.0f, 0},
        {"20 away", -10.0f, 1.0f, 1},
        {"50 away", -40.0f, 1.0f, 2},
        {"20 away, 4 times", -10.0f, 4.0f, 0},
        // Its middle 12 away would allow the first copy, its near side 10 away does not.
        {"reaching near", -2.0f, 4.0f, -1},
    };
    std::vector<MeshInstance3D*> placed;
    for (const Case& c : cases) {
        auto* m = w.tree.get_root()->add_new<MeshInstance3D>(sphere);
        m->set_position(Vector3(0, 0, c.z));
        m->set_scale(Vector3(c.scale, c.scale, c.scale));
        placed.push_back(m);
    }
    // Gives null for a box that was not drawn, which matches no expected surface and so fails the
    // comparison. Surfaces are compared by address.
    auto drawn = [&](const ViewPass& pass, const MeshInstance3D* m) {
        auto item = std::find_if(pass.items.begin(), pass.items.end(),
                                 [&](const DrawItem& i) { return i.owner == m->get_instance_id(); });
        return item == pass.items.end() ? nullptr : item->surface.get();
    };
    auto expected = [&](int copy) {
        return copy < 0 ? sphere->get_surface(0).get() : copies[std::size_t(copy)].surface.get();
    };
    const ViewPass& pass = w.draw();
    for (std::size_t i = 0; i < placed.size(); ++i)
        EXPECT_EQ(drawn(pass, placed[i]), expected(cases[i].copy)) << cases[i].name;

    // An orthographic view 20 units high shows 10 pixels a unit at any depth.
    w.camera->set_orthogonal(20.0f, 0.05f, 100.0f);
    const ViewPass& flat = w.draw();
    // A pixel is now 0.1 units, which admits 0.076 but not 0.29. The boxes 5 and 50 away therefore
    // draw the same copy, where the perspective view gave them the first and the last.
    for (MeshInstance3D* m : {placed[1], placed[3]}) EXPECT_EQ(drawn(flat, m), expected(1));

    RenderQuality full;
    // With no straying allowed, the full surface is drawn for every sphere, since the copies all
    // have an error above zero.
    full.detail_threshold = 0.0f;
    RenderService::of(w.tree).set_quality(full);
    const ViewPass& detailed = w.draw();
    for (MeshInstance3D* m : placed) EXPECT_EQ(drawn(detailed, m), expected(-1));
}

TEST(RenderService, GlowIsABlurredPassOnlyWhereTheEnvironmentGlowsAndTheQualityAllowsIt) {
    World w;
    w.add(Vector3(), std::make_shared<StandardMaterial3D>(Color::WHITE));
    auto env = std::make_shared<Environment>();
    w.tree.get_root()->add_new<WorldEnvironment>()->set_environment(env);
    // Three draws go through the conditions: glow off in the environment, glow on with the default
    // quality, and glow on with the blur turned off by the quality. Only the second has the
    // blurred pass.
    EXPECT_FALSE(w.draw().glow_blur);
    env->set_glow_enabled(true);
    EXPECT_TRUE(w.draw().glow_blur);
    RenderQuality mid;
    mid.glow_blur = false;
    RenderService::of(w.tree).set_quality(mid);
    EXPECT_FALSE(w.draw().glow_blur);
}
