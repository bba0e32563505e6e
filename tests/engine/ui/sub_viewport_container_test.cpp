/*
 * Checks that a sub-viewport container shows its viewport's picture at the right place and carries
 * input back into it. Input is pushed in window coordinates, and the nodes inside must receive it
 * in the picture's own pixels, whatever the size, scale or stretch. One Level sits inside the
 * viewport and another beside the container, so the tests can tell who received an event. A
 * control that takes a touch hides it from both, while a touch nobody takes reaches both.
 */
#include "engine/ui/sub_viewport_container.h"

#include <gtest/gtest.h>

#include "engine/events/input_event.h"
#include "engine/math/plane.h"
#include "engine/render/camera_3d.h"
#include "engine/render/render_service.h"
#include "engine/render/sub_viewport.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "engine/ui/button.h"

using namespace eng;

namespace {

// Stands for the level inside the sub-viewport: counts the touches that reach it and, with a camera, finds
// where the last one meets the ground.
class Level : public Node {
public:
    int touches = 0;
    int keys = 0;
    Camera3D* camera = nullptr;
    Vector3 ground_point;

protected:
    // Counts touches and keys that no control took, releases as well as presses. It doesn't mark
    // them as handled, so the other Level still gets them.
    void _unhandled_input(const InputEvent& event) override {
        if (event.as<InputEventKey>()) ++keys;
        const auto* touch = event.as<InputEventScreenTouch>();
        if (!touch) return;
        ++touches;
        if (!camera) return;
        // The ground is the plane y = 0. The camera needs the touch in pixels of its own viewport,
        // so a wrongly converted position shows up as a wrong ground point.
        const auto hit = Plane(Vector3::UP, 0.0f)
                             .intersects_ray(camera->project_ray_origin(touch->position),
                                             camera->project_ray_normal(touch->position));
        if (hit) ground_point = *hit;
    }
};

// How a container shows its sub-viewport on the screen.
struct Shown {
    const char* name;
    Rect2 rect;         // the container's rectangle in the window
    Vector2 scale;      // the container's own scale
    bool stretch;       // whether the sub-viewport takes the container's size
    Vector2i pixels;    // the sub-viewport's size without stretch
    Vector2 on_screen;  // the size the picture takes on the screen
};

// The rows cover a picture drawn one to one, one shrunk by the container's rectangle, one shrunk
// by the container's own scale, and one squeezed on x alone, which shows that the two axes are
// converted separately.
const Shown kShown[] = {
    {"stretched_half_window", Rect2(180, 320, 360, 640), Vector2(1, 1), true, {}, Vector2(360, 640)},
    {"full_size_picture_in_half",
     Rect2(180, 320, 360, 640),
     Vector2(1, 1),
     false,
     {720, 1280},
     Vector2(360, 640)},
    {"scaled_down", Rect2(100, 50, 720, 1280), Vector2(0.5f, 0.5f), true, {}, Vector2(360, 640)},
    {"wide_picture_squeezed", Rect2(0, 200, 720, 400), Vector2(1, 1), false, {1440, 400}, Vector2(720, 400)},
};

// The members are built in the order they are declared, so tree must stay first and each parent
// before its children.
struct Scene {
    SceneTree tree;
    SubViewportContainer* container = tree.get_root()->add_new<SubViewportContainer>();
    SubViewport* viewport = container->add_new<SubViewport>();
    Level* level = viewport->add_new<Level>();
    Level* root_world = tree.get_root()->add_new<Level>();

    explicit Scene(const Shown& shown) {
        tree.get_root()->set_size(Vector2i(720, 1280));
        container->set_rect(shown.rect);
        container->set_scale(shown.scale);
        if (shown.stretch) {
            container->set_stretch(true);
        } else {
            viewport->set_size(shown.pixels);
        }
    }
    // Where a pixel of the sub-viewport's picture shows on the screen.
    Vector2 on_screen(const Shown& shown, Vector2 pixel) const {
        // For the second row, pixel (80, 80) shows at 180 + 80 * 360 / 720 = 220 and 320 + 80 *
        // 640 / 1280 = 360.
        return shown.rect.position + pixel * shown.on_screen / viewport->get_size().to_vector2();
    }
    void tap(Vector2 at) {
        tree.push_input(InputEventScreenTouch(0, at, true));
        tree.push_input(InputEventScreenTouch(0, at, false));
    }
};

}  // namespace

