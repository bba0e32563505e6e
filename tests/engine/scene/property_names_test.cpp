/*
 * Checks reading, writing, tweening and animating fields by their text names. Arena declares one
 * typed handle per field and lists the handles in a registration object; the property functions
 * then look a name up for the target's class, base classes included. Errors are expected in the
 * log, so the tests capture it and compare count and wording. The time-based tests step the tree
 * in frames of 1/60 s and check values part of the way.
 */
#include "engine/scene/property_names.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/anim/animation.h"
#include "engine/anim/animation_player.h"
#include "engine/anim/tween.h"
#include "engine/render/standard_material_3d.h"
#include "engine/scene/node_3d.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "engine/ui/control.h"
#include "engine/ui/progress_bar.h"
#include "tests/support/log_capture.h"

using namespace eng;

namespace {

constexpr double kFrame = 1.0 / 60;

// A game node whose fields scenes set, tween and animate by name, as a boss's environment tree does.
class Arena : public Clones<Arena, Node3D> {
public:
    // The value goes through the name lookup as an integer: writing 1 sets Storm, and it reads
    // back as 1.
    enum class Weather : std::uint8_t { Clear, Storm };
    int boss_phase = 0;
    bool final_boss = false;
    float speed = 1.0f;
    std::string banner = "calm";
    Weather weather = Weather::Clear;
};
// Getter, setter and text name. The lambdas capture nothing, so the handle can be a constant,
// which it must be to serve as a template argument below.
inline constexpr Property<Arena, int> arena_boss_phase{[](const Arena& a) { return a.boss_phase; },
                                                       [](Arena& a, const int& v) { a.boss_phase = v; },
                                                       "boss_phase"};
inline constexpr Property<Arena, bool> arena_final_boss{[](const Arena& a) { return a.final_boss; },
                                                        [](Arena& a, const bool& v) { a.final_boss = v; },
                                                        "final_boss"};
inline constexpr Property<Arena, float> arena_speed{[](const Arena& a) { return a.speed; },
                                                    [](Arena& a, const float& v) { a.speed = v; }, "speed"};
inline constexpr Property<Arena, std::string> arena_banner{
    [](const Arena& a) { return a.banner; }, [](Arena& a, const std::string& v) { a.banner = v; }, "banner"};
inline constexpr Property<Arena, Arena::Weather> arena_weather{
    [](const Arena& a) { return a.weather; }, [](Arena& a, const Arena::Weather& v) { a.weather = v; },
    "weather"};
// Nothing refers to this object by name: the text lookups find the five handles because it exists.
// A handle left out of the list would be an unknown name to them.
const PropertyNames<arena_boss_phase, arena_final_boss, arena_speed, arena_banner, arena_weather>
    arena_property_names;

// The tree owns the nodes, and tree must come first because the next three initialisers use it.
// The material is no node, so a shared pointer of its own keeps it alive.
struct Fixture {
    SceneTree tree;
    Arena* arena = tree.get_root()->add_new<Arena>();
    Control* panel = tree.get_root()->add_new<Control>();
    Range* bar = tree.get_root()->add_new<ProgressBar>();
    std::shared_ptr<StandardMaterial3D> material = std::make_shared<StandardMaterial3D>();
};

}  // namespace

