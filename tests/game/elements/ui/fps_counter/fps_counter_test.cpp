/*
 * Checks how the frame counter turns a printf-style template into text, first through format_fps
 * alone and then through a counter in a tree whose template is swapped for a bad one.
 */
#include "game/elements/ui/fps_counter/fps_counter.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/scene/packed_scene.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "engine/ui/label.h"
#include "tests/support/log_capture.h"

namespace {

TEST(FpsCounter, TheFormatTakesOneNumberConversionOnly) {
    struct Case {
        const char* format;
        std::optional<std::string> text;
    };
    // Rounding and padding follow printf: 59.5 at width six gains one space. "%%" is a literal
    // percent sign and no conversion, while "%*f" would need a second argument for its width.
    const Case cases[] = {
        {"FPS: %6.2f", "FPS:  59.50"}, {"%.0f fps, 100%%", "60 fps, 100%"},
        {"%e", "5.950000e+01"},        {"FPS", std::nullopt},
        {"%d", std::nullopt},          {"%s", std::nullopt},
        {"%f %f", std::nullopt},       {"%*f", std::nullopt},
        {"%", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(FpsCounter::format_fps(c.format, 59.5), c.text) << c.format;
}

TEST(FpsCounter, ABadFormatShowsAsItStandsWithOneError) {
    LogCapture log;
    eng::SceneTree tree;
    auto* counter = tree.get_root()->add_child(
        eng::load<eng::PackedScene>(FpsCounter::SCENE_PATH)->instantiate_as<FpsCounter>());
    tree.step_frames(1);
    EXPECT_TRUE(counter->get_label()->get_text().starts_with("FPS: "));
    counter->template_text = "%s frames";
    // Three frames with the same bad template must log one error, not three.
    tree.step_frames(3);
    EXPECT_EQ(counter->get_label()->get_text(), "%s frames");
    EXPECT_EQ(log.problems.size(), 1u);
}

}  // namespace