TEST(SubViewportContainer, StretchesItsSubViewportAndShowsItsPictureOverItsRect) {
    SceneTree tree;
    auto* container = tree.get_root()->add_new<SubViewportContainer>();
    auto* viewport = container->add_new<SubViewport>();
    container->set_rect(Rect2(10, 20, 200, 100.4f));
    // Until stretch is on, the viewport keeps its own size and ignores the container's.
    EXPECT_EQ(viewport->get_size(), Vector2i(720, 1280));
    container->set_stretch(true);
    // The height of 100.4 becomes 100 whole pixels.
    EXPECT_EQ(viewport->get_size(), Vector2i(200, 100));
    container->set_size(Vector2(64, 32));
    EXPECT_EQ(viewport->get_size(), Vector2i(64, 32));

    tree.step(1.0 / 60);
    const RenderFrame& frame = RenderService::of(tree).get_last_frame();
    // The sub-viewport's pass comes first, because the window's pass draws with the texture it
    // fills.
    ASSERT_EQ(frame.passes.size(), 2u);
    EXPECT_EQ(frame.passes[0].size, Vector2i(64, 32));
    const auto& canvas = frame.passes[1].canvas;
    ASSERT_EQ(canvas.size(), 1u);
    const auto& batches = canvas[0].list.get_batches();
    ASSERT_EQ(batches.size(), 1u);
    EXPECT_EQ(batches[0].texture, viewport->get_texture());
    const auto& vertices = canvas[0].list.get_vertices();
    ASSERT_EQ(vertices.size(), 4u);
    EXPECT_EQ(vertices[0].position, Vector2(10, 20));
    // The quad covers the container's rectangle after the resize: 10 + 64 and 20 + 32.
    EXPECT_EQ(vertices[2].position, Vector2(74, 52));
}

TEST(SubViewportContainer, LetsTouchesThroughToTheNodesOfItsSubViewport) {
    SceneTree tree;
    auto* container = tree.get_root()->add_new<SubViewportContainer>();
    container->set_rect(Rect2(0, 0, 100, 100));
    auto* level = container->add_new<SubViewport>()->add_new<Level>();
    tree.push_input(InputEventScreenTouch(0, {50, 50}, true));
    EXPECT_EQ(level->touches, 1);
}

TEST(SubViewportContainer, AButtonInsideAnswersAClickAtItsPlaceOnTheScreen) {
    for (const Shown& shown : kShown) {
        Scene scene(shown);
        auto* button = scene.viewport->add_new<Button>("Button", "Close");
        button->set_rect(Rect2(40, 60, 80, 40));
        int presses = 0;
        button->pressed.connect([&] { ++presses; });

        // (80, 80) is the centre of the button, whose rectangle is given in the picture's pixels.
        scene.tap(scene.on_screen(shown, Vector2(80, 80)));
        EXPECT_EQ(presses, 1) << shown.name;
        EXPECT_EQ(scene.level->touches, 0) << shown.name << ": the button took it";
        EXPECT_EQ(scene.root_world->touches, 0) << shown.name;

        // Over the picture but not the button: the worlds get it; the button's own numbers on the screen
        // are elsewhere in the picture and miss it.
        scene.tap(scene.on_screen(shown, Vector2(300, 300)));
        // This point is outside the container in all four rows, so it adds a press and a release
        // to root_world alone. That makes 4 there and leaves level with the 2 from the tap before.
        scene.tap(Vector2(80, 80));
        EXPECT_EQ(presses, 1) << shown.name;
        EXPECT_EQ(scene.level->touches, 2) << shown.name;
        EXPECT_EQ(scene.root_world->touches, 4) << shown.name;
    }
}