TEST(PropertyNames, GameFieldsAndEngineHandlesReadAndWriteByName) {
    Fixture f;
    struct Case {
        const char* what;
        Object* (*target)(Fixture&);
        const char* name;
        Variant value;
        Variant read_back;
    };
    // Values are converted to the field's kind on writing: 3.0 comes back as int 3, and 40 comes
    // back from the bar as 40.0. A name with a colon reaches a single component.
    const Case cases[] = {
        {"int field", [](Fixture& f) -> Object* { return f.arena; }, "boss_phase", 2, 2},
        {"int field from a float", [](Fixture& f) -> Object* { return f.arena; }, "boss_phase", 3.0, 3},
        {"bool field", [](Fixture& f) -> Object* { return f.arena; }, "final_boss", true, true},
        {"float field", [](Fixture& f) -> Object* { return f.arena; }, "speed", 2.5, 2.5},
        {"text field", [](Fixture& f) -> Object* { return f.arena; }, "banner", "storm", "storm"},
        {"enum field", [](Fixture& f) -> Object* { return f.arena; }, "weather", 1, 1},
        {"base class axis", [](Fixture& f) -> Object* { return f.arena; }, "position:y", 4.0, 4.0},
        {"base class vector", [](Fixture& f) -> Object* { return f.arena; }, "scale", Vector3(2, 2, 2),
         Vector3(2, 2, 2)},
        {"control colour", [](Fixture& f) -> Object* { return f.panel; }, "modulate", Color(1, 0, 0, 1),
         Color(1, 0, 0, 1)},
        {"control alpha", [](Fixture& f) -> Object* { return f.panel; }, "modulate:a", 0.5, 0.5},
        {"range value", [](Fixture& f) -> Object* { return f.bar; }, "value", 40, 40.0},
        {"material alpha", [](Fixture& f) -> Object* { return f.material.get(); }, "albedo_color:a", 0.25,
         0.25},
    };
    LogCapture log;
    for (const Case& c : cases) {
        Object& target = *c.target(f);
        EXPECT_TRUE(has_property(target, c.name)) << c.what;
        EXPECT_TRUE(set_property(target, c.name, c.value)) << c.what;
        EXPECT_EQ(get_property(target, c.name), c.read_back) << c.what;
    }
    EXPECT_EQ(f.arena->boss_phase, 3);
    EXPECT_EQ(f.arena->weather, Arena::Weather::Storm);
    EXPECT_FLOAT_EQ(f.arena->get_position().y, 4.0f);
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(log.problems.empty()) << log.problems.front();
}

TEST(PropertyNames, UnknownNamesAndWrongValuesAreOneErrorAndNoWrite) {
    Fixture f;
    struct Case {
        const char* what;
        const char* name;
        Variant value;
        const char* error;
    };
    const Case cases[] = {
        {"unknown name", "boss_phaze", 2,
         "[Property] (anonymous namespace)::Arena has no property 'boss_phaze'"},
        {"another class's name", "modulate:a", 0.5,
         "[Property] (anonymous namespace)::Arena has no property 'modulate:a'"},
        {"text into a number", "boss_phase", "two",
         "[Property] (anonymous namespace)::Arena's property 'boss_phase' holds int: a String cannot be "
         "written to it"},
        {"number into a vector", "position", 1.0,
         "[Property] (anonymous namespace)::Arena's property 'position' holds eng::Vector3: a float cannot "
         "be written to it"},
    };
    for (const Case& c : cases) {
        // Captured per row, so a size of 1 means that this one call reported once.
        LogCapture log;
        EXPECT_FALSE(set_property(*f.arena, c.name, c.value)) << c.what;
        ASSERT_EQ(log.problems.size(), 1u) << c.what;
        EXPECT_EQ(log.problems[0], c.error) << c.what;
    }
    EXPECT_EQ(f.arena->boss_phase, 0);
    EXPECT_EQ(f.arena->get_position(), Vector3());

    LogCapture log;
    EXPECT_FALSE(has_property(*f.panel, "boss_phase"));
    EXPECT_TRUE(log.problems.empty());
    EXPECT_TRUE(get_property(*f.panel, "boss_phase").is_nil());
    EXPECT_FALSE(find_property<float>(*f.arena, "boss_phase"));
    EXPECT_FALSE(find_property<Vector2>("boss_phase"));
    // has_property is silent. The three errors come from get_property on the panel, then the float
    // lookup on the arena, then the lookup by type alone.
    ASSERT_EQ(log.problems.size(), 3u);
    EXPECT_EQ(log.problems[1],
              "[Property] (anonymous namespace)::Arena's property 'boss_phase' holds int, not float");
    EXPECT_EQ(log.problems[2], "[Property] no class has a property 'boss_phase' holding eng::Vector2");
}

TEST(PropertyNames, TypedHandleFoundByNameWritesThroughTheClassSetter) {
    Fixture f;
    // The handle is typed by its value but takes a plain Object, so one handle type serves
    // properties of different classes.
    std::optional<Property<Object, Vector3>> position = find_property<Vector3>(*f.arena, "position");
    ASSERT_TRUE(position);
    position->set(*f.arena, Vector3(1, 2, 3));
    EXPECT_EQ(f.arena->get_position(), Vector3(1, 2, 3));
    EXPECT_EQ(position->get(*f.arena), Vector3(1, 2, 3));
    EXPECT_STREQ(position->name, "position");
}

