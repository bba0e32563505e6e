/*
 * Checks the margins a container works out from a simulated display, in units of the interface and
 * not of the window. The top margin is 15 with no inset, otherwise the safe area's inset or the
 * reach of a cutout past it, unless an override replaces them. The bottom repeats the top, and the
 * sides stay zero unless asked for. The display and the override are shared between tests, so
 * SetUp starts from a reset display and TearDown puts both back.
 */
#include "game/systems/ui/safe_area_margin_container.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/render/display_server.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"

namespace {

struct Margins {
    int left, top, right, bottom;
    bool operator==(const Margins&) const = default;
};

// Lets a failed check print the four margins as numbers instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const Margins& m) {
    return out << m.left << " " << m.top << " " << m.right << " " << m.bottom;
}

// A container in a tree whose window and safe area are simulated.
class SafeAreaTest : public ::testing::Test {
protected:
    void SetUp() override { eng::DisplayServer::get().reset(eng::Vector2i(720, 1280)); }
    void TearDown() override {
        // -1 switches the override off. It is static, so a value left set would reach the
        // containers of the next test.
        SafeAreaMarginContainer::set_top_margin_override(-1);
        eng::DisplayServer::get().reset();
    }
    SafeAreaMarginContainer* add() { return tree.get_root()->add_new<SafeAreaMarginContainer>("Safe"); }
    Margins margins(const SafeAreaMarginContainer& c) const {
        return {c.get_theme_constant("margin_left"), c.get_theme_constant("margin_top"),
                c.get_theme_constant("margin_right"), c.get_theme_constant("margin_bottom")};
    }

    eng::SceneTree tree;
};

TEST_F(SafeAreaTest, MarginsFollowTheSafeAreaTheCutoutsAndTheOverride) {
    struct Case {
        std::string name;
        eng::Vector2i window;
        eng::Vector2i base;  // the interface's base size; zero: the window's
        std::optional<eng::Rect2i> safe;
        std::vector<eng::Rect2i> cutouts;
        int override_top;
        Margins want;
    };
    // Insets scale by base height over window height: 40 in a window 640 high with a base of 1280
    // gives 80, and an override of 100 at 800 over 400 gives 200. In CutoutPastTheInset the cutout
    // reaches down to 120, past the inset of 50, and wins. None of the safe areas leaves a gap at
    // the bottom, yet the bottom margin equals the top one.
    const std::vector<Case> cases = {
        {"NoInset", {720, 1280}, {}, std::nullopt, {}, -1, {0, 15, 0, 15}},
        {"TopInset", {720, 1280}, {}, eng::Rect2i({0, 80}, {720, 1200}), {}, -1, {0, 80, 0, 80}},
        {"Override", {720, 400}, {720, 800}, std::nullopt, {}, 100, {0, 200, 0, 200}},
        {"CutoutPastTheInset",
         {720, 1280},
         {},
         eng::Rect2i({0, 50}, {720, 1230}),
         {eng::Rect2i({300, 0}, {120, 120})},
         -1,
         {0, 120, 0, 120}},
        {"HalfSizeWindowDoublesTheInset",
         {360, 640},
         {720, 1280},
         eng::Rect2i({0, 40}, {360, 600}),
         {},
         -1,
         {0, 80, 0, 80}},
        {"TwoToOneBase", {720, 720}, {1440, 720}, eng::Rect2i({30, 20}, {660, 700}), {}, -1, {0, 20, 0, 20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::DisplayServer& display = eng::DisplayServer::get();
        // The margins are checked right after add() with no frame stepped between, so the display,
        // base size and override must all be set before it.
        display.reset(c.window);
        display.set_simulated_safe_area(c.safe);
        display.set_simulated_cutouts(c.cutouts);
        tree.get_root()->set_content_scale_size(c.base);
        SafeAreaMarginContainer::set_top_margin_override(c.override_top);
        SafeAreaMarginContainer* container = add();
        EXPECT_EQ(margins(*container), c.want);
        // queue_free takes effect at the end of a frame, so the step clears this container away
        // before the next case.
        container->queue_free();
        tree.step(1.0 / 60.0);
    }
}

TEST_F(SafeAreaTest, HorizontalMarginsApplyWhenAskedScaledByTheirOwnAxis) {
    eng::DisplayServer::get().reset(eng::Vector2i(720, 720));
    tree.get_root()->set_content_scale_size(eng::Vector2i(1440, 720));
    eng::DisplayServer::get().set_simulated_safe_area(eng::Rect2i({30, 20}, {660, 700}));
    SafeAreaMarginContainer* container = add();
    container->apply_horizontal = true;
    // Has the container take up the changed field at once, so no frame is needed before the check.
    container->fields_changed();
    // Sideways the scale is 1440 / 720 = 2, so 30 becomes 60; downwards it is 720 / 720 = 1 and 20
    // stays.
    EXPECT_EQ(margins(*container), (Margins{60, 20, 60, 20}));
}

TEST_F(SafeAreaTest, SafeAreaChangesApplyOnTheNextFrameAndTheOverrideReachesEveryContainer) {
    SafeAreaMarginContainer* first = add();
    SafeAreaMarginContainer* second = add();
    eng::DisplayServer::get().set_simulated_safe_area(eng::Rect2i({0, 60}, {720, 1160}));
    // Still the margin without an inset, because a new safe area is taken up when a frame runs.
    // The override below reaches both containers inside the call.
    EXPECT_EQ(margins(*first).top, 15);
    tree.step(1.0 / 60.0);
    EXPECT_EQ(margins(*first), (Margins{0, 60, 0, 60}));
    SafeAreaMarginContainer::set_top_margin_override(100);
    EXPECT_EQ(margins(*first).top, 100);
    EXPECT_EQ(margins(*second).top, 100);
    SafeAreaMarginContainer::set_top_margin_override(-1);
    EXPECT_EQ(margins(*first).top, 60);
    EXPECT_EQ(margins(*second).top, 60);
}

TEST_F(SafeAreaTest, AWindowOfNoSizeChangesNothing) {
    SafeAreaMarginContainer* container = add();
    const Margins before = margins(*container);
    // A window of 0 by 0 gives no ratio of base to window to scale by, so neither the override nor
    // the frame may touch the old margins.
    eng::DisplayServer::get().reset(eng::Vector2i(0, 0));
    SafeAreaMarginContainer::set_top_margin_override(300);
    tree.step(1.0 / 60.0);
    EXPECT_EQ(margins(*container), before);
}

}  // namespace