// A round trip: the camera projects a ground point to a pixel, the tap goes to where that pixel
// shows, and the ray cast inside must come back to the same point.
TEST(SubViewportContainer, AFingerRayMeetsTheGroundWhereTheFingerIs) {
    for (const Shown& shown : kShown) {
        Scene scene(shown);
        auto* camera = scene.viewport->add_new<Camera3D>();
        camera->look_at_from_position(Vector3(0, 12, 9), Vector3(0, 0, 0));
        scene.level->camera = camera;
        for (Vector3 ground : {Vector3(0, 0, 0), Vector3(2, 0, -3), Vector3(-1.5f, 0, 2)}) {
            const Vector2 pixel = camera->unproject_position(ground);
            scene.tap(scene.on_screen(shown, pixel));
            EXPECT_NEAR(scene.level->ground_point.x, ground.x, 1e-2f) << shown.name;
            EXPECT_NEAR(scene.level->ground_point.z, ground.z, 1e-2f) << shown.name;
        }
    }
}

TEST(SubViewportContainer, AFingerStaysWithTheControlItPressedInsideAndDragsInItsPixels) {
    Scene scene(kShown[1]);  // the picture at half its size: pixels are twice the screen's
    auto* pad = scene.viewport->add_new<Control>();
    pad->set_rect(Rect2(100, 100, 200, 200));
    std::vector<Vector2> drags;
    int releases = 0;
    pad->gui_input.connect([&](std::shared_ptr<const InputEvent> e) {
        if (const auto* d = e->as<InputEventScreenDrag>()) drags.push_back(d->relative);
        if (const auto* t = e->as<InputEventScreenTouch>(); t && !t->pressed) ++releases;
    });
    // The press is at (180 + 75, 320 + 75) = (255, 395) on the screen.
    const Vector2 press = scene.on_screen(kShown[1], Vector2(150, 150));
    scene.tree.push_input(InputEventScreenTouch(0, press, true));
    // Out of the pad and of the container: the press still holds the finger.
    scene.tree.push_input(InputEventScreenDrag(0, Vector2(700, 20), Vector2(700, 20) - press));
    scene.tree.push_input(InputEventScreenTouch(0, Vector2(700, 20), false));
    ASSERT_EQ(drags.size(), 1u);
    // The finger moves by (445, -375) on the screen, which is (890, -750) in the picture's pixels.
    // The relative motion is scaled but not shifted by the container's position.
    EXPECT_EQ(drags[0], (Vector2(700, 20) - press) * 2.0f);
    EXPECT_EQ(releases, 1);
    // The pad took the press and kept the finger, so the release outside doesn't fall through to
    // the level either.
    EXPECT_EQ(scene.level->touches, 0);
}

TEST(SubViewportContainer, HoverInsideEndsWhenThePointerLeavesTheContainer) {
    Scene scene(kShown[0]);
    auto* inside = scene.viewport->add_new<Control>();
    inside->set_rect(Rect2(0, 0, 100, 100));
    auto* outside = scene.tree.get_root()->add_new<Control>();
    outside->set_rect(Rect2(0, 0, 100, 100));
    // The pixel shows at (230, 370), inside the container and well away from the outer control.
    scene.tree.push_input(InputEventMouseMotion(scene.on_screen(kShown[0], Vector2(50, 50)), Vector2()));
    EXPECT_TRUE(inside->is_hovered());
    EXPECT_FALSE(outside->is_hovered());
    // The same numbers as the pixel before, but now in the window: they miss the container, so the
    // hover inside has to end although no motion lands in the viewport.
    scene.tree.push_input(InputEventMouseMotion(Vector2(50, 50), Vector2()));
    EXPECT_FALSE(inside->is_hovered());
    EXPECT_TRUE(outside->is_hovered());
}

// A key has no position, so it goes to both worlds. A count of 2 inside would mean that it arrived
// by two routes.
TEST(SubViewportContainer, KeysReachTheNodesInsideOnce) {
    Scene scene(kShown[0]);
    scene.tree.push_input(InputEventKey(Key::L, true));
    EXPECT_EQ(scene.level->keys, 1);
    EXPECT_EQ(scene.root_world->keys, 1);
}