TEST(PropertyNames, TweenMovesAFieldByNameAndAnUnknownNameOnlyTakesItsTime) {
    Fixture f;
    LogCapture log;
    auto tween = f.arena->create_tween();
    tween->tween_property(f.arena, "speed", 3.0f, 0.5);
    tween->tween_property(f.arena, "sped", 9.0f, 0.5);
    bool finished = false;
    tween->finished.connect([&] { finished = true; });
    f.tree.step_frames(15, kFrame);
    // 15 frames are 0.25 s, half of the tween: 1 + (3 - 1) * 0.5 = 2.
    EXPECT_NEAR(f.arena->speed, 2.0f, 1e-4);
    f.tree.step_frames(30, kFrame);
    EXPECT_FLOAT_EQ(f.arena->speed, 3.0f);
    // 45 frames are 0.75 s: the step with the unknown name writes nothing but still holds the
    // sequence for its 0.5 s.
    EXPECT_FALSE(finished);
    // 60 frames make up the full second; the extra one leaves room for rounding in the summed
    // times.
    f.tree.step_frames(16, kFrame);
    EXPECT_TRUE(finished);
    EXPECT_FLOAT_EQ(f.arena->speed, 3.0f);
    ASSERT_EQ(log.problems.size(), 1u);
    EXPECT_EQ(log.problems[0], "[Property] (anonymous namespace)::Arena has no property 'sped'");
}

TEST(PropertyNames, AnimationTrackByNameDrivesWhicheverClassItsNodeIs) {
    // "visible" is a property of both 3-D nodes and controls: one track name serves either.
    Fixture f;
    f.arena->set_name("Arena");
    f.panel->set_name("Panel");
    auto* player = f.tree.get_root()->add_new<AnimationPlayer>();
    auto animation = std::make_shared<Animation>(1.0);
    animation->add_value_track<int>("Arena", "boss_phase").insert_key(0.0, 0).insert_key(1.0, 4);
    animation->add_value_track<bool>("Arena", "visible").insert_key(0.0, true).insert_key(0.5, false);
    animation->add_value_track<bool>("Panel", "visible").insert_key(0.0, true).insert_key(0.5, false);
    player->add_animation("rise", animation);
    player->play("rise");
    f.tree.step_frames(20, kFrame);
    // 20 frames are 1/3 s, so the value between the keys is 4 / 3 = 1.33, which the int field
    // holds as 1.
    EXPECT_EQ(f.arena->boss_phase, 1);
    EXPECT_TRUE(f.panel->is_visible());
    f.tree.step_frames(20, kFrame);
    // At 40 frames, 0.67 s, the key at 0.5 s has passed; a bool switches at its key instead of
    // blending.
    EXPECT_FALSE(f.arena->is_visible());
    EXPECT_FALSE(f.panel->is_visible());
    f.tree.step_frames(30, kFrame);
    // 70 frames go past the end at 1 s, and the last key's value stays.
    EXPECT_EQ(f.arena->boss_phase, 4);
}

TEST(PropertyNames, AnimationTrackOnANodeWithoutTheFieldIsReportedAndWritesNothing) {
    Fixture f;
    f.panel->set_name("Panel");
    LogCapture log;
    auto* player = f.tree.get_root()->add_new<AnimationPlayer>();
    auto animation = std::make_shared<Animation>(1.0);
    animation->add_value_track<int>("Panel", "boss_phase").insert_key(0.0, 0).insert_key(1.0, 4);
    animation->add_value_track<int>("Panel", "no_such_field").insert_key(0.0, 0).insert_key(1.0, 4);
    player->add_animation("rise", animation);
    player->play("rise");
    f.tree.step_frames(70, kFrame);
    // The name that no class has is reported first although its track was added second. Three
    // errors in 70 frames also show that a failing track is not reported on every frame.
    ASSERT_EQ(log.problems.size(), 3u);
    EXPECT_EQ(log.problems[0], "[Property] no class has a property 'no_such_field' holding int");
    EXPECT_NE(log.problems[1].find("track 'Panel' skipped: node 'Panel' has no property 'boss_phase'"),
              std::string::npos);
}
